/*
 * Constructs the DBS message for a talker and initializes its declared properties.
 */
#include "nmea/msgdbs.h"

MsgDbs::MsgDbs(const QString &talker) : NmeaMessage(talker, QStringLiteral("DBS"))
{
    initializeProperties(this);
}
