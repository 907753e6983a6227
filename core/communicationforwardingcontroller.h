#ifndef COMMUNICATIONFORWARDINGCONTROLLER_H
#define COMMUNICATIONFORWARDINGCONTROLLER_H

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class ESCommunicationInformation;
class ESCommunicationsSetup;

// The communication monitor and the junction box's use of the display
// unit's serial ports.
//
// Monitor: the sentence paths ask whether a port is watched, hand over each
// watched sentence with its status (0 sent or valid, 1 no message class, 2
// failed validation or parsing, 3 judged invalid by its handler) and flush;
// a display unit shows its records at once, and decodes the records the
// junction box collects about its own ports from "CommsData".
//
// Forwarding: sentences received on the display unit's serial ports travel
// to the junction box in "CuPortsIn"; sentences the junction box sends on
// them arrive in "CuPort1Out" and "CuPort3Out". In these texts a sentence
// "$" + body + "*" + hh + "\r\n" is written as body + hh with every ","
// replaced by "<", and sentences are separated by "|".
class CommunicationForwardingController : public QObject
{
    Q_OBJECT

public:
    explicit CommunicationForwardingController(QObject *parent = nullptr);

    void init(ESCommunicationInformation *information);
    void setCommunicationsSetup(ESCommunicationsSetup *setup);

    bool isPortMonitoredForSending(int port) const;
    bool isPortMonitored(int port) const;
    // Whether the port's settings take input; false for a value outside the
    // seven ports.
    bool isInputEnabledOnPort(int port) const;

    bool isForwardedPort(int port) const;
    int forwardingTargetPort(int port) const;
    void setPortForwarding(int source, int target, bool enable);

signals:
    void comsInformationReceived(QList<QString> info_list, QList<int> status_list);
    void cuPortInMessagesReceived(QStringList msg_list);
    void cuPortOutMessagesToSend(QStringList msg_list, int port);

private slots:
    void comsInformationChanged(QString coms_info);
    void processReceivedCuPortData(QString data, int port);

public slots:
    void addCommunicationInformation(QString sentence, int status, bool flush_instantly = false);
    void addCommunicationInformation(
        QList<QString> sentence_list, int status, bool flush_instantly = false);
    void flushInformationBuffer();
    void addCuPortMessage(QString msg, int port, bool flush_instantly = false);
    void addCuPortMessages(QStringList msg_list, int port, bool flush_instantly = false);
    void flushCuPortBuffer(int port);

private:
    // The channel number the monitor compares for a port, or -1 when the port
    // cannot be watched in this unit's role.
    int monitorChannel(int port) const;
    bool isChannelWatched(int port, int excludedDirection) const;
    void recordInformation(const QString &sentence, int status);
    void appendCuPortMessage(const QString &msg, int port);

    QString infoText;
    QList<QString> infoList;
    QList<int> statusList;
    QString cuPortsInBuffer;
    QString cuPort1OutBuffer;
    QString cuPort3OutBuffer;
    ESCommunicationInformation *communicationInformation = nullptr;
    ESCommunicationsSetup *communicationsSetup = nullptr;
    QList<int> forwardSources;
    QList<int> forwardTargets;
};

#endif // COMMUNICATIONFORWARDINGCONTROLLER_H
