#include "nmea/handlergga.h"

#include "nmea/msggga.h"
#include "nmea/nmeadata.h"

HandlerGga::HandlerGga(QObject *dataObject, const QString &sentenceId, bool periodic,
    QObject *parent, bool proprietary, bool relayToUdp, bool noTalker)
    : NmeaHandler(dataObject, sentenceId, periodic, parent, proprietary, relayToUdp, noTalker)
{
    enableReplay();
}

void HandlerGga::handle(NmeaMessage *received)
{
    emit NmeaData::instance()->ggaReceived();
    // Only a real fix (GPS, differential, PPS, RTK or float RTK) is a
    // position; estimated, manual and simulated ones are not stored.
    const auto *gga = qobject_cast<const MsgGga *>(received);
    const int quality = gga ? gga->GpsQualityIndicator()->getValue() : 0;
    messageValid = quality >= 1 && quality <= 5;
    if (messageValid)
        storeMessageFields(received);
}
