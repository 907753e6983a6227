/*
 * Constructs transducer 1's depth sentence with the same DPT sentence id.
 */
#include "nmea/proprietary/msgpzvqdpt1.h"

MsgPzvqDpt1::MsgPzvqDpt1() : NmeaMessage(proprietaryTalker(), QStringLiteral("DPT"))
{
    initializeProperties(this);
}
