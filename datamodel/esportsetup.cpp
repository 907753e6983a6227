/*
 * Constructs one port's settings, passing parent and name to the base.
 */
#include "datamodel/esportsetup.h"

ESPortSetup::ESPortSetup(QObject *parent, const QString &name)
    : SetupSerializableClass(parent, name)
{ }
