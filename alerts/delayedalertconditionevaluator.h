#ifndef DELAYEDALERTCONDITIONEVALUATOR_H
#define DELAYEDALERTCONDITIONEVALUATOR_H

#include "alerts/alertconditionevaluator.h"

// An evaluator whose state changes only after its rule has shown the other
// state on more than delayLimit consecutive evaluations.
class DelayedAlertConditionEvaluator : public AlertConditionEvaluator
{
    Q_OBJECT

public:
    DelayedAlertConditionEvaluator(
        const QString &alertName, const QString &source, bool autoConnect, QObject *parent);

    int getDelayLimit() const { return delayLimit; }
    void setDelayLimit(int limit) { delayLimit = limit; }
    void resetDelayCounter() { delayCounter = 0; }

protected:
    // One evaluation that shows the other state; true when the state is to
    // change now (the count then starts again).
    bool delayExceeded();

private:
    int delayCounter = 0;
    int delayLimit = 0;
};

#endif // DELAYEDALERTCONDITIONEVALUATOR_H
