/*
 * Declares the fields of a speed log configuration sentence so they can be reached by name through
 * Qt's meta-object system. Each Q_PROPERTY binds a name to a pointer member with MEMBER. Its
 * matching Q_CLASSINFO string gives the field's type and, for some fields, a validator written as
 * two numbers split by a semicolon and a fixedLength. Mode has a fixedLength but no validator. The
 * constructor in the source file passes the object to initializeProperties.
 */
#ifndef MSGPZVQCFG_H
#define MSGPZVQCFG_H

#include "nmea/nmeamessage.h"
#include "nmea/validatedintproperty.h"

// The "PZVQCFG" sentence: configuration of a speed log.
class MsgPzvqCfg : public NmeaMessage
{
    Q_OBJECT
    Q_PROPERTY(ValidatedIntProperty *SystemId MEMBER m_SystemId)
    Q_PROPERTY(ValidatedIntProperty *Mode MEMBER m_Mode)
    Q_PROPERTY(ValidatedIntProperty *PowerLevel MEMBER m_PowerLevel)
    Q_PROPERTY(ValidatedIntProperty *PulseLength MEMBER m_PulseLength)
    Q_PROPERTY(ValidatedIntProperty *RangeOffset MEMBER m_RangeOffset)
    Q_PROPERTY(ValidatedIntProperty *OutputMessages MEMBER m_OutputMessages)
    Q_CLASSINFO("SystemId", "type=int validator=1;2 fixedLength=1")
    Q_CLASSINFO("Mode", "type=int fixedLength=1")
    Q_CLASSINFO("PowerLevel", "type=int validator=0;3 fixedLength=1")
    Q_CLASSINFO("PulseLength", "type=int validator=0;3 fixedLength=1")
    Q_CLASSINFO("RangeOffset", "type=int validator=1;31 fixedLength=2")
    Q_CLASSINFO("OutputMessages", "type=int validator=0;9999 fixedLength=4")

public:
    MsgPzvqCfg();
    // The sentence text argument is not used. Each call returns a new object with no Qt parent, so
    // the caller must take ownership of it.
    static NmeaMessage *create(const QString &) { return new MsgPzvqCfg; }

    ValidatedIntProperty *SystemId() const { return m_SystemId; }
    ValidatedIntProperty *Mode() const { return m_Mode; }
    ValidatedIntProperty *PowerLevel() const { return m_PowerLevel; }
    ValidatedIntProperty *PulseLength() const { return m_PulseLength; }
    ValidatedIntProperty *RangeOffset() const { return m_RangeOffset; }
    ValidatedIntProperty *OutputMessages() const { return m_OutputMessages; }

private:
    // Every pointer starts null, and the accessors above return it as it is, so a caller sees null
    // until the pointer is set through its property.
    ValidatedIntProperty *m_SystemId = nullptr;
    ValidatedIntProperty *m_Mode = nullptr;
    ValidatedIntProperty *m_PowerLevel = nullptr;
    ValidatedIntProperty *m_PulseLength = nullptr;
    ValidatedIntProperty *m_RangeOffset = nullptr;
    ValidatedIntProperty *m_OutputMessages = nullptr;
};

#endif // MSGPZVQCFG_H
