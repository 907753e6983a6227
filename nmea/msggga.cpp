/*
 * Constructs the GGA message for a talker and initializes its declared properties.
 */
#include "nmea/msggga.h"

MsgGga::MsgGga(const QString &talker) : NmeaMessage(talker, QStringLiteral("GGA"))
{
    initializeProperties(this);
}
