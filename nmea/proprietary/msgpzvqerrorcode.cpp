/*
 * Constructs the ERRORCODE sentence with the proprietary talker and initializes its properties.
 */
#include "nmea/proprietary/msgpzvqerrorcode.h"

MsgPzvqErrorcode::MsgPzvqErrorcode() : NmeaMessage(proprietaryTalker(), QStringLiteral("ERRORCODE"))
{
    initializeProperties(this);
}
