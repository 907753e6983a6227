/*
 * Declares the proprietary TST sentence with two one-character integer fields followed by three
 * fixed-length text fields. SimulatedSpeed is typed as a string, not a float, so its five
 * characters are handled as text rather than by the digit rules of ValidatedFloatProperty. Each
 * reserved field's default value is exactly as long as its fixed length: two characters for
 * Reserved1 and four for Reserved2. Each Q_PROPERTY is paired by name with its Q_CLASSINFO spec.
 */
#ifndef MSGPZVQTST_H
#define MSGPZVQTST_H

#include "nmea/nmeamessage.h"
#include "nmea/validatedintproperty.h"
#include "nmea/validatedstringproperty.h"

// The "PZVQTST" sentence: simulation test of a speed log.
class MsgPzvqTst : public NmeaMessage
{
    Q_OBJECT
    Q_PROPERTY(ValidatedIntProperty *SystemId MEMBER m_SystemId)
    Q_PROPERTY(ValidatedIntProperty *SimulationOnOff MEMBER m_SimulationOnOff)
    Q_PROPERTY(ValidatedStringProperty *SimulatedSpeed MEMBER m_SimulatedSpeed)
    Q_PROPERTY(ValidatedStringProperty *Reserved1 MEMBER m_Reserved1)
    Q_PROPERTY(ValidatedStringProperty *Reserved2 MEMBER m_Reserved2)
    Q_CLASSINFO("SystemId", "type=int validator=1;2 fixedLength=1")
    Q_CLASSINFO("SimulationOnOff", "type=int validator=2;3 fixedLength=1")
    Q_CLASSINFO("SimulatedSpeed", "type=string fixedLength=5")
    Q_CLASSINFO("Reserved1", "type=string fixedLength=2 defaultValue=00")
    Q_CLASSINFO("Reserved2", "type=string fixedLength=4 defaultValue=1000")

public:
    MsgPzvqTst();
    // Ignores the talker and returns a new message with no QObject parent.
    static NmeaMessage *create(const QString &) { return new MsgPzvqTst; }

    ValidatedIntProperty *SystemId() const { return m_SystemId; }
    ValidatedIntProperty *SimulationOnOff() const { return m_SimulationOnOff; }
    ValidatedStringProperty *SimulatedSpeed() const { return m_SimulatedSpeed; }
    ValidatedStringProperty *Reserved1() const { return m_Reserved1; }
    ValidatedStringProperty *Reserved2() const { return m_Reserved2; }

private:
    ValidatedIntProperty *m_SystemId = nullptr;
    ValidatedIntProperty *m_SimulationOnOff = nullptr;
    ValidatedStringProperty *m_SimulatedSpeed = nullptr;
    ValidatedStringProperty *m_Reserved1 = nullptr;
    ValidatedStringProperty *m_Reserved2 = nullptr;
};

#endif // MSGPZVQTST_H
