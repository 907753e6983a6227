/*
 * Builds the VBWX message on the VBW base, then sets up its added properties.
 */
#include "nmea/proprietary/msgpzvqvbwx.h"

MsgPzvqVbwx::MsgPzvqVbwx() : MsgVbw(proprietaryTalker(), QStringLiteral("VBWX"), false)
{
    initializeProperties(this);
}
