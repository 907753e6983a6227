/*
 * Counts consecutive evaluations that show the other state until the count passes delayLimit.
 */
#include "alerts/delayedalertconditionevaluator.h"

DelayedAlertConditionEvaluator::DelayedAlertConditionEvaluator(
    const QString &alertName, const QString &source, bool autoConnect, QObject *parent)
    : AlertConditionEvaluator(alertName, source, autoConnect, parent)
{ }

// With delayLimit 2 the third call in a row returns true; with 0 every call does.
bool DelayedAlertConditionEvaluator::delayExceeded()
{
    if (++delayCounter <= delayLimit)
        return false;
    delayCounter = 0;
    return true;
}
