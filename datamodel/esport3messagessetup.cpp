/*
 * Constructs the sentence selection, passing parent and name unchanged to the base.
 */
#include "datamodel/esport3messagessetup.h"

ESPort3MessagesSetup::ESPort3MessagesSetup(QObject *parent, const QString &name)
    : SetupSerializableClass(parent, name)
{ }
