/*
 * Constructs a ZDA message for a talker and passes it to initializeProperties.
 */
#include "nmea/msgzda.h"

MsgZda::MsgZda(const QString &talker) : NmeaMessage(talker, QStringLiteral("ZDA"))
{
    initializeProperties(this);
}
