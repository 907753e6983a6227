/*
 * Constructs the three-port speed object, passing parent and name to the base.
 */
#include "datamodel/esportssetup.h"

ESPortsSetup::ESPortsSetup(QObject *parent, const QString &name)
    : SetupSerializableClass(parent, name)
{ }
