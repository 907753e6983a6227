/*
 * Routes PAIR acknowledgements to the pair handler. handle drops a message that is not an SFIACK,
 * is addressed to an SFI other than the local one, or acknowledges another message type. It then
 * looks up the PAIR handler as its partner and passes description "P" or "U" to the matching
 * setter. Any other description is ignored.
 */
#include "nmea/proprietary/handlerpzvqsfiack.h"

#include "network/listofsfisonnetwork.h"
#include "nmea/proprietary/handlerpzvqpair.h"
#include "nmea/proprietary/msgpzvqsfiack.h"

HandlerPzvqSfiAck::HandlerPzvqSfiAck(QObject *dataObject, const QString &sentenceId, bool periodic,
    QObject *parent, bool proprietary, bool relayToUdp, bool noTalker)
    : NmeaHandler(dataObject, sentenceId, periodic, parent, proprietary, relayToUdp, noTalker)
{
    addOwnPort(UDP);
}

void HandlerPzvqSfiAck::handle(NmeaMessage *message)
{
    const auto *acknowledgement = qobject_cast<const MsgPzvqSfiAck *>(message);
    if (!acknowledgement
        || acknowledgement->DestinationSfi()->getValue()
            != ListOfSfisOnNetwork::instance()->getLocalSfi()
        || acknowledgement->MessageTypeToAck()->getValue() != QLatin1String("PAIR"))
        return;
    auto *pair = qobject_cast<HandlerPzvqPair *>(
        partnerHandler(NmeaMessage::proprietaryTalker(), QStringLiteral("PAIR")));
    if (!pair)
        return;
    const QString description = acknowledgement->OptionalDescription()->getValue();
    if (description == QLatin1String("P"))
        pair->setPairAcknowledged();
    else if (description == QLatin1String("U"))
        pair->setUnpairAcknowledged();
}
