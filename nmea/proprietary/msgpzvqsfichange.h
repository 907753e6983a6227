/*
 * Declares a notice that a unit's SFI has changed. It carries the new SFI and the old SFI as
 * string fields, with no validator on either.
 */
#ifndef MSGPZVQSFICHANGE_H
#define MSGPZVQSFICHANGE_H

#include "nmea/nmeamessage.h"
#include "nmea/validatedstringproperty.h"

// The "PZVQSFICHANGE" sentence: a unit's SFI has changed.
class MsgPzvqSfiChange : public NmeaMessage
{
    Q_OBJECT
    Q_PROPERTY(ValidatedStringProperty *NewSfi MEMBER m_NewSfi)
    Q_PROPERTY(ValidatedStringProperty *OldSfi MEMBER m_OldSfi)
    Q_CLASSINFO("NewSfi", "type=string")
    Q_CLASSINFO("OldSfi", "type=string")

public:
    MsgPzvqSfiChange();
    // Returns a new parentless object that the caller owns. The argument is ignored.
    static NmeaMessage *create(const QString &) { return new MsgPzvqSfiChange; }

    ValidatedStringProperty *NewSfi() const { return m_NewSfi; }
    ValidatedStringProperty *OldSfi() const { return m_OldSfi; }

private:
    // Both pointers start null.
    ValidatedStringProperty *m_NewSfi = nullptr;
    ValidatedStringProperty *m_OldSfi = nullptr;
};

#endif // MSGPZVQSFICHANGE_H
