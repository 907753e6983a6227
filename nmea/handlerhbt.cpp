/*
 * Fills each outgoing heartbeat with the handler's period, status "A" and a rolling sequence
 * number; the constructor sets the period to 30 and adds UDP as one of its own ports.
 */
#include "nmea/handlerhbt.h"

#include "datamodel/port.h"
#include "nmea/msghbt.h"

HandlerHbt::HandlerHbt(QObject *dataObject, const QString &sentenceId, bool periodic,
    QObject *parent, bool proprietary, bool relayToUdp, bool noTalker)
    : NmeaHandler(dataObject, sentenceId, periodic, parent, proprietary, relayToUdp, noTalker)
{
    setPeriod(30);
    addOwnPort(UDP);
}

void HandlerHbt::fillMessage(NmeaMessage *toSend)
{
    auto *heartbeat = qobject_cast<MsgHbt *>(toSend);
    // A message of another type is left as it is, and the sequence number does not move.
    if (!heartbeat)
        return;
    heartbeat->RepeatInterval()->setValue(period);
    heartbeat->Status()->setValue(QStringLiteral("A"));
    heartbeat->SentenceIdentifier()->setValue(sequenceNumber);
    // The number wraps after 9: a send with 9 is followed by 0, and one with 8 by 9.
    sequenceNumber = sequenceNumber >= 9 ? 0 : sequenceNumber + 1;
}
