#ifndef NMEAHANDLER_H
#define NMEAHANDLER_H

#include "datamodel/port.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

class NmeaHandlerContainer;
class NmeaMessage;
class SignalEmitter;
class TmpPortsSetupAdapter;
class ValidatedObject;

// The handler of one sentence id, for both directions. Received messages are
// stored field by field into a data object by property name; outgoing
// messages are filled from an output data object the same way. A handler
// never writes to a port: it asks for sends on the handlers' relay, and the
// communication controller transmits.
//
// A message field N of sentence S goes to the object's property "S_N" when
// that applies (see storeMessageFields), else to the property N.
class NmeaHandler : public QObject
{
    Q_OBJECT

public:
    NmeaHandler(QObject *dataObject, const QString &sentenceId, bool periodic,
        QObject *parent = nullptr, bool proprietary = false, bool relayToUdp = false,
        bool noTalker = false);
    ~NmeaHandler() override;

    // A received message is lent for this call only: the intake hands the
    // same message object out again for the next sentence of its address
    // (NmeaMessagePool). A handler copies what it keeps (field values with
    // assignFrom or assignFieldsFrom into a message of its own, texts by
    // value) and never keeps the pointer; debug builds assert when a message
    // is read after it went back.
    virtual void handle(NmeaMessage *message);
    virtual void fillMessage(NmeaMessage *message);
    virtual QStringList multiSentenceList();
    virtual QStringList sentenceList();

    void storeMessageFields(NmeaMessage *message);
    void fillMessageFromOutputData(NmeaMessage *message);

    void sendMessageTypeToPorts();
    void sendCompleteMessageToPorts(const QString &sentence);
    void sendMessageListToPorts(const QStringList &sentences);
    void sendOverUdp(const QString &sentence);

    void enableReplay() { replayReceived = true; }

    QList<int> getOwnPorts() const { return ownPorts; }
    void addOwnPort(int port);
    void setOwnPorts(const QList<int> &ports);
    void removeOwnPort(int port) { ownPorts.removeAll(port); }

    QString getSentenceId() const { return sentenceId; }
    QString getTalker() const { return talker; }
    void setTalker(const QString &newTalker);
    bool isProprietary() const { return proprietary; }
    bool isMultiSentence() const { return multiSentence; }
    bool isPeriodic() const { return periodic; }
    void setPeriodic(bool isPeriodic) { periodic = isPeriodic; }
    int getPeriod() const { return period; }
    void setPeriod(int ticks) { period = ticks; }
    int getTickCounter() const { return tickCounter; }
    void incrementTickCounter() { ++tickCounter; }
    void resetTickCounter() { tickCounter = 0; }
    QObject *getDataObject() const { return dataObject; }
    void setDataObject(QObject *object) { dataObject = object; }
    QObject *getOutputData() const { return outputData; }
    void setOutputData(QObject *object) { outputData = object; }
    bool forwardsReceived() const { return forwardsReceivedFlag; }
    void setForwardsReceived(bool forwards) { forwardsReceivedFlag = forwards; }
    bool isRelayedToUdp() const { return relayToUdp; }
    void setRelayedToUdp(bool relayed) { relayToUdp = relayed; }
    bool isMessageValid() const { return messageValid; }

    // The registry in which this handler finds the handlers of other
    // sentences it works with; the unit's own one unless another is set.
    void setHandlerContainer(const NmeaHandlerContainer *container);

    // The per-port selection of every handler, set once at start-up.
    static void setPortsSetupAdapter(TmpPortsSetupAdapter *adapter);
    static TmpPortsSetupAdapter *getPortsSetupAdapter();
    // The relay of all send requests; exists before the program entry runs.
    static SignalEmitter *getSignalEmitter();

signals:
    void forwardMessage(QString message, QString source);
    void validMessageReceived();

public slots:
    void sendAlertMessageContents(QList<QString> messages_contents, QString alert_sfi);

private slots:
    void validityTimerTimeout();

protected:
    // Whether a send of this handler's sentence goes to the output port.
    bool isPortSelected(int port) const;
    void rememberReplayParameters(NmeaMessage *message);
    NmeaHandler *partnerHandler(const QString &talker, const QString &sentenceId) const;

    bool replayReceived = false;
    QObject *dataObject;
    QObject *outputData;
    QString sentenceId;
    bool noTalker;
    bool periodic;
    int period = 1;
    int tickCounter = 0;
    bool proprietary;
    bool forwardsReceivedFlag = false;
    int replayAge = 0;
    int replayAgeLimit = 10;
    QString talker;
    QString replayParameters;
    NmeaMessage *message = nullptr;
    bool multiSentence = false;
    QList<int> ownPorts;
    bool relayToUdp;
    bool messageValid = true;

private:
    const NmeaHandlerContainer *handlerContainer = nullptr;

    // Where the field at one position of a message goes in a data object:
    // the property indices of "<id>_N" and of N (-1 when not declared).
    struct FieldTarget
    {
        QString prefixedName;
        QString plainName;
        int prefixedIndex = -1;
        int plainIndex = -1;
    };
    using FieldTargets = QVector<FieldTarget>;

    // Matched once per pair of data class and message class, so a received
    // sentence costs no search through the property names.
    const FieldTargets &fieldTargets(const QObject *object, const NmeaMessage *message);
    void forwardReceived(NmeaMessage *message);
    static void storeIntoSettings(
        ValidatedObject *object, const FieldTargets &targets, const NmeaMessage *message);

    QHash<QPair<const QMetaObject *, const QMetaObject *>, FieldTargets> targetCache;
};

#endif // NMEAHANDLER_H
