/*
 * Declares the NAK message as five validated fields published as Qt properties: four strings and
 * one int. TalkerIdentifier and AffectedSentenceFormatter are marked canBeNullField=false, while
 * UniqueIdentifier and DescriptiveText carry only type=string.
 */
#ifndef MSGNAK_H
#define MSGNAK_H

#include "nmea/nmeamessage.h"
#include "nmea/validatedintproperty.h"
#include "nmea/validatedstringproperty.h"

// The NAK sentence: negative acknowledgement of a command.
class MsgNak : public NmeaMessage
{
    Q_OBJECT
    Q_PROPERTY(ValidatedStringProperty *TalkerIdentifier MEMBER m_TalkerIdentifier)
    Q_PROPERTY(
        ValidatedStringProperty *AffectedSentenceFormatter MEMBER m_AffectedSentenceFormatter)
    Q_PROPERTY(ValidatedStringProperty *UniqueIdentifier MEMBER m_UniqueIdentifier)
    Q_PROPERTY(ValidatedIntProperty *ReasonCode MEMBER m_ReasonCode)
    Q_PROPERTY(ValidatedStringProperty *DescriptiveText MEMBER m_DescriptiveText)
    Q_CLASSINFO("TalkerIdentifier", "type=string canBeNullField=false")
    Q_CLASSINFO("AffectedSentenceFormatter", "type=string canBeNullField=false")
    Q_CLASSINFO("UniqueIdentifier", "type=string")
    Q_CLASSINFO("ReasonCode", "type=int validator=0;9999999")
    Q_CLASSINFO("DescriptiveText", "type=string")

public:
    // The talker passed here goes to the base and is not the TalkerIdentifier property, which is a
    // separate member of its own.
    explicit MsgNak(const QString &talker);
    // Factory with the shared message signature, allocated with new.
    static NmeaMessage *create(const QString &talker) { return new MsgNak(talker); }

    ValidatedStringProperty *TalkerIdentifier() const { return m_TalkerIdentifier; }
    ValidatedStringProperty *AffectedSentenceFormatter() const
    {
        return m_AffectedSentenceFormatter;
    }
    ValidatedStringProperty *UniqueIdentifier() const { return m_UniqueIdentifier; }
    ValidatedIntProperty *ReasonCode() const { return m_ReasonCode; }
    ValidatedStringProperty *DescriptiveText() const { return m_DescriptiveText; }

private:
    // Members start null; the MEMBER bindings let Qt read and write them by property name.
    ValidatedStringProperty *m_TalkerIdentifier = nullptr;
    ValidatedStringProperty *m_AffectedSentenceFormatter = nullptr;
    ValidatedStringProperty *m_UniqueIdentifier = nullptr;
    // This is the only int field here and the only one with a validator key.
    ValidatedIntProperty *m_ReasonCode = nullptr;
    ValidatedStringProperty *m_DescriptiveText = nullptr;
};

#endif // MSGNAK_H
