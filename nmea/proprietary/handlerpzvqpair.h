#ifndef HANDLERPZVQPAIR_H
#define HANDLERPZVQPAIR_H

#include "nmea/nmeahandler.h"

#include <QString>
#include <QTimer>

class CU_R207_Setup;

// Pairing of a display with its junction box. On a display the handler
// follows the paired SFI of "DisplaySetup": a change unpairs the previous
// junction box and pairs the new one, each request sent at once and then once
// a second until its own acknowledgement, at most 10 times. The link
// supervision sends single PAIRs of its own. On a junction box the handler
// takes received PAIRs: it connects or disconnects the display, acknowledges
// and sends a newly paired display every shared setting.
class HandlerPzvqPair : public NmeaHandler
{
    Q_OBJECT

public:
    HandlerPzvqPair(QObject *dataObject, const QString &sentenceId, bool periodic,
        QObject *parent = nullptr, bool proprietary = true, bool relayToUdp = false,
        bool noTalker = false);

    void handle(NmeaMessage *message) override;

    void setPairAcknowledged();
    void setUnpairAcknowledged();
    // One PAIR "P" for the current settings; the repetitions stay as they are.
    void sendSinglePairMessage();

signals:
    void aboutToSendPairMsg();

private slots:
    void pairedSfiChanged();
    void sendPairMessage();
    void sendUnpairMessage();

private:
    static CU_R207_Setup *displaySetup();
    static QString pairSentenceText(
        const QString &source, const QString &destination, const QString &pairDevices);
    void receivePair(NmeaMessage *message);

    QString pairSentence;
    QString unpairSentence;
    QTimer pairTimer;
    QTimer unpairTimer;
    bool pairAcknowledged = false;
    int pairSendCount = 0;
    bool unpairAcknowledged = false;
    int unpairSendCount = 0;
};

#endif // HANDLERPZVQPAIR_H
