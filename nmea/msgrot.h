/*
 * Declares the ROT message as a validated float rate and a one-letter status string, both
 * published as Qt properties.
 */
#ifndef MSGROT_H
#define MSGROT_H

#include "nmea/nmeamessage.h"
#include "nmea/validatedfloatproperty.h"
#include "nmea/validatedstringproperty.h"

// The ROT sentence: rate of turn.
class MsgRot : public NmeaMessage
{
    Q_OBJECT
    Q_PROPERTY(ValidatedFloatProperty *ROT MEMBER m_ROT)
    Q_PROPERTY(ValidatedStringProperty *Status MEMBER m_Status)
    Q_CLASSINFO("ROT", "type=float")
    Q_CLASSINFO("Status", "type=string validator=[AV]{1,1} fixedLength=1")

public:
    explicit MsgRot(const QString &talker);
    static NmeaMessage *create(const QString &talker) { return new MsgRot(talker); }

    ValidatedFloatProperty *ROT() const { return m_ROT; }
    ValidatedStringProperty *Status() const { return m_Status; }

private:
    // Carries only type=float, with no validator, length or default key.
    ValidatedFloatProperty *m_ROT = nullptr;
    // The status pattern [AV]{1,1} with fixedLength=1 admits exactly A or V, and no default is
    // set.
    ValidatedStringProperty *m_Status = nullptr;
};

#endif // MSGROT_H
