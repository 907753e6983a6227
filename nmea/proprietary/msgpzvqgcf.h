/*
 * Declares a configuration request. Its only field is a placeholder string, DummyParameter, whose
 * class info gives just its type.
 */
#ifndef MSGPZVQGCF_H
#define MSGPZVQGCF_H

#include "nmea/nmeamessage.h"
#include "nmea/validatedstringproperty.h"

// The "PZVQGCF" sentence: request for the configuration.
class MsgPzvqGcf : public NmeaMessage
{
    Q_OBJECT
    Q_PROPERTY(ValidatedStringProperty *DummyParameter MEMBER m_DummyParameter)
    Q_CLASSINFO("DummyParameter", "type=string")

public:
    MsgPzvqGcf();
    static NmeaMessage *create(const QString &) { return new MsgPzvqGcf; }

    ValidatedStringProperty *DummyParameter() const { return m_DummyParameter; }

private:
    // Null until it is set through the DummyParameter property.
    ValidatedStringProperty *m_DummyParameter = nullptr;
};

#endif // MSGPZVQGCF_H
