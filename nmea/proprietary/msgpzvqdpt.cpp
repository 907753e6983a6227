/*
 * Constructs the DPT sentence with the proprietary talker and initializes its properties.
 */
#include "nmea/proprietary/msgpzvqdpt.h"

MsgPzvqDpt::MsgPzvqDpt() : NmeaMessage(proprietaryTalker(), QStringLiteral("DPT"))
{
    initializeProperties(this);
}
