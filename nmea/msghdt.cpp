/*
 * Constructs the HDT message under the fixed id HDT, then passes the object to
 * initializeProperties.
 */
#include "nmea/msghdt.h"

MsgHdt::MsgHdt(const QString &talker) : NmeaMessage(talker, QStringLiteral("HDT"))
{
    initializeProperties(this);
}
