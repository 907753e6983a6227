/*
 * Only forwards parent and name; the four children build themselves.
 */
#include "datamodel/calibrationsetup.h"

// Each DATA_CHILD member creates its child with this object as parent.
CalibrationSetup::CalibrationSetup(QObject *parent, const QString &name)
    : SetupSerializableClass(parent, name)
{ }
