/*
 * Declares the THS message as a validated float heading and a one-letter mode string, both
 * published as Qt properties.
 */
#ifndef MSGTHS_H
#define MSGTHS_H

#include "nmea/nmeamessage.h"
#include "nmea/validatedfloatproperty.h"
#include "nmea/validatedstringproperty.h"

// The THS sentence: true heading and status.
class MsgThs : public NmeaMessage
{
    Q_OBJECT
    Q_PROPERTY(ValidatedFloatProperty *HeadingTrue MEMBER m_HeadingTrue)
    Q_PROPERTY(ValidatedStringProperty *ModeIndicator MEMBER m_ModeIndicator)
    Q_CLASSINFO("HeadingTrue", "type=float")
    Q_CLASSINFO("ModeIndicator",
        "type=string canBeNullField=false validator=[AEMSV]{1,1} fixedLength=1 defaultValue=V")

public:
    explicit MsgThs(const QString &talker);
    static NmeaMessage *create(const QString &talker) { return new MsgThs(talker); }

    ValidatedFloatProperty *HeadingTrue() const { return m_HeadingTrue; }
    ValidatedStringProperty *ModeIndicator() const { return m_ModeIndicator; }

private:
    ValidatedFloatProperty *m_HeadingTrue = nullptr;
    // The mode pattern [AEMSV]{1,1} admits one of five letters. The field defaults to V and has
    // canBeNullField=false, which the heading lacks.
    ValidatedStringProperty *m_ModeIndicator = nullptr;
};

#endif // MSGTHS_H
