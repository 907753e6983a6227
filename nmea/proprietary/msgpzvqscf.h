/*
 * Declares the network configuration sentence. It has a system name, four IP fields, the local and
 * paired SFIs, and a group number. Seven of its eight fields are strings with no validator. Only
 * Group is an integer, and its class info gives it a validator of 1;8. The IP fields are therefore
 * not checked against any address format by this class info, and the order of the Q_PROPERTY lines
 * is the order in which the fields are declared to the meta-object.
 */
#ifndef MSGPZVQSCF_H
#define MSGPZVQSCF_H

#include "nmea/nmeamessage.h"
#include "nmea/validatedintproperty.h"
#include "nmea/validatedstringproperty.h"

// The "PZVQSCF" sentence: network configuration.
class MsgPzvqScf : public NmeaMessage
{
    Q_OBJECT
    Q_PROPERTY(ValidatedStringProperty *SystemName MEMBER m_SystemName)
    Q_PROPERTY(ValidatedStringProperty *IP1 MEMBER m_IP1)
    Q_PROPERTY(ValidatedStringProperty *IP2 MEMBER m_IP2)
    Q_PROPERTY(ValidatedStringProperty *IP3 MEMBER m_IP3)
    Q_PROPERTY(ValidatedStringProperty *IP4 MEMBER m_IP4)
    Q_PROPERTY(ValidatedStringProperty *LocalSfi MEMBER m_LocalSfi)
    Q_PROPERTY(ValidatedStringProperty *PairedSfi MEMBER m_PairedSfi)
    Q_PROPERTY(ValidatedIntProperty *Group MEMBER m_Group)
    Q_CLASSINFO("SystemName", "type=string")
    Q_CLASSINFO("IP1", "type=string")
    Q_CLASSINFO("IP2", "type=string")
    Q_CLASSINFO("IP3", "type=string")
    Q_CLASSINFO("IP4", "type=string")
    Q_CLASSINFO("LocalSfi", "type=string")
    Q_CLASSINFO("PairedSfi", "type=string")
    Q_CLASSINFO("Group", "type=int validator=1;8")

public:
    MsgPzvqScf();
    // Ignores its argument and returns a new message with no parent, so the caller must own it.
    static NmeaMessage *create(const QString &) { return new MsgPzvqScf; }

    ValidatedStringProperty *SystemName() const { return m_SystemName; }
    ValidatedStringProperty *IP1() const { return m_IP1; }
    ValidatedStringProperty *IP2() const { return m_IP2; }
    ValidatedStringProperty *IP3() const { return m_IP3; }
    ValidatedStringProperty *IP4() const { return m_IP4; }
    ValidatedStringProperty *LocalSfi() const { return m_LocalSfi; }
    ValidatedStringProperty *PairedSfi() const { return m_PairedSfi; }
    ValidatedIntProperty *Group() const { return m_Group; }

private:
    // All eight pointers start null and are set only through their named properties.
    ValidatedStringProperty *m_SystemName = nullptr;
    ValidatedStringProperty *m_IP1 = nullptr;
    ValidatedStringProperty *m_IP2 = nullptr;
    ValidatedStringProperty *m_IP3 = nullptr;
    ValidatedStringProperty *m_IP4 = nullptr;
    ValidatedStringProperty *m_LocalSfi = nullptr;
    ValidatedStringProperty *m_PairedSfi = nullptr;
    // This is the only integer field in the sentence. Its class info validator is 1;8.
    ValidatedIntProperty *m_Group = nullptr;
};

#endif // MSGPZVQSCF_H
