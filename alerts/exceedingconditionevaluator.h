#ifndef EXCEEDINGCONDITIONEVALUATOR_H
#define EXCEEDINGCONDITIONEVALUATOR_H

#include "alerts/delayedalertconditionevaluator.h"

// A measured value against a limit with hysteresis: with exceedAbove the
// condition turns abnormal above the limit and normal again below the limit
// less the hysteresis, otherwise the mirror image. Both comparisons are
// strict; a value that is not a number changes nothing and restarts the delay.
class ExceedingConditionEvaluator : public DelayedAlertConditionEvaluator
{
    Q_OBJECT

public:
    ExceedingConditionEvaluator(const QString &alertName, const QString &source, bool exceedAbove,
        bool autoConnect, QObject *parent);

    float getConditionLimit() const { return conditionLimit; }
    float getConditionHysteresis() const { return conditionHysteresis; }
    bool getZeroLimitDeactivates() const { return zeroLimitDeactivates; }
    void setZeroLimitDeactivates(bool deactivates) { zeroLimitDeactivates = deactivates; }

public slots:
    void evaluateCondition(float new_value);
    // With zeroLimitDeactivates a limit of 0 switches the alert off.
    void setConditionLimit(float conditionLimit);
    void setConditionHysteresis(float conditionHysteresis);

private:
    void changeState(bool normal);

    float conditionLimit = 0.0f;
    float conditionHysteresis = 2.0f;
    const bool exceedAbove;
    bool zeroLimitDeactivates = false;
};

#endif // EXCEEDINGCONDITIONEVALUATOR_H
