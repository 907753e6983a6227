/*
 * Declares the ALF message as an NmeaMessage subclass with thirteen pointer-valued Qt properties
 * of int, float and string type, each paired with a getter. Class-info strings attach per-field
 * rules: single-character letter sets for category, priority and state, numeric ranges for the
 * identifier, instance and counters, and a fixed six-digit integer part for the time. The
 * identifier, instance and revision counter carry the same limits as in the ALC type, so the two
 * agree on those fields. Construction and the create factory follow the same pattern as the other
 * sentence types here.
 */
#ifndef MSGALF_H
#define MSGALF_H

#include "nmea/nmeamessage.h"
#include "nmea/validatedfloatproperty.h"
#include "nmea/validatedintproperty.h"
#include "nmea/validatedstringproperty.h"

// The ALF sentence: alert.
class MsgAlf : public NmeaMessage
{
    Q_OBJECT
    Q_PROPERTY(ValidatedIntProperty *TotalNumberOfAlfSentences MEMBER m_TotalNumberOfAlfSentences)
    Q_PROPERTY(ValidatedIntProperty *SentenceNumber MEMBER m_SentenceNumber)
    Q_PROPERTY(
        ValidatedIntProperty *SequentialMessageIdentifier MEMBER m_SequentialMessageIdentifier)
    Q_PROPERTY(ValidatedFloatProperty *TimeOfLastChange MEMBER m_TimeOfLastChange)
    Q_PROPERTY(ValidatedStringProperty *AlertCategory MEMBER m_AlertCategory)
    Q_PROPERTY(ValidatedStringProperty *AlertPriority MEMBER m_AlertPriority)
    Q_PROPERTY(ValidatedStringProperty *AlertState MEMBER m_AlertState)
    Q_PROPERTY(ValidatedStringProperty *ManufacturerMnemonicCode MEMBER m_ManufacturerMnemonicCode)
    Q_PROPERTY(ValidatedIntProperty *AlertIdentifier MEMBER m_AlertIdentifier)
    Q_PROPERTY(ValidatedIntProperty *AlertInstance MEMBER m_AlertInstance)
    Q_PROPERTY(ValidatedIntProperty *RevisionCounter MEMBER m_RevisionCounter)
    Q_PROPERTY(ValidatedIntProperty *EscalationCounter MEMBER m_EscalationCounter)
    Q_PROPERTY(ValidatedStringProperty *AlertText MEMBER m_AlertText)
    Q_CLASSINFO("TotalNumberOfAlfSentences", "type=int")
    Q_CLASSINFO("SentenceNumber", "type=int")
    Q_CLASSINFO("SequentialMessageIdentifier", "type=int")
    Q_CLASSINFO("TimeOfLastChange", "type=float fixedDigitsBeforePoint=6")
    Q_CLASSINFO("AlertCategory", "type=string fixedLength=1 validator=[ABC]{1,1}")
    Q_CLASSINFO("AlertPriority", "type=string fixedLength=1 validator=[EAWC]{1,1}")
    Q_CLASSINFO("AlertState", "type=string fixedLength=1 validator=[ASNOUV]{1,1}")
    Q_CLASSINFO("ManufacturerMnemonicCode", "type=string")
    Q_CLASSINFO("AlertIdentifier", "type=int maxFieldLength=7 validator=0;9999999")
    Q_CLASSINFO("AlertInstance", "type=int maxFieldLength=6 validator=0;999999")
    Q_CLASSINFO("RevisionCounter", "type=int validator=1;99")
    Q_CLASSINFO("EscalationCounter", "type=int validator=0;9")
    Q_CLASSINFO("AlertText", "type=string")

public:
    // Registers the fixed tag ALF with the base, then initializes the properties on this object.
    explicit MsgAlf(const QString &talker);
    // Factory with the shared signature; the new object is returned as the base type and not
    // retained here.
    static NmeaMessage *create(const QString &talker) { return new MsgAlf(talker); }

    ValidatedIntProperty *TotalNumberOfAlfSentences() const { return m_TotalNumberOfAlfSentences; }
    ValidatedIntProperty *SentenceNumber() const { return m_SentenceNumber; }
    ValidatedIntProperty *SequentialMessageIdentifier() const
    {
        return m_SequentialMessageIdentifier;
    }
    ValidatedFloatProperty *TimeOfLastChange() const { return m_TimeOfLastChange; }
    ValidatedStringProperty *AlertCategory() const { return m_AlertCategory; }
    ValidatedStringProperty *AlertPriority() const { return m_AlertPriority; }
    ValidatedStringProperty *AlertState() const { return m_AlertState; }
    ValidatedStringProperty *ManufacturerMnemonicCode() const { return m_ManufacturerMnemonicCode; }
    ValidatedIntProperty *AlertIdentifier() const { return m_AlertIdentifier; }
    ValidatedIntProperty *AlertInstance() const { return m_AlertInstance; }
    ValidatedIntProperty *RevisionCounter() const { return m_RevisionCounter; }
    ValidatedIntProperty *EscalationCounter() const { return m_EscalationCounter; }
    ValidatedStringProperty *AlertText() const { return m_AlertText; }

private:
    // All property pointers start null and can be assigned through the matching MEMBER property.
    ValidatedIntProperty *m_TotalNumberOfAlfSentences = nullptr;
    ValidatedIntProperty *m_SentenceNumber = nullptr;
    ValidatedIntProperty *m_SequentialMessageIdentifier = nullptr;
    // Class info asks for exactly six digits before the decimal point, so a value under 100000
    // must carry leading zeros to fill those places.
    ValidatedFloatProperty *m_TimeOfLastChange = nullptr;
    // The validator is one character drawn from A, B or C, and fixedLength=1 rejects anything
    // longer.
    ValidatedStringProperty *m_AlertCategory = nullptr;
    // Exactly one character drawn from E, A, W or C.
    ValidatedStringProperty *m_AlertPriority = nullptr;
    // Exactly one character from the six letters A, S, N, O, U and V.
    ValidatedStringProperty *m_AlertState = nullptr;
    ValidatedStringProperty *m_ManufacturerMnemonicCode = nullptr;
    // Bounded to 0 through 9999999; seven digits, agreeing with maxFieldLength=7.
    ValidatedIntProperty *m_AlertIdentifier = nullptr;
    // Bounded to 0 through 999999; six digits, agreeing with maxFieldLength=6.
    ValidatedIntProperty *m_AlertInstance = nullptr;
    // Allowed range is 1 to 99, so 0 fails validation.
    ValidatedIntProperty *m_RevisionCounter = nullptr;
    // Single-digit range 0 to 9; 10 is already out of range.
    ValidatedIntProperty *m_EscalationCounter = nullptr;
    // Plain string with no validator or length limit declared.
    ValidatedStringProperty *m_AlertText = nullptr;
};

#endif // MSGALF_H
