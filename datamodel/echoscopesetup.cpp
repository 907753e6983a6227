/*
 * Only forwards parent and name to SetupSerializableClass; nothing else.
 */
#include "datamodel/echoscopesetup.h"

// All six limits start at 0.0, the value-initialised member default.
EchoScopeSetup::EchoScopeSetup(QObject *parent, const QString &name)
    : SetupSerializableClass(parent, name)
{ }
