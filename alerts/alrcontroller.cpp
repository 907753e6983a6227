/*
 * Builds ALR sentence contents from the alert controllers and applies received ACK
 * acknowledgements. createAlrMessage sends a single ALR on request, and a 60 s timer started in
 * the constructor sends the full list. Both clear the flags of the alerts they report, so
 * createAlrMessage reports an alert that has turned Normal only once.
 */
#include "alerts/alrcontroller.h"

#include "alerts/alertscontroller.h"
#include "alerts/alertvocabulary.h"
#include "alerts/basicalert.h"
#include "alerts/signalextender.h"
#include "alerts/singlealerttypecontroller.h"

#include <QTimer>

namespace {
const int alrListIntervalMs = 60000;

// The alarm condition and acknowledge state fields of a state.
QString conditionAndAcknowledge(int state)
{
    // The condition is A for the four Active states and V otherwise. The acknowledge field is V
    // for ActiveUnacknowledged, ActiveSilenced and RectifiedUnacknowledged, and A otherwise,
    // including Normal and unlisted numbers.
    switch (state) {
    case ActiveUnacknowledged:
    case ActiveSilenced:
        return QStringLiteral(",A,V,");
    case RectifiedUnacknowledged:
        return QStringLiteral(",V,V,");
    case ActiveAcknowledged:
    case ActiveResponsibilityTransferred:
        return QStringLiteral(",A,A,");
    default:
        return QStringLiteral(",V,A,");
    }
}
} // namespace

AlrController::AlrController(AlertsController *alertsController, QObject *parent)
    : QObject(parent), alertsController(alertsController), alrTimer(new QTimer(this))
{
    connect(alrTimer, &QTimer::timeout, this, &AlrController::createAlrList);
    alrTimer->start(alrListIntervalMs);
    SignalExtender::instance()->registerObject(QStringLiteral("AlrController"), this);
}

QString AlrController::alrBody(int alert_identifier, int alert_instance_number) const
{
    const QList<SingleAlertTypeController *> found
        = alertsController->controllersByIdentifierAndInstance(
            alert_identifier, alert_instance_number);
    if (found.isEmpty())
        return QString();
    const SingleAlertTypeController *controller = found.first();
    const BasicAlert *alert = controller->getAlert();
    if (alert->getState() == Normal && !alert->getNewFlag())
        return QString();
    // Field 1 stays empty; e.g. identifier 3010, active and unacknowledged, gives ",,3010,A,V,"
    // followed by the text. The requested identifier is used, so instance 0 reports the first
    // match under it.
    return QStringLiteral(",,") + QString::number(alert_identifier)
        + conditionAndAcknowledge(alert->getState()) + controller->getAlertText();
}

void AlrController::createAlrMessage(int alert_identifier, int alert_instance_number)
{
    if (!enabled)
        return;
    const QString contents = alrBody(alert_identifier, alert_instance_number);
    if (contents.isEmpty())
        return;
    // This second lookup finds at least one controller, since alrBody returned text only after
    // finding one.
    alertsController->controllersByIdentifierAndInstance(alert_identifier, alert_instance_number)
        .first()
        ->getAlert()
        ->clearNewChangePresentFlags();
    emit alrSentenceContents(contents);
}

void AlrController::createAlrList()
{
    if (!enabled)
        return;
    QList<QString> list;
    for (int position = 0;
         SingleAlertTypeController *controller = alertsController->controllerAt(position);
         ++position) {
        BasicAlert *alert = controller->getAlert();
        // A Normal alert is left out of the list even while its newFlag is set.
        if (alert->getState() == Normal)
            continue;
        list.append(alrBody(alert->getAlertIdentifier(), alert->getInstanceNumber()));
        alert->clearNewChangePresentFlags();
    }
    // A fixed placeholder keeps the list from going out empty when no alert is active.
    if (list.isEmpty())
        list.append(QStringLiteral(",,,V,V,"));
    emit alrListContents(list);
}

void AlrController::handleAck(int alert_identifier, QString ack_source)
{
    if (!enabled)
        return;
    const QList<SingleAlertTypeController *> found
        = alertsController->controllersByIdentifier(alert_identifier);
    for (SingleAlertTypeController *controller : found) {
        const int category = controller->getAlert()->getCategory();
        // Any category other than CatA and CatC, which among the defined ones means CatB, is
        // acknowledged; every instance of the identifier is checked.
        if (category != CatA && category != CatC)
            controller->acknowledgeAlert(ack_source);
    }
}

void AlrController::handleAck(QString ack_body, QString source)
{
    // toInt gives 0 for a text that is no decimal number.
    handleAck(ack_body.toInt(), source);
}
