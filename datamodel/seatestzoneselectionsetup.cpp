/*
 * Forwards parent and name to the setup base, nothing more.
 */
#include "datamodel/seatestzoneselectionsetup.h"

SeaTestZoneSelectionSetup::SeaTestZoneSelectionSetup(QObject *parent, const QString &name)
    : SetupSerializableClass(parent, name)
{ }
