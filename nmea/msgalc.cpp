/*
 * Constructs the ALC message for a talker and initializes its declared properties.
 */
#include "nmea/msgalc.h"

MsgAlc::MsgAlc(const QString &talker) : NmeaMessage(talker, QStringLiteral("ALC"))
{
    initializeProperties(this);
}
