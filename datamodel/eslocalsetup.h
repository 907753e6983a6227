#ifndef ESLOCALSETUP_H
#define ESLOCALSETUP_H

#include "datamodel/cu_r207_setup.h"
#include "datamodel/dataproperties.h"
#include "datamodel/esotherlocalsettings.h"
#include "datamodel/esruntimescreensetup.h"
#include "datamodel/localdimmingsetupcontainer.h"
#include "datamodel/localserializableclass.h"
#include "datamodel/remotedimmingsetup.h"

#include <QString>

// The settings of this display alone, never sent to the junction box: the
// four runtime pages, the display's own settings, the other local settings,
// the dimming presets and the remote dimming state. Each leaf keeps its own
// "CU_" settings file. The tree is complete, defaulted and read from its
// files when the constructor returns.
class ESLocalSetup : public LocalSerializableClass
{
    Q_OBJECT
    DATA_CHILD(ESRuntimeScreenSetup, RuntimeScreenSetupA)
    DATA_CHILD(ESRuntimeScreenSetup, RuntimeScreenSetupB)
    DATA_CHILD(ESRuntimeScreenSetup, RuntimeScreenSetupC)
    DATA_CHILD(ESRuntimeScreenSetup, RuntimeScreenSetupD)
    DATA_CHILD(CU_R207_Setup, DisplaySetup)
    DATA_CHILD(ESOtherLocalSettings, OtherLocalSettings)
    DATA_CHILD(LocalDimmingSetupContainer, DimmingSetupContainer)
    DATA_CHILD(RemoteDimmingSetup, DimmingSetup)

public:
    explicit ESLocalSetup(
        QObject *parent = nullptr, const QString &name = QStringLiteral("ESLocalSetup"));

    // The page for "A" to "D" (exact text); null for anything else.
    ESRuntimeScreenSetup *getRuntimeScreenSetup(const QString &page) const;

    // Values that differ from the metadata defaults; they come back at
    // every default walk over the tree, so also at a local factory reset.
    void onDefaultValuesSet() override;

private:
    void connectEchoColourRing();
};

#endif // ESLOCALSETUP_H
