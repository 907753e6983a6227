/*
 * Registers each evaluator with the SignalExtender and, with autoConnect, asks it to connect the
 * evaluator's raise, clear, deactivate, text and state signals to slots under the alert name,
 * reportState going to setAlertState; updateAlertText emits only when the text changes.
 */
#include "alerts/alertconditionevaluator.h"

#include "alerts/signalextender.h"

int AlertConditionEvaluator::evaluatorCounter = 0;

AlertConditionEvaluator::AlertConditionEvaluator(
    const QString &alertName, const QString &source, bool autoConnect, QObject *parent)
    : QObject(parent), alertName(alertName), source(source), autoConnect(autoConnect)
{
    QString registryName = QStringLiteral("ConditionEvaluator") + alertName;
    // The shared counter keeps the registry names of several auto-connected evaluators of one
    // alert distinct; it grows with every evaluator.
    if (autoConnect)
        registryName += QString::number(evaluatorCounter);
    SignalExtender *extender = SignalExtender::instance();
    extender->registerObject(registryName, this);
    if (autoConnect) {
        static const struct
        {
            const char *signal;
            // The leading 2 and 1 are the codes Qt's SIGNAL and SLOT macros put before a
            // signature.
            const char *slot;
        } requests[] = {
            { "2raiseAlert(QString)", "1raiseAlert(QString)" },
            { "2clearAlert(QString)", "1clearAlert(QString)" },
            { "2setAlertDeactivated(bool)", "1setAlertDeactivated(bool)" },
            { "2setAlertText(QString)", "1setAlertText(QString)" },
            { "2reportState(bool)", "1setAlertState(bool)" },
        };
        for (const auto &request : requests)
            extender->addConnection(registryName, QLatin1String(request.signal), alertName,
                QLatin1String(request.slot), Qt::AutoConnection);
    }
    ++evaluatorCounter;
}

void AlertConditionEvaluator::updateAlertText(const QString &text)
{
    if (text == alertText)
        return;
    alertText = text;
    emit setAlertText(alertText);
}
