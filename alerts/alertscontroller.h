#ifndef ALERTSCONTROLLER_H
#define ALERTSCONTROLLER_H

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class HeartbeatMonitorsList;
class SingleAlertTypeController;

// Owns every alert type of the alert engine, one per definition line, and the
// heartbeat monitors that the types ask for; carries out the group commands
// and offers the lookups of the sentence controllers. Registered in
// SignalExtender as "AlertsController". Main thread only.
class AlertsController : public QObject
{
    Q_OBJECT

public:
    // One alert type per line, fields as SingleAlertTypeController reads
    // them; a line of fewer than three fields names no alert and is skipped.
    AlertsController(const QStringList &definitions, QObject *parent);
    ~AlertsController() override;

    int count() const { return controllers.size(); }
    SingleAlertTypeController *controllerAt(int position) const;
    // By the alerts' current identifiers, in definition order.
    QList<SingleAlertTypeController *> controllersByIdentifier(int identifier) const;
    // Instance 0 addresses every alert of the identifier.
    QList<SingleAlertTypeController *> controllersByIdentifierAndInstance(
        int identifier, int instance) const;
    SingleAlertTypeController *controllerByName(const QString &name) const;
    QString sfiSource() const { return m_sfiSource; }
    HeartbeatMonitorsList *monitorsList() const { return monitors; }

public slots:
    void setEscalationTime(int esc_time);
    void ackCatB_and_CatC_Alerts(QString source);
    void ackAllAlerts(QString source);
    void silenceAllAlerts(QString source);
    void ackAlertByText(QString source, QString alert_text);
    void setSfiSource(QString sfiSource);

private:
    QList<SingleAlertTypeController *> controllers;
    HeartbeatMonitorsList *monitors = nullptr;
    QString m_sfiSource;
};

#endif // ALERTSCONTROLLER_H
