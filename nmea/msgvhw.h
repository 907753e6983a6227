/*
 * Declares the VHW message as four pairs, each a validated float followed by a one-letter string:
 * true heading with T, magnetic heading with M, water speed with N and water speed with K. Every
 * letter field has a pattern that admits only its own letter, uses that same letter as its
 * default, and carries fixedLength=1 and canBeNullField=false. The floats carry only type=float.
 */
#ifndef MSGVHW_H
#define MSGVHW_H

#include "nmea/nmeamessage.h"
#include "nmea/validatedfloatproperty.h"
#include "nmea/validatedstringproperty.h"

// The VHW sentence: water speed and heading.
class MsgVhw : public NmeaMessage
{
    Q_OBJECT
    Q_PROPERTY(ValidatedFloatProperty *HeadingTrue MEMBER m_HeadingTrue)
    Q_PROPERTY(ValidatedStringProperty *HeadingTrueString MEMBER m_HeadingTrueString)
    Q_PROPERTY(ValidatedFloatProperty *HeadingMagnetic MEMBER m_HeadingMagnetic)
    Q_PROPERTY(ValidatedStringProperty *HeadingMagneticString MEMBER m_HeadingMagneticString)
    Q_PROPERTY(ValidatedFloatProperty *LongitudinalWaterSpeed MEMBER m_LongitudinalWaterSpeed)
    Q_PROPERTY(ValidatedStringProperty *Knots MEMBER m_Knots)
    Q_PROPERTY(ValidatedFloatProperty *LongitudinalWaterSpeedKm MEMBER m_LongitudinalWaterSpeedKm)
    Q_PROPERTY(ValidatedStringProperty *Kilometers MEMBER m_Kilometers)
    Q_CLASSINFO("HeadingTrue", "type=float")
    Q_CLASSINFO("HeadingTrueString",
        "type=string validator=T{1,1} fixedLength=1 defaultValue=T canBeNullField=false")
    Q_CLASSINFO("HeadingMagnetic", "type=float")
    Q_CLASSINFO("HeadingMagneticString",
        "type=string validator=M{1,1} fixedLength=1 defaultValue=M canBeNullField=false")
    Q_CLASSINFO("LongitudinalWaterSpeed", "type=float")
    Q_CLASSINFO(
        "Knots", "type=string validator=N{1,1} fixedLength=1 defaultValue=N canBeNullField=false")
    Q_CLASSINFO("LongitudinalWaterSpeedKm", "type=float")
    Q_CLASSINFO("Kilometers",
        "type=string validator=K{1,1} fixedLength=1 defaultValue=K canBeNullField=false")

public:
    // The talker goes to the base unchanged; the sentence id is always VHW.
    explicit MsgVhw(const QString &talker);
    // Factory matching the other message classes: talker in, base pointer out, allocated with new.
    static NmeaMessage *create(const QString &talker) { return new MsgVhw(talker); }

    // Getters return the stored pointers, so edits made through them change this message.
    ValidatedFloatProperty *HeadingTrue() const { return m_HeadingTrue; }
    ValidatedStringProperty *HeadingTrueString() const { return m_HeadingTrueString; }
    ValidatedFloatProperty *HeadingMagnetic() const { return m_HeadingMagnetic; }
    ValidatedStringProperty *HeadingMagneticString() const { return m_HeadingMagneticString; }
    // This speed pairs with Knots(), whose field admits only N; the km speed below pairs with
    // Kilometers(), which admits only K.
    ValidatedFloatProperty *LongitudinalWaterSpeed() const { return m_LongitudinalWaterSpeed; }
    ValidatedStringProperty *Knots() const { return m_Knots; }
    ValidatedFloatProperty *LongitudinalWaterSpeedKm() const { return m_LongitudinalWaterSpeedKm; }
    ValidatedStringProperty *Kilometers() const { return m_Kilometers; }

private:
    // Members start null; the MEMBER bindings let Qt read and write them by property name.
    ValidatedFloatProperty *m_HeadingTrue = nullptr;
    ValidatedStringProperty *m_HeadingTrueString = nullptr;
    ValidatedFloatProperty *m_HeadingMagnetic = nullptr;
    ValidatedStringProperty *m_HeadingMagneticString = nullptr;
    ValidatedFloatProperty *m_LongitudinalWaterSpeed = nullptr;
    ValidatedStringProperty *m_Knots = nullptr;
    ValidatedFloatProperty *m_LongitudinalWaterSpeedKm = nullptr;
    ValidatedStringProperty *m_Kilometers = nullptr;
};

#endif // MSGVHW_H
