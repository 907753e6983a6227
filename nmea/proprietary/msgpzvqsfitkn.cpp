/*
 * Constructs the SFITKN sentence with the proprietary talker and initializes its properties.
 */
#include "nmea/proprietary/msgpzvqsfitkn.h"

MsgPzvqSfiTkn::MsgPzvqSfiTkn() : NmeaMessage(proprietaryTalker(), QStringLiteral("SFITKN"))
{
    initializeProperties(this);
}
