/*
 * Constructs one CFGR reply part and initializes its properties.
 */
#include "nmea/proprietary/msgpzvqcfgr.h"

MsgPzvqCfgr::MsgPzvqCfgr() : NmeaMessage(proprietaryTalker(), QStringLiteral("CFGR"))
{
    initializeProperties(this);
}
