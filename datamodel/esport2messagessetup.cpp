/*
 * Constructs the sentence selection, passing parent and name unchanged to the base.
 */
#include "datamodel/esport2messagessetup.h"

ESPort2MessagesSetup::ESPort2MessagesSetup(QObject *parent, const QString &name)
    : SetupSerializableClass(parent, name)
{ }
