/*
 * Gathers the logging settings into four child objects created as member initialisers. The input
 * and output children share one type, CommsPortLoggingSetup, and differ only by object name:
 * InputLoggingSetup or OutputLoggingSetup.
 */
#ifndef COMMSLOGGINGSETUP_H
#define COMMSLOGGINGSETUP_H

#include "datamodel/commserrorloggingsetup.h"
#include "datamodel/commsloggingcommonsetup.h"
#include "datamodel/commsportloggingsetup.h"
#include "datamodel/dataproperties.h"
#include "datamodel/setupserializableclass.h"

// Where communication logs go and which traffic and input errors they hold.
class CommsLoggingSetup : public SetupSerializableClass
{
    Q_OBJECT
    DATA_CHILD(CommsLoggingCommonSetup, CommonLoggingSetup)
    DATA_CHILD(CommsPortLoggingSetup, InputLoggingSetup)
    DATA_CHILD(CommsPortLoggingSetup, OutputLoggingSetup)
    DATA_CHILD(CommsErrorLoggingSetup, ErrorLoggingSetup)

public:
    // The defaults let this object be built alone, under its own name.
    explicit CommsLoggingSetup(QObject *parent = nullptr,
        const QString &name = QStringLiteral("CommunicationsLoggingSetup"));
};

#endif // COMMSLOGGINGSETUP_H
