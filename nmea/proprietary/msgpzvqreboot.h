/*
 * Declares a restart request with two string fields: the SFI of the sender and a free-text
 * description. Neither field's class info has a validator or a null rule.
 */
#ifndef MSGPZVQREBOOT_H
#define MSGPZVQREBOOT_H

#include "nmea/nmeamessage.h"
#include "nmea/validatedstringproperty.h"

// The "PZVQREBOOT" sentence: restart request.
class MsgPzvqReboot : public NmeaMessage
{
    Q_OBJECT
    Q_PROPERTY(ValidatedStringProperty *SourceSfi MEMBER m_SourceSfi)
    Q_PROPERTY(ValidatedStringProperty *Description MEMBER m_Description)
    Q_CLASSINFO("SourceSfi", "type=string")
    Q_CLASSINFO("Description", "type=string")

public:
    MsgPzvqReboot();
    // Returns a new parentless instance, which the caller owns. The string argument is ignored.
    static NmeaMessage *create(const QString &) { return new MsgPzvqReboot; }

    ValidatedStringProperty *SourceSfi() const { return m_SourceSfi; }
    ValidatedStringProperty *Description() const { return m_Description; }

private:
    // Both pointers start null.
    ValidatedStringProperty *m_SourceSfi = nullptr;
    ValidatedStringProperty *m_Description = nullptr;
};

#endif // MSGPZVQREBOOT_H
