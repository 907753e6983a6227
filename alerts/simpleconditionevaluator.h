#ifndef SIMPLECONDITIONEVALUATOR_H
#define SIMPLECONDITIONEVALUATOR_H

#include "alerts/alertconditionevaluator.h"

// The evaluator of a condition that its owner judges itself (the supply
// voltage monitor, for one). It always connects itself to its alert.
class SimpleConditionEvaluator : public AlertConditionEvaluator
{
    Q_OBJECT

public:
    SimpleConditionEvaluator(const QString &alertName, const QString &source, QObject *parent);

public slots:
    // A change raises or clears the alert; an unchanged state is reported.
    void setConditionStateNormal(bool is_normal);
};

#endif // SIMPLECONDITIONEVALUATOR_H
