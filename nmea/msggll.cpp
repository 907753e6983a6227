/*
 * Constructs the GLL message for a talker and initializes its declared properties.
 */
#include "nmea/msggll.h"

MsgGll::MsgGll(const QString &talker) : NmeaMessage(talker, QStringLiteral("GLL"))
{
    initializeProperties(this);
}
