/*
 * One enum setting whose int indexes Internal;USB;SD. It starts at 0, so a new object means
 * Internal.
 */
#ifndef COMMSLOGGINGCOMMONSETUP_H
#define COMMSLOGGINGCOMMONSETUP_H

#include "datamodel/dataproperties.h"
#include "datamodel/setupserializableclass.h"

// The device that communication logs are written to (enum_LogToDevice).
class CommsLoggingCommonSetup : public SetupSerializableClass
{
    Q_OBJECT
    DATA_PROPERTY(int, LogToDevice)
    Q_CLASSINFO("LogToDevice",
        "type=enum name=LogToDevice nameToDisplay=Log_To_Device enumList=Internal;USB;SD")

public:
    // Built by CommsLoggingSetup's DATA_CHILD under the name CommonLoggingSetup.
    CommsLoggingCommonSetup(QObject *parent, const QString &name);
};

#endif // COMMSLOGGINGCOMMONSETUP_H
