/*
 * Hands parent and name to the setup base; nothing else is set up.
 */
#include "datamodel/seatestcontainer.h"

SeaTestContainer::SeaTestContainer(QObject *parent, const QString &name)
    : SetupSerializableClass(parent, name)
{ }
