/*
 * Drives the dimming setup page, where tabs choose which LocalDimmingSetup preset from the
 * container is edited. The chosen preset's brightness moves the slider wrapper, and its colour
 * palette sets the theme list row and the theme preview. The RemoteDimmingSetup object names the
 * active dimming preset and the active colour palette by text. presetNamed resolves that text,
 * keeping one last valid text per setting as the fallback. showEvent selects the active dimming
 * preset; hideEvent saves the edited preset and reapplies the active level and theme. Remote and
 * runtime-page signals keep slider, theme and echo colours in line, with programmaticSliderChange
 * and dimmingUpdateInProgress stopping their own changes from being written back.
 */
#include "screens/setup/dimmingsetupscreen.h"

#include "core/systeminformation.h"
#include "datamodel/esdataclass.h"
#include "datamodel/eslocalsetup.h"
#include "datamodel/localdimmingsetupcontainer.h"
#include "datamodel/remotedimmingsetup.h"
#include "echogram/echogramcolorscales.h"
#include "presentation/propertyinfo/propertymetadata.h"
#include "screens/colorbar.h"
#include "screens/setup/brightnesssliderwrapper.h"
#include "ui_dimmingsetupscreen.h"
#include "widgets/arrowtint.h"
#include "widgets/themecolorsingleton.h"

#include <QDebug>
#include <QMetaClassInfo>

namespace {

// In the order of the preset letters "D", "K", "N", "O".
const QStringList presetObjectNames
    = { QStringLiteral("DayDimmingSetup"), QStringLiteral("TwilightDimmingSetup"),
          QStringLiteral("NightDimmingSetup"), QStringLiteral("OffDimmingSetup") };

// The index of the preset a text names by letter or object name (exact
// text), -1 for any other text.
int presetIndex(const QString &text)
{
    // The letter lookup comes first; the object-name list is searched only when it gives -1, so
    // "NightDimmingSetup" gives 2 through the list, and an empty or unknown text gives -1.
    const int byLetter = RemoteDimmingSetup::presetIndex(text);
    return byLetter >= 0 ? byLetter : presetObjectNames.indexOf(text);
}

// The cases follow the order of presetObjectNames; any index outside 0..3, such as -1 from a
// failed lookup, gives nullptr.
LocalDimmingSetup *presetAt(const LocalDimmingSetupContainer *container, int index)
{
    switch (index) {
    case 0:
        return container->DayDimmingSetup();
    case 1:
        return container->TwilightDimmingSetup();
    case 2:
        return container->NightDimmingSetup();
    case 3:
        return container->OffDimmingSetup();
    default:
        return nullptr;
    }
}

// A received percentage as backlight level: p x 2.56, truncated.
int levelOfPercentage(int percentage)
{
    // Multiplying before dividing keeps the fraction until the end: 50 gives 12800 / 100 = 128, 75
    // gives 192 and 100 gives 256, which moveSlider then bounds to the slider's range.
    return percentage * 256 / 100;
}

// The property name that remoteSetupForDimmingChanged checks with isPropertyValid.
const char brightnessPercentageName[] = "BrightnessPercentage";

} // namespace

DimmingSetupScreen::DimmingSetupScreen(QWidget *parent)
    : QWidget(parent), ui(new Ui::DimmingSetupScreen)
{
    ui->setupUi(this);
    // One colour bar: page A's, under the strength captions.
    for (QWidget *unused : { static_cast<QWidget *>(ui->label_page_A_echocolor),
             static_cast<QWidget *>(ui->Page_B_Color_Bar),
             static_cast<QWidget *>(ui->label_page_B_echocolor),
             static_cast<QWidget *>(ui->Page_C_Color_Bar),
             static_cast<QWidget *>(ui->label_page_C_echocolor) })
        unused->hide();
    // Captions and page A's bar move left together by 30 pixels, so they stay aligned with each
    // other.
    for (QWidget *shifted : { static_cast<QWidget *>(ui->label_weak),
             static_cast<QWidget *>(ui->label_strength), static_cast<QWidget *>(ui->label_strong),
             static_cast<QWidget *>(ui->Page_A_Color_Bar) })
        shifted->move(shifted->x() - 30, shifted->y());

    // Set before the connections below, so remoteSetupForColorChanged swallows the first palette
    // change it receives.
    ignoreNextRemoteColorChange = true;
    programmaticSliderChange = false;
    // The arrows start tinted Bright_Green until the theme singleton sends a preview or applied
    // colour.
    reloadUpAndDownArrowIcons(Bright_Green);
    ThemeColorSingleton *theme = ThemeColorSingleton::instance();
    connect(theme, &ThemeColorSingleton::previewColorChanged, this,
        &DimmingSetupScreen::reloadUpAndDownArrowIcons);
    connect(theme, &ThemeColorSingleton::colorChanged, this,
        &DimmingSetupScreen::reloadUpAndDownArrowIcons);

    // The arrow images let mouse events pass through to the widgets beneath them.
    ui->arrow_up->setAttribute(Qt::WA_TransparentForMouseEvents);
    ui->arrow_down->setAttribute(Qt::WA_TransparentForMouseEvents);

    sliderWrapper = new BrightnessSliderWrapper(ui->brightness_slider, ui->brightness_inc_button,
        ui->brightness_red_button, ui->brightness_value_label, true, this, false);

    // The list is filled before any preset is previewed, because previewTheme selects a row by
    // palette value.
    fillThemeList();

    ESDataClass *hub = ESDataClass::instance();
    dimmingSetup = hub->getLocalSetup()->DimmingSetup();
    presetContainer = hub->getLocalSetup()->DimmingSetupContainer();
    colorScales = hub->getColorScales();
    // currentPreset starts as the palette's preset; showEvent replaces it with the active dimming
    // preset.
    currentPreset = activeColourPreset();

    connect(ui->preset_btn_group, QOverload<QAbstractButton *>::of(&QButtonGroup::buttonClicked),
        this, &DimmingSetupScreen::presetButtonClicked);
    connect(sliderWrapper, &BrightnessSliderWrapper::valueChanged, this,
        &DimmingSetupScreen::dimmingValueChanged);
    connect(dimmingSetup, &RemoteDimmingSetup::DimmingPresetChanged, this,
        &DimmingSetupScreen::remoteSetupForDimmingChanged);
    connect(dimmingSetup, &RemoteDimmingSetup::ColorPaletteChanged, this,
        &DimmingSetupScreen::remoteSetupForColorChanged);
    connect(dimmingSetup, &RemoteDimmingSetup::BrightnessPercentageChanged, this,
        &DimmingSetupScreen::remoteSetupForBrightnessPercentageChanged);

    // Runs after presetContainer and colorScales are set, because the connections made there read
    // both.
    connectDataSignals();
}

DimmingSetupScreen::~DimmingSetupScreen()
{
    delete ui;
}

// Takes the enumList entry of LocalDimmingSetup's ColorPalette class info, with underscores turned
// into blanks, so rows follow the enum order; without that entry the list is only cleared.
void DimmingSetupScreen::fillThemeList()
{
    ui->theme_list->clear();
    const QMetaObject &meta = LocalDimmingSetup::staticMetaObject;
    const QString metadata
        = QLatin1String(meta.classInfo(meta.indexOfClassInfo("ColorPalette")).value());
    QStringList names;
    PropertyMetadata(metadata).read(
        { { "enumList=", Qt::CaseSensitive } }, [&names](int, const QString &value) {
            names = PropertyMetadata::items(PropertyMetadata::blanksForUnderscores(value));
        });
    // Row numbers are the theme values.
    ui->theme_list->addItems(names);
}

LocalDimmingSetup *DimmingSetupScreen::presetNamed(const QString &text, QString &lastValid)
{
    // With lastValid "D", the text "X" is logged and resolves to the Day preset; the text "O"
    // returns the Off preset and becomes the remembered text for the next invalid one.
    const int index = presetIndex(text);
    if (index >= 0) {
        lastValid = text;
        return presetAt(presetContainer, index);
    }
    qDebug() << "Dimming setup: no preset is named" << text << "- keeping preset" << lastValid;
    return presetAt(presetContainer, presetIndex(lastValid));
}

// Each setting remembers its own last valid text, so an invalid dimming preset never falls back to
// the palette's choice.
LocalDimmingSetup *DimmingSetupScreen::activeDimmingPreset()
{
    return presetNamed(dimmingSetup->DimmingPreset(), lastDimmingPresetText);
}

LocalDimmingSetup *DimmingSetupScreen::activeColourPreset()
{
    return presetNamed(dimmingSetup->ColorPalette(), lastColorPaletteText);
}

void DimmingSetupScreen::moveSlider(int level, bool forceApply, bool clampToAlarmMinimum)
{
    // Bounded here: a value the slider would bound to the level it already
    // holds would reach nobody, and the page would wait for it.
    const QSlider *slider = ui->brightness_slider;
    // A level above the maximum is sent as the maximum itself.
    sliderWrapper->setSliderValue(
        qBound(slider->minimum(), level, slider->maximum()), forceApply, clampToAlarmMinimum);
}

// This is a preview only: the applied theme changes in hideEvent, and the list row equals the
// palette value, as fillThemeList builds it.
void DimmingSetupScreen::previewTheme(const LocalDimmingSetup *preset)
{
    ThemeColorSingleton::instance()->setPreviewColorTheme(preset->ColorPalette());
    ui->theme_list->setCurrentRow(preset->ColorPalette());
}

void DimmingSetupScreen::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // An empty text makes selectPreset use the active dimming preset.
    selectPreset(QString());
    // The preset's stored level, converted to a percentage, is compared with the current
    // percentage; a false result, or no preset, reports "(Adjusted)".
    const bool atPresetLevel = currentPreset
        && BrightnessSliderWrapper::percentage(currentPreset->Brightness())
            == dimmingSetup->CurrentBrightnessPercentage();
    emit dimmingAdjustedOrDefaultChanged(
        atPresetLevel ? QStringLiteral("(Default)") : QStringLiteral("(Adjusted)"));
}

void DimmingSetupScreen::selectPreset(QString text)
{
    if (text.isEmpty())
        text = dimmingSetup->DimmingPreset();
    currentPreset = presetNamed(text, lastDimmingPresetText);
    // The tab and the host's echo colour rows show the preset in use, which
    // the remembered text names.
    const int index = presetIndex(lastDimmingPresetText);
    text = RemoteDimmingSetup::presetLetter(index);
    // The tab is found by object name plus "_btn", the suffix that presetButtonClicked strips.
    if (QAbstractButton *tab
        = findChild<QAbstractButton *>(presetObjectNames.value(index) + "_btn"))
        tab->setChecked(true);

    // Unlike presetButtonClicked, this call passes forceApply as true.
    moveSlider(currentPreset->Brightness(), true, true);
    previewTheme(currentPreset);
    updateColorBars();
    emit currentTabChanged(text);
}

void DimmingSetupScreen::presetButtonClicked(QAbstractButton *button)
{
    // The preset being left is saved before the switch, so its edits survive the change of tab.
    if (currentPreset)
        currentPreset->saveToFile();
    // The name is the object name up to the first underscore: "NightDimmingSetup_btn" gives
    // "NightDimmingSetup", index 2; a button without a known prefix is ignored after the save.
    const QString name = button->objectName().section(QLatin1Char('_'), 0, 0);
    const int index = presetObjectNames.indexOf(name);
    if (index < 0)
        return;
    currentPreset = presetAt(presetContainer, index);
    moveSlider(currentPreset->Brightness(), false, true);
    previewTheme(currentPreset);
    updateColorBars();
    emit currentTabChanged(RemoteDimmingSetup::presetLetter(index));
}

void DimmingSetupScreen::on_theme_list_clicked(const QModelIndex &index)
{
    if (!currentPreset)
        return;
    // Only the edited preset's palette and the preview change here; the live theme follows in
    // hideEvent.
    currentPreset->setColorPalette(index.row());
    ThemeColorSingleton::instance()->setPreviewColorTheme(index.row());
}

void DimmingSetupScreen::dimmingValueChanged(int value)
{
    // The remote handlers set the flag just before moving the slider, so that value is not written
    // into the preset; the flag is cleared after every call.
    if (!programmaticSliderChange && currentPreset)
        currentPreset->setBrightness(value);
    programmaticSliderChange = false;
}

void DimmingSetupScreen::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (currentPreset)
        currentPreset->saveToFile();
    // Cleared before moveSlider, so the resulting valueChanged finds no preset to write into.
    currentPreset = nullptr;
    // The active dimming level and the active palette are put back, as both preview and applied
    // theme, and then sent out.
    moveSlider(activeDimmingPreset()->Brightness(), true, false);
    const LocalDimmingSetup *colours = activeColourPreset();
    ThemeColorSingleton::instance()->setPreviewColorTheme(colours->ColorPalette());
    ThemeColorSingleton::instance()->setColorTheme(colours->ColorPalette());
    sliderWrapper->updateSetupValue();
    applyPresetEchoColourToRuntimePages();
}

void DimmingSetupScreen::remoteSetupForDimmingChanged(QString preset)
{
    // Echo colours follow the new dimming preset even while the page is shown; the slider moves
    // only while the page is hidden, so editing is not disturbed.
    applyPresetEchoColourToRuntimePages();
    if (isVisible())
        return;
    // A received dimming sentence may bring a percentage of its own.
    if (dimmingSetup->isPropertyValid(QLatin1String(brightnessPercentageName)))
        return;
    // Marks the coming valueChanged as not coming from the operator, so the preset's stored level
    // is not written back.
    programmaticSliderChange = true;
    moveSlider(presetNamed(preset, lastDimmingPresetText)->Brightness(), false, false);
    sliderWrapper->updateSetupValue();
}

void DimmingSetupScreen::remoteSetupForColorChanged(QString preset)
{
    if (isVisible())
        return;
    // The start-up announces the palette in force; it is already applied.
    if (ignoreNextRemoteColorChange) {
        // Only one change is swallowed; every later one is applied.
        ignoreNextRemoteColorChange = false;
        return;
    }
    const LocalDimmingSetup *colours = presetNamed(preset, lastColorPaletteText);
    ThemeColorSingleton::instance()->setPreviewColorTheme(colours->ColorPalette());
    ThemeColorSingleton::instance()->setColorTheme(colours->ColorPalette());
}

void DimmingSetupScreen::remoteSetupForBrightnessPercentageChanged(int v)
{
    programmaticSliderChange = true;
    // This also runs while the page is shown; the alarm-minimum clamp is applied only then.
    moveSlider(levelOfPercentage(v), false, isVisible());
    sliderWrapper->updateSetupValue();
}

void DimmingSetupScreen::applyPresetEchoColourToRuntimePages()
{
    const LocalDimmingSetup *preset = activeDimmingPreset();
    ESLocalSetup *local = ESDataClass::instance()->getLocalSetup();
    const QList<ESRuntimeScreenSetup *> pages = { local->RuntimeScreenSetupA(),
        local->RuntimeScreenSetupB(), local->RuntimeScreenSetupC() };
    // The pages pass the colour on among themselves; none of them may write
    // it back into a preset meanwhile.
    for (ESRuntimeScreenSetup *page : pages)
        page->dimmingUpdateInProgress = true;
    // Only page A is written; the flag on all three pages makes
    // echogramColorChanged_FromRuntimeScreenSetup ignore each EchoColourChanged this causes.
    local->RuntimeScreenSetupA()->setEchoColour(preset->EchogramColorPageA());
    for (ESRuntimeScreenSetup *page : pages)
        page->dimmingUpdateInProgress = false;
    // Only page A's setup is saved here.
    local->RuntimeScreenSetupA()->saveToFile();
}

void DimmingSetupScreen::echogramColorChanged_FromRuntimeScreenSetup(int value, QString page)
{
    const ESRuntimeScreenSetup *runtimePage
        = ESDataClass::instance()->getLocalSetup()->getRuntimeScreenSetup(page);
    if (runtimePage && runtimePage->dimmingUpdateInProgress)
        return;
    // The value goes into the active dimming preset, not the one being edited, and is saved at
    // once; an unknown letter changes nothing but still saves.
    LocalDimmingSetup *preset = activeDimmingPreset();
    if (page == QLatin1String("A"))
        preset->setEchogramColorPageA(value);
    else if (page == QLatin1String("B"))
        preset->setEchogramColorPageB(value);
    else if (page == QLatin1String("C"))
        preset->setEchogramColorPageC(value);
    preset->saveToFile();
}

void DimmingSetupScreen::connectDataSignals()
{
    ESLocalSetup *local = ESDataClass::instance()->getLocalSetup();
    const QList<QPair<ESRuntimeScreenSetup *, QString>> runtimePages
        = { { local->RuntimeScreenSetupA(), QStringLiteral("A") },
              { local->RuntimeScreenSetupB(), QStringLiteral("B") },
              { local->RuntimeScreenSetupC(), QStringLiteral("C") } };
    for (const auto &page : runtimePages) {
        const QString letter = page.second;
        connect(
            page.first, &ESRuntimeScreenSetup::EchoColourChanged, this, [this, letter](int value) {
                echogramColorChanged_FromRuntimeScreenSetup(value, letter);
            });
    }

    // Read once, at construction: each preset's page A colour is copied to page B, and also to
    // page C when isVgr200 is set.
    const bool pageCFollowsA = SystemInformation::instance().isVgr200;
    for (int index = 0; index < presetObjectNames.size(); ++index) {
        LocalDimmingSetup *preset = presetAt(presetContainer, index);
        connect(preset, &LocalDimmingSetup::EchogramColorPageAChanged, this,
            [preset, pageCFollowsA](int value) {
                preset->setEchogramColorPageB(value);
                if (pageCFollowsA)
                    preset->setEchogramColorPageC(value);
            });
        const QList<QPair<void (LocalDimmingSetup::*)(int), ColorBar *>> bars
            = { { &LocalDimmingSetup::EchogramColorPageAChanged, ui->Page_A_Color_Bar },
                  { &LocalDimmingSetup::EchogramColorPageBChanged, ui->Page_B_Color_Bar },
                  { &LocalDimmingSetup::EchogramColorPageCChanged, ui->Page_C_Color_Bar } };
        for (const auto &bar : bars) {
            ColorBar *colourBar = bar.second;
            // Bars repaint only while the page is shown; a hidden page catches up through
            // updateColorBars when a preset is selected.
            connect(preset, bar.first, this, [this, colourBar](int scale) {
                if (isVisible())
                    colourBar->setColorsVector(colorScales->colorTable(scale));
            });
        }
    }
}

void DimmingSetupScreen::updateColorBars()
{
    if (!currentPreset)
        return;
    ui->Page_A_Color_Bar->setColorsVector(
        colorScales->colorTable(currentPreset->EchogramColorPageA()));
    ui->Page_B_Color_Bar->setColorsVector(
        colorScales->colorTable(currentPreset->EchogramColorPageB()));
    // Page C's bar is left as it is when isVgr100 is set.
    if (!SystemInformation::instance().isVgr100)
        ui->Page_C_Color_Bar->setColorsVector(
            colorScales->colorTable(currentPreset->EchogramColorPageC()));
}

// Both theme signals arrive here; both arrow resources are tinted with the colour of that palette
// value.
void DimmingSetupScreen::reloadUpAndDownArrowIcons(enum_ColorPalette color_enum)
{
    const QColor colour = CustomColorDefinitions::getColor(color_enum);
    ui->arrow_up->setPixmap(tintedArrow(QStringLiteral(":/Resources/arrow_up"), colour));
    ui->arrow_down->setPixmap(tintedArrow(QStringLiteral(":/Resources/arrow_down"), colour));
}
