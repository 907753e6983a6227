/*
 * Copies a speed log's trip and total counters from an STL sentence into the NmeaData signals,
 * converting each to float. The trip is emitted first. Other message types are ignored.
 */
#include "nmea/proprietary/handlerpzvqstl.h"

#include "nmea/nmeadata.h"
#include "nmea/proprietary/msgpzvqstl.h"
#include "nmea/validatedfloatproperty.h"

HandlerPzvqStl::HandlerPzvqStl(QObject *dataObject, const QString &sentenceId, bool periodic,
    QObject *parent, bool proprietary, bool relayToUdp, bool noTalker)
    : NmeaHandler(dataObject, sentenceId, periodic, parent, proprietary, relayToUdp, noTalker)
{ }

void HandlerPzvqStl::handle(NmeaMessage *message)
{
    const auto *counters = qobject_cast<const MsgPzvqStl *>(message);
    if (!counters)
        return;
    NmeaData *store = NmeaData::instance();
    emit store->tripSetSignal(float(counters->Trip()->getValue()));
    emit store->totalSetSignal(float(counters->Total()->getValue()));
}
