/*
 * Sends and receives SFI change announcements. sendSfiChange stores the built sentence and sends
 * it at once. Each send schedules the next one through a single-shot timer until sfiChangeMaxSends
 * is reached, then resets the counter. handle passes a change to the list of SFIs on the network
 * only when both the new and the old SFI are well formed.
 */
#include "nmea/proprietary/handlerpzvqsfichange.h"

#include "network/listofsfisonnetwork.h"
#include "nmea/proprietary/msgpzvqsfichange.h"

#include <QTimer>

HandlerPzvqSfiChange::HandlerPzvqSfiChange(QObject *dataObject, const QString &sentenceId,
    bool periodic, QObject *parent, bool proprietary, bool relayToUdp, bool noTalker)
    : NmeaHandler(dataObject, sentenceId, periodic, parent, proprietary, relayToUdp, noTalker)
{
    addOwnPort(UDP);
}

void HandlerPzvqSfiChange::sendSfiChange(const QString &newSfi, const QString &oldSfi)
{
    MsgPzvqSfiChange change;
    change.NewSfi()->setValue(newSfi);
    change.OldSfi()->setValue(oldSfi);
    sfiChangeSentence = change.buildSentence();
    sendMessage_timeout();
}

void HandlerPzvqSfiChange::sendMessage_timeout()
{
    sendCompleteMessageToPorts(sfiChangeSentence);
    ++sfiChangeSendCount;
    // With 5 sends and 1000 ms, the sentence goes out at 0, 1, 2, 3 and 4 s. The counter then
    // returns to 0, ready for the next announcement.
    if (sfiChangeSendCount < sfiChangeMaxSends)
        QTimer::singleShot(sfiChangeInterval, this, &HandlerPzvqSfiChange::sendMessage_timeout);
    else
        sfiChangeSendCount = 0;
}

void HandlerPzvqSfiChange::handle(NmeaMessage *message)
{
    const auto *change = qobject_cast<const MsgPzvqSfiChange *>(message);
    if (!change)
        return;
    const QString newSfi = change->NewSfi()->getValue();
    const QString oldSfi = change->OldSfi()->getValue();
    // Both enter or leave the lists of SFIs; other text must not.
    if (!ListOfSfisOnNetwork::isWellFormedSfi(newSfi)
        || !ListOfSfisOnNetwork::isWellFormedSfi(oldSfi))
        return;
    ListOfSfisOnNetwork::instance()->deviceOnNetworkChangedLocalSfi(newSfi, oldSfi);
}
