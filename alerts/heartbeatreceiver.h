#ifndef HEARTBEATRECEIVER_H
#define HEARTBEATRECEIVER_H

#include <QObject>
#include <QString>

// Stand-in: the process-wide receiver of every HBT sentence the unit takes
// in. The monitors of responsibility owners that listen to it are not built
// yet; the receiver already passes each heartbeat on.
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
