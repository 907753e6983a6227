/*
 * Only forwards parent and name; the four children build themselves.
 */
#include "datamodel/commsloggingsetup.h"

// Children are created by member initialisers, in declaration order.
CommsLoggingSetup::CommsLoggingSetup(QObject *parent, const QString &name)
    : SetupSerializableClass(parent, name)
{ }
