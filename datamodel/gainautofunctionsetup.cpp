/*
 * Constructs the gain tuning setup; all of its properties come from the class declaration.
 */
#include "datamodel/gainautofunctionsetup.h"

GainAutoFunctionSetup::GainAutoFunctionSetup(QObject *parent, const QString &name)
    : SetupSerializableClass(parent, name)
{ }
