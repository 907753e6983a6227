/*
 * Marks every received sentence valid without checking its fields. It emits mtwfReceived(true)
 * only when the store is a navigation data store, then stores the message fields.
 */
#include "nmea/proprietary/handlerpzvqmtwf.h"

#include "nmea/nmeadata.h"

HandlerPzvqMtwf::HandlerPzvqMtwf(QObject *dataObject, const QString &sentenceId, bool periodic,
    QObject *parent, bool proprietary, bool relayToUdp, bool noTalker)
    : NmeaHandler(dataObject, sentenceId, periodic, parent, proprietary, relayToUdp, noTalker)
{ }

void HandlerPzvqMtwf::handle(NmeaMessage *received)
{
    messageValid = true;
    if (auto *store = qobject_cast<NmeaData *>(dataObject))
        emit store->mtwfReceived(true);
    storeMessageFields(received);
}
