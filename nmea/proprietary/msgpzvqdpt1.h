#ifndef MSGPZVQDPT1_H
#define MSGPZVQDPT1_H

#include "nmea/proprietary/msgpzvqdpt.h"

// The depth of transducer 1: a "PZVQDPT" sentence registered under its own
// key so that each transducer has its handler.
class MsgPzvqDpt1 : public MsgPzvqDpt
{
    Q_OBJECT

public:
    MsgPzvqDpt1() = default;
    static NmeaMessage *create(const QString &) { return new MsgPzvqDpt1; }
};

#endif // MSGPZVQDPT1_H
