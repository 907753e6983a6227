/*
 * Constructs the preset container through the local base class; its children come from DATA_CHILD.
 */
#include "datamodel/localdimmingsetupcontainer.h"

LocalDimmingSetupContainer::LocalDimmingSetupContainer(QObject *parent, const QString &name)
    : LocalSerializableClass(parent, name)
{ }
