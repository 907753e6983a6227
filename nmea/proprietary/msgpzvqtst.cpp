/*
 * Builds the proprietary TST message, then sets up its five declared properties.
 */
#include "nmea/proprietary/msgpzvqtst.h"

MsgPzvqTst::MsgPzvqTst() : NmeaMessage(proprietaryTalker(), QStringLiteral("TST"))
{
    initializeProperties(this);
}
