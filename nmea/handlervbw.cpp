/*
 * Checks the four status fields of a received VBW, marks the speeds under each "V" status invalid,
 * announces whether all were confirmed and then stores the fields. The checks are static, so they
 * can run without a handler.
 */
#include "nmea/handlervbw.h"

#include "nmea/msgvbw.h"
#include "nmea/nmeadata.h"
#include "nmea/nmeaoutputdata.h"

HandlerVbw::HandlerVbw(QObject *dataObject, const QString &sentenceId, bool periodic,
    QObject *parent, bool proprietary, bool relayToUdp, bool noTalker)
    : NmeaHandler(dataObject, sentenceId, periodic, parent, proprietary, relayToUdp, noTalker)
{
    outputData = NmeaOutputData::instance();
}

// Delegates with the navigation data as the store, periodic sending on, and proprietary and UDP
// relay off.
HandlerVbw::HandlerVbw(const QString &sentenceId, bool noTalker, QObject *parent)
    : HandlerVbw(NmeaData::instance(), sentenceId, true, parent, false, false, noTalker)
{ }

bool HandlerVbw::invalidateUnlessConfirmed(
    const ValidatedStringProperty *status, std::initializer_list<ValidatedFloatProperty *> speeds)
{
    // Only "V" refuses; any other value, the empty one included, keeps the speeds.
    if (status->getValue() != QLatin1String("V"))
        return true;
    for (ValidatedFloatProperty *speed : speeds)
        speed->setValid(false);
    return false;
}

bool HandlerVbw::invalidateUnconfirmedSpeeds(MsgVbw *vbw)
{
    bool allConfirmed = invalidateUnlessConfirmed(
        vbw->StatusWaterSpeed(), { vbw->LongitudinalWaterSpeed(), vbw->TransverseWaterSpeed() });
    // &= does not short-circuit, so all four groups are checked even after one fails. With a water
    // status of "V" and a ground status of "A", both water speeds become invalid, the ground
    // speeds stay valid and the result is false.
    allConfirmed &= invalidateUnlessConfirmed(
        vbw->StatusGroundSpeed(), { vbw->LongitudinalGroundSpeed(), vbw->TransverseGroundSpeed() });
    allConfirmed &= invalidateUnlessConfirmed(
        vbw->StatusSternWaterSpeed(), { vbw->SternTransverseWaterSpeed() });
    allConfirmed &= invalidateUnlessConfirmed(
        vbw->StatusSternGroundSpeed(), { vbw->SternTransverseGroundSpeed() });
    return allConfirmed;
}

void HandlerVbw::handle(NmeaMessage *received)
{
    auto *vbw = qobject_cast<MsgVbw *>(received);
    // A message of another type emits no signal and stores nothing.
    if (!vbw) {
        messageValid = false;
        return;
    }
    messageValid = invalidateUnconfirmedSpeeds(vbw);
    emit NmeaData::instance()->vbwReceived(messageValid);
    // The confirmed speeds and every status; an unconfirmed speed leaves the
    // store as it was.
    storeMessageFields(received);
}
