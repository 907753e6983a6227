/*
 * Forwards parent and name to the setup base with no further steps.
 */
#include "datamodel/seatestsetup.h"

SeaTestSetup::SeaTestSetup(QObject *parent, const QString &name)
    : SetupSerializableClass(parent, name)
{ }
