/*
 * Builds the proprietary SYC message, then sets up its declared integer property.
 */
#include "nmea/proprietary/msgpzvqsyc.h"

MsgPzvqSyc::MsgPzvqSyc() : NmeaMessage(proprietaryTalker(), QStringLiteral("SYC"))
{
    initializeProperties(this);
}
