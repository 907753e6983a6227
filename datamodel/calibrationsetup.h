#ifndef CALIBRATIONSETUP_H
#define CALIBRATIONSETUP_H

#include "datamodel/dataproperties.h"
#include "datamodel/seatestcontainer.h"
#include "datamodel/setupserializableclass.h"
#include "datamodel/speedcalibrationsetup.h"
#include "datamodel/temperaturecalibrationsetup.h"
#include "datamodel/temperaturehistory.h"

#include <QString>

// The calibration of a speed log: its speed points, the temperature
// calibration and history, and the sea trial. No tree of the display unit
// holds one.
class CalibrationSetup : public SetupSerializableClass
{
    Q_OBJECT
    DATA_CHILD(SpeedCalibrationSetup, SpeedCalibSetup)
    DATA_CHILD(TemperatureCalibrationSetup, TempCalibSetup)
    DATA_CHILD(TemperatureHistory, TempHistory)
    DATA_CHILD(SeaTestContainer, SeaTestContainerStp)

public:
    explicit CalibrationSetup(
        QObject *parent = nullptr, const QString &name = QStringLiteral("CalibrationSetup"));
};

#endif // CALIBRATIONSETUP_H
