/*
 * Builds an ACN for the given talker and hands the finished object to initializeProperties for its
 * declared fields.
 */
#include "nmea/msgacn.h"

MsgAcn::MsgAcn(const QString &talker) : NmeaMessage(talker, QStringLiteral("ACN"))
{
    initializeProperties(this);
}
