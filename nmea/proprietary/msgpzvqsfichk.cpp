/*
 * Constructs the SFICHK sentence with the proprietary talker and initializes its properties.
 */
#include "nmea/proprietary/msgpzvqsfichk.h"

MsgPzvqSfiChk::MsgPzvqSfiChk() : NmeaMessage(proprietaryTalker(), QStringLiteral("SFICHK"))
{
    initializeProperties(this);
}
