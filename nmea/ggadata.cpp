/*
 * Constructs a GGA store and passes it at once to NmeaMessage::initializeProperties.
 */
#include "nmea/ggadata.h"

#include "nmea/nmeamessage.h"

GgaData::GgaData(QObject *parent) : QObject(parent)
{
    NmeaMessage::initializeProperties(this);
}
