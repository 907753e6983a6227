/*
 * Declares the EPV message as an NmeaMessage subclass with five pointer-valued Qt properties and
 * getters. A mandatory one-letter status is followed by two free strings, a bounded integer
 * identifier and a free-text value, so the value's format is not constrained by these
 * declarations.
 */
#ifndef MSGEPV_H
#define MSGEPV_H

#include "nmea/nmeamessage.h"
#include "nmea/validatedintproperty.h"
#include "nmea/validatedstringproperty.h"

// The EPV sentence: command or report of an equipment property value.
class MsgEpv : public NmeaMessage
{
    Q_OBJECT
    Q_PROPERTY(ValidatedStringProperty *SentenceStatus MEMBER m_SentenceStatus)
    Q_PROPERTY(ValidatedStringProperty *EquipmentType MEMBER m_EquipmentType)
    Q_PROPERTY(ValidatedStringProperty *UniqueIdentifier MEMBER m_UniqueIdentifier)
    Q_PROPERTY(ValidatedIntProperty *PropertyIdentifier MEMBER m_PropertyIdentifier)
    Q_PROPERTY(ValidatedStringProperty *ValueOfProperty MEMBER m_ValueOfProperty)
    Q_CLASSINFO(
        "SentenceStatus", "type=string canBeNullField=false fixedLength=1 validator=[CR]{1,1}")
    Q_CLASSINFO("EquipmentType", "type=string")
    Q_CLASSINFO("UniqueIdentifier", "type=string")
    Q_CLASSINFO("PropertyIdentifier", "type=int validator=0;9999999")
    Q_CLASSINFO("ValueOfProperty", "type=string")

public:
    explicit MsgEpv(const QString &talker);
    static NmeaMessage *create(const QString &talker) { return new MsgEpv(talker); }

    ValidatedStringProperty *SentenceStatus() const { return m_SentenceStatus; }
    ValidatedStringProperty *EquipmentType() const { return m_EquipmentType; }
    ValidatedStringProperty *UniqueIdentifier() const { return m_UniqueIdentifier; }
    ValidatedIntProperty *PropertyIdentifier() const { return m_PropertyIdentifier; }
    ValidatedStringProperty *ValueOfProperty() const { return m_ValueOfProperty; }

private:
    // Must be present, since canBeNullField=false, and must be C or R.
    ValidatedStringProperty *m_SentenceStatus = nullptr;
    ValidatedStringProperty *m_EquipmentType = nullptr;
    ValidatedStringProperty *m_UniqueIdentifier = nullptr;
    // Range 0 to 9999999, but unlike the alert identifiers no maxFieldLength is declared.
    ValidatedIntProperty *m_PropertyIdentifier = nullptr;
    // Held as a string with no validator, whatever the property's own type.
    ValidatedStringProperty *m_ValueOfProperty = nullptr;
};

#endif // MSGEPV_H
