/*
 * Declares the VLW message as four distance pairs, each a validated float followed by a one-letter
 * string: total and since-reset distance through water, then the same two over ground. All four
 * letter fields share the same settings: pattern N{1,1}, fixedLength=1, defaultValue=N and
 * canBeNullField=false. The floats carry only type=float. The getters return the stored pointers.
 */
#ifndef MSGVLW_H
#define MSGVLW_H

#include "nmea/nmeamessage.h"
#include "nmea/validatedfloatproperty.h"
#include "nmea/validatedstringproperty.h"

// The VLW sentence: distances through water and over ground.
class MsgVlw : public NmeaMessage
{
    Q_OBJECT
    Q_PROPERTY(
        ValidatedFloatProperty *TotalCumulativeWaterDistance MEMBER m_TotalCumulativeWaterDistance)
    Q_PROPERTY(ValidatedStringProperty *TotalCumulativeWaterDistanceString MEMBER
            m_TotalCumulativeWaterDistanceString)
    Q_PROPERTY(ValidatedFloatProperty *WaterDistanceSinceReset MEMBER m_WaterDistanceSinceReset)
    Q_PROPERTY(ValidatedStringProperty *WaterDistanceSinceResetString MEMBER
            m_WaterDistanceSinceResetString)
    Q_PROPERTY(ValidatedFloatProperty *TotalCumulativeGroundDistance MEMBER
            m_TotalCumulativeGroundDistance)
    Q_PROPERTY(ValidatedStringProperty *TotalCumulativeGroundDistanceString MEMBER
            m_TotalCumulativeGroundDistanceString)
    Q_PROPERTY(ValidatedFloatProperty *GroundDistanceSinceReset MEMBER m_GroundDistanceSinceReset)
    Q_PROPERTY(ValidatedStringProperty *GroundDistanceSinceResetString MEMBER
            m_GroundDistanceSinceResetString)
    Q_CLASSINFO("TotalCumulativeWaterDistance", "type=float")
    Q_CLASSINFO("TotalCumulativeWaterDistanceString",
        "type=string validator=N{1,1} fixedLength=1 defaultValue=N canBeNullField=false")
    Q_CLASSINFO("WaterDistanceSinceReset", "type=float")
    Q_CLASSINFO("WaterDistanceSinceResetString",
        "type=string validator=N{1,1} fixedLength=1 defaultValue=N canBeNullField=false")
    Q_CLASSINFO("TotalCumulativeGroundDistance", "type=float")
    Q_CLASSINFO("TotalCumulativeGroundDistanceString",
        "type=string validator=N{1,1} fixedLength=1 defaultValue=N canBeNullField=false")
    Q_CLASSINFO("GroundDistanceSinceReset", "type=float")
    Q_CLASSINFO("GroundDistanceSinceResetString",
        "type=string validator=N{1,1} fixedLength=1 defaultValue=N canBeNullField=false")

public:
    // The talker goes to the base; the sentence id is always VLW.
    explicit MsgVlw(const QString &talker);
    // Factory in the shape shared by the message classes here, allocated with new.
    static NmeaMessage *create(const QString &talker) { return new MsgVlw(talker); }

    // The long getters are split over lines only for width; each still returns its member pointer,
    // not a copy.
    ValidatedFloatProperty *TotalCumulativeWaterDistance() const
    {
        return m_TotalCumulativeWaterDistance;
    }
    ValidatedStringProperty *TotalCumulativeWaterDistanceString() const
    {
        return m_TotalCumulativeWaterDistanceString;
    }
    // Since-reset and total distances are separate properties, so reading or changing one leaves
    // the other alone.
    ValidatedFloatProperty *WaterDistanceSinceReset() const { return m_WaterDistanceSinceReset; }
    ValidatedStringProperty *WaterDistanceSinceResetString() const
    {
        return m_WaterDistanceSinceResetString;
    }
    ValidatedFloatProperty *TotalCumulativeGroundDistance() const
    {
        return m_TotalCumulativeGroundDistance;
    }
    ValidatedStringProperty *TotalCumulativeGroundDistanceString() const
    {
        return m_TotalCumulativeGroundDistanceString;
    }
    ValidatedFloatProperty *GroundDistanceSinceReset() const { return m_GroundDistanceSinceReset; }
    ValidatedStringProperty *GroundDistanceSinceResetString() const
    {
        return m_GroundDistanceSinceResetString;
    }

private:
    // Members start null; the MEMBER bindings expose them to Qt's property system by name, in the
    // water-then-ground order of the Q_PROPERTY lines.
    ValidatedFloatProperty *m_TotalCumulativeWaterDistance = nullptr;
    // Each String member is the unit-letter field for the float just above it.
    ValidatedStringProperty *m_TotalCumulativeWaterDistanceString = nullptr;
    ValidatedFloatProperty *m_WaterDistanceSinceReset = nullptr;
    ValidatedStringProperty *m_WaterDistanceSinceResetString = nullptr;
    ValidatedFloatProperty *m_TotalCumulativeGroundDistance = nullptr;
    ValidatedStringProperty *m_TotalCumulativeGroundDistanceString = nullptr;
    ValidatedFloatProperty *m_GroundDistanceSinceReset = nullptr;
    ValidatedStringProperty *m_GroundDistanceSinceResetString = nullptr;
};

#endif // MSGVLW_H
