/*
 * Constructs the DPT value holder and sets up its properties via the static NmeaMessage helper.
 */
#include "nmea/proprietary/pzvqdptdata.h"

#include "nmea/nmeamessage.h"

PzvqDptData::PzvqDptData(QObject *parent) : QObject(parent)
{
    NmeaMessage::initializeProperties(this);
}
