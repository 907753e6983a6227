/*
 * Constructs the RSTO sentence with the proprietary talker and initializes its properties.
 */
#include "nmea/proprietary/msgpzvqrsto.h"

MsgPzvqRsto::MsgPzvqRsto() : NmeaMessage(proprietaryTalker(), QStringLiteral("RSTO"))
{
    initializeProperties(this);
}
