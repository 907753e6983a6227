/*
 * Constructs the RMC value holder and sets up its properties via the static NmeaMessage helper.
 */
#include "nmea/rmcdata.h"

#include "nmea/nmeamessage.h"

RmcData::RmcData(QObject *parent) : QObject(parent)
{
    NmeaMessage::initializeProperties(this);
}
