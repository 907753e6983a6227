/*
 * Constructs the HBT message under the fixed id HBT, then passes the object to
 * initializeProperties.
 */
#include "nmea/msghbt.h"

MsgHbt::MsgHbt(const QString &talker) : NmeaMessage(talker, QStringLiteral("HBT"))
{
    initializeProperties(this);
}
