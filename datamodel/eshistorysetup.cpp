/*
 * Builds the history settings node by passing parent and name to the base.
 */
#include "datamodel/eshistorysetup.h"

ESHistorySetup::ESHistorySetup(QObject *parent, const QString &name)
    : SetupSerializableClass(parent, name)
{ }
