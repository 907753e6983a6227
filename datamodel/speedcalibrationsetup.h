#ifndef SPEEDCALIBRATIONSETUP_H
#define SPEEDCALIBRATIONSETUP_H

#include "datamodel/dataproperties.h"
#include "datamodel/setupserializableclass.h"
#include "datamodel/speedcalibrationpoint.h"

#include <QString>

// The five calibration points of a speed log, from the lowest speed up.
class SpeedCalibrationSetup : public SetupSerializableClass
{
    Q_OBJECT
    DATA_CHILD(SpeedCalibrationPoint, SpeedCalibPoint1)
    DATA_CHILD(SpeedCalibrationPoint, SpeedCalibPoint2)
    DATA_CHILD(SpeedCalibrationPoint, SpeedCalibPoint3)
    DATA_CHILD(SpeedCalibrationPoint, SpeedCalibPoint4)
    DATA_CHILD(SpeedCalibrationPoint, SpeedCalibPoint5)

public:
    explicit SpeedCalibrationSetup(
        QObject *parent = nullptr, const QString &name = QStringLiteral("SpeedCalibSetup"));

    // Gives the points their default pairs, 3, 8, 13, 18 and 23 kn with real
    // and measured speed equal.
    void onDefaultValuesSet() override;
};

#endif // SPEEDCALIBRATIONSETUP_H
