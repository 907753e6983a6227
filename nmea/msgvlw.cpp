/*
 * Constructs the VLW message under the fixed id VLW, then passes the object to
 * initializeProperties.
 */
#include "nmea/msgvlw.h"

MsgVlw::MsgVlw(const QString &talker) : NmeaMessage(talker, QStringLiteral("VLW"))
{
    initializeProperties(this);
}
