/*
 * Constructs the sentence selection, passing parent and name unchanged to the base.
 */
#include "datamodel/esport1messagessetup.h"

ESPort1MessagesSetup::ESPort1MessagesSetup(QObject *parent, const QString &name)
    : SetupSerializableClass(parent, name)
{ }
