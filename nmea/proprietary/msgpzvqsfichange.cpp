/*
 * Constructs the SFICHANGE sentence with the proprietary talker and initializes its properties.
 */
#include "nmea/proprietary/msgpzvqsfichange.h"

MsgPzvqSfiChange::MsgPzvqSfiChange() : NmeaMessage(proprietaryTalker(), QStringLiteral("SFICHANGE"))
{
    initializeProperties(this);
}
