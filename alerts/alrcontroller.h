#ifndef ALRCONTROLLER_H
#define ALRCONTROLLER_H

#include <QList>
#include <QObject>
#include <QString>

class AlertsController;
class QTimer;

// Speaks the ALR and ACK alarm sentences for the alert engine: the ALR of one
// alert on each change, the list of all active alerts every 60 s, and
// received ACK acknowledgements. Signals carry sentence contents, the text
// after the formatter beginning with the comma in front of field 1. Sends and
// carries out nothing while disabled. Registered in SignalExtender as
// "AlrController". Main thread only.
class AlrController : public QObject
{
    Q_OBJECT

public:
    AlrController(AlertsController *alertsController, QObject *parent);

    void setEnabled(bool enabled) { this->enabled = enabled; }
    bool isEnabled() const { return enabled; }
    const QTimer *getAlrTimer() const { return alrTimer; }

    // Empty when no alert matches, or for an alert in state Normal whose
    // newFlag is clear.
    QString alrBody(int alert_identifier, int alert_instance_number) const;

signals:
    void alrSentenceContents(QString alr_contents);
    void alrListContents(QList<QString> alr_list_contents);

public slots:
    void createAlrMessage(int alert_identifier, int alert_instance_number);
    void createAlrList();
    // Acknowledges every alert of the identifier that is neither CatA nor
    // CatC; sends nothing in answer.
    void handleAck(int alert_identifier, QString ack_source = QString());
    // The field of a received ACK; a text that is no decimal number gives 0.
    void handleAck(QString ack_body, QString source);

private:
    bool enabled = false;
    AlertsController *const alertsController;
    QTimer *alrTimer = nullptr;
};

#endif // ALRCONTROLLER_H
