/*
 * Constructs the CFG sentence with the proprietary talker, then initializes its properties.
 */
#include "nmea/proprietary/msgpzvqcfg.h"

MsgPzvqCfg::MsgPzvqCfg() : NmeaMessage(proprietaryTalker(), QStringLiteral("CFG"))
{
    initializeProperties(this);
}
