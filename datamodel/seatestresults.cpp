/*
 * Forwards parent and name to the setup base, adding no steps.
 */
#include "datamodel/seatestresults.h"

SeaTestResults::SeaTestResults(QObject *parent, const QString &name)
    : SetupSerializableClass(parent, name)
{ }
