/*
 * Builds a VBW-layout message named VBWF under the proprietary talker.
 */
#include "nmea/proprietary/msgpzvqvbwf.h"

MsgPzvqVbwf::MsgPzvqVbwf() : MsgVbw(proprietaryTalker(), QStringLiteral("VBWF")) { }
