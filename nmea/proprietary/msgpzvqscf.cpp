/*
 * Constructs the SCF sentence with the proprietary talker and initializes its properties.
 */
#include "nmea/proprietary/msgpzvqscf.h"

MsgPzvqScf::MsgPzvqScf() : NmeaMessage(proprietaryTalker(), QStringLiteral("SCF"))
{
    initializeProperties(this);
}
