/*
 * Constructs the NAK message under the fixed id NAK, then passes the object to
 * initializeProperties.
 */
#include "nmea/msgnak.h"

MsgNak::MsgNak(const QString &talker) : NmeaMessage(talker, QStringLiteral("NAK"))
{
    initializeProperties(this);
}
