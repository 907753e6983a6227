/*
 * Declares the DBK message as an NmeaMessage subclass that pairs each of three float depth values
 * with a one-letter unit field. Each unit field's validator accepts only one literal letter, its
 * default is that same letter, and canBeNullField=false forbids leaving it empty. The result is
 * that the unit letters stay constant while the depths vary. The layout is shared with the DBS and
 * DBT types.
 */
#ifndef MSGDBK_H
#define MSGDBK_H

#include "nmea/nmeamessage.h"
#include "nmea/validatedfloatproperty.h"
#include "nmea/validatedstringproperty.h"

// The DBK sentence: depth below keel.
class MsgDbk : public NmeaMessage
{
    Q_OBJECT
    Q_PROPERTY(ValidatedFloatProperty *DepthBlwKeelFeet MEMBER m_DepthBlwKeelFeet)
    Q_PROPERTY(ValidatedStringProperty *Feet MEMBER m_Feet)
    Q_PROPERTY(ValidatedFloatProperty *DepthBlwKeelMeters MEMBER m_DepthBlwKeelMeters)
    Q_PROPERTY(ValidatedStringProperty *Meters MEMBER m_Meters)
    Q_PROPERTY(ValidatedFloatProperty *DepthBlwKeelFathoms MEMBER m_DepthBlwKeelFathoms)
    Q_PROPERTY(ValidatedStringProperty *Fathoms MEMBER m_Fathoms)
    Q_CLASSINFO("DepthBlwKeelFeet", "type=float")
    Q_CLASSINFO(
        "Feet", "type=string validator=f{1,1} fixedLength=1 defaultValue=f canBeNullField=false")
    Q_CLASSINFO("DepthBlwKeelMeters", "type=float")
    Q_CLASSINFO(
        "Meters", "type=string validator=M{1,1} fixedLength=1 defaultValue=M canBeNullField=false")
    Q_CLASSINFO("DepthBlwKeelFathoms", "type=float")
    Q_CLASSINFO(
        "Fathoms", "type=string validator=F{1,1} fixedLength=1 defaultValue=F canBeNullField=false")

public:
    explicit MsgDbk(const QString &talker);
    static NmeaMessage *create(const QString &talker) { return new MsgDbk(talker); }

    ValidatedFloatProperty *DepthBlwKeelFeet() const { return m_DepthBlwKeelFeet; }
    ValidatedStringProperty *Feet() const { return m_Feet; }
    ValidatedFloatProperty *DepthBlwKeelMeters() const { return m_DepthBlwKeelMeters; }
    ValidatedStringProperty *Meters() const { return m_Meters; }
    ValidatedFloatProperty *DepthBlwKeelFathoms() const { return m_DepthBlwKeelFathoms; }
    ValidatedStringProperty *Fathoms() const { return m_Fathoms; }

private:
    // Float depth with no range declared; the unit letter follows it in the next field.
    ValidatedFloatProperty *m_DepthBlwKeelFeet = nullptr;
    // Only a lowercase f is accepted and it is also the default; the null field is disallowed.
    ValidatedStringProperty *m_Feet = nullptr;
    ValidatedFloatProperty *m_DepthBlwKeelMeters = nullptr;
    // Only an uppercase M, with M as the default.
    ValidatedStringProperty *m_Meters = nullptr;
    ValidatedFloatProperty *m_DepthBlwKeelFathoms = nullptr;
    // Only an uppercase F; case tells this apart from the lowercase f of the Feet field.
    ValidatedStringProperty *m_Fathoms = nullptr;
};

#endif // MSGDBK_H
