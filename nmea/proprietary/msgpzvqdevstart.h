/*
 * Declares a start-up announcement with a single string field, LocalSfi. Its class info gives only
 * a type, with no validator.
 */
#ifndef MSGPZVQDEVSTART_H
#define MSGPZVQDEVSTART_H

#include "nmea/nmeamessage.h"
#include "nmea/validatedstringproperty.h"

// The "PZVQDEVSTART" sentence: a unit has started.
class MsgPzvqDevStart : public NmeaMessage
{
    Q_OBJECT
    Q_PROPERTY(ValidatedStringProperty *LocalSfi MEMBER m_LocalSfi)
    Q_CLASSINFO("LocalSfi", "type=string")

public:
    MsgPzvqDevStart();
    static NmeaMessage *create(const QString &) { return new MsgPzvqDevStart; }

    ValidatedStringProperty *LocalSfi() const { return m_LocalSfi; }

private:
    // Null until it is set through the LocalSfi property.
    ValidatedStringProperty *m_LocalSfi = nullptr;
};

#endif // MSGPZVQDEVSTART_H
