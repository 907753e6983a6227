/*
 * Declares the pairing sentence. It has a source SFI, a destination SFI and a PairDevices field,
 * and all three are plain strings whose class info gives only a type. No field is numeric or
 * validated, so the value that asks for pairing is carried as text in PairDevices.
 */
#ifndef MSGPZVQPAIR_H
#define MSGPZVQPAIR_H

#include "nmea/nmeamessage.h"
#include "nmea/validatedstringproperty.h"

// The "PZVQPAIR" sentence: pairing of a display with a junction box.
class MsgPzvqPair : public NmeaMessage
{
    Q_OBJECT
    Q_PROPERTY(ValidatedStringProperty *SourceSfi MEMBER m_SourceSfi)
    Q_PROPERTY(ValidatedStringProperty *DestinationSfi MEMBER m_DestinationSfi)
    Q_PROPERTY(ValidatedStringProperty *PairDevices MEMBER m_PairDevices)
    Q_CLASSINFO("SourceSfi", "type=string")
    Q_CLASSINFO("DestinationSfi", "type=string")
    Q_CLASSINFO("PairDevices", "type=string")

public:
    MsgPzvqPair();
    // The argument is unused. Each call allocates a new parentless message that the caller owns.
    static NmeaMessage *create(const QString &) { return new MsgPzvqPair; }

    ValidatedStringProperty *SourceSfi() const { return m_SourceSfi; }
    ValidatedStringProperty *DestinationSfi() const { return m_DestinationSfi; }
    ValidatedStringProperty *PairDevices() const { return m_PairDevices; }

private:
    // The three pointers start null and are reached through their MEMBER properties.
    ValidatedStringProperty *m_SourceSfi = nullptr;
    ValidatedStringProperty *m_DestinationSfi = nullptr;
    ValidatedStringProperty *m_PairDevices = nullptr;
};

#endif // MSGPZVQPAIR_H
