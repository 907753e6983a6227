/*
 * Holds the fourteen fields of a GGA sentence as pointers to validated float, int and string
 * properties, each published as a Q_PROPERTY of the same name and described by a Q_CLASSINFO entry
 * under that name. Each class info text is a row of space-separated key=value settings: the type,
 * a fixed length or a fixed number of digits before the point, and a validator. For ints the
 * validator is two numbers joined by ';', and for strings it is a pattern. The pointers start
 * null, the constructor hands the object to NmeaMessage::initializeProperties, and the getters
 * return whatever pointer is held.
 */
#ifndef GGADATA_H
#define GGADATA_H

#include "nmea/validatedfloatproperty.h"
#include "nmea/validatedintproperty.h"
#include "nmea/validatedstringproperty.h"

#include <QObject>

// The fields of a GGA sentence as a store. Declared with the sentence's fields
// for readers that want them, but the position of GGA is kept in NmeaData.
class GgaData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(ValidatedFloatProperty *UtcOfPosition MEMBER m_UtcOfPosition)
    Q_PROPERTY(ValidatedFloatProperty *Latitude MEMBER m_Latitude)
    Q_PROPERTY(ValidatedStringProperty *NorthOrSouth MEMBER m_NorthOrSouth)
    Q_PROPERTY(ValidatedFloatProperty *Longitude MEMBER m_Longitude)
    Q_PROPERTY(ValidatedStringProperty *EastOrWest MEMBER m_EastOrWest)
    Q_PROPERTY(ValidatedIntProperty *GpsQualityIndicator MEMBER m_GpsQualityIndicator)
    Q_PROPERTY(ValidatedIntProperty *NumberOfSatellitesInUse MEMBER m_NumberOfSatellitesInUse)
    Q_PROPERTY(ValidatedFloatProperty *HorizontalDilutionOfPrecision MEMBER
            m_HorizontalDilutionOfPrecision)
    Q_PROPERTY(ValidatedFloatProperty *AntennaAltitude MEMBER m_AntennaAltitude)
    Q_PROPERTY(ValidatedStringProperty *UnitsOfAntennaAltitude MEMBER m_UnitsOfAntennaAltitude)
    Q_PROPERTY(ValidatedFloatProperty *GeoidalSeparation MEMBER m_GeoidalSeparation)
    Q_PROPERTY(ValidatedStringProperty *UnitsOfGeoidalSeparation MEMBER m_UnitsOfGeoidalSeparation)
    Q_PROPERTY(ValidatedFloatProperty *AgeOfDifferentialGpsData MEMBER m_AgeOfDifferentialGpsData)
    Q_PROPERTY(ValidatedIntProperty *DifferentialReferenceStationId MEMBER
            m_DifferentialReferenceStationId)
    Q_CLASSINFO("UtcOfPosition", "type=float fixedDigitsBeforePoint=6")
    Q_CLASSINFO("Latitude", "type=float fixedDigitsBeforePoint=4")
    Q_CLASSINFO("NorthOrSouth", "type=string validator=[NS]{1,1} fixedLength=1")
    Q_CLASSINFO("Longitude", "type=float fixedDigitsBeforePoint=5")
    Q_CLASSINFO("EastOrWest", "type=string validator=[EW]{1,1} fixedLength=1")
    Q_CLASSINFO("GpsQualityIndicator",
        "type=int canBeNullField=false fixedLength=1 validator=0;8 defaultValue=0")
    Q_CLASSINFO("NumberOfSatellitesInUse", "type=int fixedLength=2 validator=0;30")
    Q_CLASSINFO("HorizontalDilutionOfPrecision", "type=float")
    Q_CLASSINFO("AntennaAltitude", "type=float")
    Q_CLASSINFO("UnitsOfAntennaAltitude", "type=string fixedLength=1 validator=M{1,1}")
    Q_CLASSINFO("GeoidalSeparation", "type=float")
    Q_CLASSINFO("UnitsOfGeoidalSeparation", "type=string fixedLength=1 validator=M{1,1}")
    Q_CLASSINFO("AgeOfDifferentialGpsData", "type=float")
    Q_CLASSINFO("DifferentialReferenceStationId", "type=int fixedLength=4 validator=0;1023")

public:
    explicit GgaData(QObject *parent = nullptr);

    // Each getter returns the held pointer as it is, so the result is null until a property object
    // has been stored in the member.
    ValidatedFloatProperty *UtcOfPosition() const { return m_UtcOfPosition; }
    ValidatedFloatProperty *Latitude() const { return m_Latitude; }
    ValidatedStringProperty *NorthOrSouth() const { return m_NorthOrSouth; }
    ValidatedFloatProperty *Longitude() const { return m_Longitude; }
    ValidatedStringProperty *EastOrWest() const { return m_EastOrWest; }
    ValidatedIntProperty *GpsQualityIndicator() const { return m_GpsQualityIndicator; }
    ValidatedIntProperty *NumberOfSatellitesInUse() const { return m_NumberOfSatellitesInUse; }
    ValidatedFloatProperty *HorizontalDilutionOfPrecision() const
    {
        return m_HorizontalDilutionOfPrecision;
    }
    ValidatedFloatProperty *AntennaAltitude() const { return m_AntennaAltitude; }
    ValidatedStringProperty *UnitsOfAntennaAltitude() const { return m_UnitsOfAntennaAltitude; }
    ValidatedFloatProperty *GeoidalSeparation() const { return m_GeoidalSeparation; }
    ValidatedStringProperty *UnitsOfGeoidalSeparation() const { return m_UnitsOfGeoidalSeparation; }
    ValidatedFloatProperty *AgeOfDifferentialGpsData() const { return m_AgeOfDifferentialGpsData; }
    ValidatedIntProperty *DifferentialReferenceStationId() const
    {
        return m_DifferentialReferenceStationId;
    }

private:
    // A float with six digits fixed before the point; Latitude has four and Longitude five.
    ValidatedFloatProperty *m_UtcOfPosition = nullptr;
    ValidatedFloatProperty *m_Latitude = nullptr;
    ValidatedStringProperty *m_NorthOrSouth = nullptr;
    ValidatedFloatProperty *m_Longitude = nullptr;
    ValidatedStringProperty *m_EastOrWest = nullptr;
    // The only field whose class info forbids a null field and sets a default value, 0; it has one
    // digit and validator 0;8.
    ValidatedIntProperty *m_GpsQualityIndicator = nullptr;
    // Two digits, validator 0;30.
    ValidatedIntProperty *m_NumberOfSatellitesInUse = nullptr;
    // This field, AntennaAltitude, GeoidalSeparation and AgeOfDifferentialGpsData carry only
    // type=float, with no fixed digits and no validator.
    ValidatedFloatProperty *m_HorizontalDilutionOfPrecision = nullptr;
    ValidatedFloatProperty *m_AntennaAltitude = nullptr;
    // Both unit fields take the pattern M{1,1}, the one-letter form that FieldPatternValidator
    // reads into its letter set.
    ValidatedStringProperty *m_UnitsOfAntennaAltitude = nullptr;
    ValidatedFloatProperty *m_GeoidalSeparation = nullptr;
    ValidatedStringProperty *m_UnitsOfGeoidalSeparation = nullptr;
    ValidatedFloatProperty *m_AgeOfDifferentialGpsData = nullptr;
    // The third int field: four digits, validator 0;1023.
    ValidatedIntProperty *m_DifferentialReferenceStationId = nullptr;
};

#endif // GGADATA_H
