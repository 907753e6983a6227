/*
 * Constructs the DTM message for a talker and initializes its declared properties.
 */
#include "nmea/msgdtm.h"

MsgDtm::MsgDtm(const QString &talker) : NmeaMessage(talker, QStringLiteral("DTM"))
{
    initializeProperties(this);
}
