/*
 * Constructs a VTG message for a talker and passes it to initializeProperties.
 */
#include "nmea/msgvtg.h"

MsgVtg::MsgVtg(const QString &talker) : NmeaMessage(talker, QStringLiteral("VTG"))
{
    initializeProperties(this);
}
