/*
 * Constructs VBW messages; the protected constructor takes any sentence id and skips
 * initializeProperties when createFields is false.
 */
#include "nmea/msgvbw.h"

MsgVbw::MsgVbw(const QString &talker) : NmeaMessage(talker, QStringLiteral("VBW"))
{
    initializeProperties(this);
}

MsgVbw::MsgVbw(const QString &talker, const QString &sentenceId, bool createFields)
    : NmeaMessage(talker, sentenceId)
{
    // Derived members do not exist yet while this body runs, so a class with fields of its own
    // passes false here.
    if (createFields)
        initializeProperties(this);
}
