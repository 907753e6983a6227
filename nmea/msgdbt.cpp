/*
 * Constructs the DBT message for a talker and initializes its declared properties.
 */
#include "nmea/msgdbt.h"

MsgDbt::MsgDbt(const QString &talker) : NmeaMessage(talker, QStringLiteral("DBT"))
{
    initializeProperties(this);
}
