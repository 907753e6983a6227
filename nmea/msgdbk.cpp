/*
 * Constructs the DBK message for a talker and initializes its declared properties.
 */
#include "nmea/msgdbk.h"

MsgDbk::MsgDbk(const QString &talker) : NmeaMessage(talker, QStringLiteral("DBK"))
{
    initializeProperties(this);
}
