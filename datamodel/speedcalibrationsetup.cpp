#include "datamodel/speedcalibrationsetup.h"

SpeedCalibrationSetup::SpeedCalibrationSetup(QObject *parent, const QString &name)
    : SetupSerializableClass(parent, name)
{ }

void SpeedCalibrationSetup::onDefaultValuesSet()
{
    SpeedCalibrationPoint *const points[] = { m_SpeedCalibPoint1, m_SpeedCalibPoint2,
        m_SpeedCalibPoint3, m_SpeedCalibPoint4, m_SpeedCalibPoint5 };
    double speed = 3.0;
    // Through the accessors, so a point on its defaults takes the pair too.
    for (SpeedCalibrationPoint *point : points) {
        point->setDefRealStw(speed);
        point->setDefMeasStw(speed);
        speed += 5.0;
    }
}
