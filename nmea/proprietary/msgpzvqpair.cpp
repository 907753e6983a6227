/*
 * Constructs the PAIR sentence with the proprietary talker and initializes its properties.
 */
#include "nmea/proprietary/msgpzvqpair.h"

MsgPzvqPair::MsgPzvqPair() : NmeaMessage(proprietaryTalker(), QStringLiteral("PAIR"))
{
    initializeProperties(this);
}
