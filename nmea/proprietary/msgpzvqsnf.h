/*
 * Declares a speed log's identity and calibration data. There are three string fields for the
 * serial number and the hardware and firmware versions. There are six integer fields: the system
 * id, two beam scaling factors, a temperature sensor offset, a temperature speed correction factor
 * and a frequency number. Every field's class info gives a fixedLength. The lengths are 1 for
 * SystemId, 6 for the serial number, 2 for the hardware version, 3 for the firmware version, 4 for
 * each beam factor, 2 for the offset, 3 for the correction factor and 2 for the frequency. Each
 * integer validator's upper number has as many digits as the field's fixedLength, for example
 * 0;9999 with a fixedLength of 4.
 */
#ifndef MSGPZVQSNF_H
#define MSGPZVQSNF_H

#include "nmea/nmeamessage.h"
#include "nmea/validatedintproperty.h"
#include "nmea/validatedstringproperty.h"

// The "PZVQSNF" sentence: identity and scaling of a speed log.
class MsgPzvqSnf : public NmeaMessage
{
    Q_OBJECT
    Q_PROPERTY(ValidatedIntProperty *SystemId MEMBER m_SystemId)
    Q_PROPERTY(ValidatedStringProperty *SerialNumber MEMBER m_SerialNumber)
    Q_PROPERTY(ValidatedStringProperty *HwVersion MEMBER m_HwVersion)
    Q_PROPERTY(ValidatedStringProperty *FwVersion MEMBER m_FwVersion)
    Q_PROPERTY(ValidatedIntProperty *ScalingFactorBeam1 MEMBER m_ScalingFactorBeam1)
    Q_PROPERTY(ValidatedIntProperty *ScalingFactorBeam2 MEMBER m_ScalingFactorBeam2)
    Q_PROPERTY(ValidatedIntProperty *TemperatureSensorOffset MEMBER m_TemperatureSensorOffset)
    Q_PROPERTY(ValidatedIntProperty *ScalingFactorTempSpeedCor MEMBER m_ScalingFactorTempSpeedCor)
    Q_PROPERTY(ValidatedIntProperty *FrequencyNumber MEMBER m_FrequencyNumber)
    Q_CLASSINFO("SystemId", "type=int validator=1;2 fixedLength=1")
    Q_CLASSINFO("SerialNumber", "type=string fixedLength=6")
    Q_CLASSINFO("HwVersion", "type=string fixedLength=2")
    Q_CLASSINFO("FwVersion", "type=string fixedLength=3")
    Q_CLASSINFO("ScalingFactorBeam1", "type=int validator=0;9999 fixedLength=4")
    Q_CLASSINFO("ScalingFactorBeam2", "type=int validator=0;9999 fixedLength=4")
    Q_CLASSINFO("TemperatureSensorOffset", "type=int validator=0;99 fixedLength=2")
    Q_CLASSINFO("ScalingFactorTempSpeedCor", "type=int validator=0;999 fixedLength=3")
    Q_CLASSINFO("FrequencyNumber", "type=int validator=0;99 fixedLength=2")

public:
    MsgPzvqSnf();
    // The argument is ignored. Each call returns a new message with no parent, so the caller must
    // own it.
    static NmeaMessage *create(const QString &) { return new MsgPzvqSnf; }

    ValidatedIntProperty *SystemId() const { return m_SystemId; }
    ValidatedStringProperty *SerialNumber() const { return m_SerialNumber; }
    ValidatedStringProperty *HwVersion() const { return m_HwVersion; }
    ValidatedStringProperty *FwVersion() const { return m_FwVersion; }
    ValidatedIntProperty *ScalingFactorBeam1() const { return m_ScalingFactorBeam1; }
    ValidatedIntProperty *ScalingFactorBeam2() const { return m_ScalingFactorBeam2; }
    ValidatedIntProperty *TemperatureSensorOffset() const { return m_TemperatureSensorOffset; }
    ValidatedIntProperty *ScalingFactorTempSpeedCor() const { return m_ScalingFactorTempSpeedCor; }
    ValidatedIntProperty *FrequencyNumber() const { return m_FrequencyNumber; }

private:
    // SystemId has the same class info as the SystemId field of MsgPzvqCfg: a validator of 1;2 and
    // a fixedLength of 1.
    ValidatedIntProperty *m_SystemId = nullptr;
    // The versions and serial number are strings, so their class info gives a fixed length but no
    // validator.
    ValidatedStringProperty *m_SerialNumber = nullptr;
    ValidatedStringProperty *m_HwVersion = nullptr;
    ValidatedStringProperty *m_FwVersion = nullptr;
    // All nine pointers start null and are set through their properties.
    ValidatedIntProperty *m_ScalingFactorBeam1 = nullptr;
    ValidatedIntProperty *m_ScalingFactorBeam2 = nullptr;
    ValidatedIntProperty *m_TemperatureSensorOffset = nullptr;
    ValidatedIntProperty *m_ScalingFactorTempSpeedCor = nullptr;
    ValidatedIntProperty *m_FrequencyNumber = nullptr;
};

#endif // MSGPZVQSNF_H
