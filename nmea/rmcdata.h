/*
 * Stores the thirteen RMC fields as validated properties on a plain QObject, set up by
 * NmeaMessage::initializeProperties from the name-paired Q_PROPERTY and Q_CLASSINFO entries. Time
 * and position are floats whose specs fix the count of digits before the point, and the date is an
 * integer with a fixed length. The direction and status flags are one-letter strings whose
 * validator patterns list the letters each one admits. Status, ModeIndicator and
 * NavigationalStatus are marked canBeNullField=false, and each carries a default that its own
 * pattern accepts.
 */
#ifndef RMCDATA_H
#define RMCDATA_H

#include "nmea/validatedfloatproperty.h"
#include "nmea/validatedintproperty.h"
#include "nmea/validatedstringproperty.h"

#include <QObject>

// The last good RMC sentence of one source, with the fields of the sentence.
class RmcData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(ValidatedFloatProperty *UtcOfPosition MEMBER m_UtcOfPosition)
    Q_PROPERTY(ValidatedStringProperty *Status MEMBER m_Status)
    Q_PROPERTY(ValidatedFloatProperty *Latitude MEMBER m_Latitude)
    Q_PROPERTY(ValidatedStringProperty *NorthOrSouth MEMBER m_NorthOrSouth)
    Q_PROPERTY(ValidatedFloatProperty *Longitude MEMBER m_Longitude)
    Q_PROPERTY(ValidatedStringProperty *EastOrWest MEMBER m_EastOrWest)
    Q_PROPERTY(ValidatedFloatProperty *SpeedOverGroundKnots MEMBER m_SpeedOverGroundKnots)
    Q_PROPERTY(ValidatedFloatProperty *CourseOverGroundTrue MEMBER m_CourseOverGroundTrue)
    Q_PROPERTY(ValidatedIntProperty *Date MEMBER m_Date)
    Q_PROPERTY(ValidatedFloatProperty *MagneticVariation MEMBER m_MagneticVariation)
    Q_PROPERTY(
        ValidatedStringProperty *VariationEasterlyOrWesterly MEMBER m_VariationEasterlyOrWesterly)
    Q_PROPERTY(ValidatedStringProperty *ModeIndicator MEMBER m_ModeIndicator)
    Q_PROPERTY(ValidatedStringProperty *NavigationalStatus MEMBER m_NavigationalStatus)
    Q_CLASSINFO("UtcOfPosition", "type=float fixedDigitsBeforePoint=6")
    Q_CLASSINFO("Status",
        "type=string canBeNullField=false validator=[AV]{1,1} fixedLength=1 defaultValue=V")
    Q_CLASSINFO("Latitude", "type=float fixedDigitsBeforePoint=4")
    Q_CLASSINFO("NorthOrSouth", "type=string validator=[NS]{1,1} fixedLength=1")
    Q_CLASSINFO("Longitude", "type=float fixedDigitsBeforePoint=5")
    Q_CLASSINFO("EastOrWest", "type=string validator=[EW]{1,1} fixedLength=1")
    Q_CLASSINFO("SpeedOverGroundKnots", "type=float validator=0;1000")
    Q_CLASSINFO("CourseOverGroundTrue", "type=float")
    Q_CLASSINFO("Date", "type=int fixedLength=6")
    Q_CLASSINFO("MagneticVariation", "type=float")
    Q_CLASSINFO("VariationEasterlyOrWesterly", "type=string validator=[EW]{1,1} fixedLength=1")
    Q_CLASSINFO("ModeIndicator",
        "type=string canBeNullField=false validator=[ADEFMNPRS]{1,1} fixedLength=1 defaultValue=S")
    Q_CLASSINFO("NavigationalStatus",
        "type=string canBeNullField=false validator=[SCUV]{1,1} fixedLength=1 defaultValue=V")

public:
    explicit RmcData(QObject *parent = nullptr);

    // These return the property objects themselves, so reading or setting a field goes through the
    // returned pointer.
    ValidatedFloatProperty *UtcOfPosition() const { return m_UtcOfPosition; }
    ValidatedStringProperty *Status() const { return m_Status; }
    ValidatedFloatProperty *Latitude() const { return m_Latitude; }
    ValidatedStringProperty *NorthOrSouth() const { return m_NorthOrSouth; }
    ValidatedFloatProperty *Longitude() const { return m_Longitude; }
    ValidatedStringProperty *EastOrWest() const { return m_EastOrWest; }
    ValidatedFloatProperty *SpeedOverGroundKnots() const { return m_SpeedOverGroundKnots; }
    ValidatedFloatProperty *CourseOverGroundTrue() const { return m_CourseOverGroundTrue; }
    ValidatedIntProperty *Date() const { return m_Date; }
    ValidatedFloatProperty *MagneticVariation() const { return m_MagneticVariation; }
    ValidatedStringProperty *VariationEasterlyOrWesterly() const
    {
        return m_VariationEasterlyOrWesterly;
    }
    ValidatedStringProperty *ModeIndicator() const { return m_ModeIndicator; }
    ValidatedStringProperty *NavigationalStatus() const { return m_NavigationalStatus; }

private:
    // With fixedDigitsBeforePoint at 6, ValidatedFloatProperty::fromText accepts 123519.00 but
    // returns WrongLength for 23519.00, whose integer part has only five digits.
    ValidatedFloatProperty *m_UtcOfPosition = nullptr;
    ValidatedStringProperty *m_Status = nullptr;
    // Latitude fixes four digits before the point and Longitude five. So 4807.038 passes as a
    // latitude and 48.07 fails; with two send decimals, toString writes 12.5 as 0012.50, since no
    // fixedLength is set.
    ValidatedFloatProperty *m_Latitude = nullptr;
    ValidatedStringProperty *m_NorthOrSouth = nullptr;
    ValidatedFloatProperty *m_Longitude = nullptr;
    ValidatedStringProperty *m_EastOrWest = nullptr;
    // The only float in this class whose spec gives a validator.
    ValidatedFloatProperty *m_SpeedOverGroundKnots = nullptr;
    ValidatedFloatProperty *m_CourseOverGroundTrue = nullptr;
    // With a fixed length of 6, ValidatedIntProperty::toString writes the value 10124 as 010124,
    // and it never shortens a wider value.
    ValidatedIntProperty *m_Date = nullptr;
    ValidatedFloatProperty *m_MagneticVariation = nullptr;
    ValidatedStringProperty *m_VariationEasterlyOrWesterly = nullptr;
    ValidatedStringProperty *m_ModeIndicator = nullptr;
    ValidatedStringProperty *m_NavigationalStatus = nullptr;
};

#endif // RMCDATA_H
