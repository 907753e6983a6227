/*
 * Declares a trip counter reset request. Its one placeholder string field, DummyParameter, has a
 * class info that gives only a type.
 */
#ifndef MSGPZVQRSTT_H
#define MSGPZVQRSTT_H

#include "nmea/nmeamessage.h"
#include "nmea/validatedstringproperty.h"

// The "PZVQRSTT" sentence: trip counter reset.
class MsgPzvqRstt : public NmeaMessage
{
    Q_OBJECT
    Q_PROPERTY(ValidatedStringProperty *DummyParameter MEMBER m_DummyParameter)
    Q_CLASSINFO("DummyParameter", "type=string")

public:
    MsgPzvqRstt();
    static NmeaMessage *create(const QString &) { return new MsgPzvqRstt; }

    ValidatedStringProperty *DummyParameter() const { return m_DummyParameter; }

private:
    // Null until it is set through the DummyParameter property.
    ValidatedStringProperty *m_DummyParameter = nullptr;
};

#endif // MSGPZVQRSTT_H
