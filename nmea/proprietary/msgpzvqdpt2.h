#ifndef MSGPZVQDPT2_H
#define MSGPZVQDPT2_H

#include "nmea/proprietary/msgpzvqdpt.h"

// The depth of transducer 2: a "PZVQDPT" sentence registered under its own
// key so that each transducer has its handler.
class MsgPzvqDpt2 : public MsgPzvqDpt
{
    Q_OBJECT

public:
    MsgPzvqDpt2() = default;
    static NmeaMessage *create(const QString &) { return new MsgPzvqDpt2; }
};

#endif // MSGPZVQDPT2_H
