/*
 * Declares the DPT message as an NmeaMessage subclass with three float properties and getters.
 * Only the range scale carries an extra rule, sendDecimals=0.
 */
#ifndef MSGDPT_H
#define MSGDPT_H

#include "nmea/nmeamessage.h"
#include "nmea/validatedfloatproperty.h"

// The DPT sentence: depth.
class MsgDpt : public NmeaMessage
{
    Q_OBJECT
    Q_PROPERTY(ValidatedFloatProperty *DepthBlwTransducerMeters MEMBER m_DepthBlwTransducerMeters)
    Q_PROPERTY(
        ValidatedFloatProperty *OffsetFromTransducerMeters MEMBER m_OffsetFromTransducerMeters)
    Q_PROPERTY(ValidatedFloatProperty *MaximumRangeScale MEMBER m_MaximumRangeScale)
    Q_CLASSINFO("DepthBlwTransducerMeters", "type=float")
    Q_CLASSINFO("OffsetFromTransducerMeters", "type=float")
    Q_CLASSINFO("MaximumRangeScale", "type=float sendDecimals=0")

public:
    explicit MsgDpt(const QString &talker);
    static NmeaMessage *create(const QString &talker) { return new MsgDpt(talker); }

    ValidatedFloatProperty *DepthBlwTransducerMeters() const { return m_DepthBlwTransducerMeters; }
    ValidatedFloatProperty *OffsetFromTransducerMeters() const
    {
        return m_OffsetFromTransducerMeters;
    }
    ValidatedFloatProperty *MaximumRangeScale() const { return m_MaximumRangeScale; }

private:
    // Float with no declared limits, unlike the DBT field of the same name, which has unit fields
    // beside it.
    ValidatedFloatProperty *m_DepthBlwTransducerMeters = nullptr;
    ValidatedFloatProperty *m_OffsetFromTransducerMeters = nullptr;
    // sendDecimals=0 asks for no fractional digits on this field; the other two floats do not set
    // it.
    ValidatedFloatProperty *m_MaximumRangeScale = nullptr;
};

#endif // MSGDPT_H
