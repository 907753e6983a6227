/*
 * Holds one leg's outcome of a speed-log sea trial as setup properties with their metadata.
 * Defaults come from defaultValueText. The three text fields have isNumeric=false and no
 * defaultValue, so they read "-/-". The four status enums read 0, the first of GOOD;POOR;BAD;NA.
 * The eight limit values have neither defaultValue nor isNumeric, so they read 0. In the settings
 * record each double is narrowed to float and written with two decimals, so a RealSpeed of 12.3
 * appears as "RealSpeed=12.30". Class-info entries are matched to properties by position.
 */
#ifndef SEATESTRESULTS_H
#define SEATESTRESULTS_H

#include "datamodel/dataproperties.h"
#include "datamodel/setupserializableclass.h"

#include <QString>

// The results of one leg of a speed-log sea trial: when and where it ran, the
// measured and real speeds with their offset and accuracy, the ratings of
// heading, ground speed and water speed and their limits.
class SeaTestResults : public SetupSerializableClass
{
    Q_OBJECT
    DATA_PROPERTY(QString, DateTimeStamp)
    DATA_PROPERTY(QString, PosLong)
    DATA_PROPERTY(QString, PosLat)
    DATA_PROPERTY(double, MeasStw)
    DATA_PROPERTY(double, RealSpeed)
    DATA_PROPERTY(double, OffsetDegStw)
    DATA_PROPERTY(double, StwAccuracy)
    DATA_PROPERTY(int, Status)
    DATA_PROPERTY(int, HdgStatus)
    DATA_PROPERTY(int, GpsSogStatus)
    DATA_PROPERTY(int, StwStatus)
    DATA_PROPERTY(double, HdgMin)
    DATA_PROPERTY(double, HdgMax)
    DATA_PROPERTY(double, GpsSogMin)
    DATA_PROPERTY(double, GpsSogMax)
    DATA_PROPERTY(double, StwMin)
    DATA_PROPERTY(double, StwMax)
    DATA_PROPERTY(double, HdgMinL2)
    DATA_PROPERTY(double, HdgMaxL2)
    Q_CLASSINFO("DateTimeStamp", "type=value name=DateTimeStamp validator=regex;x isNumeric=false")
    Q_CLASSINFO("PosLong", "type=value name=PosLong validator=regex;x isNumeric=false")
    Q_CLASSINFO("PosLat", "type=value name=PosLat validator=regex;x isNumeric=false")
    Q_CLASSINFO("MeasStw",
        "type=value name=MeasStw nameToDisplay=Measured_STW unit=kn measurement=speed "
        "changeable=true validator=float;0.0;100.0 defaultValue=0.0")
    Q_CLASSINFO("RealSpeed",
        "type=value name=RealSpeed nameToDisplay=Real_Speed unit=kn measurement=speed "
        "changeable=true validator=float;0.0;100.0 defaultValue=0.0")
    Q_CLASSINFO("OffsetDegStw",
        "type=value name=OffsetDegStw unit=° measurement=other changeable=false "
        "validator=float;-180.0;180.0 defaultValue=0.0")
    Q_CLASSINFO("StwAccuracy",
        "type=value name=StwAccuracy unit=% measurement=other validator=float;0.0;100.0 "
        "defaultValue=0.0")
    Q_CLASSINFO("Status", "type=enum name=Status enumList=GOOD;POOR;BAD;NA")
    Q_CLASSINFO("HdgStatus", "type=enum name=HdgStatus enumList=GOOD;POOR;BAD;NA")
    Q_CLASSINFO("GpsSogStatus", "type=enum name=GpsSogStatus enumList=GOOD;POOR;BAD;NA")
    Q_CLASSINFO("StwStatus", "type=enum name=StwStatus enumList=GOOD;POOR;BAD;NA")
    Q_CLASSINFO("HdgMin",
        "type=value name=HdgMin unit=° measurement=other changeable=true "
        "validator=float;0;360")
    Q_CLASSINFO("HdgMax",
        "type=value name=HdgMax unit=° measurement=other changeable=true "
        "validator=float;0;360")
    Q_CLASSINFO("GpsSogMin",
        "type=value name=GpsSogMin unit=kn measurement=speed changeable=true "
        "validator=float;0.0;100.0")
    Q_CLASSINFO("GpsSogMax",
        "type=value name=GpsSogMax unit=kn measurement=speed changeable=true "
        "validator=float;0.0;100.0")
    Q_CLASSINFO("StwMin",
        "type=value name=StwMin unit=kn measurement=speed changeable=true "
        "validator=float;0.0;100.0")
    Q_CLASSINFO("StwMax",
        "type=value name=StwMax unit=kn measurement=speed changeable=true "
        "validator=float;0.0;100.0")
    Q_CLASSINFO("HdgMinL2",
        "type=value name=HdgMinL2 unit=° measurement=other changeable=true "
        "validator=float;0;360")
    Q_CLASSINFO("HdgMaxL2",
        "type=value name=HdgMaxL2 unit=° measurement=other changeable=true "
        "validator=float;0;360")

public:
    // The default name SeaTestTempRes equals this object's property name in SeaTestContainer.
    // applySingleProperty resolves each path step below the root by property name, while
    // serializeSingleProperty writes object names, so renaming either one breaks single-property
    // updates to these results.
    explicit SeaTestResults(
        QObject *parent = nullptr, const QString &name = QStringLiteral("SeaTestTempRes"));
};

#endif // SEATESTRESULTS_H
