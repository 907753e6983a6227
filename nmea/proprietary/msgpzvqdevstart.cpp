/*
 * Constructs the DEVSTART sentence with the proprietary talker and initializes its properties.
 */
#include "nmea/proprietary/msgpzvqdevstart.h"

MsgPzvqDevStart::MsgPzvqDevStart() : NmeaMessage(proprietaryTalker(), QStringLiteral("DEVSTART"))
{
    initializeProperties(this);
}
