/*
 * Constructs the ARC message for a talker and initializes its declared properties.
 */
#include "nmea/msgarc.h"

MsgArc::MsgArc(const QString &talker) : NmeaMessage(talker, QStringLiteral("ARC"))
{
    initializeProperties(this);
}
