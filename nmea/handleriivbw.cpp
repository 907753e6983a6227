/*
 * Sets the VBW handler up with the sentence id "IIVBW" and noTalker on, through the protected
 * constructor.
 */
#include "nmea/handleriivbw.h"

HandlerIivbw::HandlerIivbw(QObject *parent) : HandlerVbw(QStringLiteral("IIVBW"), true, parent) { }
