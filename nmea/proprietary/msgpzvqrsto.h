/*
 * Declares a total counter reset request. Its one placeholder string field, DummyParameter, has a
 * class info that gives only a type.
 */
#ifndef MSGPZVQRSTO_H
#define MSGPZVQRSTO_H

#include "nmea/nmeamessage.h"
#include "nmea/validatedstringproperty.h"

// The "PZVQRSTO" sentence: total counter reset.
class MsgPzvqRsto : public NmeaMessage
{
    Q_OBJECT
    Q_PROPERTY(ValidatedStringProperty *DummyParameter MEMBER m_DummyParameter)
    Q_CLASSINFO("DummyParameter", "type=string")

public:
    MsgPzvqRsto();
    static NmeaMessage *create(const QString &) { return new MsgPzvqRsto; }

    ValidatedStringProperty *DummyParameter() const { return m_DummyParameter; }

private:
    // Null until it is set through the DummyParameter property.
    ValidatedStringProperty *m_DummyParameter = nullptr;
};

#endif // MSGPZVQRSTO_H
