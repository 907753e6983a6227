/*
 * Builds the auxiliary input and output settings under the given name.
 */
#include "datamodel/esauxsetup.h"

ESAUXSetup::ESAUXSetup(QObject *parent, const QString &name) : SetupSerializableClass(parent, name)
{ }
