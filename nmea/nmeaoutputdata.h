/*
 * Holds one process-wide set of validated property objects, one per outgoing field name, which
 * sentence handlers read when they build this unit's sentences. Each Q_PROPERTY exposes a pointer
 * member by name. The Q_CLASSINFO entry of the same name gives that field's type and, for some
 * fields, a validator, fixed length, default or validity limit. The getters return the shared
 * pointers themselves, so every caller works on the same objects, and instance() is the only way
 * to reach them because the constructor is private.
 */
#ifndef NMEAOUTPUTDATA_H
#define NMEAOUTPUTDATA_H

#include "nmea/validatedfloatproperty.h"
#include "nmea/validatedintproperty.h"
#include "nmea/validatedstringproperty.h"

#include <QObject>

// The values this unit would send in its own heading, speed, depth, distance
// and temperature sentences. Nothing writes them in this build, so those
// sentences go out with null fields (or the defaults of fields that may not be
// empty).
class NmeaOutputData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(ValidatedFloatProperty *UtcOfPosition MEMBER m_UtcOfPosition)
    Q_PROPERTY(ValidatedFloatProperty *Latitude MEMBER m_Latitude)
    Q_PROPERTY(ValidatedStringProperty *NorthOrSouth MEMBER m_NorthOrSouth)
    Q_PROPERTY(ValidatedFloatProperty *Longitude MEMBER m_Longitude)
    Q_PROPERTY(ValidatedStringProperty *EastOrWest MEMBER m_EastOrWest)
    Q_PROPERTY(ValidatedFloatProperty *SpeedOverGroundKnots MEMBER m_SpeedOverGroundKnots)
    Q_PROPERTY(ValidatedFloatProperty *SpeedOverGroundKmPerH MEMBER m_SpeedOverGroundKmPerH)
    Q_PROPERTY(ValidatedFloatProperty *CourseOverGroundTrue MEMBER m_CourseOverGroundTrue)
    Q_PROPERTY(ValidatedFloatProperty *CourseOverGroundMagnetic MEMBER m_CourseOverGroundMagnetic)
    Q_PROPERTY(ValidatedStringProperty *THS_ModeIndicator MEMBER m_THS_ModeIndicator)
    Q_PROPERTY(ValidatedStringProperty *HeadingTrueString MEMBER m_HeadingTrueString)
    Q_PROPERTY(ValidatedFloatProperty *HeadingTrue MEMBER m_HeadingTrue)
    Q_PROPERTY(ValidatedFloatProperty *LongitudinalWaterSpeed MEMBER m_LongitudinalWaterSpeed)
    Q_PROPERTY(ValidatedFloatProperty *TransverseWaterSpeed MEMBER m_TransverseWaterSpeed)
    Q_PROPERTY(ValidatedStringProperty *StatusWaterSpeed MEMBER m_StatusWaterSpeed)
    Q_PROPERTY(ValidatedFloatProperty *SternTransverseWaterSpeed MEMBER m_SternTransverseWaterSpeed)
    Q_PROPERTY(ValidatedStringProperty *StatusSternWaterSpeed MEMBER m_StatusSternWaterSpeed)
    Q_PROPERTY(ValidatedFloatProperty *Kv1LongitudinalWaterSpeed MEMBER m_Kv1LongitudinalWaterSpeed)
    Q_PROPERTY(ValidatedStringProperty *Kv1StatusWaterSpeed MEMBER m_Kv1StatusWaterSpeed)
    Q_PROPERTY(ValidatedFloatProperty *LongitudinalGroundSpeed MEMBER m_LongitudinalGroundSpeed)
    Q_PROPERTY(ValidatedFloatProperty *TransverseGroundSpeed MEMBER m_TransverseGroundSpeed)
    Q_PROPERTY(ValidatedStringProperty *StatusGroundSpeed MEMBER m_StatusGroundSpeed)
    Q_PROPERTY(
        ValidatedFloatProperty *SternTransverseGroundSpeed MEMBER m_SternTransverseGroundSpeed)
    Q_PROPERTY(ValidatedStringProperty *StatusSternGroundSpeed MEMBER m_StatusSternGroundSpeed)
    Q_PROPERTY(
        ValidatedFloatProperty *IIVBW_TransverseGroundSpeed MEMBER m_IIVBW_TransverseGroundSpeed)
    Q_PROPERTY(ValidatedFloatProperty *DepthBlwTransducerFeet MEMBER m_DepthBlwTransducerFeet)
    Q_PROPERTY(ValidatedFloatProperty *DepthBlwTransducerMeters MEMBER m_DepthBlwTransducerMeters)
    Q_PROPERTY(ValidatedFloatProperty *DepthBlwTransducerFathoms MEMBER m_DepthBlwTransducerFathoms)
    Q_PROPERTY(
        ValidatedFloatProperty *OffsetFromTransducerMeters MEMBER m_OffsetFromTransducerMeters)
    Q_PROPERTY(ValidatedFloatProperty *MaximumRangeScale MEMBER m_MaximumRangeScale)
    Q_PROPERTY(ValidatedFloatProperty *DepthBlwSurfaceFeet MEMBER m_DepthBlwSurfaceFeet)
    Q_PROPERTY(ValidatedFloatProperty *DepthBlwSurfaceMeters MEMBER m_DepthBlwSurfaceMeters)
    Q_PROPERTY(ValidatedFloatProperty *DepthBlwSurfaceFathoms MEMBER m_DepthBlwSurfaceFathoms)
    Q_PROPERTY(ValidatedFloatProperty *DepthBlwKeelFeet MEMBER m_DepthBlwKeelFeet)
    Q_PROPERTY(ValidatedFloatProperty *DepthBlwKeelMeters MEMBER m_DepthBlwKeelMeters)
    Q_PROPERTY(ValidatedFloatProperty *DepthBlwKeelFathoms MEMBER m_DepthBlwKeelFathoms)
    Q_PROPERTY(ValidatedIntProperty *BottomEchoStrength MEMBER m_BottomEchoStrength)
    Q_PROPERTY(ValidatedIntProperty *TransducerFrequency MEMBER m_TransducerFrequency)
    Q_PROPERTY(ValidatedStringProperty *TransducerPosition MEMBER m_TransducerPosition)
    Q_PROPERTY(ValidatedFloatProperty *DepthBlwTransducerMetersFromLOG MEMBER
            m_DepthBlwTransducerMetersFromLOG)
    Q_PROPERTY(ValidatedFloatProperty *ROT MEMBER m_ROT)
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
    Q_PROPERTY(ValidatedFloatProperty *WaterTemperature MEMBER m_WaterTemperature)
    Q_CLASSINFO("UtcOfPosition", "type=float validityLimit=20")
    Q_CLASSINFO("Latitude", "type=float")
    Q_CLASSINFO("NorthOrSouth", "type=string")
    Q_CLASSINFO("Longitude", "type=float")
    Q_CLASSINFO("EastOrWest", "type=string")
    Q_CLASSINFO("SpeedOverGroundKnots", "type=float")
    Q_CLASSINFO("SpeedOverGroundKmPerH", "type=float")
    Q_CLASSINFO("CourseOverGroundTrue", "type=float")
    Q_CLASSINFO("CourseOverGroundMagnetic", "type=float")
    Q_CLASSINFO("THS_ModeIndicator",
        "type=string canBeNullField=false validator=[AEMSV]{1,1} fixedLength=1 defaultValue=V")
    Q_CLASSINFO("HeadingTrueString", "type=string validator=T{1,1} fixedLength=1")
    Q_CLASSINFO("HeadingTrue", "type=float")
    Q_CLASSINFO("LongitudinalWaterSpeed", "type=float")
    Q_CLASSINFO("TransverseWaterSpeed", "type=float")
    Q_CLASSINFO("StatusWaterSpeed",
        "type=string canBeNullField=false validator=[AV]{1,1} fixedLength=1 defaultValue=V")
    Q_CLASSINFO("SternTransverseWaterSpeed", "type=float")
    Q_CLASSINFO("StatusSternWaterSpeed",
        "type=string canBeNullField=false validator=[AV]{1,1} fixedLength=1 defaultValue=V")
    Q_CLASSINFO("Kv1LongitudinalWaterSpeed", "type=float")
    Q_CLASSINFO("Kv1StatusWaterSpeed",
        "type=string canBeNullField=false validator=[AV]{1,1} fixedLength=1 defaultValue=V")
    Q_CLASSINFO("LongitudinalGroundSpeed", "type=float")
    Q_CLASSINFO("TransverseGroundSpeed", "type=float")
    Q_CLASSINFO("StatusGroundSpeed",
        "type=string canBeNullField=false validator=[AV]{1,1} fixedLength=1 defaultValue=V")
    Q_CLASSINFO("SternTransverseGroundSpeed", "type=float")
    Q_CLASSINFO("StatusSternGroundSpeed",
        "type=string canBeNullField=false validator=[AV]{1,1} fixedLength=1 defaultValue=V")
    Q_CLASSINFO("IIVBW_TransverseGroundSpeed", "type=float")
    Q_CLASSINFO("DepthBlwTransducerFeet", "type=float")
    Q_CLASSINFO("DepthBlwTransducerMeters", "type=float")
    Q_CLASSINFO("DepthBlwTransducerFathoms", "type=float")
    Q_CLASSINFO("OffsetFromTransducerMeters", "type=float")
    Q_CLASSINFO("MaximumRangeScale", "type=float")
    Q_CLASSINFO("DepthBlwSurfaceFeet", "type=float")
    Q_CLASSINFO("DepthBlwSurfaceMeters", "type=float")
    Q_CLASSINFO("DepthBlwSurfaceFathoms", "type=float")
    Q_CLASSINFO("DepthBlwKeelFeet", "type=float")
    Q_CLASSINFO("DepthBlwKeelMeters", "type=float")
    Q_CLASSINFO("DepthBlwKeelFathoms", "type=float")
    Q_CLASSINFO("BottomEchoStrength", "type=int")
    Q_CLASSINFO("TransducerFrequency", "type=int")
    Q_CLASSINFO("TransducerPosition", "type=string")
    Q_CLASSINFO("DepthBlwTransducerMetersFromLOG", "type=float")
    Q_CLASSINFO("ROT", "type=float")
    Q_CLASSINFO("TotalCumulativeWaterDistance", "type=float")
    Q_CLASSINFO("TotalCumulativeWaterDistanceString", "type=string validator=N{1,1} fixedLength=1")
    Q_CLASSINFO("WaterDistanceSinceReset", "type=float")
    Q_CLASSINFO("WaterDistanceSinceResetString", "type=string validator=N{1,1} fixedLength=1")
    Q_CLASSINFO("TotalCumulativeGroundDistance", "type=float")
    Q_CLASSINFO("TotalCumulativeGroundDistanceString", "type=string validator=N{1,1} fixedLength=1")
    Q_CLASSINFO("GroundDistanceSinceReset", "type=float")
    Q_CLASSINFO("GroundDistanceSinceResetString", "type=string validator=N{1,1} fixedLength=1")
    Q_CLASSINFO("WaterTemperature", "type=float")

public:
    // Creates the object on the first call as a function-local static and never deletes it. Every
    // later call returns the same pointer, and the constructor's initializeProperties call runs
    // once.
    static NmeaOutputData *instance();

    // Class info gives this property a validity limit of 20; no other property here names one.
    ValidatedFloatProperty *UtcOfPosition() const { return m_UtcOfPosition; }
    // Latitude and Longitude are floats. Their hemisphere letters, NorthOrSouth and EastOrWest,
    // are strings whose class info names no validator, length or default.
    ValidatedFloatProperty *Latitude() const { return m_Latitude; }
    ValidatedStringProperty *NorthOrSouth() const { return m_NorthOrSouth; }
    ValidatedFloatProperty *Longitude() const { return m_Longitude; }
    ValidatedStringProperty *EastOrWest() const { return m_EastOrWest; }
    // Ground speed is held twice, in knots here and in kilometres per hour next, as separate
    // properties.
    ValidatedFloatProperty *SpeedOverGroundKnots() const { return m_SpeedOverGroundKnots; }
    ValidatedFloatProperty *SpeedOverGroundKmPerH() const { return m_SpeedOverGroundKmPerH; }
    // True and magnetic course are separate float properties; nothing in this class derives one
    // from the other.
    ValidatedFloatProperty *CourseOverGroundTrue() const { return m_CourseOverGroundTrue; }
    // Magnetic course has no status or letter property of its own here.
    ValidatedFloatProperty *CourseOverGroundMagnetic() const { return m_CourseOverGroundMagnetic; }
    // Class info marks this field as not nullable and limits it to one of A, E, M, S or V at fixed
    // length 1, with V as the default.
    ValidatedStringProperty *THS_ModeIndicator() const { return m_THS_ModeIndicator; }
    // A one-letter string whose validator allows only T, kept apart from the HeadingTrue float
    // below it.
    ValidatedStringProperty *HeadingTrueString() const { return m_HeadingTrueString; }
    ValidatedFloatProperty *HeadingTrue() const { return m_HeadingTrue; }
    // The water speeds are floats, each paired with a one-letter status string.
    ValidatedFloatProperty *LongitudinalWaterSpeed() const { return m_LongitudinalWaterSpeed; }
    // Its class info names only the float type, as for most speeds here.
    ValidatedFloatProperty *TransverseWaterSpeed() const { return m_TransverseWaterSpeed; }
    // Class info marks this status as not nullable, allows only A or V at length 1, and defaults
    // it to V. The four other status properties below carry the same settings.
    ValidatedStringProperty *StatusWaterSpeed() const { return m_StatusWaterSpeed; }
    // Stern transverse water speed, a float; StatusSternWaterSpeed below is the status named with
    // it.
    ValidatedFloatProperty *SternTransverseWaterSpeed() const
    {
        // Returns the pointer itself, so the caller and every other handler work on the one shared
        // object.
        return m_SternTransverseWaterSpeed;
    }
    ValidatedStringProperty *StatusSternWaterSpeed() const { return m_StatusSternWaterSpeed; }
    // The Kv1 fields pair a float speed with Kv1StatusWaterSpeed, which has the same A or V status
    // settings.
    ValidatedFloatProperty *Kv1LongitudinalWaterSpeed() const
    {
        // Returns the shared pointer, which is null until the property has been set.
        return m_Kv1LongitudinalWaterSpeed;
    }
    ValidatedStringProperty *Kv1StatusWaterSpeed() const { return m_Kv1StatusWaterSpeed; }
    // Ground speeds mirror the water speeds: longitudinal, transverse and stern transverse, each
    // with a status string limited to A or V.
    ValidatedFloatProperty *LongitudinalGroundSpeed() const { return m_LongitudinalGroundSpeed; }
    ValidatedFloatProperty *TransverseGroundSpeed() const { return m_TransverseGroundSpeed; }
    ValidatedStringProperty *StatusGroundSpeed() const { return m_StatusGroundSpeed; }
    ValidatedFloatProperty *SternTransverseGroundSpeed() const
    {
        // The matching status follows as StatusSternGroundSpeed, with the same A or V settings.
        return m_SternTransverseGroundSpeed;
    }
    ValidatedStringProperty *StatusSternGroundSpeed() const { return m_StatusSternGroundSpeed; }
    // A float property separate from TransverseGroundSpeed above, with a member of its own.
    ValidatedFloatProperty *IIVBW_TransverseGroundSpeed() const
    {
        // Nothing in this class copies values between this and TransverseGroundSpeed.
        return m_IIVBW_TransverseGroundSpeed;
    }
    // Depth below the transducer is held in feet, metres and fathoms as three separate floats; the
    // surface and keel depths below follow the same pattern, and no conversion happens in this
    // class.
    ValidatedFloatProperty *DepthBlwTransducerFeet() const { return m_DepthBlwTransducerFeet; }
    ValidatedFloatProperty *DepthBlwTransducerMeters() const { return m_DepthBlwTransducerMeters; }
    ValidatedFloatProperty *DepthBlwTransducerFathoms() const
    {
        return m_DepthBlwTransducerFathoms;
    }
    ValidatedFloatProperty *OffsetFromTransducerMeters() const
    {
        return m_OffsetFromTransducerMeters;
    }
    ValidatedFloatProperty *MaximumRangeScale() const { return m_MaximumRangeScale; }
    // Surface depths come after the transducer depths, in the same three units.
    ValidatedFloatProperty *DepthBlwSurfaceFeet() const { return m_DepthBlwSurfaceFeet; }
    ValidatedFloatProperty *DepthBlwSurfaceMeters() const { return m_DepthBlwSurfaceMeters; }
    ValidatedFloatProperty *DepthBlwSurfaceFathoms() const { return m_DepthBlwSurfaceFathoms; }
    // Keel depths, again in feet, metres and fathoms.
    ValidatedFloatProperty *DepthBlwKeelFeet() const { return m_DepthBlwKeelFeet; }
    ValidatedFloatProperty *DepthBlwKeelMeters() const { return m_DepthBlwKeelMeters; }
    ValidatedFloatProperty *DepthBlwKeelFathoms() const { return m_DepthBlwKeelFathoms; }
    // One of only two int properties, with TransducerFrequency next; every other field is a float
    // or a string.
    ValidatedIntProperty *BottomEchoStrength() const { return m_BottomEchoStrength; }
    // The second int property; its class info gives no range or validator.
    ValidatedIntProperty *TransducerFrequency() const { return m_TransducerFrequency; }
    // A string whose class info names no validator, length or default.
    ValidatedStringProperty *TransducerPosition() const { return m_TransducerPosition; }
    // A float kept apart from DepthBlwTransducerMeters above; neither is set from the other here.
    ValidatedFloatProperty *DepthBlwTransducerMetersFromLOG() const
    {
        return m_DepthBlwTransducerMetersFromLOG;
    }
    ValidatedFloatProperty *ROT() const { return m_ROT; }
    // Each distance float is followed by a String property whose class info allows only the letter
    // N at fixed length 1. This pair and the three below follow that layout.
    ValidatedFloatProperty *TotalCumulativeWaterDistance() const
    {
        return m_TotalCumulativeWaterDistance;
    }
    // Unlike the status letters, these N strings are not marked as not nullable and have no
    // default in their class info.
    ValidatedStringProperty *TotalCumulativeWaterDistanceString() const
    {
        return m_TotalCumulativeWaterDistanceString;
    }
    // Since-reset water distance and its N letter, laid out like the cumulative pair above.
    ValidatedFloatProperty *WaterDistanceSinceReset() const { return m_WaterDistanceSinceReset; }
    ValidatedStringProperty *WaterDistanceSinceResetString() const
    {
        return m_WaterDistanceSinceResetString;
    }
    // Ground distances repeat the water distance layout: a float and an N-letter string,
    // cumulative first, then since reset.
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
    // The same object is reached through this getter and through the WaterTemperature property by
    // name, since both lead to m_WaterTemperature.
    ValidatedFloatProperty *WaterTemperature() const { return m_WaterTemperature; }

private:
    // Every member starts null, and within this class only its MEMBER property writes it, so a
    // getter returns null until the property is set by name.
    ValidatedFloatProperty *m_UtcOfPosition = nullptr;
    ValidatedFloatProperty *m_Latitude = nullptr;
    ValidatedStringProperty *m_NorthOrSouth = nullptr;
    ValidatedFloatProperty *m_Longitude = nullptr;
    ValidatedStringProperty *m_EastOrWest = nullptr;
    ValidatedFloatProperty *m_SpeedOverGroundKnots = nullptr;
    ValidatedFloatProperty *m_SpeedOverGroundKmPerH = nullptr;
    ValidatedFloatProperty *m_CourseOverGroundTrue = nullptr;
    ValidatedFloatProperty *m_CourseOverGroundMagnetic = nullptr;
    ValidatedStringProperty *m_THS_ModeIndicator = nullptr;
    ValidatedStringProperty *m_HeadingTrueString = nullptr;
    ValidatedFloatProperty *m_HeadingTrue = nullptr;
    ValidatedFloatProperty *m_LongitudinalWaterSpeed = nullptr;
    ValidatedFloatProperty *m_TransverseWaterSpeed = nullptr;
    ValidatedStringProperty *m_StatusWaterSpeed = nullptr;
    ValidatedFloatProperty *m_SternTransverseWaterSpeed = nullptr;
    ValidatedStringProperty *m_StatusSternWaterSpeed = nullptr;
    ValidatedFloatProperty *m_Kv1LongitudinalWaterSpeed = nullptr;
    ValidatedStringProperty *m_Kv1StatusWaterSpeed = nullptr;
    ValidatedFloatProperty *m_LongitudinalGroundSpeed = nullptr;
    ValidatedFloatProperty *m_TransverseGroundSpeed = nullptr;
    ValidatedStringProperty *m_StatusGroundSpeed = nullptr;
    ValidatedFloatProperty *m_SternTransverseGroundSpeed = nullptr;
    ValidatedStringProperty *m_StatusSternGroundSpeed = nullptr;
    ValidatedFloatProperty *m_IIVBW_TransverseGroundSpeed = nullptr;
    // Nine depth members in three units, with the offset and range scale members placed between
    // the transducer and surface groups.
    ValidatedFloatProperty *m_DepthBlwTransducerFeet = nullptr;
    ValidatedFloatProperty *m_DepthBlwTransducerMeters = nullptr;
    ValidatedFloatProperty *m_DepthBlwTransducerFathoms = nullptr;
    ValidatedFloatProperty *m_OffsetFromTransducerMeters = nullptr;
    ValidatedFloatProperty *m_MaximumRangeScale = nullptr;
    ValidatedFloatProperty *m_DepthBlwSurfaceFeet = nullptr;
    ValidatedFloatProperty *m_DepthBlwSurfaceMeters = nullptr;
    ValidatedFloatProperty *m_DepthBlwSurfaceFathoms = nullptr;
    ValidatedFloatProperty *m_DepthBlwKeelFeet = nullptr;
    ValidatedFloatProperty *m_DepthBlwKeelMeters = nullptr;
    ValidatedFloatProperty *m_DepthBlwKeelFathoms = nullptr;
    ValidatedIntProperty *m_BottomEchoStrength = nullptr;
    ValidatedIntProperty *m_TransducerFrequency = nullptr;
    ValidatedStringProperty *m_TransducerPosition = nullptr;
    ValidatedFloatProperty *m_DepthBlwTransducerMetersFromLOG = nullptr;
    ValidatedFloatProperty *m_ROT = nullptr;
    // Float and string members alternate for the four distance pairs, through
    // m_GroundDistanceSinceResetString.
    ValidatedFloatProperty *m_TotalCumulativeWaterDistance = nullptr;
    ValidatedStringProperty *m_TotalCumulativeWaterDistanceString = nullptr;
    ValidatedFloatProperty *m_WaterDistanceSinceReset = nullptr;
    ValidatedStringProperty *m_WaterDistanceSinceResetString = nullptr;
    ValidatedFloatProperty *m_TotalCumulativeGroundDistance = nullptr;
    ValidatedStringProperty *m_TotalCumulativeGroundDistanceString = nullptr;
    ValidatedFloatProperty *m_GroundDistanceSinceReset = nullptr;
    ValidatedStringProperty *m_GroundDistanceSinceResetString = nullptr;
    // Each field here appears four times under one name: a member, a Q_PROPERTY, a Q_CLASSINFO
    // entry and a getter.
    ValidatedFloatProperty *m_WaterTemperature = nullptr;

    // Private, so instance() is the only place an object is made; the constructor passes it to
    // NmeaMessage::initializeProperties.
    NmeaOutputData();
};

#endif // NMEAOUTPUTDATA_H
