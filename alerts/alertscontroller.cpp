/*
 * Builds one SingleAlertTypeController per usable definition line and forwards each one's
 * addMonitor and removeMonitor requests to the one shared HeartbeatMonitorsList. The group
 * commands and lookups walk the controllers list in definition order, so a lookup that stops at
 * the first match returns the earliest defined alert. On destruction the controllers go first and
 * the monitors list last.
 */
#include "alerts/alertscontroller.h"

#include "alerts/alertvocabulary.h"
#include "alerts/basicalert.h"
#include "alerts/heartbeatmonitorslist.h"
#include "alerts/signalextender.h"
#include "alerts/singlealerttypecontroller.h"

#include <QDebug>

namespace {
// Name, text and identifier.
const int leastDefinitionFields = 3;
} // namespace

// The monitors list gets no parent, so this object holds it only through the pointer and must
// delete it itself.
AlertsController::AlertsController(const QStringList &definitions, QObject *parent)
    : QObject(parent), monitors(new HeartbeatMonitorsList(nullptr))
{
    for (const QString &line : definitions) {
        // Split on every comma with no quoting; e.g. "Fire,Fire in hold,3" has three fields and is
        // kept, while "Fire,Fire in hold" has two and is skipped.
        const QStringList fields = line.split(QLatin1Char(','));
        if (fields.size() < leastDefinitionFields) {
            qDebug() << "Alert definition skipped, it lacks name, text or identifier:" << line;
            continue;
        }
        auto *controller = new SingleAlertTypeController(fields, this);
        controllers.append(controller);
        connect(controller,
            QOverload<QString, QString, QString>::of(&SingleAlertTypeController::addMonitor),
            monitors, QOverload<QString, QString, QString>::of(&HeartbeatMonitorsList::addMonitor));
        connect(controller, &SingleAlertTypeController::removeMonitor, monitors,
            &HeartbeatMonitorsList::removeMonitor);
    }
    SignalExtender::instance()->registerObject(QStringLiteral("AlertsController"), this);
}

// Deleting a child QObject detaches it from this parent, so the QObject destructor does not delete
// the controllers a second time.
AlertsController::~AlertsController()
{
    while (!controllers.isEmpty())
        delete controllers.takeFirst();
    delete monitors;
}

SingleAlertTypeController *AlertsController::controllerAt(int position) const
{
    return position >= 0 && position < controllers.size() ? controllers.at(position) : nullptr;
}

QList<SingleAlertTypeController *> AlertsController::controllersByIdentifier(int identifier) const
{
    QList<SingleAlertTypeController *> found;
    for (SingleAlertTypeController *controller : controllers) {
        if (controller->getAlert()->getAlertIdentifier() == identifier)
            found.append(controller);
    }
    return found;
}

QList<SingleAlertTypeController *> AlertsController::controllersByIdentifierAndInstance(
    int identifier, int instance) const
{
    // A nonzero instance yields at most one controller: the first in definition order whose
    // identifier and instance both match.
    if (instance == 0)
        return controllersByIdentifier(identifier);
    for (SingleAlertTypeController *controller : controllers) {
        const BasicAlert *alert = controller->getAlert();
        if (alert->getAlertIdentifier() == identifier && alert->getInstanceNumber() == instance)
            return { controller };
    }
    return {};
}

SingleAlertTypeController *AlertsController::controllerByName(const QString &name) const
{
    for (SingleAlertTypeController *controller : controllers) {
        if (controller->getAlertName() == name)
            return controller;
    }
    return nullptr;
}

// Only the first defined alert is given the time; with no alerts nothing happens.
void AlertsController::setEscalationTime(int esc_time)
{
    if (!controllers.isEmpty())
        controllers.first()->getAlert()->setEscaltionTime(esc_time);
}

void AlertsController::ackCatB_and_CatC_Alerts(QString source)
{
    // Any alert whose category is not CatA is acknowledged, with the given source passed on.
    for (SingleAlertTypeController *controller : qAsConst(controllers)) {
        if (controller->getAlert()->getCategory() != CatA)
            controller->acknowledgeAlert(source);
    }
}

void AlertsController::ackAllAlerts(QString source)
{
    for (SingleAlertTypeController *controller : qAsConst(controllers))
        controller->acknowledgeAlert(source);
}

void AlertsController::silenceAllAlerts(QString source)
{
    for (SingleAlertTypeController *controller : qAsConst(controllers))
        controller->silenceAlert(source);
}

void AlertsController::ackAlertByText(QString source, QString alert_text)
{
    // The comparison is exact, and only the first alert with that text is acknowledged even when
    // later ones share it.
    for (SingleAlertTypeController *controller : qAsConst(controllers)) {
        if (controller->getAlertText() == alert_text) {
            controller->acknowledgeAlert(source);
            return;
        }
    }
}

void AlertsController::setSfiSource(QString sfiSource)
{
    m_sfiSource = sfiSource;
}
