/*
 * Constructs the GSA message under the fixed id GSA, then passes the object to
 * initializeProperties.
 */
#include "nmea/msggsa.h"

MsgGsa::MsgGsa(const QString &talker) : NmeaMessage(talker, QStringLiteral("GSA"))
{
    initializeProperties(this);
}
