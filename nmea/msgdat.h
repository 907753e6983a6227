/*
 * Declares the DAT message as an NmeaMessage subclass holding nine float properties with matching
 * getters. Each class-info string states only type=float. No range, digit layout, default or null
 * rule is declared for any of them, so every float value passes the declared checks. Construction
 * and the create factory follow the same pattern as the other sentence types.
 */
#ifndef MSGDAT_H
#define MSGDAT_H

#include "nmea/nmeamessage.h"
#include "nmea/validatedfloatproperty.h"

// The DAT sentence: runtime depths, speeds and heading of the product family.
class MsgDat : public NmeaMessage
{
    Q_OBJECT
    Q_PROPERTY(ValidatedFloatProperty *DepthSurface MEMBER m_DepthSurface)
    Q_PROPERTY(ValidatedFloatProperty *DepthKeel MEMBER m_DepthKeel)
    Q_PROPERTY(ValidatedFloatProperty *DepthTransducer MEMBER m_DepthTransducer)
    Q_PROPERTY(ValidatedFloatProperty *SpeedGPS MEMBER m_SpeedGPS)
    Q_PROPERTY(ValidatedFloatProperty *SpeedSOGLog MEMBER m_SpeedSOGLog)
    Q_PROPERTY(ValidatedFloatProperty *SpeedSTWLog MEMBER m_SpeedSTWLog)
    Q_PROPERTY(ValidatedFloatProperty *Heading MEMBER m_Heading)
    Q_PROPERTY(ValidatedFloatProperty *ROT MEMBER m_ROT)
    Q_PROPERTY(ValidatedFloatProperty *LOGDepth MEMBER m_LOGDepth)
    Q_CLASSINFO("DepthSurface", "type=float")
    Q_CLASSINFO("DepthKeel", "type=float")
    Q_CLASSINFO("DepthTransducer", "type=float")
    Q_CLASSINFO("SpeedGPS", "type=float")
    Q_CLASSINFO("SpeedSOGLog", "type=float")
    Q_CLASSINFO("SpeedSTWLog", "type=float")
    Q_CLASSINFO("Heading", "type=float")
    Q_CLASSINFO("ROT", "type=float")
    Q_CLASSINFO("LOGDepth", "type=float")

public:
    // Gives the base the fixed tag DAT along with the caller's talker.
    explicit MsgDat(const QString &talker);
    // Factory with the shared signature; the caller receives the new object as the base type.
    static NmeaMessage *create(const QString &talker) { return new MsgDat(talker); }

    ValidatedFloatProperty *DepthSurface() const { return m_DepthSurface; }
    ValidatedFloatProperty *DepthKeel() const { return m_DepthKeel; }
    ValidatedFloatProperty *DepthTransducer() const { return m_DepthTransducer; }
    ValidatedFloatProperty *SpeedGPS() const { return m_SpeedGPS; }
    ValidatedFloatProperty *SpeedSOGLog() const { return m_SpeedSOGLog; }
    ValidatedFloatProperty *SpeedSTWLog() const { return m_SpeedSTWLog; }
    ValidatedFloatProperty *Heading() const { return m_Heading; }
    ValidatedFloatProperty *ROT() const { return m_ROT; }
    ValidatedFloatProperty *LOGDepth() const { return m_LOGDepth; }

private:
    // Every property pointer starts null and is assignable through its MEMBER binding.
    ValidatedFloatProperty *m_DepthSurface = nullptr;
    ValidatedFloatProperty *m_DepthKeel = nullptr;
    ValidatedFloatProperty *m_DepthTransducer = nullptr;
    ValidatedFloatProperty *m_SpeedGPS = nullptr;
    ValidatedFloatProperty *m_SpeedSOGLog = nullptr;
    ValidatedFloatProperty *m_SpeedSTWLog = nullptr;
    // Heading and ROT carry no angle or rate bounds, so negative or large values are not rejected
    // by the declared rules.
    ValidatedFloatProperty *m_Heading = nullptr;
    ValidatedFloatProperty *m_ROT = nullptr;
    ValidatedFloatProperty *m_LOGDepth = nullptr;
};

#endif // MSGDAT_H
