/*
 * Extends the VBW message with a second speed log's longitudinal water speed and its one-letter
 * status, both declared as properties of this class. Unlike the VBWF constructor, this one passes
 * false to the MsgVbw constructor and calls initializeProperties itself. The status is marked
 * canBeNullField=false, and its validator pattern admits exactly one A or V, with V as the
 * default.
 */
#ifndef MSGPZVQVBWX_H
#define MSGPZVQVBWX_H

#include "nmea/msgvbw.h"

// The "PZVQVBWX" sentence: the VBW speeds followed by the water speed of a
// second speed log.
class MsgPzvqVbwx : public MsgVbw
{
    Q_OBJECT
    Q_PROPERTY(ValidatedFloatProperty *Kv1LongitudinalWaterSpeed MEMBER m_Kv1LongitudinalWaterSpeed)
    Q_PROPERTY(ValidatedStringProperty *Kv1StatusWaterSpeed MEMBER m_Kv1StatusWaterSpeed)
    Q_CLASSINFO("Kv1LongitudinalWaterSpeed", "type=float")
    Q_CLASSINFO("Kv1StatusWaterSpeed",
        "type=string canBeNullField=false validator=[AV]{1,1} fixedLength=1 defaultValue=V")

public:
    MsgPzvqVbwx();
    static NmeaMessage *create(const QString &) { return new MsgPzvqVbwx; }

    ValidatedFloatProperty *Kv1LongitudinalWaterSpeed() const
    {
        return m_Kv1LongitudinalWaterSpeed;
    }
    ValidatedStringProperty *Kv1StatusWaterSpeed() const { return m_Kv1StatusWaterSpeed; }

private:
    ValidatedFloatProperty *m_Kv1LongitudinalWaterSpeed = nullptr;
    ValidatedStringProperty *m_Kv1StatusWaterSpeed = nullptr;
};

#endif // MSGPZVQVBWX_H
