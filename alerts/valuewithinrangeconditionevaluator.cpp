/*
 * Classifies each value against the range. The alert is raised or cleared only when a changed
 * classification outlasts the inherited delay.
 */
#include "alerts/valuewithinrangeconditionevaluator.h"

ValueWithinRangeConditionEvaluator::ValueWithinRangeConditionEvaluator(
    const QString &alertName, const QString &source, bool autoConnect, QObject *parent)
    : DelayedAlertConditionEvaluator(alertName, source, autoConnect, parent)
{ }

void ValueWithinRangeConditionEvaluator::evaluateCondition(float new_value)
{
    // Example, with limits 0 and 5 and normal inside the range: 4.9 is normal, while 5.0 and 0.0
    // are not.
    const bool valueNormal = normalInsideRange
        ? rangeLowerLimit < new_value && new_value < rangeUpperLimit
        : new_value < rangeLowerLimit || new_value > rangeUpperLimit;
    if (valueNormal == normalState) {
        // A value that agrees with the current state resets the delay counter.
        resetDelayCounter();
        return;
    }
    if (!delayExceeded())
        return;
    normalState = valueNormal;
    if (normalState)
        emit clearAlert(source);
    else
        emit raiseAlert(source);
}

void ValueWithinRangeConditionEvaluator::setRangeLowerLimit(float rangeLowerLimit)
{
    this->rangeLowerLimit = rangeLowerLimit;
}

void ValueWithinRangeConditionEvaluator::setRangeUpperLimit(float rangeUpperLimit)
{
    this->rangeUpperLimit = rangeUpperLimit;
}
