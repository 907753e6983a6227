/*
 * Declares the DBS message as an NmeaMessage subclass built the same way as DBK. It has three
 * float depths, each followed by a one-letter unit field whose validator, default and non-null
 * rule fix that letter. The property names differ only in the reference point, so code that
 * handles one of these depth types maps onto the others field for field. Construction and the
 * create factory match the other sentence types.
 */
#ifndef MSGDBS_H
#define MSGDBS_H

#include "nmea/nmeamessage.h"
#include "nmea/validatedfloatproperty.h"
#include "nmea/validatedstringproperty.h"

// The DBS sentence: depth below surface.
class MsgDbs : public NmeaMessage
{
    Q_OBJECT
    Q_PROPERTY(ValidatedFloatProperty *DepthBlwSurfaceFeet MEMBER m_DepthBlwSurfaceFeet)
    Q_PROPERTY(ValidatedStringProperty *Feet MEMBER m_Feet)
    Q_PROPERTY(ValidatedFloatProperty *DepthBlwSurfaceMeters MEMBER m_DepthBlwSurfaceMeters)
    Q_PROPERTY(ValidatedStringProperty *Meters MEMBER m_Meters)
    Q_PROPERTY(ValidatedFloatProperty *DepthBlwSurfaceFathoms MEMBER m_DepthBlwSurfaceFathoms)
    Q_PROPERTY(ValidatedStringProperty *Fathoms MEMBER m_Fathoms)
    Q_CLASSINFO("DepthBlwSurfaceFeet", "type=float")
    Q_CLASSINFO(
        "Feet", "type=string validator=f{1,1} fixedLength=1 defaultValue=f canBeNullField=false")
    Q_CLASSINFO("DepthBlwSurfaceMeters", "type=float")
    Q_CLASSINFO(
        "Meters", "type=string validator=M{1,1} fixedLength=1 defaultValue=M canBeNullField=false")
    Q_CLASSINFO("DepthBlwSurfaceFathoms", "type=float")
    Q_CLASSINFO(
        "Fathoms", "type=string validator=F{1,1} fixedLength=1 defaultValue=F canBeNullField=false")

public:
    explicit MsgDbs(const QString &talker);
    static NmeaMessage *create(const QString &talker) { return new MsgDbs(talker); }

    ValidatedFloatProperty *DepthBlwSurfaceFeet() const { return m_DepthBlwSurfaceFeet; }
    ValidatedStringProperty *Feet() const { return m_Feet; }
    ValidatedFloatProperty *DepthBlwSurfaceMeters() const { return m_DepthBlwSurfaceMeters; }
    ValidatedStringProperty *Meters() const { return m_Meters; }
    ValidatedFloatProperty *DepthBlwSurfaceFathoms() const { return m_DepthBlwSurfaceFathoms; }
    ValidatedStringProperty *Fathoms() const { return m_Fathoms; }

private:
    // Float depth with no declared limits.
    ValidatedFloatProperty *m_DepthBlwSurfaceFeet = nullptr;
    // The validator is a single lowercase f, the default matches, and an empty field is not
    // allowed.
    ValidatedStringProperty *m_Feet = nullptr;
    ValidatedFloatProperty *m_DepthBlwSurfaceMeters = nullptr;
    // Single uppercase M, default M, and the field may not be null.
    ValidatedStringProperty *m_Meters = nullptr;
    ValidatedFloatProperty *m_DepthBlwSurfaceFathoms = nullptr;
    // Single uppercase F; because matching is on the exact letter, a lowercase f here would fail.
    ValidatedStringProperty *m_Fathoms = nullptr;
};

#endif // MSGDBS_H
