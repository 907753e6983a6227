/*
 * Declares an SFI check. It has the same new and old SFI fields as SFICHANGE, plus a Confirmation
 * string. All three fields are strings whose class info gives no validator, so this class does not
 * restrict what Confirmation holds.
 */
#ifndef MSGPZVQSFICHK_H
#define MSGPZVQSFICHK_H

#include "nmea/nmeamessage.h"
#include "nmea/validatedstringproperty.h"

// The "PZVQSFICHK" sentence: check of an SFI.
class MsgPzvqSfiChk : public NmeaMessage
{
    Q_OBJECT
    Q_PROPERTY(ValidatedStringProperty *NewSfi MEMBER m_NewSfi)
    Q_PROPERTY(ValidatedStringProperty *OldSfi MEMBER m_OldSfi)
    Q_PROPERTY(ValidatedStringProperty *Confirmation MEMBER m_Confirmation)
    Q_CLASSINFO("NewSfi", "type=string")
    Q_CLASSINFO("OldSfi", "type=string")
    Q_CLASSINFO("Confirmation", "type=string")

public:
    MsgPzvqSfiChk();
    // The argument is not used. Each call returns a new parentless message that the caller owns.
    static NmeaMessage *create(const QString &) { return new MsgPzvqSfiChk; }

    ValidatedStringProperty *NewSfi() const { return m_NewSfi; }
    ValidatedStringProperty *OldSfi() const { return m_OldSfi; }
    ValidatedStringProperty *Confirmation() const { return m_Confirmation; }

private:
    // All three pointers start null.
    ValidatedStringProperty *m_NewSfi = nullptr;
    ValidatedStringProperty *m_OldSfi = nullptr;
    ValidatedStringProperty *m_Confirmation = nullptr;
};

#endif // MSGPZVQSFICHK_H
