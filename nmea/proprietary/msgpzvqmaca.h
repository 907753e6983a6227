/*
 * Declares a sentence with one MAC address field. Its validator is a regular expression for six
 * pairs of uppercase hex digits joined by colons or hyphens, so lowercase digits do not match. Its
 * class info also sets canBeNullField to false.
 */
#ifndef MSGPZVQMACA_H
#define MSGPZVQMACA_H

#include "nmea/nmeamessage.h"
#include "nmea/validatedstringproperty.h"

// The "PZVQMACA" sentence: MAC address.
class MsgPzvqMaca : public NmeaMessage
{
    Q_OBJECT
    Q_PROPERTY(ValidatedStringProperty *MacAddress MEMBER m_MacAddress)
    Q_CLASSINFO("MacAddress",
        "type=string validator=([0-9A-F]{2}[:-]){5}([0-9A-F]{2}) canBeNullField=false")

public:
    MsgPzvqMaca();
    static NmeaMessage *create(const QString &) { return new MsgPzvqMaca; }

    ValidatedStringProperty *MacAddress() const { return m_MacAddress; }

private:
    ValidatedStringProperty *m_MacAddress = nullptr;
};

#endif // MSGPZVQMACA_H
