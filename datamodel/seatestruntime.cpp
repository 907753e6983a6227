/*
 * Passes parent and name to the runtime base, which assigns the object number.
 */
#include "datamodel/seatestruntime.h"

SeaTestRuntime::SeaTestRuntime(QObject *parent, const QString &name)
    : RuntimeSerializableClass(parent, name)
{ }
