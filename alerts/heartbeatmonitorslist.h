#ifndef HEARTBEATMONITORSLIST_H
#define HEARTBEATMONITORSLIST_H

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class ResponsibilityOwnerHeartbeatMonitor;

// The heartbeat monitors of the alert engine, at most one per alert name, fed
// by the alert type controllers. Owns its monitors. Main thread only.
class HeartbeatMonitorsList : public QObject
{
    Q_OBJECT

public:
    explicit HeartbeatMonitorsList(QObject *parent);
    ~HeartbeatMonitorsList() override;

    ResponsibilityOwnerHeartbeatMonitor *monitor(const QString &alertName) const
    {
        return monitors.value(alertName);
    }
    int count() const { return monitors.size(); }

public slots:
    // A monitor already watching for the alert is replaced.
    void addMonitor(QString alert_name, QString source_talker, QString source_sfi);
    void addMonitor(QString alert_name, QString source_talker);
    // The removal usually runs inside the raise that the monitor's own
    // evaluator emits, so the monitor stops watching at once and is deleted
    // by the event loop.
    void removeMonitor(QString alert_name);

private:
    QHash<QString, ResponsibilityOwnerHeartbeatMonitor *> monitors;
    // Removed monitors whose deletion waits for the event loop.
    QList<QPointer<ResponsibilityOwnerHeartbeatMonitor>> retired;
};

#endif // HEARTBEATMONITORSLIST_H
