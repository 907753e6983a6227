/*
 * Constructs MTW messages under the fixed id MTW or, for subclasses, any given id; both
 * constructors call initializeProperties.
 */
#include "nmea/msgmtw.h"

MsgMtw::MsgMtw(const QString &talker) : NmeaMessage(talker, QStringLiteral("MTW"))
{
    initializeProperties(this);
}

MsgMtw::MsgMtw(const QString &talker, const QString &sentenceId) : NmeaMessage(talker, sentenceId)
{
    initializeProperties(this);
}
