/*
 * Builds the proprietary VMPCGTER message, then sets up its integer property.
 */
#include "nmea/proprietary/msgpzvqvmpcgter.h"

MsgPzvqVmpcgter::MsgPzvqVmpcgter() : NmeaMessage(proprietaryTalker(), QStringLiteral("VMPCGTER"))
{
    initializeProperties(this);
}
