/*
 * Groups the day, twilight, night and off presets as four LocalDimmingSetup children, declared
 * through DATA_CHILD, under one locally serialized object.
 */
#ifndef LOCALDIMMINGSETUPCONTAINER_H
#define LOCALDIMMINGSETUPCONTAINER_H

#include "datamodel/dataproperties.h"
#include "datamodel/localdimmingsetup.h"
#include "datamodel/localserializableclass.h"

// The four dimming presets, in the order of their indexes.
class LocalDimmingSetupContainer : public LocalSerializableClass
{
    Q_OBJECT
    DATA_CHILD(LocalDimmingSetup, DayDimmingSetup)
    DATA_CHILD(LocalDimmingSetup, TwilightDimmingSetup)
    DATA_CHILD(LocalDimmingSetup, NightDimmingSetup)
    DATA_CHILD(LocalDimmingSetup, OffDimmingSetup)

public:
    LocalDimmingSetupContainer(QObject *parent, const QString &name);
};

#endif // LOCALDIMMINGSETUPCONTAINER_H
