/*
 * Constructs the THS message under the fixed id THS, then passes the object to
 * initializeProperties.
 */
#include "nmea/msgths.h"

MsgThs::MsgThs(const QString &talker) : NmeaMessage(talker, QStringLiteral("THS"))
{
    initializeProperties(this);
}
