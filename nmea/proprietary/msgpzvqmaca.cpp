/*
 * Constructs the MACA sentence with the proprietary talker and initializes its properties.
 */
#include "nmea/proprietary/msgpzvqmaca.h"

MsgPzvqMaca::MsgPzvqMaca() : NmeaMessage(proprietaryTalker(), QStringLiteral("MACA"))
{
    initializeProperties(this);
}
