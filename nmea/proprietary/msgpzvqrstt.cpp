/*
 * Constructs the RSTT sentence with the proprietary talker and initializes its properties.
 */
#include "nmea/proprietary/msgpzvqrstt.h"

MsgPzvqRstt::MsgPzvqRstt() : NmeaMessage(proprietaryTalker(), QStringLiteral("RSTT"))
{
    initializeProperties(this);
}
