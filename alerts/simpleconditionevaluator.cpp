/*
 * Turns the owner's own judgement of its condition into alert signals.
 */
#include "alerts/simpleconditionevaluator.h"

SimpleConditionEvaluator::SimpleConditionEvaluator(
    const QString &alertName, const QString &source, QObject *parent)
    : AlertConditionEvaluator(alertName, source, true, parent)
{ }

void SimpleConditionEvaluator::setConditionStateNormal(bool is_normal)
{
    if (is_normal == normalState)
        emit reportState(is_normal);
    else if (is_normal)
        emit clearAlert(source);
    else
        emit raiseAlert(source);
    // Updated only after the emit, so a directly connected slot that reads the state still sees
    // the previous one.
    normalState = is_normal;
}
