/*
 * Constructs the RMC message under the fixed id RMC, then passes the object to
 * initializeProperties.
 */
#include "nmea/msgrmc.h"

MsgRmc::MsgRmc(const QString &talker) : NmeaMessage(talker, QStringLiteral("RMC"))
{
    initializeProperties(this);
}
