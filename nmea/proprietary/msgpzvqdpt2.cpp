/*
 * Constructs transducer 2's depth sentence with the same DPT sentence id.
 */
#include "nmea/proprietary/msgpzvqdpt2.h"

MsgPzvqDpt2::MsgPzvqDpt2() : NmeaMessage(proprietaryTalker(), QStringLiteral("DPT"))
{
    initializeProperties(this);
}
