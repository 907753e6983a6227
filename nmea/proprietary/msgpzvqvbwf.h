#ifndef MSGPZVQVBWF_H
#define MSGPZVQVBWF_H

#include "nmea/msgvbw.h"

// The "PZVQVBWF" sentence: water and ground speeds of a speed log, in the
// fields of VBW.
class MsgPzvqVbwf : public MsgVbw
{
    Q_OBJECT

public:
    MsgPzvqVbwf();
    static NmeaMessage *create(const QString &) { return new MsgPzvqVbwf; }
};

#endif // MSGPZVQVBWF_H
