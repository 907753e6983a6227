#ifndef SPEEDCALIBRATIONPOINT_H
#define SPEEDCALIBRATIONPOINT_H

#include "datamodel/dataproperties.h"
#include "datamodel/setupserializableclass.h"

#include <QString>

// One calibration point of a speed log: a pair of real and measured speed
// through water with an angle offset, known from three sources (the
// defaults, the sea trial and manual entry). RealStw and MeasStw hold the
// pair of the source in use, which is the one PointSource asks for when its
// pair is complete, else the defaults.
class SpeedCalibrationPoint : public SetupSerializableClass
{
    Q_OBJECT
    DATA_PROPERTY_OWN_SETTER(double, RealStw)
    DATA_PROPERTY_OWN_SETTER(double, MeasStw)
    DATA_PROPERTY_OWN_SETTER(double, OffsetDeg)
    DATA_PROPERTY_OWN_SETTER(double, StRealStw)
    DATA_PROPERTY_OWN_SETTER(double, StMeasStw)
    DATA_PROPERTY_OWN_SETTER(double, StMeasOffsetDeg)
    DATA_PROPERTY_OWN_SETTER(int, StResultStatus)
    DATA_PROPERTY_OWN_SETTER(double, ManRealStw)
    DATA_PROPERTY_OWN_SETTER(double, ManMeasStw)
    DATA_PROPERTY_OWN_SETTER(double, DefRealStw)
    DATA_PROPERTY_OWN_SETTER(double, DefMeasStw)
    DATA_PROPERTY_OWN_SETTER(int, PointSource)
    Q_CLASSINFO("RealStw",
        "type=value name=RealStw nameToDisplay=Real_STW unit=kn measurement=speed "
        "changeable=true validator=float;0.0;100.0 isProtected=false defaultValue=0.0")
    Q_CLASSINFO("MeasStw",
        "type=value name=MeasStw nameToDisplay=Measured_STW unit=kn measurement=speed "
        "changeable=true validator=float;0.0;100.0 isProtected=false defaultValue=0.0")
    Q_CLASSINFO("OffsetDeg",
        "type=value name=OffsetDeg nameToDisplay=Angle_Offset unit=° measurement=other "
        "changeable=false validator=float;-180.0;180.0 isProtected=false "
        "defaultValue=0.0")
    Q_CLASSINFO("StRealStw",
        "type=value name=StRealStw nameToDisplay=Real_STW unit=kn measurement=speed "
        "changeable=true validator=float;0.0;100.0 isProtected=false defaultValue=0.0")
    Q_CLASSINFO("StMeasStw",
        "type=value name=StMeasStw nameToDisplay=Measured_STW unit=kn measurement=speed "
        "changeable=true validator=float;0.0;100.0 isProtected=false defaultValue=0.0")
    Q_CLASSINFO("StMeasOffsetDeg",
        "type=value name=StMeasOffsetDeg nameToDisplay=Measured_Angle_Offset unit=° "
        "measurement=other changeable=false validator=float;-180.0;180.0 "
        "isProtected=false defaultValue=0.0")
    Q_CLASSINFO("StResultStatus",
        "type=enum name=StResultStatus nameToDisplay=Offset_Validity "
        "enumList=NotDone;Good;Poor;Bad;Unknown defaultValue=0")
    Q_CLASSINFO("ManRealStw",
        "type=value name=ManRealStw nameToDisplay=Real_STW unit=kn measurement=speed "
        "changeable=true validator=float;0.0;100.0 isProtected=false defaultValue=0.0")
    Q_CLASSINFO("ManMeasStw",
        "type=value name=ManMeasStw nameToDisplay=Measured_STW unit=kn "
        "measurement=speed changeable=true validator=float;0.0;100.0 isProtected=false "
        "defaultValue=0.0")
    Q_CLASSINFO("DefRealStw",
        "type=value name=DefRealStw nameToDisplay=Real_STW unit=kn measurement=speed "
        "changeable=true validator=float;0.0;100.0 isProtected=false defaultValue=0.0")
    Q_CLASSINFO("DefMeasStw",
        "type=value name=DefMeasStw nameToDisplay=Measured_STW unit=kn "
        "measurement=speed changeable=true validator=float;0.0;100.0 isProtected=false "
        "defaultValue=0.0")
    Q_CLASSINFO("PointSource",
        "type=enum name=PointSource nameToDisplay=Point_Source "
        "enumList=Default;Sea_Test;Manual defaultValue=0")

public:
    // The values of PointSource and of the source in use.
    enum Source { Default = 0, SeaTest = 1, Manual = 2 };

    explicit SpeedCalibrationPoint(
        QObject *parent = nullptr, const QString &name = QStringLiteral("SpeedCalibPoint"));

    // The source whose pair RealStw and MeasStw hold now.
    int sourceInUse() const;
    // Takes the pair of the source PointSource asks for when that pair is
    // complete (both speeds above 0.001 kn, and for the sea trial a result),
    // else the default pair, and announces both speeds.
    void selectActivePoint();

private:
    bool isSourceAskedOrInUse(Source source) const;

    int source = Default;
};

#endif // SPEEDCALIBRATIONPOINT_H
