/*
 * Keeps one heartbeat monitor per alert name; a replaced or removed monitor stops at once and is
 * deleted later by the event loop, and the list deletes the rest when destroyed.
 */
#include "alerts/heartbeatmonitorslist.h"

#include "alerts/responsibilityownerheartbeatmonitor.h"
#include "alerts/signalextender.h"

HeartbeatMonitorsList::HeartbeatMonitorsList(QObject *parent) : QObject(parent) { }

HeartbeatMonitorsList::~HeartbeatMonitorsList()
{
    qDeleteAll(monitors);
    // Guarded pointers are null for monitors the event loop already deleted, so only live ones are
    // deleted here.
    for (const QPointer<ResponsibilityOwnerHeartbeatMonitor> &monitor : qAsConst(retired))
        delete monitor.data();
}

void HeartbeatMonitorsList::addMonitor(
    QString alert_name, QString source_talker, QString source_sfi)
{
    auto *monitor
        = new ResponsibilityOwnerHeartbeatMonitor(alert_name, source_talker, source_sfi, nullptr);
    removeMonitor(alert_name);
    monitors.insert(alert_name, monitor);
    SignalExtender::instance()->makeConnections();
}

void HeartbeatMonitorsList::addMonitor(QString alert_name, QString source_talker)
{
    addMonitor(alert_name, source_talker, QString());
}

void HeartbeatMonitorsList::removeMonitor(QString alert_name)
{
    ResponsibilityOwnerHeartbeatMonitor *monitor = monitors.take(alert_name);
    if (!monitor)
        return;
    monitor->stopWatching();
    monitor->deleteLater();
    // Drops already deleted entries so the list does not grow with each removal.
    retired.removeAll(nullptr);
    retired.append(monitor);
}
