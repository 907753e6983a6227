/*
 * Declares the HBT message as three validated Qt properties: an int interval, a one-letter status
 * and an int identifier.
 */
#ifndef MSGHBT_H
#define MSGHBT_H

#include "nmea/nmeamessage.h"
#include "nmea/validatedintproperty.h"
#include "nmea/validatedstringproperty.h"

// The HBT sentence: heartbeat.
class MsgHbt : public NmeaMessage
{
    Q_OBJECT
    Q_PROPERTY(ValidatedIntProperty *RepeatInterval MEMBER m_RepeatInterval)
    Q_PROPERTY(ValidatedStringProperty *Status MEMBER m_Status)
    Q_PROPERTY(ValidatedIntProperty *SentenceIdentifier MEMBER m_SentenceIdentifier)
    Q_CLASSINFO("RepeatInterval", "type=int")
    Q_CLASSINFO("Status", "type=string validator=[AV]{1,1} fixedLength=1")
    Q_CLASSINFO("SentenceIdentifier", "type=int fixedLength=1 validator=0;9")

public:
    explicit MsgHbt(const QString &talker);
    static NmeaMessage *create(const QString &talker) { return new MsgHbt(talker); }

    ValidatedIntProperty *RepeatInterval() const { return m_RepeatInterval; }
    ValidatedStringProperty *Status() const { return m_Status; }
    ValidatedIntProperty *SentenceIdentifier() const { return m_SentenceIdentifier; }

private:
    // RepeatInterval carries only type=int, with no validator, length or default key.
    ValidatedIntProperty *m_RepeatInterval = nullptr;
    // The status pattern [AV]{1,1} with fixedLength=1 admits exactly A or V, and no default is
    // given.
    ValidatedStringProperty *m_Status = nullptr;
    // Unlike the interval, this field has both fixedLength=1 and a validator key.
    ValidatedIntProperty *m_SentenceIdentifier = nullptr;
};

#endif // MSGHBT_H
