#ifndef EXTERNALNMEACONTROLLER_H
#define EXTERNALNMEACONTROLLER_H

#include "datamodel/nmeagroupinfo.h"
#include "datamodel/port.h"
#include "nmea/nmeamessagepool.h"

#include <QObject>
#include <QString>

class CommunicationForwardingController;
class NmeaHandlerContainer;
class NmeaMessage;
class SerialSensorCommunication;

// The intake of received sentence groups other than serialized records:
// every sentence of a group is repaired, checked and parsed first, and only
// when all pass are they handed to their handlers; the failures are counted
// and logged. Builds single sentences for sending as well.
class ExternalNmeaController : public QObject
{
    Q_OBJECT

public:
    explicit ExternalNmeaController(QObject *parent = nullptr);

    void setCommunicationForwardingController(CommunicationForwardingController *controller);
    void setSerialSensorCommunication(SerialSensorCommunication *sensor);
    // The registry the handlers are looked up in; the unit's own one unless
    // another is set.
    void setHandlerContainer(const NmeaHandlerContainer *container);

signals:
    void messageReadyForSending(NmeaGroupInfo group);
    void nmeaGroupReadyToBeSentOverSerialPort(NmeaGroupInfo group);

public slots:
    void handleReceivedNmeaList(NmeaGroupInfo nmea_group_info);
    NmeaGroupInfo sendPreparedNmeaMessageOverPort(
        QString complete_message, Port port, QString id = QString());
    NmeaGroupInfo sendNmeaMessageOfTypeOverPort(QString type, Port port, QString id = QString());

private:
    // A received sentence that passed the first pass, with the text it
    // arrived as.
    struct ParsedSentence
    {
        NmeaMessagePool::Lease message;
        QString rawText;
    };

    const NmeaHandlerContainer *handlers() const;
    void forwardGroup(const NmeaGroupInfo &group);
    void recordIfMonitored(const QString &rawText, int status, Port port);
    void reportError(int code, Port port, const QString &rawText);
    void reportHeartbeat(const NmeaMessage *message);
    bool isOwnPortInputForJunctionBox(Port port, const NmeaMessage *message) const;
    int handleMessage(const ParsedSentence &parsed, Port port, bool &skip);

    CommunicationForwardingController *forwardingController = nullptr;
    SerialSensorCommunication *serialSensor = nullptr;
    const NmeaHandlerContainer *handlerContainer = nullptr;
    NmeaMessagePool messagePool;
};

#endif // EXTERNALNMEACONTROLLER_H
