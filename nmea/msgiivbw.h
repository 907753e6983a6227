#ifndef MSGIIVBW_H
#define MSGIIVBW_H

#include "nmea/msgvbw.h"

// The VBW fields under the fixed address "IIVBW", whatever the unit's talker.
class MsgIivbw : public MsgVbw
{
    Q_OBJECT

public:
    MsgIivbw();
    static NmeaMessage *create(const QString &) { return new MsgIivbw; }
};

#endif // MSGIIVBW_H
