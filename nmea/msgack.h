/*
 * Declares the ACK sentence with its single integer field, the unique alarm number, which is
 * reached through a typed accessor.
 */
#ifndef MSGACK_H
#define MSGACK_H

#include "nmea/nmeamessage.h"
#include "nmea/validatedintproperty.h"

// The ACK sentence: alarm acknowledgement.
class MsgAck : public NmeaMessage
{
    Q_OBJECT
    Q_PROPERTY(ValidatedIntProperty *UniqueAlarmNumber MEMBER m_UniqueAlarmNumber)
    Q_CLASSINFO("UniqueAlarmNumber", "type=int")

public:
    explicit MsgAck(const QString &talker);
    // Factory that returns a new ACK for the given talker as an NmeaMessage pointer.
    static NmeaMessage *create(const QString &talker) { return new MsgAck(talker); }

    ValidatedIntProperty *UniqueAlarmNumber() const { return m_UniqueAlarmNumber; }

private:
    ValidatedIntProperty *m_UniqueAlarmNumber = nullptr;
};

#endif // MSGACK_H
