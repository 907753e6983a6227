/*
 * Constructs the DAT sentence with the proprietary talker and initializes its properties.
 */
#include "nmea/proprietary/msgpzvqdat.h"

MsgPzvqDat::MsgPzvqDat() : NmeaMessage(proprietaryTalker(), QStringLiteral("DAT"))
{
    initializeProperties(this);
}
