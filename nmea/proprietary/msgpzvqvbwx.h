#ifndef MSGPZVQVBWX_H
#define MSGPZVQVBWX_H

#include "nmea/nmeamessage.h"
#include "nmea/validatedfloatproperty.h"
#include "nmea/validatedstringproperty.h"

// The "PZVQVBWX" sentence: water and ground speeds of two speed logs.
class MsgPzvqVbwx : public NmeaMessage
{
    Q_OBJECT
    Q_PROPERTY(ValidatedFloatProperty *LongitudinalWaterSpeed MEMBER m_LongitudinalWaterSpeed)
    Q_PROPERTY(ValidatedFloatProperty *TransverseWaterSpeed MEMBER m_TransverseWaterSpeed)
    Q_PROPERTY(ValidatedStringProperty *StatusWaterSpeed MEMBER m_StatusWaterSpeed)
    Q_PROPERTY(ValidatedFloatProperty *LongitudinalGroundSpeed MEMBER m_LongitudinalGroundSpeed)
    Q_PROPERTY(ValidatedFloatProperty *TransverseGroundSpeed MEMBER m_TransverseGroundSpeed)
    Q_PROPERTY(ValidatedStringProperty *StatusGroundSpeed MEMBER m_StatusGroundSpeed)
    Q_PROPERTY(ValidatedFloatProperty *SternTransverseWaterSpeed MEMBER m_SternTransverseWaterSpeed)
    Q_PROPERTY(ValidatedStringProperty *StatusSternWaterSpeed MEMBER m_StatusSternWaterSpeed)
    Q_PROPERTY(
        ValidatedFloatProperty *SternTransverseGroundSpeed MEMBER m_SternTransverseGroundSpeed)
    Q_PROPERTY(ValidatedStringProperty *StatusSternGroundSpeed MEMBER m_StatusSternGroundSpeed)
    Q_PROPERTY(ValidatedFloatProperty *Kv1LongitudinalWaterSpeed MEMBER m_Kv1LongitudinalWaterSpeed)
    Q_PROPERTY(ValidatedStringProperty *Kv1StatusWaterSpeed MEMBER m_Kv1StatusWaterSpeed)
    Q_CLASSINFO("LongitudinalWaterSpeed", "type=float")
    Q_CLASSINFO("TransverseWaterSpeed", "type=float")
    Q_CLASSINFO("StatusWaterSpeed",
        "type=string canBeNullField=false validator=[AV]{1,1} fixedLength=1 defaultValue=V")
    Q_CLASSINFO("LongitudinalGroundSpeed", "type=float")
    Q_CLASSINFO("TransverseGroundSpeed", "type=float")
    Q_CLASSINFO("StatusGroundSpeed",
        "type=string canBeNullField=false validator=[AV]{1,1} fixedLength=1 defaultValue=V")
    Q_CLASSINFO("SternTransverseWaterSpeed", "type=float")
    Q_CLASSINFO("StatusSternWaterSpeed",
        "type=string canBeNullField=false validator=[AV]{1,1} fixedLength=1 defaultValue=V")
    Q_CLASSINFO("SternTransverseGroundSpeed", "type=float")
    Q_CLASSINFO("StatusSternGroundSpeed",
        "type=string canBeNullField=false validator=[AV]{1,1} fixedLength=1 defaultValue=V")
    Q_CLASSINFO("Kv1LongitudinalWaterSpeed", "type=float")
    Q_CLASSINFO("Kv1StatusWaterSpeed",
        "type=string canBeNullField=false validator=[AV]{1,1} fixedLength=1 defaultValue=V")

public:
    MsgPzvqVbwx();
    static NmeaMessage *create(const QString &) { return new MsgPzvqVbwx; }

    ValidatedFloatProperty *LongitudinalWaterSpeed() const { return m_LongitudinalWaterSpeed; }
    ValidatedFloatProperty *TransverseWaterSpeed() const { return m_TransverseWaterSpeed; }
    ValidatedStringProperty *StatusWaterSpeed() const { return m_StatusWaterSpeed; }
    ValidatedFloatProperty *LongitudinalGroundSpeed() const { return m_LongitudinalGroundSpeed; }
    ValidatedFloatProperty *TransverseGroundSpeed() const { return m_TransverseGroundSpeed; }
    ValidatedStringProperty *StatusGroundSpeed() const { return m_StatusGroundSpeed; }
    ValidatedFloatProperty *SternTransverseWaterSpeed() const
    {
        return m_SternTransverseWaterSpeed;
    }
    ValidatedStringProperty *StatusSternWaterSpeed() const { return m_StatusSternWaterSpeed; }
    ValidatedFloatProperty *SternTransverseGroundSpeed() const
    {
        return m_SternTransverseGroundSpeed;
    }
    ValidatedStringProperty *StatusSternGroundSpeed() const { return m_StatusSternGroundSpeed; }
    ValidatedFloatProperty *Kv1LongitudinalWaterSpeed() const
    {
        return m_Kv1LongitudinalWaterSpeed;
    }
    ValidatedStringProperty *Kv1StatusWaterSpeed() const { return m_Kv1StatusWaterSpeed; }

private:
    ValidatedFloatProperty *m_LongitudinalWaterSpeed = nullptr;
    ValidatedFloatProperty *m_TransverseWaterSpeed = nullptr;
    ValidatedStringProperty *m_StatusWaterSpeed = nullptr;
    ValidatedFloatProperty *m_LongitudinalGroundSpeed = nullptr;
    ValidatedFloatProperty *m_TransverseGroundSpeed = nullptr;
    ValidatedStringProperty *m_StatusGroundSpeed = nullptr;
    ValidatedFloatProperty *m_SternTransverseWaterSpeed = nullptr;
    ValidatedStringProperty *m_StatusSternWaterSpeed = nullptr;
    ValidatedFloatProperty *m_SternTransverseGroundSpeed = nullptr;
    ValidatedStringProperty *m_StatusSternGroundSpeed = nullptr;
    ValidatedFloatProperty *m_Kv1LongitudinalWaterSpeed = nullptr;
    ValidatedStringProperty *m_Kv1StatusWaterSpeed = nullptr;
};

#endif // MSGPZVQVBWX_H
