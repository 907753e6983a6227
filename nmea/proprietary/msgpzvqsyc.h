/*
 * Declares the proprietary SYC sentence as a message with a single integer field, CommandId, whose
 * spec asks for a validator and a one-character fixed length.
 */
#ifndef MSGPZVQSYC_H
#define MSGPZVQSYC_H

#include "nmea/nmeamessage.h"
#include "nmea/validatedintproperty.h"

// The "PZVQSYC" sentence: sensor mute.
class MsgPzvqSyc : public NmeaMessage
{
    Q_OBJECT
    Q_PROPERTY(ValidatedIntProperty *CommandId MEMBER m_CommandId)
    Q_CLASSINFO("CommandId", "type=int validator=0;3 fixedLength=1")

public:
    MsgPzvqSyc();
    static NmeaMessage *create(const QString &) { return new MsgPzvqSyc; }

    ValidatedIntProperty *CommandId() const { return m_CommandId; }

private:
    ValidatedIntProperty *m_CommandId = nullptr;
};

#endif // MSGPZVQSYC_H
