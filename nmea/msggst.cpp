/*
 * Constructs the GST message under the fixed id GST, then passes the object to
 * initializeProperties.
 */
#include "nmea/msggst.h"

MsgGst::MsgGst(const QString &talker) : NmeaMessage(talker, QStringLiteral("GST"))
{
    initializeProperties(this);
}
