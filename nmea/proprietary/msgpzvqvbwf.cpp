#include "nmea/proprietary/msgpzvqvbwf.h"

MsgPzvqVbwf::MsgPzvqVbwf() : NmeaMessage(proprietaryTalker(), QStringLiteral("VBWF"))
{
    initializeProperties(this);
}
