/*
 * Builds the VBW fields under the fixed address IIVBW with an empty talker, ignoring any talker
 * passed to create.
 */
#include "nmea/msgiivbw.h"

MsgIivbw::MsgIivbw() : MsgVbw(QString(), QStringLiteral("IIVBW")) { }
