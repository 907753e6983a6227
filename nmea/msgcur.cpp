/*
 * Constructs the CUR message for a talker and initializes its declared properties.
 */
#include "nmea/msgcur.h"

MsgCur::MsgCur(const QString &talker) : NmeaMessage(talker, QStringLiteral("CUR"))
{
    initializeProperties(this);
}
