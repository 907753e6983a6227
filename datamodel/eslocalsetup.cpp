#include "datamodel/eslocalsetup.h"

#include "core/softwareversioninfo.h"

namespace {
struct PresetDefaults
{
    int brightness;
    int colorPalette;
    int echogramColour;
};

// Connector_2 shows the second channel on page B.
constexpr int secondConnector = 1;
constexpr int pageBInformation5 = 17;
} // namespace

ESLocalSetup::ESLocalSetup(QObject *parent, const QString &name)
    : LocalSerializableClass(parent, name)
{
    initValidity(true);
    setDefaultValuesFromClassInfo_RecursivelyForAllChildren(ExclusionMap());
    readAllFromFiles(ExclusionMap());
    // These never come from the settings files.
    m_DisplaySetup->setSoftwareVersion(displaySoftwareVersion());
    m_DisplaySetup->setCalibrateTouchScreen(0);
    m_RuntimeScreenSetupB->setEchogram1(secondConnector);
    connectEchoColourRing();
}

ESRuntimeScreenSetup *ESLocalSetup::getRuntimeScreenSetup(const QString &page) const
{
    if (page == QLatin1String("A"))
        return m_RuntimeScreenSetupA;
    if (page == QLatin1String("B"))
        return m_RuntimeScreenSetupB;
    if (page == QLatin1String("C"))
        return m_RuntimeScreenSetupC;
    if (page == QLatin1String("D"))
        return m_RuntimeScreenSetupD;
    return nullptr;
}

void ESLocalSetup::onDefaultValuesSet()
{
    m_RuntimeScreenSetupB->setEchogram1(secondConnector);
    m_RuntimeScreenSetupB->setInformation5(pageBInformation5);

    const LocalDimmingSetupContainer *container = m_DimmingSetupContainer;
    const QList<QPair<LocalDimmingSetup *, PresetDefaults>> presets = {
        { container->DayDimmingSetup(), { 205, 4, 0 } },
        { container->TwilightDimmingSetup(), { 129, 2, 1 } },
        { container->NightDimmingSetup(), { 6, 5, 3 } },
        { container->OffDimmingSetup(), { 1, 5, 3 } },
    };
    for (const auto &preset : presets) {
        LocalDimmingSetup *setup = preset.first;
        const PresetDefaults &values = preset.second;
        setup->setBrightness(values.brightness);
        setup->setColorPalette(values.colorPalette);
        setup->setEchogramColorPageA(values.echogramColour);
        setup->setEchogramColorPageB(values.echogramColour);
        setup->setEchogramColorPageC(values.echogramColour);
    }
}

// Pages A, B and C share one echo colour: A's change goes to B, B's to C and
// C's to A, and stops at the first page that already has it. Page D keeps
// its own.
void ESLocalSetup::connectEchoColourRing()
{
    const QList<QPair<ESRuntimeScreenSetup *, ESRuntimeScreenSetup *>> links = {
        { m_RuntimeScreenSetupA, m_RuntimeScreenSetupB },
        { m_RuntimeScreenSetupB, m_RuntimeScreenSetupC },
        { m_RuntimeScreenSetupC, m_RuntimeScreenSetupA },
    };
    for (const auto &link : links) {
        connect(link.first, &ESRuntimeScreenSetup::EchoColourChanged, link.second,
            &ESRuntimeScreenSetup::followEchoColour);
    }
}
