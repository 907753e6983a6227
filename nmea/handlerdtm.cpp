#include "nmea/handlerdtm.h"

#include "nmea/dtmdata.h"
#include "nmea/nmeadata.h"
#include "nmea/nmeamessage.h"

HandlerDtm::HandlerDtm(QObject *dataObject, const QString &sentenceId, bool periodic,
    QObject *parent, bool proprietary, bool relayToUdp, bool noTalker)
    : NmeaHandler(dataObject, sentenceId, periodic, parent, proprietary, relayToUdp, noTalker)
{
    enableReplay();
}

void HandlerDtm::handle(NmeaMessage *received)
{
    NmeaData *data = NmeaData::instance();
    dataObject = data->getDtmData(NmeaData::sourceOfPort(received->getSourcePort()));
    messageValid = true;
    storeMessageFields(received);
    // Only the datum store: the direction letters of the datum offsets are
    // no hemisphere of the ship's position, which they would overwrite in
    // the navigation data.
    dataObject = data;
    emit data->dtmReceived(true);
}
