/*
 * Constructs the DAT value holder and sets up its properties via the static NmeaMessage helper.
 */
#include "nmea/proprietary/pzvqdatdata.h"

#include "nmea/nmeamessage.h"

PzvqDatData::PzvqDatData(QObject *parent) : QObject(parent)
{
    NmeaMessage::initializeProperties(this);
}
