/*
 * Compares each value with the limit and flips the state once the delay lets a run of showings of
 * the other state through; moving the limit to or from 0 can switch the alert off or on.
 */
#include "alerts/exceedingconditionevaluator.h"

#include <cmath>

ExceedingConditionEvaluator::ExceedingConditionEvaluator(const QString &alertName,
    const QString &source, bool exceedAbove, bool autoConnect, QObject *parent)
    : DelayedAlertConditionEvaluator(alertName, source, autoConnect, parent)
    , exceedAbove(exceedAbove)
{ }

void ExceedingConditionEvaluator::evaluateCondition(float new_value)
{
    // A zero limit keeps the condition normal and sends a clear on every evaluation.
    if (conditionLimit == 0.0f && zeroLimitDeactivates) {
        normalState = true;
        emit clearAlert(source);
        return;
    }
    if (std::isnan(new_value)) {
        resetDelayCounter();
        return;
    }
    const float sign = exceedAbove ? 1.0f : -1.0f;
    // With exceedAbove, limit 50 and hysteresis 2, normal turns abnormal above 50 and back below
    // 48; without it, below 50 and back above 52.
    const bool otherState = normalState
        ? sign * new_value > sign * conditionLimit
        : sign * new_value < sign * conditionLimit - conditionHysteresis;
    // A showing of the same state breaks the run, so the delay counts only consecutive ones.
    if (!otherState)
        resetDelayCounter();
    else if (delayExceeded())
        changeState(!normalState);
}

void ExceedingConditionEvaluator::changeState(bool normal)
{
    normalState = normal;
    // Without its own connections the owner is told the abnormal state.
    if (!autoConnect)
        emit reportState(!normal);
    else if (normal)
        emit clearAlert(source);
    else
        emit raiseAlert(source);
}

void ExceedingConditionEvaluator::setConditionLimit(float conditionLimit)
{
    if (zeroLimitDeactivates) {
        if (this->conditionLimit != 0.0f && conditionLimit == 0.0f) {
            normalState = true;
            emit setAlertDeactivated(true);
        } else if (this->conditionLimit == 0.0f && conditionLimit != 0.0f) {
            emit setAlertDeactivated(false);
        }
    }
    this->conditionLimit = conditionLimit;
}

void ExceedingConditionEvaluator::setConditionHysteresis(float conditionHysteresis)
{
    this->conditionHysteresis = conditionHysteresis;
}
