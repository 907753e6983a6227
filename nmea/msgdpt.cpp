/*
 * Constructs the DPT message for a talker and initializes its declared properties.
 */
#include "nmea/msgdpt.h"

MsgDpt::MsgDpt(const QString &talker) : NmeaMessage(talker, QStringLiteral("DPT"))
{
    initializeProperties(this);
}
