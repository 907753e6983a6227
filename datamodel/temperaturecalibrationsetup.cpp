/*
 * Only forwards the parent and the name to the base class.
 */
#include "datamodel/temperaturecalibrationsetup.h"

TemperatureCalibrationSetup::TemperatureCalibrationSetup(QObject *parent, const QString &name)
    : SetupSerializableClass(parent, name)
{ }
