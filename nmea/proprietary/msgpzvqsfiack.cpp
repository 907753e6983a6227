/*
 * Constructs the SFIACK sentence with the proprietary talker and initializes its properties.
 */
#include "nmea/proprietary/msgpzvqsfiack.h"

MsgPzvqSfiAck::MsgPzvqSfiAck() : NmeaMessage(proprietaryTalker(), QStringLiteral("SFIACK"))
{
    initializeProperties(this);
}
