/*
 * Stores the depth below the transducer from DPT sentences of talker II into the navigation data's
 * log depth, only when that field is valid; any other DPT leaves the store unchanged.
 */
#include "nmea/handlerdpt.h"

#include "nmea/msgdpt.h"
#include "nmea/nmeadata.h"

HandlerDpt::HandlerDpt(QObject *dataObject, const QString &sentenceId, bool periodic,
    QObject *parent, bool proprietary, bool relayToUdp, bool noTalker)
    : NmeaHandler(dataObject, sentenceId, periodic, parent, proprietary, relayToUdp, noTalker)
{ }

void HandlerDpt::handle(NmeaMessage *received)
{
    if (received->getTalker() != QLatin1String("II"))
        return;
    const auto *dpt = qobject_cast<const MsgDpt *>(received);
    auto *store = qobject_cast<NmeaData *>(dataObject);
    if (!dpt || !store || !dpt->DepthBlwTransducerMeters()->isValid())
        return;
    store->DepthBlwTransducerMetersFromLOG()->assignFrom(dpt->DepthBlwTransducerMeters());
}
