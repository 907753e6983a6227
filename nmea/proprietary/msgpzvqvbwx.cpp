#include "nmea/proprietary/msgpzvqvbwx.h"

MsgPzvqVbwx::MsgPzvqVbwx() : NmeaMessage(proprietaryTalker(), QStringLiteral("VBWX"))
{
    initializeProperties(this);
}
