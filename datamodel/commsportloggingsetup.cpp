/*
 * Only forwards parent and name to SetupSerializableClass; nothing else.
 */
#include "datamodel/commsportloggingsetup.h"

// All four port flags start at 0, so every port logs.
CommsPortLoggingSetup::CommsPortLoggingSetup(QObject *parent, const QString &name)
    : SetupSerializableClass(parent, name)
{ }
