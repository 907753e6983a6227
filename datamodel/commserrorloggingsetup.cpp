/*
 * Only forwards parent and name to SetupSerializableClass; nothing else.
 */
#include "datamodel/commserrorloggingsetup.h"

// Every flag starts at 0, the value-initialised member default.
CommsErrorLoggingSetup::CommsErrorLoggingSetup(QObject *parent, const QString &name)
    : SetupSerializableClass(parent, name)
{ }
