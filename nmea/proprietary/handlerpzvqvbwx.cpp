/*
 * Takes the extended speed sentence: the VBW speeds and the second log's longitudinal water speed.
 * The sentence counts as valid only when both checks confirm, and the fields are stored either
 * way.
 */
#include "nmea/proprietary/handlerpzvqvbwx.h"

#include "nmea/handlervbw.h"
#include "nmea/proprietary/msgpzvqvbwx.h"

HandlerPzvqVbwx::HandlerPzvqVbwx(QObject *dataObject, const QString &sentenceId, bool periodic,
    QObject *parent, bool proprietary, bool relayToUdp, bool noTalker)
    : NmeaHandler(dataObject, sentenceId, periodic, parent, proprietary, relayToUdp, noTalker)
{ }

void HandlerPzvqVbwx::handle(NmeaMessage *received)
{
    auto *vbwx = qobject_cast<MsgPzvqVbwx *>(received);
    if (!vbwx) {
        messageValid = false;
        return;
    }
    const bool speedsConfirmed = HandlerVbw::invalidateUnconfirmedSpeeds(vbwx);
    // Both checks are held in named values before they are combined, so the second log's speed is
    // still invalidated when the first check has already failed.
    const bool secondLogConfirmed = HandlerVbw::invalidateUnlessConfirmed(
        vbwx->Kv1StatusWaterSpeed(), { vbwx->Kv1LongitudinalWaterSpeed() });
    messageValid = speedsConfirmed && secondLogConfirmed;
    storeMessageFields(received);
}
