/*
 * Holds three double properties, all marked changeable=false in their metadata, so the value
 * editor shows them without letting the user change them. The real and measured temperatures
 * default to 15.0 and accept 0.0 to 100.0. The offset defaults to 0.0 and accepts -100.0 to 100.0.
 */
#ifndef TEMPERATURECALIBRATIONSETUP_H
#define TEMPERATURECALIBRATIONSETUP_H

#include "datamodel/dataproperties.h"
#include "datamodel/setupserializableclass.h"

#include <QString>

// The temperature calibration of a speed log: a real and a measured water
// temperature and the offset between them.
class TemperatureCalibrationSetup : public SetupSerializableClass
{
    Q_OBJECT
    DATA_PROPERTY(double, RealTemp)
    DATA_PROPERTY(double, MeasTemp)
    DATA_PROPERTY(double, Offset)
    Q_CLASSINFO("RealTemp",
        "type=value name=RealTemp nameToDisplay=Real_Temperature unit=° "
        "measurement=other changeable=false validator=float;0.0;100.0 isProtected=false "
        "defaultValue=15.0")
    Q_CLASSINFO("MeasTemp",
        "type=value name=MeasTemp nameToDisplay=Measured_Temperature unit=° "
        "measurement=other changeable=false validator=float;0.0;100.0 isProtected=false "
        "defaultValue=15.0")
    Q_CLASSINFO("Offset",
        "type=value name=Offset nameToDisplay=Temperature_Offset unit=°C "
        "measurement=other changeable=false validator=float;-100.0;100.0 "
        "isProtected=false defaultValue=0.0")

public:
    // The default object name is how settings files address this setup.
    explicit TemperatureCalibrationSetup(
        QObject *parent = nullptr, const QString &name = QStringLiteral("TempCalibSetup"));
};

#endif // TEMPERATURECALIBRATIONSETUP_H
