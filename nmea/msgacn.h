/*
 * Declares the ACN sentence: a time, a manufacturer code, an alert identifier and instance, a
 * command and a sentence status. Each field is a validated property, and its class info gives its
 * type and limits.
 */
#ifndef MSGACN_H
#define MSGACN_H

#include "nmea/nmeamessage.h"
#include "nmea/validatedintproperty.h"
#include "nmea/validatedstringproperty.h"

// The ACN sentence: alert command.
class MsgAcn : public NmeaMessage
{
    Q_OBJECT
    Q_PROPERTY(ValidatedStringProperty *Time MEMBER m_Time)
    Q_PROPERTY(ValidatedStringProperty *ManufacturerMnemonicCode MEMBER m_ManufacturerMnemonicCode)
    Q_PROPERTY(ValidatedIntProperty *AlertIdentifier MEMBER m_AlertIdentifier)
    Q_PROPERTY(ValidatedIntProperty *AlertInstance MEMBER m_AlertInstance)
    Q_PROPERTY(ValidatedStringProperty *AlertCommand MEMBER m_AlertCommand)
    Q_PROPERTY(ValidatedStringProperty *SentenceStatus MEMBER m_SentenceStatus)
    Q_CLASSINFO("Time", "type=string")
    Q_CLASSINFO("ManufacturerMnemonicCode", "type=string")
    Q_CLASSINFO("AlertIdentifier", "type=int maxFieldLength=7 validator=0;9999999")
    Q_CLASSINFO("AlertInstance", "type=int maxFieldLength=6 validator=0;999999")
    Q_CLASSINFO(
        "AlertCommand", "type=string canBeNullField=false fixedLength=1 validator=[AQOS]{1,1}")
    Q_CLASSINFO(
        "SentenceStatus", "type=string canBeNullField=false fixedLength=1 validator=[C]{1,1}")

public:
    explicit MsgAcn(const QString &talker);
    // Factory that returns a new ACN for the given talker as an NmeaMessage pointer.
    static NmeaMessage *create(const QString &talker) { return new MsgAcn(talker); }

    // The class info of the time and the manufacturer code sets no validator or length, so any
    // text fits them.
    ValidatedStringProperty *Time() const { return m_Time; }
    ValidatedStringProperty *ManufacturerMnemonicCode() const { return m_ManufacturerMnemonicCode; }
    ValidatedIntProperty *AlertIdentifier() const { return m_AlertIdentifier; }
    ValidatedIntProperty *AlertInstance() const { return m_AlertInstance; }
    ValidatedStringProperty *AlertCommand() const { return m_AlertCommand; }
    ValidatedStringProperty *SentenceStatus() const { return m_SentenceStatus; }

private:
    ValidatedStringProperty *m_Time = nullptr;
    ValidatedStringProperty *m_ManufacturerMnemonicCode = nullptr;
    // The identifier takes at most 7 digits, from 0 to 9999999, and the instance at most 6, from 0
    // to 999999.
    ValidatedIntProperty *m_AlertIdentifier = nullptr;
    ValidatedIntProperty *m_AlertInstance = nullptr;
    // The command must be present and be exactly one of A, Q, O or S; the sentence status must be
    // present and can only be "C".
    ValidatedStringProperty *m_AlertCommand = nullptr;
    ValidatedStringProperty *m_SentenceStatus = nullptr;
};

#endif // MSGACN_H
