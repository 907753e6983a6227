/*
 * Declares the HDT message as a validated float heading and a one-letter string, both published as
 * Qt properties.
 */
#ifndef MSGHDT_H
#define MSGHDT_H

#include "nmea/nmeamessage.h"
#include "nmea/validatedfloatproperty.h"
#include "nmea/validatedstringproperty.h"

// The HDT sentence: true heading.
class MsgHdt : public NmeaMessage
{
    Q_OBJECT
    Q_PROPERTY(ValidatedFloatProperty *HeadingTrue MEMBER m_HeadingTrue)
    Q_PROPERTY(ValidatedStringProperty *HeadingTrueString MEMBER m_HeadingTrueString)
    Q_CLASSINFO("HeadingTrue", "type=float")
    Q_CLASSINFO("HeadingTrueString", "type=string validator=T{1,1} fixedLength=1 defaultValue=T")

public:
    explicit MsgHdt(const QString &talker);
    static NmeaMessage *create(const QString &talker) { return new MsgHdt(talker); }

    ValidatedFloatProperty *HeadingTrue() const { return m_HeadingTrue; }
    ValidatedStringProperty *HeadingTrueString() const { return m_HeadingTrueString; }

private:
    ValidatedFloatProperty *m_HeadingTrue = nullptr;
    // Its pattern T{1,1} admits only T, which is also its default; unlike the VHW field of the
    // same name, it has no canBeNullField=false.
    ValidatedStringProperty *m_HeadingTrueString = nullptr;
};

#endif // MSGHDT_H
