/*
 * Builds the object through the base constructor alone, adding no values.
 */
#include "datamodel/estransducerautofunctionssetup.h"

ESTransducerAutoFunctionsSetup::ESTransducerAutoFunctionsSetup(QObject *parent, const QString &name)
    : SetupSerializableClass(parent, name)
{ }
