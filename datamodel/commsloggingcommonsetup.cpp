/*
 * Only forwards parent and name to SetupSerializableClass; nothing else.
 */
#include "datamodel/commsloggingcommonsetup.h"

// LogToDevice starts at 0, the first entry of its enumList.
CommsLoggingCommonSetup::CommsLoggingCommonSetup(QObject *parent, const QString &name)
    : SetupSerializableClass(parent, name)
{ }
