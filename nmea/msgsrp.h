/*
 * Declares the SRP message as an int instance number and two strings, all of them validated Qt
 * properties.
 */
#ifndef MSGSRP_H
#define MSGSRP_H

#include "nmea/nmeamessage.h"
#include "nmea/validatedintproperty.h"
#include "nmea/validatedstringproperty.h"

// The SRP sentence: query for and answer of the units on the network.
class MsgSrp : public NmeaMessage
{
    Q_OBJECT
    Q_PROPERTY(ValidatedIntProperty *InstanceNumber MEMBER m_InstanceNumber)
    Q_PROPERTY(ValidatedStringProperty *MacAddress MEMBER m_MacAddress)
    Q_PROPERTY(ValidatedStringProperty *IpAddress MEMBER m_IpAddress)
    Q_CLASSINFO("InstanceNumber", "type=int")
    Q_CLASSINFO("MacAddress", "type=string validator=([0-9A-F]{2}[:-]){5}([0-9A-F]{2})")
    Q_CLASSINFO("IpAddress", "type=string")

public:
    explicit MsgSrp(const QString &talker);
    static NmeaMessage *create(const QString &talker) { return new MsgSrp(talker); }

    ValidatedIntProperty *InstanceNumber() const { return m_InstanceNumber; }
    ValidatedStringProperty *MacAddress() const { return m_MacAddress; }
    ValidatedStringProperty *IpAddress() const { return m_IpAddress; }

private:
    // InstanceNumber and IpAddress carry only a type in their class info, with no validator.
    ValidatedIntProperty *m_InstanceNumber = nullptr;
    // Read as a regular expression, the validator takes six pairs of upper-case hex digits with
    // ':' or '-' between them, and the separators may differ within one value.
    ValidatedStringProperty *m_MacAddress = nullptr;
    ValidatedStringProperty *m_IpAddress = nullptr;
};

#endif // MSGSRP_H
