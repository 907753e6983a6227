/*
 * Constructs the EPV message for a talker and initializes its declared properties.
 */
#include "nmea/msgepv.h"

MsgEpv::MsgEpv(const QString &talker) : NmeaMessage(talker, QStringLiteral("EPV"))
{
    initializeProperties(this);
}
