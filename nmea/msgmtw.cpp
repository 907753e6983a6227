#include "nmea/msgmtw.h"

MsgMtw::MsgMtw(const QString &talker) : NmeaMessage(talker, QStringLiteral("MTW"))
{
    initializeProperties(this);
}
