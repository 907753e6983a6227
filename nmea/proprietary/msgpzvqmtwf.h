#ifndef MSGPZVQMTWF_H
#define MSGPZVQMTWF_H

#include "nmea/msgmtw.h"

// The "PZVQMTWF" sentence: water temperature of a speed log, in the fields of
// MTW.
class MsgPzvqMtwf : public MsgMtw
{
    Q_OBJECT

public:
    MsgPzvqMtwf();
    static NmeaMessage *create(const QString &) { return new MsgPzvqMtwf; }
};

#endif // MSGPZVQMTWF_H
