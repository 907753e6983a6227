/*
 * Builds an ACK for the given talker and hands the finished object to initializeProperties for its
 * declared fields.
 */
#include "nmea/msgack.h"

MsgAck::MsgAck(const QString &talker) : NmeaMessage(talker, QStringLiteral("ACK"))
{
    initializeProperties(this);
}
