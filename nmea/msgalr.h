/*
 * Declares the ALR message as an NmeaMessage subclass with five pointer-valued Qt properties and
 * matching getters. Class-info strings describe a float time with a fixed six-digit integer part,
 * a plain integer number, two one-letter fields and free text. Construction and the create factory
 * follow the same pattern as the other sentence types.
 */
#ifndef MSGALR_H
#define MSGALR_H

#include "nmea/nmeamessage.h"
#include "nmea/validatedfloatproperty.h"
#include "nmea/validatedintproperty.h"
#include "nmea/validatedstringproperty.h"

// The ALR sentence: alarm state.
class MsgAlr : public NmeaMessage
{
    Q_OBJECT
    Q_PROPERTY(ValidatedFloatProperty *TimeOfLastChange MEMBER m_TimeOfLastChange)
    Q_PROPERTY(ValidatedIntProperty *UniqueAlarmNumber MEMBER m_UniqueAlarmNumber)
    Q_PROPERTY(ValidatedStringProperty *AlarmCondition MEMBER m_AlarmCondition)
    Q_PROPERTY(ValidatedStringProperty *AlarmAcknowledgeState MEMBER m_AlarmAcknowledgeState)
    Q_PROPERTY(ValidatedStringProperty *AlarmText MEMBER m_AlarmText)
    Q_CLASSINFO("TimeOfLastChange", "type=float fixedDigitsBeforePoint=6")
    Q_CLASSINFO("UniqueAlarmNumber", "type=int")
    Q_CLASSINFO("AlarmCondition", "type=string fixedLength=1 validator=[AV]{1,1}")
    Q_CLASSINFO("AlarmAcknowledgeState", "type=string fixedLength=1 validator=[AV]{1,1}")
    Q_CLASSINFO("AlarmText", "type=string")

public:
    explicit MsgAlr(const QString &talker);
    static NmeaMessage *create(const QString &talker) { return new MsgAlr(talker); }

    ValidatedFloatProperty *TimeOfLastChange() const { return m_TimeOfLastChange; }
    ValidatedIntProperty *UniqueAlarmNumber() const { return m_UniqueAlarmNumber; }
    ValidatedStringProperty *AlarmCondition() const { return m_AlarmCondition; }
    ValidatedStringProperty *AlarmAcknowledgeState() const { return m_AlarmAcknowledgeState; }
    ValidatedStringProperty *AlarmText() const { return m_AlarmText; }

private:
    // Six digits are required before the decimal point, so smaller values are written with leading
    // zeros.
    ValidatedFloatProperty *m_TimeOfLastChange = nullptr;
    // Declared only as type=int, with no range or length limit.
    ValidatedIntProperty *m_UniqueAlarmNumber = nullptr;
    // Accepts exactly one character, A or V.
    ValidatedStringProperty *m_AlarmCondition = nullptr;
    // Uses the same one-letter A or V rule as the condition field.
    ValidatedStringProperty *m_AlarmAcknowledgeState = nullptr;
    // Free text with no validator.
    ValidatedStringProperty *m_AlarmText = nullptr;
};

#endif // MSGALR_H
