/*
 * Takes a speed log's VBWF sentence into NmeaData. Unconfirmed speeds are invalidated first, and
 * the water-speed status sets messageValid, which is signalled before the fields are stored. For
 * an invalid sentence, the stored longitudinal and transverse water speeds are then marked
 * invalid.
 */
#include "nmea/proprietary/handlerpzvqvbwf.h"

#include "nmea/handlervbw.h"
#include "nmea/nmeadata.h"
#include "nmea/proprietary/msgpzvqvbwf.h"

HandlerPzvqVbwf::HandlerPzvqVbwf(QObject *dataObject, const QString &sentenceId, bool periodic,
    QObject *parent, bool proprietary, bool relayToUdp, bool noTalker)
    : NmeaHandler(dataObject, sentenceId, periodic, parent, proprietary, relayToUdp, noTalker)
{ }

void HandlerPzvqVbwf::handle(NmeaMessage *received)
{
    auto *vbwf = qobject_cast<MsgPzvqVbwf *>(received);
    if (!vbwf) {
        messageValid = false;
        return;
    }
    HandlerVbw::invalidateUnconfirmedSpeeds(vbwf);
    messageValid = vbwf->StatusWaterSpeed()->getValue() != QLatin1String("V");
    auto *store = qobject_cast<NmeaData *>(dataObject);
    if (store)
        emit store->vbwfReceived(messageValid);
    storeMessageFields(received);
    // This runs after storeMessageFields, so these flags are the last values written.
    if (store && !messageValid) {
        store->LongitudinalWaterSpeed()->setValid(false);
        store->TransverseWaterSpeed()->setValid(false);
    }
}
