/*
 * Constructs the SLP sentence with the proprietary talker and initializes its properties.
 */
#include "nmea/proprietary/msgpzvqslp.h"

MsgPzvqSlp::MsgPzvqSlp() : NmeaMessage(proprietaryTalker(), QStringLiteral("SLP"))
{
    initializeProperties(this);
}
