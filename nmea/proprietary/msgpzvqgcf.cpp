/*
 * Constructs the GCF request with the proprietary talker and initializes its properties.
 */
#include "nmea/proprietary/msgpzvqgcf.h"

MsgPzvqGcf::MsgPzvqGcf() : NmeaMessage(proprietaryTalker(), QStringLiteral("GCF"))
{
    initializeProperties(this);
}
