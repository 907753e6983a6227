/*
 * Constructs one dimming preset; all of its properties come from the class declaration.
 */
#include "datamodel/localdimmingsetup.h"

LocalDimmingSetup::LocalDimmingSetup(QObject *parent, const QString &name)
    : LocalSerializableClass(parent, name)
{ }
