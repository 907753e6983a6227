/*
 * Fills an outgoing VHW through the base handler, then adds the unit letters and works out the
 * speed in km/h from the knots.
 */
#include "nmea/handlervhw.h"

#include "nmea/msgvhw.h"
#include "nmea/nmeaoutputdata.h"

namespace {
constexpr double kilometresPerNauticalMile = 1.852;
}

HandlerVhw::HandlerVhw(QObject *dataObject, const QString &sentenceId, bool periodic,
    QObject *parent, bool proprietary, bool relayToUdp, bool noTalker)
    : NmeaHandler(dataObject, sentenceId, periodic, parent, proprietary, relayToUdp, noTalker)
{
    outputData = NmeaOutputData::instance();
}

void HandlerVhw::fillMessage(NmeaMessage *toSend)
{
    NmeaHandler::fillMessage(toSend);
    auto *vhw = qobject_cast<MsgVhw *>(toSend);
    if (!vhw)
        return;
    vhw->Knots()->setValue(QStringLiteral("N"));
    vhw->Kilometers()->setValue(QStringLiteral("K"));
    const ValidatedFloatProperty *knots = vhw->LongitudinalWaterSpeed();
    // The conversion reads the knots after the base fill: 10 knots gives 18.52 km/h. With no valid
    // knots the km/h field is left as it was.
    if (knots->isValid())
        vhw->LongitudinalWaterSpeedKm()->setValue(knots->getValue() * kilometresPerNauticalMile);
}
