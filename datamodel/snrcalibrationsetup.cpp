/*
 * The constructor only forwards the parent and name; the properties come from the header.
 */
#include "datamodel/snrcalibrationsetup.h"

SnrCalibrationSetup::SnrCalibrationSetup(QObject *parent, const QString &name)
    : SetupSerializableClass(parent, name)
{ }
