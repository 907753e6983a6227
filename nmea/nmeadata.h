/*
 * Declares the process-wide store of navigation values that sentence handlers fill and readers
 * query. Each value is a pointer-valued MEMBER property, so the Qt meta-object system can read and
 * write it by name or index. A same-named Q_CLASSINFO entry holds each property's type and rules
 * as key=value text. Besides these properties, the class owns paired GSA, RMC, ZDA, DTM and
 * PzvqDptData stores chosen through selector methods, plus an optional DAT store. Signals named
 * after sentence ids, most with a bool is_valid argument, sit beside two that carry trip and total
 * floats. Because the constructor is private, only instance() creates the object.
 */
#ifndef NMEADATA_H
#define NMEADATA_H

#include "nmea/validatedfloatproperty.h"
#include "nmea/validatedintproperty.h"
#include "nmea/validatedstringproperty.h"

#include <QObject>

// Forward declarations are enough because this header holds only pointers to these stores; code
// that calls their members must include the matching header, as nmeadata.cpp does.
class DtmData;
class GsaData;
class PzvqDatData;
class PzvqDptData;
class RmcData;
class ZdaData;

// The navigation values received in sentences: position, speeds, heading,
// depths, distances and satellite quality, each a field value that a handler
// assigns from a received sentence field of the same name (or of the name
// with the sentence id and "_" in front) and that runs out on the validity
// timer. Readers address the values by property index, so the order of the
// properties is fixed. It also holds the per-source stores of the time,
// satellite, RMC and datum sentences and the per-transducer depth stores.
class NmeaData : public QObject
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
    Q_PROPERTY(ValidatedFloatProperty *THS_HeadingTrue MEMBER m_THS_HeadingTrue)
    Q_PROPERTY(ValidatedStringProperty *THS_ModeIndicator MEMBER m_THS_ModeIndicator)
    Q_PROPERTY(ValidatedStringProperty *HDT_HeadingTrueString MEMBER m_HDT_HeadingTrueString)
    Q_PROPERTY(ValidatedFloatProperty *HDT_HeadingTrue MEMBER m_HDT_HeadingTrue)
    Q_PROPERTY(ValidatedFloatProperty *LongitudinalWaterSpeed MEMBER m_LongitudinalWaterSpeed)
    Q_PROPERTY(ValidatedFloatProperty *TransverseWaterSpeed MEMBER m_TransverseWaterSpeed)
    Q_PROPERTY(ValidatedStringProperty *StatusWaterSpeed MEMBER m_StatusWaterSpeed)
    Q_PROPERTY(ValidatedFloatProperty *SternTransverseWaterSpeed MEMBER m_SternTransverseWaterSpeed)
    Q_PROPERTY(ValidatedStringProperty *StatusSternWaterSpeed MEMBER m_StatusSternWaterSpeed)
    Q_PROPERTY(ValidatedFloatProperty *VBWX_Kv1LongitudinalWaterSpeed MEMBER
            m_VBWX_Kv1LongitudinalWaterSpeed)
    Q_PROPERTY(ValidatedStringProperty *VBWX_Kv1StatusWaterSpeed MEMBER m_VBWX_Kv1StatusWaterSpeed)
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
    Q_PROPERTY(ValidatedFloatProperty *DepthBlwTransducerMetersFromLOG MEMBER
            m_DepthBlwTransducerMetersFromLOG)
    Q_PROPERTY(ValidatedFloatProperty *MTW_WaterTemperature MEMBER m_MTW_WaterTemperature)
    Q_PROPERTY(ValidatedFloatProperty *MTWF_WaterTemperature MEMBER m_MTWF_WaterTemperature)
    Q_PROPERTY(ValidatedFloatProperty *ROT MEMBER m_ROT)
    Q_PROPERTY(ValidatedFloatProperty *VLW_TotalCumulativeWaterDistance MEMBER
            m_VLW_TotalCumulativeWaterDistance)
    Q_PROPERTY(ValidatedStringProperty *VLW_TotalCumulativeWaterDistanceString MEMBER
            m_VLW_TotalCumulativeWaterDistanceString)
    Q_PROPERTY(
        ValidatedFloatProperty *VLW_WaterDistanceSinceReset MEMBER m_VLW_WaterDistanceSinceReset)
    Q_PROPERTY(ValidatedStringProperty *VLW_WaterDistanceSinceResetString MEMBER
            m_VLW_WaterDistanceSinceResetString)
    Q_PROPERTY(ValidatedFloatProperty *VLW_TotalCumulativeGroundDistance MEMBER
            m_VLW_TotalCumulativeGroundDistance)
    Q_PROPERTY(ValidatedStringProperty *VLW_TotalCumulativeGroundDistanceString MEMBER
            m_VLW_TotalCumulativeGroundDistanceString)
    Q_PROPERTY(
        ValidatedFloatProperty *VLW_GroundDistanceSinceReset MEMBER m_VLW_GroundDistanceSinceReset)
    Q_PROPERTY(ValidatedStringProperty *VLW_GroundDistanceSinceResetString MEMBER
            m_VLW_GroundDistanceSinceResetString)
    Q_PROPERTY(ValidatedFloatProperty *GSA_PDOP MEMBER m_GSA_PDOP)
    Q_PROPERTY(ValidatedFloatProperty *GSA_HDOP MEMBER m_GSA_HDOP)
    Q_PROPERTY(ValidatedFloatProperty *GSA_VDOP MEMBER m_GSA_VDOP)
    Q_PROPERTY(ValidatedFloatProperty *GST_RMS MEMBER m_GST_RMS)
    Q_PROPERTY(ValidatedIntProperty *NumberOfSatellitesInUse MEMBER m_NumberOfSatellitesInUse)
    Q_PROPERTY(ValidatedFloatProperty *HorizontalDilutionOfPrecision MEMBER
            m_HorizontalDilutionOfPrecision)
    Q_CLASSINFO("UtcOfPosition", "type=float validityLimit=15")
    Q_CLASSINFO("Latitude", "type=float")
    Q_CLASSINFO("NorthOrSouth", "type=string")
    Q_CLASSINFO("Longitude", "type=float")
    Q_CLASSINFO("EastOrWest", "type=string")
    Q_CLASSINFO("SpeedOverGroundKnots", "type=float")
    Q_CLASSINFO("SpeedOverGroundKmPerH", "type=float")
    Q_CLASSINFO("CourseOverGroundTrue", "type=float")
    Q_CLASSINFO("CourseOverGroundMagnetic", "type=float")
    Q_CLASSINFO("THS_HeadingTrue", "type=float")
    Q_CLASSINFO("THS_ModeIndicator",
        "type=string canBeNullField=false validator=[AEMSV]{1,1} fixedLength=1 defaultValue=V")
    Q_CLASSINFO("HDT_HeadingTrueString", "type=string validator=T{1,1} fixedLength=1")
    Q_CLASSINFO("HDT_HeadingTrue", "type=float")
    Q_CLASSINFO("LongitudinalWaterSpeed", "type=float")
    Q_CLASSINFO("TransverseWaterSpeed", "type=float")
    Q_CLASSINFO("StatusWaterSpeed",
        "type=string canBeNullField=false validator=[AV]{1,1} fixedLength=1 defaultValue=V")
    Q_CLASSINFO("SternTransverseWaterSpeed", "type=float")
    Q_CLASSINFO("StatusSternWaterSpeed",
        "type=string canBeNullField=false validator=[AV]{1,1} fixedLength=1 defaultValue=V")
    Q_CLASSINFO("VBWX_Kv1LongitudinalWaterSpeed", "type=float")
    Q_CLASSINFO("VBWX_Kv1StatusWaterSpeed",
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
    Q_CLASSINFO("DepthBlwTransducerMetersFromLOG", "type=float")
    Q_CLASSINFO("MTW_WaterTemperature", "type=float")
    Q_CLASSINFO("MTWF_WaterTemperature", "type=float")
    Q_CLASSINFO("ROT", "type=float")
    Q_CLASSINFO("VLW_TotalCumulativeWaterDistance", "type=float")
    Q_CLASSINFO(
        "VLW_TotalCumulativeWaterDistanceString", "type=string validator=N{1,1} fixedLength=1")
    Q_CLASSINFO("VLW_WaterDistanceSinceReset", "type=float")
    Q_CLASSINFO("VLW_WaterDistanceSinceResetString", "type=string validator=N{1,1} fixedLength=1")
    Q_CLASSINFO("VLW_TotalCumulativeGroundDistance", "type=float")
    Q_CLASSINFO(
        "VLW_TotalCumulativeGroundDistanceString", "type=string validator=N{1,1} fixedLength=1")
    Q_CLASSINFO("VLW_GroundDistanceSinceReset", "type=float")
    Q_CLASSINFO("VLW_GroundDistanceSinceResetString", "type=string validator=N{1,1} fixedLength=1")
    Q_CLASSINFO("GSA_PDOP", "type=float")
    Q_CLASSINFO("GSA_HDOP", "type=float")
    Q_CLASSINFO("GSA_VDOP", "type=float")
    Q_CLASSINFO("GST_RMS", "type=float")
    Q_CLASSINFO("NumberOfSatellitesInUse", "type=int validator=0;30")
    Q_CLASSINFO("HorizontalDilutionOfPrecision", "type=float")

public:
    // Every call returns the same pointer, and the first call builds the object with all its
    // sub-stores, so that first caller pays the construction cost.
    static NmeaData *instance();

    // Returns the general ZDA store, a separate object from the two per-source stores behind
    // getSourceZdaData.
    ZdaData *getZdaData() const { return zdaData; }
    // Each pair of stores: the first for 1, the second for any other value.
    PzvqDptData *getPzvqDptData(int transducer) const;
    // sourceOfPort yields exactly the 1 or 2 these selectors expect. A 0 or 3 also selects the
    // second store, and because the constructor builds both stores of every pair, none of these
    // selectors returns null.
    GsaData *getGsaData(int source) const;
    RmcData *getRmcData(int source) const;
    ZdaData *getSourceZdaData(int source) const;
    DtmData *getDtmData(int source) const;
    // Null unless the product keeps the raw values of a speed log.
    PzvqDatData *getPzvqDatData() const { return pzvqDatData; }

    // Signed decimal degrees, negative for south and west (and for a
    // missing hemisphere letter).
    double latitudeDegrees() const;
    // Longitude 1131.0 with EastOrWest "W" gives -(11 + 31/60) ≈ -11.5167.
    double longitudeDegrees() const;

    // The source of a sentence for the per-source stores: 1 for the port
    // "Serial_1", 2 for every other port and the network.
    static int sourceOfPort(const QString &portName);

    ValidatedFloatProperty *UtcOfPosition() const { return m_UtcOfPosition; }
    // latitudeDegrees reads this value as degrees times 100 plus minutes, so 5130.0 with N becomes
    // 51.5; this getter itself returns the value object untouched.
    ValidatedFloatProperty *Latitude() const { return m_Latitude; }
    // NorthOrSouth and EastOrWest declare type=string with no validator in their class info,
    // unlike most other one-letter fields here.
    ValidatedStringProperty *NorthOrSouth() const { return m_NorthOrSouth; }
    ValidatedFloatProperty *Longitude() const { return m_Longitude; }
    ValidatedStringProperty *EastOrWest() const { return m_EastOrWest; }
    // These four names match MsgVtg properties, but here the speed entries declare no 0;1000
    // validator, and none of the VTG letter fields or its ModeIndicator has a counterpart.
    ValidatedFloatProperty *SpeedOverGroundKnots() const { return m_SpeedOverGroundKnots; }
    ValidatedFloatProperty *SpeedOverGroundKmPerH() const { return m_SpeedOverGroundKmPerH; }
    ValidatedFloatProperty *CourseOverGroundTrue() const { return m_CourseOverGroundTrue; }
    ValidatedFloatProperty *CourseOverGroundMagnetic() const { return m_CourseOverGroundMagnetic; }
    // THS_ModeIndicator is one of six string properties declared canBeNullField=false with
    // defaultValue V, and the only one of them whose validator is [AEMSV] rather than [AV].
    ValidatedFloatProperty *THS_HeadingTrue() const { return m_THS_HeadingTrue; }
    ValidatedStringProperty *THS_ModeIndicator() const { return m_THS_ModeIndicator; }
    // HDT_HeadingTrueString, whose class info allows only T, is declared before HDT_HeadingTrue,
    // which reverses the value-then-letter order of the VLW pairs.
    ValidatedStringProperty *HDT_HeadingTrueString() const { return m_HDT_HeadingTrueString; }
    ValidatedFloatProperty *HDT_HeadingTrue() const { return m_HDT_HeadingTrue; }
    // StatusWaterSpeed follows the longitudinal and transverse water speeds, and
    // StatusSternWaterSpeed follows the stern one; the ground speeds repeat the same layout, and
    // every one of these status fields uses the [AV] validator with default V.
    ValidatedFloatProperty *LongitudinalWaterSpeed() const { return m_LongitudinalWaterSpeed; }
    ValidatedFloatProperty *TransverseWaterSpeed() const { return m_TransverseWaterSpeed; }
    ValidatedStringProperty *StatusWaterSpeed() const { return m_StatusWaterSpeed; }
    ValidatedFloatProperty *SternTransverseWaterSpeed() const
    {
        return m_SternTransverseWaterSpeed;
    }
    ValidatedStringProperty *StatusSternWaterSpeed() const { return m_StatusSternWaterSpeed; }
    // The VBWX_Kv1 pair is a longitudinal water speed and status held apart from
    // LongitudinalWaterSpeed and StatusWaterSpeed, with its status under the same [AV], default V
    // rule.
    ValidatedFloatProperty *VBWX_Kv1LongitudinalWaterSpeed() const
    {
        return m_VBWX_Kv1LongitudinalWaterSpeed;
    }
    ValidatedStringProperty *VBWX_Kv1StatusWaterSpeed() const { return m_VBWX_Kv1StatusWaterSpeed; }
    ValidatedFloatProperty *LongitudinalGroundSpeed() const { return m_LongitudinalGroundSpeed; }
    ValidatedFloatProperty *TransverseGroundSpeed() const { return m_TransverseGroundSpeed; }
    ValidatedStringProperty *StatusGroundSpeed() const { return m_StatusGroundSpeed; }
    ValidatedFloatProperty *SternTransverseGroundSpeed() const
    {
        return m_SternTransverseGroundSpeed;
    }
    ValidatedStringProperty *StatusSternGroundSpeed() const { return m_StatusSternGroundSpeed; }
    // Held apart from TransverseGroundSpeed under its own prefixed name, with no status property
    // of its own.
    ValidatedFloatProperty *IIVBW_TransverseGroundSpeed() const
    {
        return m_IIVBW_TransverseGroundSpeed;
    }
    // Depth below transducer, surface and keel are each stored in feet, metres and fathoms as
    // independent properties. No method in this class converts between them, so one unit can be
    // set while another is still null.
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
    ValidatedFloatProperty *DepthBlwSurfaceFeet() const { return m_DepthBlwSurfaceFeet; }
    ValidatedFloatProperty *DepthBlwSurfaceMeters() const { return m_DepthBlwSurfaceMeters; }
    ValidatedFloatProperty *DepthBlwSurfaceFathoms() const { return m_DepthBlwSurfaceFathoms; }
    ValidatedFloatProperty *DepthBlwKeelFeet() const { return m_DepthBlwKeelFeet; }
    ValidatedFloatProperty *DepthBlwKeelMeters() const { return m_DepthBlwKeelMeters; }
    ValidatedFloatProperty *DepthBlwKeelFathoms() const { return m_DepthBlwKeelFathoms; }
    // A second metres-below-transducer value, held apart from DepthBlwTransducerMeters.
    ValidatedFloatProperty *DepthBlwTransducerMetersFromLOG() const
    {
        return m_DepthBlwTransducerMetersFromLOG;
    }
    // Two separate water temperatures; a matching signal, mtwfReceived, is declared only for the
    // MTWF one.
    ValidatedFloatProperty *MTW_WaterTemperature() const { return m_MTW_WaterTemperature; }
    ValidatedFloatProperty *MTWF_WaterTemperature() const { return m_MTWF_WaterTemperature; }
    ValidatedFloatProperty *ROT() const { return m_ROT; }
    // Each of the four VLW distances has a String companion declared right after it, whose class
    // info allows only the letter N with fixed length 1.
    ValidatedFloatProperty *VLW_TotalCumulativeWaterDistance() const
    {
        return m_VLW_TotalCumulativeWaterDistance;
    }
    ValidatedStringProperty *VLW_TotalCumulativeWaterDistanceString() const
    {
        return m_VLW_TotalCumulativeWaterDistanceString;
    }
    ValidatedFloatProperty *VLW_WaterDistanceSinceReset() const
    {
        return m_VLW_WaterDistanceSinceReset;
    }
    ValidatedStringProperty *VLW_WaterDistanceSinceResetString() const
    {
        return m_VLW_WaterDistanceSinceResetString;
    }
    ValidatedFloatProperty *VLW_TotalCumulativeGroundDistance() const
    {
        return m_VLW_TotalCumulativeGroundDistance;
    }
    ValidatedStringProperty *VLW_TotalCumulativeGroundDistanceString() const
    {
        return m_VLW_TotalCumulativeGroundDistanceString;
    }
    ValidatedFloatProperty *VLW_GroundDistanceSinceReset() const
    {
        return m_VLW_GroundDistanceSinceReset;
    }
    ValidatedStringProperty *VLW_GroundDistanceSinceResetString() const
    {
        return m_VLW_GroundDistanceSinceResetString;
    }
    // GSA_HDOP and HorizontalDilutionOfPrecision are separate properties, so the value of one says
    // nothing about the other.
    ValidatedFloatProperty *GSA_PDOP() const { return m_GSA_PDOP; }
    ValidatedFloatProperty *GSA_HDOP() const { return m_GSA_HDOP; }
    ValidatedFloatProperty *GSA_VDOP() const { return m_GSA_VDOP; }
    ValidatedFloatProperty *GST_RMS() const { return m_GST_RMS; }
    // The only int property, and the only numeric property here that declares a validator, 0;30,
    // in its class info.
    ValidatedIntProperty *NumberOfSatellitesInUse() const { return m_NumberOfSatellitesInUse; }
    ValidatedFloatProperty *HorizontalDilutionOfPrecision() const
    {
        return m_HorizontalDilutionOfPrecision;
    }

signals:
    // Every sentence signal except ggaReceived carries a bool is_valid argument, so a string-based
    // connect must spell the signature with or without the bool to match.
    void vtgReceived(bool is_valid);
    void rotReceived(bool is_valid);
    void thsReceived(bool is_valid);
    void ggaReceived();
    void dtmReceived(bool is_valid);
    void rmcReceived(bool is_valid);
    void vbwReceived(bool is_valid);
    void vbwfReceived(bool is_valid);
    void mtwfReceived(bool is_valid);
    // These two carry a float value instead of a validity flag.
    void tripSetSignal(float trip);
    void totalSetSignal(float total);

private:
    // Backing pointers for the MEMBER properties. moc reads and writes these fields directly when
    // a property is accessed by name or index, so renaming a field means renaming it in its
    // Q_PROPERTY line too.
    ValidatedFloatProperty *m_UtcOfPosition = nullptr;
    ValidatedFloatProperty *m_Latitude = nullptr;
    ValidatedStringProperty *m_NorthOrSouth = nullptr;
    ValidatedFloatProperty *m_Longitude = nullptr;
    ValidatedStringProperty *m_EastOrWest = nullptr;
    ValidatedFloatProperty *m_SpeedOverGroundKnots = nullptr;
    ValidatedFloatProperty *m_SpeedOverGroundKmPerH = nullptr;
    ValidatedFloatProperty *m_CourseOverGroundTrue = nullptr;
    ValidatedFloatProperty *m_CourseOverGroundMagnetic = nullptr;
    ValidatedFloatProperty *m_THS_HeadingTrue = nullptr;
    ValidatedStringProperty *m_THS_ModeIndicator = nullptr;
    ValidatedStringProperty *m_HDT_HeadingTrueString = nullptr;
    ValidatedFloatProperty *m_HDT_HeadingTrue = nullptr;
    ValidatedFloatProperty *m_LongitudinalWaterSpeed = nullptr;
    ValidatedFloatProperty *m_TransverseWaterSpeed = nullptr;
    ValidatedStringProperty *m_StatusWaterSpeed = nullptr;
    ValidatedFloatProperty *m_SternTransverseWaterSpeed = nullptr;
    ValidatedStringProperty *m_StatusSternWaterSpeed = nullptr;
    ValidatedFloatProperty *m_VBWX_Kv1LongitudinalWaterSpeed = nullptr;
    ValidatedStringProperty *m_VBWX_Kv1StatusWaterSpeed = nullptr;
    ValidatedFloatProperty *m_LongitudinalGroundSpeed = nullptr;
    ValidatedFloatProperty *m_TransverseGroundSpeed = nullptr;
    ValidatedStringProperty *m_StatusGroundSpeed = nullptr;
    ValidatedFloatProperty *m_SternTransverseGroundSpeed = nullptr;
    ValidatedStringProperty *m_StatusSternGroundSpeed = nullptr;
    ValidatedFloatProperty *m_IIVBW_TransverseGroundSpeed = nullptr;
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
    ValidatedFloatProperty *m_DepthBlwTransducerMetersFromLOG = nullptr;
    ValidatedFloatProperty *m_MTW_WaterTemperature = nullptr;
    ValidatedFloatProperty *m_MTWF_WaterTemperature = nullptr;
    ValidatedFloatProperty *m_ROT = nullptr;
    ValidatedFloatProperty *m_VLW_TotalCumulativeWaterDistance = nullptr;
    ValidatedStringProperty *m_VLW_TotalCumulativeWaterDistanceString = nullptr;
    ValidatedFloatProperty *m_VLW_WaterDistanceSinceReset = nullptr;
    ValidatedStringProperty *m_VLW_WaterDistanceSinceResetString = nullptr;
    ValidatedFloatProperty *m_VLW_TotalCumulativeGroundDistance = nullptr;
    ValidatedStringProperty *m_VLW_TotalCumulativeGroundDistanceString = nullptr;
    ValidatedFloatProperty *m_VLW_GroundDistanceSinceReset = nullptr;
    ValidatedStringProperty *m_VLW_GroundDistanceSinceResetString = nullptr;
    ValidatedFloatProperty *m_GSA_PDOP = nullptr;
    ValidatedFloatProperty *m_GSA_HDOP = nullptr;
    ValidatedFloatProperty *m_GSA_VDOP = nullptr;
    ValidatedFloatProperty *m_GST_RMS = nullptr;
    ValidatedIntProperty *m_NumberOfSatellitesInUse = nullptr;
    // moc numbers properties in the order of the Q_PROPERTY lines, after QObject's own objectName,
    // so adding a property anywhere but after HorizontalDilutionOfPrecision shifts the index of
    // every later one.
    ValidatedFloatProperty *m_HorizontalDilutionOfPrecision = nullptr;

    // Private, so instance() is the only way to get a store; QObject already forbids copying, so
    // no second instance can be made from the first.
    NmeaData();

    // The general ZDA store. It is the only ZDA store built with this passed to its constructor;
    // the per-source pair is built without it.
    ZdaData *zdaData = nullptr;
    // Every paired store is created in the constructor, and the member ending in 1 is the one a
    // selector returns for argument 1.
    GsaData *gsaData1 = nullptr;
    GsaData *gsaData2 = nullptr;
    RmcData *rmcData1 = nullptr;
    RmcData *rmcData2 = nullptr;
    ZdaData *zdaData1 = nullptr;
    ZdaData *zdaData2 = nullptr;
    DtmData *dtmData1 = nullptr;
    DtmData *dtmData2 = nullptr;
    PzvqDptData *pzvqDptData1 = nullptr;
    PzvqDptData *pzvqDptData2 = nullptr;
    // Assigned only in the constructor, and only when SystemInformation reports either
    // extra-product flag, so getPzvqDatData callers must test for null before use.
    PzvqDatData *pzvqDatData = nullptr;
};

#endif // NMEADATA_H
