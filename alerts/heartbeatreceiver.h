#ifndef HEARTBEATRECEIVER_H
#define HEARTBEATRECEIVER_H

#include <QObject>
#include <QString>

// The process-wide receiver of every HBT sentence the unit takes in. The
// heartbeat monitors of units that took over the responsibility for an alert
// listen to it; without a monitor a heartbeat changes nothing.
class HeartbeatReceiver : public QObject
{
    Q_OBJECT

public:
    static HeartbeatReceiver *instance();

public slots:
    // The talker of the HBT sentence and where it came from: "Serial_1" or
    // "Serial_2" for the first two serial ports, otherwise the sender's SFI.
    void heartbeatReceived(QString source_talker, QString source_sfi);

signals:
    void signalHeartbeatReceived(QString source_talker, QString source_sfi);

private:
    HeartbeatReceiver() = default;
};

#endif // HEARTBEATRECEIVER_H
