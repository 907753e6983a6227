/*
 * Stores each GSA twice, first into the GSA store of its source port, then into the navigation
 * data.
 */
#include "nmea/handlergsa.h"

#include "nmea/gsadata.h"
#include "nmea/nmeadata.h"
#include "nmea/nmeamessage.h"

HandlerGsa::HandlerGsa(QObject *dataObject, const QString &sentenceId, bool periodic,
    QObject *parent, bool proprietary, bool relayToUdp, bool noTalker)
    : NmeaHandler(dataObject, sentenceId, periodic, parent, proprietary, relayToUdp, noTalker)
{
    enableReplay();
}

void HandlerGsa::handle(NmeaMessage *received)
{
    NmeaData *data = NmeaData::instance();
    dataObject = data->getGsaData(NmeaData::sourceOfPort(received->getSourcePort()));
    storeMessageFields(received);
    // dataObject must be switched back before the second store, which writes the navigation data,
    // and it stays pointing there afterwards.
    dataObject = data;
    storeMessageFields(received);
}
