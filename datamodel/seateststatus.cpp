/*
 * Passes parent and name to the setup base unchanged.
 */
#include "datamodel/seateststatus.h"

SeaTestStatus::SeaTestStatus(QObject *parent, const QString &name)
    : SetupSerializableClass(parent, name)
{ }
