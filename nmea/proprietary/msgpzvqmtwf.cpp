/*
 * Reuses the MsgMtw fields under the proprietary talker with id MTWF.
 */
#include "nmea/proprietary/msgpzvqmtwf.h"

MsgPzvqMtwf::MsgPzvqMtwf() : MsgMtw(proprietaryTalker(), QStringLiteral("MTWF")) { }
