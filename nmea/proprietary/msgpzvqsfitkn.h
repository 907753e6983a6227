/*
 * Declares a notice that an SFI is already taken. It carries the sender's SFI and the SFI that is
 * taken, both as unvalidated strings.
 */
#ifndef MSGPZVQSFITKN_H
#define MSGPZVQSFITKN_H

#include "nmea/nmeamessage.h"
#include "nmea/validatedstringproperty.h"

// The "PZVQSFITKN" sentence: an SFI is taken.
class MsgPzvqSfiTkn : public NmeaMessage
{
    Q_OBJECT
    Q_PROPERTY(ValidatedStringProperty *SourceSfi MEMBER m_SourceSfi)
    Q_PROPERTY(ValidatedStringProperty *SfiTaken MEMBER m_SfiTaken)
    Q_CLASSINFO("SourceSfi", "type=string")
    Q_CLASSINFO("SfiTaken", "type=string")

public:
    MsgPzvqSfiTkn();
    // Returns a new parentless message, which the caller owns. The argument is ignored.
    static NmeaMessage *create(const QString &) { return new MsgPzvqSfiTkn; }

    ValidatedStringProperty *SourceSfi() const { return m_SourceSfi; }
    ValidatedStringProperty *SfiTaken() const { return m_SfiTaken; }

private:
    // Both pointers start null.
    ValidatedStringProperty *m_SourceSfi = nullptr;
    ValidatedStringProperty *m_SfiTaken = nullptr;
};

#endif // MSGPZVQSFITKN_H
