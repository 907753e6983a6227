/*
 * Declares the VTG message as MEMBER properties that the Qt meta-object system can read and write
 * by name, each matched by a same-named Q_CLASSINFO entry holding its type and rules as key=value
 * text. The four measured values are floats. Each of them is followed by a one-character string
 * field whose class info allows a single fixed letter, and a mode indicator string ends the list.
 * The getters return the stored pointers, which start null.
 */
#ifndef MSGVTG_H
#define MSGVTG_H

#include "nmea/nmeamessage.h"
#include "nmea/validatedfloatproperty.h"
#include "nmea/validatedstringproperty.h"

// The VTG sentence: course and speed over ground.
class MsgVtg : public NmeaMessage
{
    Q_OBJECT
    Q_PROPERTY(ValidatedFloatProperty *CourseOverGroundTrue MEMBER m_CourseOverGroundTrue)
    Q_PROPERTY(ValidatedStringProperty *True MEMBER m_True)
    Q_PROPERTY(ValidatedFloatProperty *CourseOverGroundMagnetic MEMBER m_CourseOverGroundMagnetic)
    Q_PROPERTY(ValidatedStringProperty *Magnetic MEMBER m_Magnetic)
    Q_PROPERTY(ValidatedFloatProperty *SpeedOverGroundKnots MEMBER m_SpeedOverGroundKnots)
    Q_PROPERTY(ValidatedStringProperty *Knots MEMBER m_Knots)
    Q_PROPERTY(ValidatedFloatProperty *SpeedOverGroundKmPerH MEMBER m_SpeedOverGroundKmPerH)
    Q_PROPERTY(ValidatedStringProperty *KmPerH MEMBER m_KmPerH)
    Q_PROPERTY(ValidatedStringProperty *ModeIndicator MEMBER m_ModeIndicator)
    Q_CLASSINFO("CourseOverGroundTrue", "type=float")
    Q_CLASSINFO("True", "type=string validator=T{1,1} fixedLength=1")
    Q_CLASSINFO("CourseOverGroundMagnetic", "type=float")
    Q_CLASSINFO("Magnetic", "type=string validator=M{1,1} fixedLength=1")
    Q_CLASSINFO("SpeedOverGroundKnots", "type=float validator=0;1000")
    Q_CLASSINFO("Knots", "type=string validator=N{1,1} fixedLength=1")
    Q_CLASSINFO("SpeedOverGroundKmPerH", "type=float validator=0;1000")
    Q_CLASSINFO("KmPerH", "type=string validator=K{1,1} fixedLength=1")
    Q_CLASSINFO("ModeIndicator",
        "type=string canBeNullField=false validator=[ADEMPSN]{1,1} fixedLength=1 defaultValue=N")

public:
    explicit MsgVtg(const QString &talker);
    // Allocates a fresh message with new on each call, fitting a factory signature that takes only
    // the talker.
    static NmeaMessage *create(const QString &talker) { return new MsgVtg(talker); }

    ValidatedFloatProperty *CourseOverGroundTrue() const { return m_CourseOverGroundTrue; }
    ValidatedStringProperty *True() const { return m_True; }
    ValidatedFloatProperty *CourseOverGroundMagnetic() const { return m_CourseOverGroundMagnetic; }
    ValidatedStringProperty *Magnetic() const { return m_Magnetic; }
    // Both speed fields declare validator=0;1000 in their class info, while the two course fields
    // declare no validator at all.
    ValidatedFloatProperty *SpeedOverGroundKnots() const { return m_SpeedOverGroundKnots; }
    ValidatedStringProperty *Knots() const { return m_Knots; }
    ValidatedFloatProperty *SpeedOverGroundKmPerH() const { return m_SpeedOverGroundKmPerH; }
    ValidatedStringProperty *KmPerH() const { return m_KmPerH; }
    // ModeIndicator is the only field in this class whose class info sets canBeNullField=false and
    // a defaultValue; the four letter fields carry a one-letter validator and fixed length only.
    ValidatedStringProperty *ModeIndicator() const { return m_ModeIndicator; }

private:
    ValidatedFloatProperty *m_CourseOverGroundTrue = nullptr;
    ValidatedStringProperty *m_True = nullptr;
    ValidatedFloatProperty *m_CourseOverGroundMagnetic = nullptr;
    ValidatedStringProperty *m_Magnetic = nullptr;
    ValidatedFloatProperty *m_SpeedOverGroundKnots = nullptr;
    ValidatedStringProperty *m_Knots = nullptr;
    ValidatedFloatProperty *m_SpeedOverGroundKmPerH = nullptr;
    ValidatedStringProperty *m_KmPerH = nullptr;
    ValidatedStringProperty *m_ModeIndicator = nullptr;
};

#endif // MSGVTG_H
