/*
 * Constructs the ALR message for a talker and initializes its declared properties.
 */
#include "nmea/msgalr.h"

MsgAlr::MsgAlr(const QString &talker) : NmeaMessage(talker, QStringLiteral("ALR"))
{
    initializeProperties(this);
}
