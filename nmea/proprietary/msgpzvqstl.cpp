/*
 * Builds the proprietary STL message, then sets up its declared float properties.
 */
#include "nmea/proprietary/msgpzvqstl.h"

MsgPzvqStl::MsgPzvqStl() : NmeaMessage(proprietaryTalker(), QStringLiteral("STL"))
{
    initializeProperties(this);
}
