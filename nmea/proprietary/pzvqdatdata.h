/*
 * Holds the eight values of a proprietary DAT sentence as validated properties on a plain QObject
 * instead of a message. The constructor hands the object to the static
 * NmeaMessage::initializeProperties, the same call the message classes make. As a result, the
 * name-paired Q_PROPERTY and Q_CLASSINFO entries work the same way here. The forward and aft
 * readings each pair a float speed with an integer signal quality, and the two quality specs carry
 * the same validator.
 */
#ifndef PZVQDATDATA_H
#define PZVQDATDATA_H

#include "nmea/validatedfloatproperty.h"
#include "nmea/validatedintproperty.h"

#include <QObject>

// The raw values of a speed log as its proprietary DAT sentence carries them.
class PzvqDatData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(ValidatedFloatProperty *FwdSpeed MEMBER m_FwdSpeed)
    Q_PROPERTY(ValidatedIntProperty *FwdSignalQuality MEMBER m_FwdSignalQuality)
    Q_PROPERTY(ValidatedFloatProperty *AftSpeed MEMBER m_AftSpeed)
    Q_PROPERTY(ValidatedIntProperty *AftSignalQuality MEMBER m_AftSignalQuality)
    Q_PROPERTY(ValidatedFloatProperty *Temperature MEMBER m_Temperature)
    Q_PROPERTY(ValidatedFloatProperty *TiltDegX MEMBER m_TiltDegX)
    Q_PROPERTY(ValidatedFloatProperty *TiltDegY MEMBER m_TiltDegY)
    Q_PROPERTY(ValidatedFloatProperty *TiltDegZ MEMBER m_TiltDegZ)
    Q_CLASSINFO("FwdSpeed", "type=float")
    Q_CLASSINFO("FwdSignalQuality", "type=int validator=1;8")
    Q_CLASSINFO("AftSpeed", "type=float")
    Q_CLASSINFO("AftSignalQuality", "type=int validator=1;8")
    Q_CLASSINFO("Temperature", "type=float")
    Q_CLASSINFO("TiltDegX", "type=float")
    Q_CLASSINFO("TiltDegY", "type=float")
    Q_CLASSINFO("TiltDegZ", "type=float")

public:
    explicit PzvqDatData(QObject *parent = nullptr);

    ValidatedFloatProperty *FwdSpeed() const { return m_FwdSpeed; }
    ValidatedIntProperty *FwdSignalQuality() const { return m_FwdSignalQuality; }
    ValidatedFloatProperty *AftSpeed() const { return m_AftSpeed; }
    ValidatedIntProperty *AftSignalQuality() const { return m_AftSignalQuality; }
    ValidatedFloatProperty *Temperature() const { return m_Temperature; }
    // The temperature and the three tilt values are floats whose specs set no validator or digit
    // rules.
    ValidatedFloatProperty *TiltDegX() const { return m_TiltDegX; }
    ValidatedFloatProperty *TiltDegY() const { return m_TiltDegY; }
    ValidatedFloatProperty *TiltDegZ() const { return m_TiltDegZ; }

signals:
    // Only declared here; nothing in this class emits it.
    void updateAvailable();

private:
    // The getters hand out these property objects themselves, so callers read and change field
    // values through them.
    ValidatedFloatProperty *m_FwdSpeed = nullptr;
    ValidatedIntProperty *m_FwdSignalQuality = nullptr;
    ValidatedFloatProperty *m_AftSpeed = nullptr;
    ValidatedIntProperty *m_AftSignalQuality = nullptr;
    ValidatedFloatProperty *m_Temperature = nullptr;
    ValidatedFloatProperty *m_TiltDegX = nullptr;
    ValidatedFloatProperty *m_TiltDegY = nullptr;
    ValidatedFloatProperty *m_TiltDegZ = nullptr;
};

#endif // PZVQDATDATA_H
