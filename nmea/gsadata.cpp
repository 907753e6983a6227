/*
 * Creates a GSA store and lets NmeaMessage initialize its declared properties.
 */
#include "nmea/gsadata.h"

#include "nmea/nmeamessage.h"

GsaData::GsaData(QObject *parent) : QObject(parent)
{
    NmeaMessage::initializeProperties(this);
}
