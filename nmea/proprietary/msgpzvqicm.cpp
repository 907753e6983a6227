/*
 * Constructs the ICM command sentence with the proprietary talker and initializes its properties.
 */
#include "nmea/proprietary/msgpzvqicm.h"

MsgPzvqIcm::MsgPzvqIcm() : NmeaMessage(proprietaryTalker(), QStringLiteral("ICM"))
{
    initializeProperties(this);
}
