/*
 * Checks the remote dimming page of the display setup page inside the real main window, which
 * drives a DimmingController that writes its brightness file in a temporary directory. The
 * anonymous helpers reach the local setup's remote dimming object and its four presets. init
 * resets those presets to fixed values with the page hidden. showPage and hidePage go through the
 * main window, so the page's own showing and leaving steps run each time. Results are read from
 * the controller's level, the theme singleton, signal spies and the settings files the presets
 * save. As the expectations show, N, O and K select Night, Off and Twilight.
 */
#include "datamodel/esdataclass.h"
#include "datamodel/eslocalsetup.h"
#include "datamodel/localdimmingsetupcontainer.h"
#include "datamodel/remotedimmingsetup.h"
#include "echogram/echogramcolorscales.h"
#include "hardware/dimmingcontroller.h"
#include "nmea/handlerddc.h"
#include "screens/basescreen.h"
#include "screens/colorbar.h"
#include "screens/setup/cur207setup.h"
#include "screens/setup/dimmingsetupscreen.h"
#include "widgets/themecolorsingleton.h"

#include "handlerlistregistry.h"
#include "logcapture.h"
#include "sentencefeed.h"
#include "settingsfiles.h"
#include "vgrtestmain.h"
#include "widgettesting.h"

#include <QAbstractButton>
#include <QFile>
#include <QListWidget>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>

namespace {

ESLocalSetup *local()
{
    return ESDataClass::instance()->getLocalSetup();
}

RemoteDimmingSetup *dimmingSetup()
{
    return local()->DimmingSetup();
}

LocalDimmingSetupContainer *presets()
{
    return local()->DimmingSetupContainer();
}

// Applied theme of the singleton; the tests compare it apart from previewColorTheme.
int themeColour()
{
    return ThemeColorSingleton::instance()->colorTheme();
}

// Forgets a preset's settings file, so that a later save shows.
void dropFile(const QString &preset)
{
    QFile::remove(
        vgrtest::settingsDirectory() + QStringLiteral("CU_") + preset + QStringLiteral(".txt"));
}

// True when the preset's settings file has content again after dropFile removed it.
bool saved(const QString &preset)
{
    return !vgrtest::readSettingsFile(QStringLiteral("CU_") + preset).isEmpty();
}

} // namespace

// The remote dimming page inside the real main window: the preset shown and
// previewed, the edits of its brightness and theme, the active preset put
// back in force on leaving, the remote dimming changes while hidden, the
// runtime echo colours and the colour bar. Texts that name no preset keep
// the last valid one.
class TstDimmingSetupScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void firstRemoteColourChangeIsIgnored();
    void showingPageAppliesActivePreset_data();
    void showingPageAppliesActivePreset();
    void tabEditsPresetWithoutActivatingIt();
    void sliderAndThemeListEditShownPreset();
    void remotePercentageWhileHidden_data();
    void remotePercentageWhileHidden();
    void remotePercentageWhileShown_data();
    void remotePercentageWhileShown();
    void remotePresetWhileHidden_data();
    void remotePresetWhileHidden();
    void receivedDimmingCommand_data();
    void receivedDimmingCommand();
    void runtimeEchoColourGoesIntoActivePreset();
    void textNamingNoPresetKeepsLastValid_data();
    void textNamingNoPresetKeepsLastValid();
    void colourBarShowsShownPreset();

private:
    void openMainWindow();
    void showPage();
    void hidePage();
    QAbstractButton *tab(const char *name) const
    {
        return page->findChild<QAbstractButton *>(QLatin1String(name));
    }

    // Temporary directory holding the brightness file the controller writes; it goes away with the
    // test object.
    QTemporaryDir backlightDir;
    DimmingController *dimming = nullptr;
    BaseScreen *screen = nullptr;
    CuR207Setup *host = nullptr;
    DimmingSetupScreen *page = nullptr;
};

void TstDimmingSetupScreen::initTestCase()
{
    // Created without a parent, so cleanupTestCase deletes it after the screen that uses it;
    // init() must succeed.
    dimming = new DimmingController(nullptr, backlightDir.filePath(QStringLiteral("brightness")));
    QVERIFY(dimming->init());
    openMainWindow();
    // A failed QVERIFY inside openMainWindow only returns from that helper, so the failure is
    // checked here before the screens are used.
    if (QTest::currentTestFailed())
        return;
    // As the program does once its screens are up: the preset and the
    // palette in force are announced to them.
    emit dimmingSetup()->DimmingPresetChanged(dimmingSetup()->DimmingPreset());
    emit dimmingSetup()->ColorPaletteChanged(dimmingSetup()->ColorPalette());
}

void TstDimmingSetupScreen::cleanupTestCase()
{
    delete screen;
    delete dimming;
}

void TstDimmingSetupScreen::init()
{
    // Every test starts with the page hidden.
    hidePage();
    // Per preset: brightness level, colour palette index and page A echo colour. The expected
    // numbers in the tests come from this table, for example Night's 77 and palette 5.
    const struct
    {
        LocalDimmingSetup *preset;
        int brightness;
        int palette;
        int echoColour;
    } values[] = {
        { presets()->DayDimmingSetup(), 205, 4, 0 },
        { presets()->TwilightDimmingSetup(), 129, 2, 1 },
        { presets()->NightDimmingSetup(), 77, 5, 3 },
        { presets()->OffDimmingSetup(), 30, 0, 2 },
    };
    for (const auto &value : values) {
        value.preset->setBrightness(value.brightness);
        value.preset->setColorPalette(value.palette);
        value.preset->setEchogramColorPageA(value.echoColour);
    }
    // Some tests mark the percentage invalid; it is made valid again here.
    dimmingSetup()->setPropertyValid(QStringLiteral("BrightnessPercentage"), true);
}

void TstDimmingSetupScreen::openMainWindow()
{
    // Built with the test's controller, whose brightness() the tests read.
    screen = vgrtest::showMainWindow(dimming);
    QVERIFY(screen);
    screen->initialize();
    host = screen->findChild<CuR207Setup *>();
    page = screen->findChild<DimmingSetupScreen *>(QStringLiteral("dimming_setup_screen"));
    QVERIFY(host);
    QVERIFY(page);
    // The dimming page exists from start-up but is not shown until showPage.
    QVERIFY(!page->isVisible());
}

void TstDimmingSetupScreen::showPage()
{
    // The setup page is opened only when it is not already shown; then its remote dimming button
    // shows the dimming page.
    if (!host->isVisible())
        QVERIFY(vgrtest::openSetupPage(screen, QStringLiteral("cur207_setup_screens_btn")));
    QTest::mouseClick(
        host->findChild<QWidget *>(QStringLiteral("cu_remotedimming_setup_btn")), Qt::LeftButton);
    QVERIFY(page->isVisible());
}

void TstDimmingSetupScreen::hidePage()
{
    // Leaving goes through the host's navigateBackToNavigationPage slot, the step after which the
    // active preset is back in force.
    if (page->isVisible())
        QVERIFY(QMetaObject::invokeMethod(host, "navigateBackToNavigationPage"));
    QVERIFY(!page->isVisible());
}

// A page built anew skips the first colour palette change only once: at
// start-up that is the announcement of the palette already in force.
void TstDimmingSetupScreen::firstRemoteColourChangeIsIgnored()
{
    // A new main window gives a page that has not yet seen a palette change.
    delete screen;
    openMainWindow();
    ThemeColorSingleton::instance()->setColorTheme(1);
    // This change is ignored: the theme stays 1 instead of taking Twilight's palette 2.
    dimmingSetup()->setColorPalette(QStringLiteral("K"));
    QCOMPARE(themeColour(), 1);
    dimmingSetup()->setColorPalette(QStringLiteral("N"));
    // The next change applies Night's palette 5 to both the theme and its preview.
    QCOMPARE(themeColour(), 5);
    QCOMPARE(ThemeColorSingleton::instance()->previewColorTheme(), 5);
}

void TstDimmingSetupScreen::showingPageAppliesActivePreset_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<QString>("label");
    // The Night preset's level 77 is 30 %.
    QTest::newRow("at the preset's level") << 30 << "(Default)";
    // 31 differs from the level's 30 %, so the label reads (Adjusted).
    QTest::newRow("adjusted") << 31 << "(Adjusted)";
}

void TstDimmingSetupScreen::showingPageAppliesActivePreset()
{
    QFETCH(int, current);
    QFETCH(QString, label);
    dimmingSetup()->setDimmingPreset(QStringLiteral("N"));
    dimmingSetup()->setCurrentBrightnessPercentage(current);
    // The level is already in effect; it is applied again all the same.
    screen->setBrightness(77, false);
    // The spies start after the direct setBrightness, so they only see what showPage emits.
    QSignalSpy levels(screen, &BaseScreen::brightnessChanged);
    QSignalSpy tabs(page, &DimmingSetupScreen::currentTabChanged);
    QSignalSpy labels(page, &DimmingSetupScreen::dimmingAdjustedOrDefaultChanged);

    showPage();
    QVERIFY(tab("NightDimmingSetup_btn")->isChecked());
    QCOMPARE(dimming->brightness(), 77);
    // Showing emits the level again, one tab change to N and one label change, and puts the theme
    // list on Night's palette row 5.
    QVERIFY(!levels.isEmpty());
    QCOMPARE(levels.last().first().toInt(), 77);
    QCOMPARE(tabs.count(), 1);
    QCOMPARE(tabs.first().first().toString(), QStringLiteral("N"));
    QCOMPARE(labels.count(), 1);
    QCOMPARE(labels.first().first().toString(), label);
    QCOMPARE(ThemeColorSingleton::instance()->previewColorTheme(), 5);
    QCOMPARE(page->findChild<QListWidget *>(QStringLiteral("theme_list"))->currentRow(), 5);
}

void TstDimmingSetupScreen::tabEditsPresetWithoutActivatingIt()
{
    dimmingSetup()->setDimmingPreset(QStringLiteral("N"));
    dimmingSetup()->setColorPalette(QStringLiteral("K"));
    showPage();
    // Edited while the Night tab is shown; the settings file is dropped so that the save on
    // switching tabs can be seen.
    presets()->NightDimmingSetup()->setBrightness(90);
    dropFile(QStringLiteral("NightDimmingSetup"));
    QSignalSpy tabs(page, &DimmingSetupScreen::currentTabChanged);

    // Switching to Off saves Night and previews Off's level 30 and palette 0, but leaves the
    // active preset at N.
    QTest::mouseClick(tab("OffDimmingSetup_btn"), Qt::LeftButton);
    QVERIFY(saved(QStringLiteral("NightDimmingSetup")));
    QVERIFY(vgrtest::readSettingsFile(QStringLiteral("CU_NightDimmingSetup"))
                .contains(QLatin1String("Brightness=90")));
    QCOMPARE(tabs.count(), 1);
    QCOMPARE(tabs.first().first().toString(), QStringLiteral("O"));
    QCOMPARE(dimming->brightness(), 30);
    QCOMPARE(ThemeColorSingleton::instance()->previewColorTheme(), 0);
    QCOMPARE(dimmingSetup()->DimmingPreset(), QStringLiteral("N"));

    // Leaving: the active preset's level, the theme of the palette preset.
    dropFile(QStringLiteral("OffDimmingSetup"));
    hidePage();
    QVERIFY(saved(QStringLiteral("OffDimmingSetup")));
    // Night's edited level 90 is back, and (90 × 100 + 128) / 256 gives 35 %. The theme is
    // Twilight's palette 2 because the palette preset is K.
    QCOMPARE(dimming->brightness(), 90);
    QCOMPARE(themeColour(), 2);
    QCOMPARE(ThemeColorSingleton::instance()->previewColorTheme(), 2);
    QCOMPARE(dimmingSetup()->CurrentBrightnessPercentage(), 35);
    QCOMPARE(dimmingSetup()->DimmingPreset(), QStringLiteral("N"));
}

void TstDimmingSetupScreen::sliderAndThemeListEditShownPreset()
{
    // K shows the Twilight tab, which the slider and list then edit.
    dimmingSetup()->setDimmingPreset(QStringLiteral("K"));
    showPage();
    auto *slider = page->findChild<QSlider *>(QStringLiteral("brightness_slider"));
    // Moving the slider both stores 140 in Twilight and applies it.
    slider->setValue(140);
    QCOMPARE(presets()->TwilightDimmingSetup()->Brightness(), 140);
    QCOMPARE(dimming->brightness(), 140);

    auto *themes = page->findChild<QListWidget *>(QStringLiteral("theme_list"));
    QStringList names;
    for (int row = 0; row < themes->count(); ++row)
        names.append(themes->item(row)->text());
    QCOMPARE(names,
        QStringList(
            { "Bright Green", "Green", "Pale Green", "Bright Yellow", "Yellow", "Pale Yellow" }));
    QSignalSpy palettes(presets()->TwilightDimmingSetup(), &LocalDimmingSetup::ColorPaletteChanged);
    // Clicking the centre of row 3 through the viewport, as a user would, sets Twilight's palette
    // to 3 with a single signal and previews it; Day is untouched.
    QTest::mouseClick(
        themes->viewport(), Qt::LeftButton, {}, themes->visualItemRect(themes->item(3)).center());
    QCOMPARE(palettes.count(), 1);
    QCOMPARE(presets()->TwilightDimmingSetup()->ColorPalette(), 3);
    QCOMPARE(ThemeColorSingleton::instance()->previewColorTheme(), 3);
    QCOMPARE(presets()->DayDimmingSetup()->Brightness(), 205);
}

void TstDimmingSetupScreen::remotePercentageWhileHidden_data()
{
    QTest::addColumn<int>("percentage");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("current");
    // The rows agree with level = percentage × 256 / 100 truncated and capped at 255. So 50 gives
    // 128 and 99 gives 253, while 150 gives 384, which is capped to 255 and reported as 100 %.
    QTest::newRow("50") << 50 << 128 << 50;
    QTest::newRow("0") << 0 << 0 << 0;
    QTest::newRow("99") << 99 << 253 << 99;
    QTest::newRow("150, bounded by the slider") << 150 << 255 << 100;
}

void TstDimmingSetupScreen::remotePercentageWhileHidden()
{
    QFETCH(int, percentage);
    QFETCH(int, level);
    QFETCH(int, current);
    // Preset levels are recorded first, to show that remote percentages leave every preset's
    // stored brightness alone.
    QList<int> before;
    for (auto *preset : presets()->findChildren<LocalDimmingSetup *>())
        before.append(preset->Brightness());

    // Done twice: repeating the same percentage gives the same level and percentage.
    for (int repeat = 0; repeat < 2; ++repeat) {
        dimmingSetup()->setBrightnessPercentage(percentage);
        QCOMPARE(dimming->brightness(), level);
        QCOMPARE(dimmingSetup()->CurrentBrightnessPercentage(), current);
    }
    QList<int> after;
    for (auto *preset : presets()->findChildren<LocalDimmingSetup *>())
        after.append(preset->Brightness());
    QCOMPARE(after, before);
}

void TstDimmingSetupScreen::remotePercentageWhileShown_data()
{
    QTest::addColumn<int>("percentage");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("current");
    // 40 × 256 / 100 = 102.4, so 102.
    QTest::newRow("40") << 40 << 102 << 40;
    QTest::newRow("150, bounded by the slider") << 150 << 255 << 100;
}

// The slider follows, the shown preset keeps its level, and the next move
// of the slider by the user edits the preset again.
void TstDimmingSetupScreen::remotePercentageWhileShown()
{
    QFETCH(int, percentage);
    QFETCH(int, level);
    QFETCH(int, current);
    // The shown preset is Off, with its level 30.
    dimmingSetup()->setDimmingPreset(QStringLiteral("O"));
    showPage();
    for (int repeat = 0; repeat < 2; ++repeat) {
        dimmingSetup()->setBrightnessPercentage(percentage);
        QCOMPARE(dimming->brightness(), level);
        QCOMPARE(presets()->OffDimmingSetup()->Brightness(), 30);
        QCOMPARE(dimmingSetup()->CurrentBrightnessPercentage(), current);
    }
    page->findChild<QSlider *>(QStringLiteral("brightness_slider"))->setValue(201);
    QCOMPARE(presets()->OffDimmingSetup()->Brightness(), 201);
}

void TstDimmingSetupScreen::remotePresetWhileHidden_data()
{
    QTest::addColumn<bool>("percentageValid");
    QTest::addColumn<int>("level");
    // With a valid percentage the level already in force, 60, is kept; without one, Twilight's own
    // 129 is applied.
    QTest::newRow("the sentence brings a percentage") << true << 60;
    QTest::newRow("the preset's own level") << false << 129;
}

void TstDimmingSetupScreen::remotePresetWhileHidden()
{
    QFETCH(bool, percentageValid);
    QFETCH(int, level);
    dimmingSetup()->setDimmingPreset(QStringLiteral("D"));
    screen->setBrightness(60, false);
    ESRuntimeScreenSetup *pageA = local()->RuntimeScreenSetupA();
    // Page A's echo colour starts at 0, so the switch to Twilight's 1 shows on A, B and C.
    pageA->setEchoColour(0);
    dropFile(QStringLiteral("TwilightDimmingSetup"));

    // The percentage's validity is set only around the preset change, then made valid again.
    dimmingSetup()->setPropertyValid(QStringLiteral("BrightnessPercentage"), percentageValid);
    dimmingSetup()->setDimmingPreset(QStringLiteral("K"));
    dimmingSetup()->setPropertyValid(QStringLiteral("BrightnessPercentage"), true);
    QCOMPARE(dimming->brightness(), level);
    for (const char *runtimePage : { "A", "B", "C" })
        QCOMPARE(local()->getRuntimeScreenSetup(QLatin1String(runtimePage))->EchoColour(), 1);
    // The remote switch saves nothing and changes no preset: Twilight keeps 129 and Day's page A
    // colour stays 0.
    QVERIFY(!saved(QStringLiteral("TwilightDimmingSetup")));
    QCOMPARE(presets()->TwilightDimmingSetup()->Brightness(), 129);
    QCOMPARE(presets()->DayDimmingSetup()->EchogramColorPageA(), 0);
}

void TstDimmingSetupScreen::receivedDimmingCommand_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<int>("ignorePercentage");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("themeColour");
    // Values of the ignore flag as the rows use them: 0 for percentage ignored, 1 for percentage
    // used.
    const int yes = 0;
    const int no = 1;
    // Sentence fields: preset, percentage, palette. 20 % gives level 51, or Night's own 77 with
    // the percentage ignored; theme 2 is Twilight's palette for K.
    QTest::newRow("percentage used") << "IIDDC,N,20,K,C" << no << 51 << 2;
    QTest::newRow("percentage ignored") << "IIDDC,N,20,K,C" << yes << 77 << 2;
    // Without a percentage field, Twilight's level 129 and Night's palette 5 apply.
    QTest::newRow("no percentage") << "IIDDC,K,,N,C" << no << 129 << 5;
}

// A dimming command from other bridge equipment through the real sentence
// handler, received while the page is hidden.
void TstDimmingSetupScreen::receivedDimmingCommand()
{
    QFETCH(QString, body);
    QFETCH(int, ignorePercentage);
    QFETCH(int, level);
    QFETCH(int, themeColour);
    dimmingSetup()->setDimmingPreset(QStringLiteral("D"));
    dimmingSetup()->setColorPalette(QStringLiteral("D"));
    dimmingSetup()->setOperationMode(0);
    dimmingSetup()->setIgnorePercentageInDdc(ignorePercentage);
    // Level 200 differs from every expected result, so any change shows.
    screen->setBrightness(200, false);

    // The handler is given the remote dimming object and registered in a one-handler list, which
    // is the container it is told to use. feedSentence must report the sentence as handled over
    // UDP.
    auto *handler = new HandlerDdc(dimmingSetup(), QStringLiteral("DDC"), false);
    vgrtest::HandlerListRegistry registry({ handler });
    handler->setHandlerContainer(&registry);
    QVERIFY(
        vgrtest::feedSentence(registry, vgrtest::sentence(body), QStringLiteral("UDP")).handled);

    QCOMPARE(dimming->brightness(), level);
    QCOMPARE(::themeColour(), themeColour);
    // The reported percentage follows the level: 51 gives (5100 + 128) / 256 = 20, and 129 gives
    // 50. It is marked valid afterwards.
    QCOMPARE(dimmingSetup()->CurrentBrightnessPercentage(), (level * 100 + 128) / 256);
    QVERIFY(dimmingSetup()->isPropertyValid(QStringLiteral("BrightnessPercentage")));
}

void TstDimmingSetupScreen::runtimeEchoColourGoesIntoActivePreset()
{
    dimmingSetup()->setDimmingPreset(QStringLiteral("N"));
    dropFile(QStringLiteral("NightDimmingSetup"));
    // With Night active, a runtime echo colour change goes into all three of Night's page colours
    // and is saved, while Day is left alone.
    local()->RuntimeScreenSetupA()->setEchoColour(2);
    LocalDimmingSetup *night = presets()->NightDimmingSetup();
    QCOMPARE(night->EchogramColorPageA(), 2);
    QCOMPARE(night->EchogramColorPageB(), 2);
    QCOMPARE(night->EchogramColorPageC(), 2);
    QVERIFY(vgrtest::readSettingsFile(QStringLiteral("CU_NightDimmingSetup"))
                .contains(QLatin1String("EchogramColorPageC=2")));
    QCOMPARE(presets()->DayDimmingSetup()->EchogramColorPageA(), 0);
}

void TstDimmingSetupScreen::textNamingNoPresetKeepsLastValid_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("U") << "U";
    QTest::newRow("empty") << "";
    QTest::newRow("lower case") << "d";
}

void TstDimmingSetupScreen::textNamingNoPresetKeepsLastValid()
{
    QFETCH(QString, text);
    dimmingSetup()->setDimmingPreset(QStringLiteral("N"));
    dimmingSetup()->setColorPalette(QStringLiteral("K"));
    vgrtest::LogCapture log;

    // Even with the percentage invalid and a level of 200 and theme 0 set by hand, a text naming
    // no preset brings back the last valid preset's level 77 and the palette preset's theme 2.
    dimmingSetup()->setPropertyValid(QStringLiteral("BrightnessPercentage"), false);
    screen->setBrightness(200, false);
    ThemeColorSingleton::instance()->setColorTheme(0);
    dimmingSetup()->setDimmingPreset(text);
    dimmingSetup()->setColorPalette(text);
    dimmingSetup()->setPropertyValid(QStringLiteral("BrightnessPercentage"), true);
    // The stored preset text reads "U" in every row, and a warning saying no preset is named is
    // logged.
    QCOMPARE(dimmingSetup()->DimmingPreset(), QStringLiteral("U"));
    QCOMPARE(dimming->brightness(), 77);
    QCOMPARE(themeColour(), 2);
    QVERIFY(!log.lines().filter(QStringLiteral("no preset is named")).isEmpty());

    // The page still opens on Night, the last valid preset. The Day tab shows 205, and leaving
    // restores 77 and theme 2.
    QSignalSpy tabs(page, &DimmingSetupScreen::currentTabChanged);
    showPage();
    QVERIFY(tab("NightDimmingSetup_btn")->isChecked());
    QCOMPARE(tabs.count(), 1);
    QCOMPARE(tabs.first().first().toString(), QStringLiteral("N"));
    QCOMPARE(dimming->brightness(), 77);
    QTest::mouseClick(tab("DayDimmingSetup_btn"), Qt::LeftButton);
    QCOMPARE(dimming->brightness(), 205);
    hidePage();
    QCOMPARE(dimming->brightness(), 77);
    QCOMPARE(themeColour(), 2);
}

void TstDimmingSetupScreen::colourBarShowsShownPreset()
{
    presets()->OffDimmingSetup()->setEchogramColorPageA(1);
    dimmingSetup()->setDimmingPreset(QStringLiteral("O"));
    showPage();
    auto *bar = page->findChild<ColorBar *>(QStringLiteral("Page_A_Color_Bar"));
    const EchogramColorScales *scales = ESDataClass::instance()->getColorScales();
    // Off's page A colour 1 selects colour table 1 of the shared scales; page B's bar is hidden.
    QCOMPARE(bar->colorsVector(), scales->colorTable(1));
    QVERIFY(bar->isVisible());
    QVERIFY(!page->findChild<ColorBar *>(QStringLiteral("Page_B_Color_Bar"))->isVisible());

    // A bound echo colour button changes the shown preset's colour.
    presets()->OffDimmingSetup()->setEchogramColorPageA(3);
    QCOMPARE(bar->colorsVector(), scales->colorTable(3));
    // The screenshot call must return a non-empty result.
    QVERIFY(!vgrtest::saveScreenshot(screen, QStringLiteral("dimmingsetupscreen_off")).isEmpty());
}

VGR_TEST_MAIN(TstDimmingSetupScreen)
#include "tst_dimmingsetupscreen.moc"
