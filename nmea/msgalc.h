/*
 * Declares the ALC message as an NmeaMessage subclass holding eight pointer-valued Qt properties,
 * each with a getter and a class-info string. Each class-info string gives the property's type
 * and, for some, a length limit and a validator range. The constructor passes the sentence tag to
 * the base and hands the object to initializeProperties. The static create function wraps
 * construction behind the same signature every sentence type in this set uses, so callers can pick
 * a factory without knowing the concrete class.
 */
#ifndef MSGALC_H
#define MSGALC_H

#include "nmea/nmeamessage.h"
#include "nmea/validatedintproperty.h"
#include "nmea/validatedstringproperty.h"

// The ALC sentence: cyclic alert list, one alert entry per message.
class MsgAlc : public NmeaMessage
{
    Q_OBJECT
    Q_PROPERTY(ValidatedIntProperty *TotalNumberOfAlcSentences MEMBER m_TotalNumberOfAlcSentences)
    Q_PROPERTY(ValidatedIntProperty *SentenceNumber MEMBER m_SentenceNumber)
    Q_PROPERTY(
        ValidatedIntProperty *SequentialMessageIdentifier MEMBER m_SequentialMessageIdentifier)
    Q_PROPERTY(ValidatedIntProperty *NumberOfAlertEntries MEMBER m_NumberOfAlertEntries)
    Q_PROPERTY(ValidatedStringProperty *ManufacturerMnemonicCode MEMBER m_ManufacturerMnemonicCode)
    Q_PROPERTY(ValidatedIntProperty *AlertIdentifier MEMBER m_AlertIdentifier)
    Q_PROPERTY(ValidatedIntProperty *AlertInstance MEMBER m_AlertInstance)
    Q_PROPERTY(ValidatedIntProperty *RevisionCounter MEMBER m_RevisionCounter)
    Q_CLASSINFO("TotalNumberOfAlcSentences", "type=int")
    Q_CLASSINFO("SentenceNumber", "type=int")
    Q_CLASSINFO("SequentialMessageIdentifier", "type=int")
    Q_CLASSINFO("NumberOfAlertEntries", "type=int")
    Q_CLASSINFO("ManufacturerMnemonicCode", "type=string")
    Q_CLASSINFO("AlertIdentifier", "type=int maxFieldLength=7 validator=0;9999999")
    Q_CLASSINFO("AlertInstance", "type=int maxFieldLength=6 validator=0;999999")
    Q_CLASSINFO("RevisionCounter", "type=int validator=1;99")

public:
    // The talker string goes to the base together with the fixed sentence tag ALC.
    explicit MsgAlc(const QString &talker);
    // Returns a new heap object typed as the base class; nothing here keeps the pointer, so
    // whoever calls it holds the result.
    static NmeaMessage *create(const QString &talker) { return new MsgAlc(talker); }

    ValidatedIntProperty *TotalNumberOfAlcSentences() const { return m_TotalNumberOfAlcSentences; }
    ValidatedIntProperty *SentenceNumber() const { return m_SentenceNumber; }
    ValidatedIntProperty *SequentialMessageIdentifier() const
    {
        return m_SequentialMessageIdentifier;
    }
    ValidatedIntProperty *NumberOfAlertEntries() const { return m_NumberOfAlertEntries; }
    ValidatedStringProperty *ManufacturerMnemonicCode() const { return m_ManufacturerMnemonicCode; }
    ValidatedIntProperty *AlertIdentifier() const { return m_AlertIdentifier; }
    ValidatedIntProperty *AlertInstance() const { return m_AlertInstance; }
    ValidatedIntProperty *RevisionCounter() const { return m_RevisionCounter; }

private:
    // Every property pointer starts null and is writable through the MEMBER binding of the
    // property with the same name.
    ValidatedIntProperty *m_TotalNumberOfAlcSentences = nullptr;
    ValidatedIntProperty *m_SentenceNumber = nullptr;
    ValidatedIntProperty *m_SequentialMessageIdentifier = nullptr;
    // Like the three counters above it, this carries only type=int, so no range or length is
    // declared for it.
    ValidatedIntProperty *m_NumberOfAlertEntries = nullptr;
    ValidatedStringProperty *m_ManufacturerMnemonicCode = nullptr;
    // Class info bounds this to 0 through 9999999, seven digits at most, which agrees with
    // maxFieldLength=7.
    ValidatedIntProperty *m_AlertIdentifier = nullptr;
    // Bounded to 0 through 999999, six digits, which agrees with maxFieldLength=6.
    ValidatedIntProperty *m_AlertInstance = nullptr;
    // The validator range starts at 1 rather than 0 and stops at 99, so 0 is outside it.
    ValidatedIntProperty *m_RevisionCounter = nullptr;
};

#endif // MSGALC_H
