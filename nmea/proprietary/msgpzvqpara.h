/*
 * Declares a sentence with one string field, SystemType. Its class info sets canBeNullField to
 * false and gives no validator.
 */
#ifndef MSGPZVQPARA_H
#define MSGPZVQPARA_H

#include "nmea/nmeamessage.h"
#include "nmea/validatedstringproperty.h"

// The "PZVQPARA" sentence: system type.
class MsgPzvqPara : public NmeaMessage
{
    Q_OBJECT
    Q_PROPERTY(ValidatedStringProperty *SystemType MEMBER m_SystemType)
    Q_CLASSINFO("SystemType", "type=string canBeNullField=false")

public:
    MsgPzvqPara();
    static NmeaMessage *create(const QString &) { return new MsgPzvqPara; }

    ValidatedStringProperty *SystemType() const { return m_SystemType; }

private:
    // Null until it is set through the SystemType property.
    ValidatedStringProperty *m_SystemType = nullptr;
};

#endif // MSGPZVQPARA_H
