/*
 * Constructs the ALF message for a talker and initializes its declared properties.
 */
#include "nmea/msgalf.h"

MsgAlf::MsgAlf(const QString &talker) : NmeaMessage(talker, QStringLiteral("ALF"))
{
    initializeProperties(this);
}
