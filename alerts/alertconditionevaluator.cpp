#include "alerts/alertconditionevaluator.h"

AlertConditionEvaluator::AlertConditionEvaluator(
    const QString &alertName, const QString &source, bool autoConnect, QObject *parent)
    : QObject(parent), alertName(alertName), source(source), autoConnect(autoConnect)
{ }

void AlertConditionEvaluator::updateAlertText(const QString &text)
{
    if (text == alertText)
        return;
    alertText = text;
    emit setAlertText(alertText);
}
