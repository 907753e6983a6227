#ifndef SERIALIZATIONCONTROLLER_H
#define SERIALIZATIONCONTROLLER_H

#include "datamodel/port.h"

#include <QObject>
#include <QString>
#include <QStringList>

class NmeaHandlerContainer;
class HandlerPzvqPair;
class QTimer;

// The display unit's receiving end of the record traffic from the junction
// box and the watchdog of that link. Every record text joined from the
// junction box's data sentences is applied here, by the record type in its
// header, to the object of the data hub it belongs to. A 1000 ms tick counts
// seconds without junction-box records; after more than 10 the link is
// declared lost (every runtime value shown as missing) and a PAIR asks the
// junction box to pair again, every 11 seconds until a complete settings
// record applies. Main thread only.
class SerializationController : public QObject
{
    Q_OBJECT

public:
    static SerializationController *instance();

    void start();
    void connectPairHandler();
    bool isConnectingToJb() const { return connectingToJb; }
    bool isCommsOk() const { return commsOk; }

    // The registry in which the PAIR handler is found; the unit's own one
    // unless another is set.
    void setHandlerContainer(const NmeaHandlerContainer *container);

signals:
    void refreasAll(qlonglong time_stamp);
    void nmeaMessageReadyForSending(QString, Port, QString);
    void sendDataForMark(QString data, QStringList destiantion_sfis);
    void commsToCX40StateChanged(bool comms_ok);
    void aboutToDeserializeCompleteSetup();
    void finishedDeserializingCompleteSetup(bool new_connection);

public slots:
    void deserializeData(QString data);

private slots:
    void timerTimeout();
    void setConnectingToJb();
    void utcAndLocaDatelTimeUpdated();
    void utcTimeUpdated();
    void updateRuntimeInfoTime();
    void utcTimeReceivedFromNmea();

protected:
    // The one instance comes from instance(); tests build fresh ones.
    SerializationController();

private:
    void deserializeSingleProperty(const QString &header, const QString &data);
    void deserializeComplete(const QString &header, const QString &data);
    void deserializeCompleteSetup(const QString &data);
    HandlerPzvqPair *pairHandler() const;
    // Writes the clock's time into the runtime values and counts it in the
    // shared settings; the three time slots differ only in the order.
    void publishUtcDateTime(const char *caller, bool counterFirst);

    int tickCounter = 0;
    bool commsOk = true;
    bool setupAccepted = false;
    bool connectingToJb = true;
    QTimer *supervisionTimer;
    const NmeaHandlerContainer *handlerContainer = nullptr;
    bool localZoneSeen = false;
    bool timeUpdatedOnce = false;
};

#endif // SERIALIZATIONCONTROLLER_H
