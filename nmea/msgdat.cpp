/*
 * Constructs the DAT message for a talker and initializes its declared properties.
 */
#include "nmea/msgdat.h"

MsgDat::MsgDat(const QString &talker) : NmeaMessage(talker, QStringLiteral("DAT"))
{
    initializeProperties(this);
}
