/*
 * Constructs the ROT message under the fixed id ROT, then passes the object to
 * initializeProperties.
 */
#include "nmea/msgrot.h"

MsgRot::MsgRot(const QString &talker) : NmeaMessage(talker, QStringLiteral("ROT"))
{
    initializeProperties(this);
}
