#include "nmea/proprietary/handlerpzvqvbwx.h"

#include "nmea/msgvbw.h"
#include "nmea/proprietary/msgpzvqvbwx.h"

#include <initializer_list>

namespace {
// Marks the speeds invalid when their status reads "V"; true when it does not.
bool confirmed(
    const ValidatedStringProperty *status, std::initializer_list<ValidatedFloatProperty *> speeds)
{
    if (status->getValue() != QLatin1String("V"))
        return true;
    for (ValidatedFloatProperty *speed : speeds)
        speed->setValid(false);
    return false;
}
} // namespace

HandlerPzvqVbwx::HandlerPzvqVbwx(QObject *dataObject, const QString &sentenceId, bool periodic,
    QObject *parent, bool proprietary, bool relayToUdp, bool noTalker)
    : NmeaHandler(dataObject, sentenceId, periodic, parent, proprietary, relayToUdp, noTalker)
{ }

bool HandlerPzvqVbwx::invalidateUnconfirmedSpeeds(MsgVbw *vbw)
{
    bool allConfirmed = confirmed(
        vbw->StatusWaterSpeed(), { vbw->LongitudinalWaterSpeed(), vbw->TransverseWaterSpeed() });
    allConfirmed &= confirmed(
        vbw->StatusGroundSpeed(), { vbw->LongitudinalGroundSpeed(), vbw->TransverseGroundSpeed() });
    allConfirmed &= confirmed(vbw->StatusSternWaterSpeed(), { vbw->SternTransverseWaterSpeed() });
    allConfirmed &= confirmed(vbw->StatusSternGroundSpeed(), { vbw->SternTransverseGroundSpeed() });
    return allConfirmed;
}

void HandlerPzvqVbwx::handle(NmeaMessage *received)
{
    auto *vbwx = qobject_cast<MsgPzvqVbwx *>(received);
    if (!vbwx) {
        messageValid = false;
        return;
    }
    const bool speedsConfirmed = invalidateUnconfirmedSpeeds(vbwx);
    const bool secondLogConfirmed
        = confirmed(vbwx->Kv1StatusWaterSpeed(), { vbwx->Kv1LongitudinalWaterSpeed() });
    messageValid = speedsConfirmed && secondLogConfirmed;
    storeMessageFields(received);
}
