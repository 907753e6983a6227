/*
 * Constructs the REBOOT sentence with the proprietary talker and initializes its properties.
 */
#include "nmea/proprietary/msgpzvqreboot.h"

MsgPzvqReboot::MsgPzvqReboot() : NmeaMessage(proprietaryTalker(), QStringLiteral("REBOOT"))
{
    initializeProperties(this);
}
