/*
 * Constructs the DDC message for a talker and initializes its declared properties.
 */
#include "nmea/msgddc.h"

MsgDdc::MsgDdc(const QString &talker) : NmeaMessage(talker, QStringLiteral("DDC"))
{
    initializeProperties(this);
}
