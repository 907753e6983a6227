/*
 * Declares the DBT message as an NmeaMessage subclass with the same six-field layout as DBK and
 * DBS. Three float depths alternate with three one-letter unit fields that accept only f, M and F
 * respectively. Each unit field defaults to its letter and may not be null, so it carries a
 * constant marker. The meters depth here shares its property name with one in the DPT type, but
 * the two are separate classes.
 */
#ifndef MSGDBT_H
#define MSGDBT_H

#include "nmea/nmeamessage.h"
#include "nmea/validatedfloatproperty.h"
#include "nmea/validatedstringproperty.h"

// The DBT sentence: depth below transducer.
class MsgDbt : public NmeaMessage
{
    Q_OBJECT
    Q_PROPERTY(ValidatedFloatProperty *DepthBlwTransducerFeet MEMBER m_DepthBlwTransducerFeet)
    Q_PROPERTY(ValidatedStringProperty *Feet MEMBER m_Feet)
    Q_PROPERTY(ValidatedFloatProperty *DepthBlwTransducerMeters MEMBER m_DepthBlwTransducerMeters)
    Q_PROPERTY(ValidatedStringProperty *Meters MEMBER m_Meters)
    Q_PROPERTY(ValidatedFloatProperty *DepthBlwTransducerFathoms MEMBER m_DepthBlwTransducerFathoms)
    Q_PROPERTY(ValidatedStringProperty *Fathoms MEMBER m_Fathoms)
    Q_CLASSINFO("DepthBlwTransducerFeet", "type=float")
    Q_CLASSINFO(
        "Feet", "type=string validator=f{1,1} fixedLength=1 defaultValue=f canBeNullField=false")
    Q_CLASSINFO("DepthBlwTransducerMeters", "type=float")
    Q_CLASSINFO(
        "Meters", "type=string validator=M{1,1} fixedLength=1 defaultValue=M canBeNullField=false")
    Q_CLASSINFO("DepthBlwTransducerFathoms", "type=float")
    Q_CLASSINFO(
        "Fathoms", "type=string validator=F{1,1} fixedLength=1 defaultValue=F canBeNullField=false")

public:
    explicit MsgDbt(const QString &talker);
    static NmeaMessage *create(const QString &talker) { return new MsgDbt(talker); }

    ValidatedFloatProperty *DepthBlwTransducerFeet() const { return m_DepthBlwTransducerFeet; }
    ValidatedStringProperty *Feet() const { return m_Feet; }
    ValidatedFloatProperty *DepthBlwTransducerMeters() const { return m_DepthBlwTransducerMeters; }
    ValidatedStringProperty *Meters() const { return m_Meters; }
    ValidatedFloatProperty *DepthBlwTransducerFathoms() const
    {
        return m_DepthBlwTransducerFathoms;
    }
    ValidatedStringProperty *Fathoms() const { return m_Fathoms; }

private:
    // Float with no range, layout or default declared.
    ValidatedFloatProperty *m_DepthBlwTransducerFeet = nullptr;
    // Fixed to lowercase f by validator and default; the null field is disallowed.
    ValidatedStringProperty *m_Feet = nullptr;
    ValidatedFloatProperty *m_DepthBlwTransducerMeters = nullptr;
    // Fixed to uppercase M.
    ValidatedStringProperty *m_Meters = nullptr;
    ValidatedFloatProperty *m_DepthBlwTransducerFathoms = nullptr;
    // Fixed to uppercase F, distinct from the Feet marker only by case.
    ValidatedStringProperty *m_Fathoms = nullptr;
};

#endif // MSGDBT_H
