/*
 * Constructs the SRP message under the fixed id SRP, then passes the object to
 * initializeProperties.
 */
#include "nmea/msgsrp.h"

MsgSrp::MsgSrp(const QString &talker) : NmeaMessage(talker, QStringLiteral("SRP"))
{
    initializeProperties(this);
}
