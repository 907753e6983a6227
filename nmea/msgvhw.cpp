/*
 * Constructs the VHW message under the fixed id VHW, then passes the object to
 * initializeProperties.
 */
#include "nmea/msgvhw.h"

MsgVhw::MsgVhw(const QString &talker) : NmeaMessage(talker, QStringLiteral("VHW"))
{
    initializeProperties(this);
}
