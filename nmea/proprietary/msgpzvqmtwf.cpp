#include "nmea/proprietary/msgpzvqmtwf.h"

MsgPzvqMtwf::MsgPzvqMtwf() : NmeaMessage(proprietaryTalker(), QStringLiteral("MTWF"))
{
    initializeProperties(this);
}
