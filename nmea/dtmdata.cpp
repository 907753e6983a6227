/*
 * Constructs a DTM store and passes it at once to NmeaMessage::initializeProperties.
 */
#include "nmea/dtmdata.h"

#include "nmea/nmeamessage.h"

DtmData::DtmData(QObject *parent) : QObject(parent)
{
    NmeaMessage::initializeProperties(this);
}
