/*
 * Constructs the PARA sentence with the proprietary talker and initializes its properties.
 */
#include "nmea/proprietary/msgpzvqpara.h"

MsgPzvqPara::MsgPzvqPara() : NmeaMessage(proprietaryTalker(), QStringLiteral("PARA"))
{
    initializeProperties(this);
}
