#ifndef RESPONSIBILITYOWNERHEARTBEATMONITOR_H
#define RESPONSIBILITYOWNERHEARTBEATMONITOR_H

#include <QObject>
#include <QString>

class TimeoutConditionEvaluator;

// Watches the HBT heartbeats of the unit that took over the responsibility
// for one alert: each heartbeat of that unit resets a time-out evaluator on
// the shared 1000 ms timer, which raises the alert again with the source
// "HeartbeatMissing" at the 61st tick without one.
class ResponsibilityOwnerHeartbeatMonitor : public QObject
{
    Q_OBJECT

public:
    // An empty sourceSfi accepts the talker's heartbeats from any source.
    ResponsibilityOwnerHeartbeatMonitor(const QString &alertName, const QString &sourceTalker,
        const QString &sourceSfi, QObject *parent);
    ~ResponsibilityOwnerHeartbeatMonitor() override;

    QString getAlertName() const { return alertName; }
    QString getSourceTalker() const { return sourceTalker; }
    QString getSourceSfi() const { return sourceSfi; }
    TimeoutConditionEvaluator *getEvaluator() const { return evaluator; }

    // Ends the watch at once (no heartbeat resets it, no tick counts) for a
    // monitor whose deletion has to wait for the event loop.
    void stopWatching();

private slots:
    void heartbeatReceived(QString source_talker, QString source_sfi);

private:
    const QString alertName;
    const QString sourceTalker;
    const QString sourceSfi;
    TimeoutConditionEvaluator *evaluator = nullptr;
};

#endif // RESPONSIBILITYOWNERHEARTBEATMONITOR_H
