/*
 * Declares an acknowledgement. It names the sender's SFI, the destination SFI, the type of the
 * message being acknowledged and an optional description. All four fields are plain strings, and
 * none of their class info has a validator or a null rule. Because MessageTypeToAck is free text,
 * nothing in this class ties it to one of the sentence ids defined here.
 */
#ifndef MSGPZVQSFIACK_H
#define MSGPZVQSFIACK_H

#include "nmea/nmeamessage.h"
#include "nmea/validatedstringproperty.h"

// The "PZVQSFIACK" sentence: acknowledgement of a command.
class MsgPzvqSfiAck : public NmeaMessage
{
    Q_OBJECT
    Q_PROPERTY(ValidatedStringProperty *SourceSfi MEMBER m_SourceSfi)
    Q_PROPERTY(ValidatedStringProperty *DestinationSfi MEMBER m_DestinationSfi)
    Q_PROPERTY(ValidatedStringProperty *MessageTypeToAck MEMBER m_MessageTypeToAck)
    Q_PROPERTY(ValidatedStringProperty *OptionalDescription MEMBER m_OptionalDescription)
    Q_CLASSINFO("SourceSfi", "type=string")
    Q_CLASSINFO("DestinationSfi", "type=string")
    Q_CLASSINFO("MessageTypeToAck", "type=string")
    Q_CLASSINFO("OptionalDescription", "type=string")

public:
    MsgPzvqSfiAck();
    // The argument is not read. The returned message has no parent, so the caller takes it.
    static NmeaMessage *create(const QString &) { return new MsgPzvqSfiAck; }

    ValidatedStringProperty *SourceSfi() const { return m_SourceSfi; }
    ValidatedStringProperty *DestinationSfi() const { return m_DestinationSfi; }
    ValidatedStringProperty *MessageTypeToAck() const { return m_MessageTypeToAck; }
    ValidatedStringProperty *OptionalDescription() const { return m_OptionalDescription; }

private:
    // Each pointer starts null and is reached through its MEMBER property.
    ValidatedStringProperty *m_SourceSfi = nullptr;
    ValidatedStringProperty *m_DestinationSfi = nullptr;
    ValidatedStringProperty *m_MessageTypeToAck = nullptr;
    ValidatedStringProperty *m_OptionalDescription = nullptr;
};

#endif // MSGPZVQSFIACK_H
