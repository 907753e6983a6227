/*
 * Constructs the sentence selection, passing parent and name unchanged to the base.
 */
#include "datamodel/esportudpmessagessetup.h"

ESPortUDPMessagesSetup::ESPortUDPMessagesSetup(QObject *parent, const QString &name)
    : SetupSerializableClass(parent, name)
{ }
