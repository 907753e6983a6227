/*
 * Constructs the SNF sentence with the proprietary talker and initializes its properties.
 */
#include "nmea/proprietary/msgpzvqsnf.h"

MsgPzvqSnf::MsgPzvqSnf() : NmeaMessage(proprietaryTalker(), QStringLiteral("SNF"))
{
    initializeProperties(this);
}
