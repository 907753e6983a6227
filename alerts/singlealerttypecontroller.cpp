/*
 * Builds one alert type's BasicAlert, either from a definition line or from explicit values. It
 * registers the type and the alert in SignalExtender and files two connection requests toward the
 * sentence controllers. Each engine command is passed to the alert after its source is recorded.
 * The requests take effect only at the next makeConnections, so a controller may be built before
 * the sentence controllers exist.
 */
#include "alerts/singlealerttypecontroller.h"

#include "alerts/alertvocabulary.h"
#include "alerts/basicalert.h"
#include "alerts/signalextender.h"

#include <QDebug>

namespace {
// A raise from this source also emits removeMonitor, which otherwise only a clear does.
const QString heartbeatMissingSource = QStringLiteral("HeartbeatMissing");

// Parses base 10: empty or non-numeric text, such as a missing identifier, gives 0.
int decimalOrZero(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}

// A field the line is too short to hold takes its default.
QString fieldOr(const QStringList &fields, int index, const QString &fallback)
{
    return index < fields.size() ? fields.at(index) : fallback;
}
} // namespace

SingleAlertTypeController::SingleAlertTypeController(const QStringList &fields, QObject *parent)
    : QObject(parent), alertName(fields.value(0)), alertText(fields.value(1))
{
    // The alert is still built: name and text become empty strings and the identifier becomes 0.
    if (fields.size() < 3)
        qDebug() << "Alert definition without name, text and identifier:" << fields;
    // Field 6 is skipped. Field 7 must be exactly "true" to set the
    // rectified-needs-acknowledgement flag, and a line of 8 fields or fewer takes 60 escalation
    // seconds. Example: a 3-field line gives priority Warning, category CatB and escalation
    // WarningToWarning.
    alert = new BasicAlert(this, decimalOrZero(fields.value(2)),
        alertPriorityFromString(fieldOr(fields, 3, QStringLiteral("Warning"))),
        alertCategoryFromString(fieldOr(fields, 4, QStringLiteral("CatB"))),
        alertEscalationFromString(fieldOr(fields, 5, QStringLiteral("WarningToWarning"))),
        fieldOr(fields, 7, QStringLiteral("true")) == QLatin1String("true"),
        fields.size() > 8 ? decimalOrZero(fields.at(8)) : 60);
    publish();
}

SingleAlertTypeController::SingleAlertTypeController(const QString &name, QObject *parent,
    int identifier, int priority, int category, int escalation, bool rectifiedNeedsAck,
    int escalationSeconds)
    : QObject(parent)
    , alertName(name)
    , alert(new BasicAlert(
          this, identifier, priority, category, escalation, rectifiedNeedsAck, escalationSeconds))
    , alertText(name)
{
    publish();
}

void SingleAlertTypeController::publish()
{
    SignalExtender *extender = SignalExtender::instance();
    const QString alertObjectName = alertName + QStringLiteral("_basic_alert");
    // A second type under the same name replaces this one in the registry, and its alert does the
    // same under the derived name.
    extender->registerObject(alertName, this);
    extender->registerObject(alertObjectName, alert);
    // Both requests use the same signal, so each state change of the alert is offered to both
    // sentence controllers.
    const QString signal = QStringLiteral("2alrStateChanged(int, int, AlertState)");
    extender->addConnection(alertObjectName, signal, QStringLiteral("AlfController"),
        QStringLiteral("1createAlfMessage(int, int)"), Qt::AutoConnection);
    extender->addConnection(alertObjectName, signal, QStringLiteral("AlrController"),
        QStringLiteral("1createAlrMessage(int, int)"), Qt::AutoConnection);
}

void SingleAlertTypeController::raiseAlert(QString source)
{
    lastSource = source;
    alert->raiseAlert();
    if (source == heartbeatMissingSource)
        emit removeMonitor(alertName);
}

void SingleAlertTypeController::clearAlert(QString source)
{
    lastSource = source;
    // Every clear, from any source, emits removeMonitor for this alert name.
    alert->clearAlert();
    emit removeMonitor(alertName);
}

void SingleAlertTypeController::acknowledgeAlert(QString source)
{
    lastSource = source;
    alert->acknowledgeAlert();
}

void SingleAlertTypeController::silenceAlert(QString source)
{
    lastSource = source;
    alert->silenceAlert();
}

void SingleAlertTypeController::transferResponsibility(QString source)
{
    lastSource = source;
    alert->transferResponsibility();
}

// Unlike the source-carrying commands, this leaves lastSource as it was; setAlertState does the
// same.
void SingleAlertTypeController::setAlertDeactivated(bool alertDeactivated)
{
    alert->setAlertDeactivated(alertDeactivated);
}

void SingleAlertTypeController::testAlert(QString source)
{
    lastSource = source;
    alert->testAlert();
}

void SingleAlertTypeController::setAlertState(bool state)
{
    alert->markRaisePending(state);
}

void SingleAlertTypeController::setAlertText(QString alertText)
{
    // Setting the same text again does not make the alert renotify.
    if (alertText == this->alertText)
        return;
    this->alertText = alertText;
    alert->renotify();
}

void SingleAlertTypeController::stopTestAlert(QString source)
{
    lastSource = source;
    alert->stopTestAlert();
}
