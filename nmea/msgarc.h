/*
 * Declares the ARC message as an NmeaMessage subclass with five pointer-valued Qt properties and
 * matching getters. The release time is held as a plain string rather than a float, so no digit
 * layout is declared for it. The alert identifier and instance carry the same ranges as in the ALC
 * and ALF types. Construction and the create factory match the other sentence types.
 */
#ifndef MSGARC_H
#define MSGARC_H

#include "nmea/nmeamessage.h"
#include "nmea/validatedintproperty.h"
#include "nmea/validatedstringproperty.h"

// The ARC sentence: alert command refused.
class MsgArc : public NmeaMessage
{
    Q_OBJECT
    Q_PROPERTY(ValidatedStringProperty *ReleaseTimeOfARC MEMBER m_ReleaseTimeOfARC)
    Q_PROPERTY(ValidatedStringProperty *ManufacturerMnemonicCode MEMBER m_ManufacturerMnemonicCode)
    Q_PROPERTY(ValidatedIntProperty *AlertIdentifier MEMBER m_AlertIdentifier)
    Q_PROPERTY(ValidatedIntProperty *AlertInstance MEMBER m_AlertInstance)
    Q_PROPERTY(ValidatedStringProperty *RefusedAlertCommand MEMBER m_RefusedAlertCommand)
    Q_CLASSINFO("ReleaseTimeOfARC", "type=string")
    Q_CLASSINFO("ManufacturerMnemonicCode", "type=string")
    Q_CLASSINFO("AlertIdentifier", "type=int maxFieldLength=7 validator=0;9999999")
    Q_CLASSINFO("AlertInstance", "type=int maxFieldLength=6 validator=0;999999")
    Q_CLASSINFO("RefusedAlertCommand", "type=string")

public:
    explicit MsgArc(const QString &talker);
    static NmeaMessage *create(const QString &talker) { return new MsgArc(talker); }

    ValidatedStringProperty *ReleaseTimeOfARC() const { return m_ReleaseTimeOfARC; }
    ValidatedStringProperty *ManufacturerMnemonicCode() const { return m_ManufacturerMnemonicCode; }
    ValidatedIntProperty *AlertIdentifier() const { return m_AlertIdentifier; }
    ValidatedIntProperty *AlertInstance() const { return m_AlertInstance; }
    ValidatedStringProperty *RefusedAlertCommand() const { return m_RefusedAlertCommand; }

private:
    // String with no validator, so any time text is accepted as it stands.
    ValidatedStringProperty *m_ReleaseTimeOfARC = nullptr;
    ValidatedStringProperty *m_ManufacturerMnemonicCode = nullptr;
    // Bounded to 0 through 9999999, within seven characters.
    ValidatedIntProperty *m_AlertIdentifier = nullptr;
    // Bounded to 0 through 999999, within six characters.
    ValidatedIntProperty *m_AlertInstance = nullptr;
    // Plain string; no letter set restricts which command may appear.
    ValidatedStringProperty *m_RefusedAlertCommand = nullptr;
};

#endif // MSGARC_H
