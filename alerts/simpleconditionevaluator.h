#ifndef SIMPLECONDITIONEVALUATOR_H
#define SIMPLECONDITIONEVALUATOR_H

#include "alerts/alertconditionevaluator.h"

// Stand-in: the evaluator of a condition that its owner judges itself; the
// rule is complete, the connection to its alert comes with the alert engine.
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
