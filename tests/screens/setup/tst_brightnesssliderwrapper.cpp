/*
 * Tests BrightnessSliderWrapper in a real main window, whose dimming controller writes to a
 * brightness file in a temporary directory. Each test builds a Controls host of slider, step
 * buttons and label, wraps them, and drives the wrapper by setSliderValue, mouse clicks, held
 * presses or the screen's setBrightness. It then checks the controller's level, the label text,
 * the wrapper's signals and the remote dimming settings. init puts the level back to 100 before
 * every test, so step results are counted from there. Several tests wait on real timers, so their
 * waits and lower time bounds carry some slack.
 */
#include "datamodel/esdataclass.h"
#include "datamodel/eslocalsetup.h"
#include "datamodel/localdimmingsetupcontainer.h"
#include "datamodel/remotedimmingsetup.h"
#include "hardware/dimmingcontroller.h"
#include "screens/basescreen.h"
#include "screens/runtimescreens.h"
#include "screens/setup/brightnesssliderwrapper.h"

#include "vgrtestmain.h"
#include "widgettesting.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>

namespace {

// A host's brightness controls, as a form lays them out, inside the main
// window.
struct Controls
{
    // minimum becomes the slider's lower bound, and alwaysVisible and standalone go straight to
    // the wrapper. The wrapper is built last because it needs the finished widgets. The wrapper
    // widget itself is hidden, while the host is shown and raised so that the slider and label can
    // report themselves visible.
    Controls(QWidget *parent, int minimum, bool alwaysVisible, bool standalone)
        : host(new QWidget(parent))
        , slider(new QSlider(Qt::Vertical, host))
        , increase(new QPushButton(QStringLiteral("+"), host))
        , decrease(new QPushButton(QStringLiteral("-"), host))
        , label(new QLabel(host))
    {
        host->setGeometry(600, 60, 171, 391);
        slider->setGeometry(0, 10, 60, 371);
        slider->setRange(minimum, 255);
        slider->setPageStep(5);
        slider->setValue(128);
        increase->setGeometry(84, 137, 71, 61);
        decrease->setGeometry(84, 198, 71, 63);
        label->setGeometry(50, 10, 81, 51);
        wrapper = new BrightnessSliderWrapper(
            slider, increase, decrease, label, alwaysVisible, host, standalone);
        wrapper->hide();
        host->show();
        host->raise();
    }
    // The slider, buttons and label were created with host as parent, so deleting host removes
    // them too.
    ~Controls() { delete host; }

    QWidget *host;
    QSlider *slider;
    QPushButton *increase;
    QPushButton *decrease;
    QLabel *label;
    BrightnessSliderWrapper *wrapper = nullptr;
};

// The remote dimming settings that receive the preset letter, colour palette and current
// percentage.
RemoteDimmingSetup *dimmingSetup()
{
    return ESDataClass::instance()->getLocalSetup()->DimmingSetup();
}

// Holds the off, night, twilight and day brightness levels that the preset letters are judged
// against.
LocalDimmingSetupContainer *presets()
{
    return ESDataClass::instance()->getLocalSetup()->DimmingSetupContainer();
}

} // namespace

// The brightness controls inside a real main window: values reach the
// dimming controller through the window, held buttons repeat on the real
// timers, and the brightness maps back onto the dimming settings.
class TstBrightnessSliderWrapper : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void percentageLabel_data();
    void percentageLabel();
    void shortPressStepsByOne_data();
    void shortPressStepsByOne();
    void heldIncreaseRepeatsWithGrowingStep();
    void heldDecreaseStopsAtMinimum_data();
    void heldDecreaseStopsAtMinimum();
    void presetLetters_data();
    void presetLetters();
    void sameValueAppliedOnlyWhenForced_data();
    void sameValueAppliedOnlyWhenForced();
    void alwaysVisiblePassesClamping_data();
    void alwaysVisiblePassesClamping();
    void followsBrightnessWhileParentVisible();
    void pauseHidesAndWritesPercentage();
    void standaloneHidesAndLeavesSettingsAlone();

private:
    // Parent of every Controls host; findChild returns null if no child has this name.
    QWidget *area() const { return screen->findChild<QWidget *>(QStringLiteral("custom_layout")); }

    // Gives the controller a writable brightness file, removed with the test object.
    QTemporaryDir backlightDir;
    DimmingController *dimming = nullptr;
    BaseScreen *screen = nullptr;
};

void TstBrightnessSliderWrapper::initTestCase()
{
    dimming = new DimmingController(nullptr, backlightDir.filePath(QStringLiteral("brightness")));
    // The controller must start on its file before the window is handed it.
    QVERIFY(dimming->init());
    screen = vgrtest::showMainWindow(dimming);
    QVERIFY(screen);
    screen->initialize();
    // The runtime screens' own slider follows every brightness change and
    // maps it onto the presets while it is in view: kept out of view, so
    // that only the wrappers under test act.
    screen->getRuntimeScreens()->hide();
}

void TstBrightnessSliderWrapper::cleanupTestCase()
{
    // The window goes first, since it was shown with the controller.
    delete screen;
    delete dimming;
}

void TstBrightnessSliderWrapper::init()
{
    // Set without force; each test's step arithmetic starts from 100.
    screen->setBrightness(100, false);
}

void TstBrightnessSliderWrapper::percentageLabel_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("text");
    // The expected texts fit level×100/256 rounded with halves up: 32 gives 12.5 and so 13, 254
    // gives 99.2 and so 99, 255 gives 99.6 and so 100.
    QTest::newRow("128") << 128 << "50%";
    QTest::newRow("32, a half rounds up") << 32 << "13%";
    QTest::newRow("1") << 1 << "0%";
    QTest::newRow("0") << 0 << "0%";
    QTest::newRow("254") << 254 << "99%";
    QTest::newRow("255") << 255 << "100%";
}

void TstBrightnessSliderWrapper::percentageLabel()
{
    QFETCH(int, level);
    QFETCH(QString, text);

    Controls controls(area(), 0, false, false);
    QSignalSpy values(controls.wrapper, &BrightnessSliderWrapper::valueChanged);
    // One call must set the label, the controller and the screen, and emit valueChanged exactly
    // once with the level.
    controls.wrapper->setSliderValue(level, false, false);
    QCOMPARE(controls.label->text(), text);
    QCOMPARE(dimming->brightness(), level);
    QCOMPARE(screen->getBrightness(), double(level));
    QCOMPARE(values.count(), 1);
    QCOMPARE(values.first().first().toInt(), level);
}

void TstBrightnessSliderWrapper::shortPressStepsByOne_data()
{
    QTest::addColumn<bool>("increase");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("level");
    QTest::newRow("increase") << true << 100 << 101;
    QTest::newRow("decrease") << false << 100 << 99;
    // At either end of the slider's range a click leaves the level where it is.
    QTest::newRow("increase at the maximum") << true << 255 << 255;
    QTest::newRow("decrease at the minimum") << false << 0 << 0;
}

void TstBrightnessSliderWrapper::shortPressStepsByOne()
{
    QFETCH(bool, increase);
    QFETCH(int, start);
    QFETCH(int, level);

    Controls controls(area(), 0, false, false);
    controls.wrapper->setSliderValue(start, false, false);
    // Hidden first, so the click is shown to bring them back.
    controls.slider->hide();
    controls.label->hide();
    QSignalSpy changes(screen, &BaseScreen::brightnessChanged);
    QPushButton *button = increase ? controls.increase : controls.decrease;
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(dimming->brightness(), level);
    // brightnessChanged fires only when the level actually moves.
    QCOMPARE(changes.count(), level == start ? 0 : 1);
    QVERIFY(controls.slider->isVisible());
    QVERIFY(controls.label->isVisible());
    // The next press steps by one again.
    QTest::mouseClick(button, Qt::LeftButton);
    // A second click moves one more step, for example 100→101→102, while at the bounds the result
    // stays 255 or 0, so short presses never grow the step.
    QCOMPARE(dimming->brightness(), qBound(0, level + (level - start), 255));
}

void TstBrightnessSliderWrapper::heldIncreaseRepeatsWithGrowingStep()
{
    Controls controls(area(), 0, false, false);
    QSignalSpy values(controls.wrapper, &BrightnessSliderWrapper::valueChanged);
    QElapsedTimer held;
    QTest::mousePress(controls.increase, Qt::LeftButton);
    held.start();
    // The press itself steps once, before any repeat.
    QCOMPARE(dimming->brightness(), 101);
    QTRY_VERIFY_WITH_TIMEOUT(dimming->brightness() >= 103, 1000);
    // The first repeat comes no sooner than about 380 ms after the press.
    QVERIFY2(held.elapsed() >= 380, qPrintable(QString::number(held.elapsed())));
    QTRY_VERIFY_WITH_TIMEOUT(dimming->brightness() >= 125, 1000);
    QTest::mouseRelease(controls.increase, Qt::LeftButton);
    QList<int> seen;
    for (const QList<QVariant> &value : values)
        seen.append(value.first().toInt());
    // Steps of 1, 2, 3, 4, 5, 5, 5: the step grows by one per repeat up to five. Only the first
    // seven values are compared because more repeats may arrive before the release.
    QCOMPARE(seen.mid(0, 7), (QList<int> { 101, 103, 106, 110, 115, 120, 125 }));

    // Held to the end, the level stays at the slider's maximum.
    screen->setBrightness(240, false);
    QTest::mousePress(controls.increase, Qt::LeftButton);
    QTest::qWait(800);
    QTest::mouseRelease(controls.increase, Qt::LeftButton);
    QCOMPARE(dimming->brightness(), 255);
    QTest::mouseClick(controls.decrease, Qt::LeftButton);
    QCOMPARE(dimming->brightness(), 254);
}

void TstBrightnessSliderWrapper::heldDecreaseStopsAtMinimum_data()
{
    QTest::addColumn<int>("minimum");
    // Row names tie minimum 2 to the runtime slider and 0 to the standby and dimming page sliders.
    QTest::newRow("runtime slider") << 2;
    QTest::newRow("standby and dimming page sliders") << 0;
}

void TstBrightnessSliderWrapper::heldDecreaseStopsAtMinimum()
{
    QFETCH(int, minimum);

    Controls controls(area(), minimum, false, false);
    screen->setBrightness(20, false);
    QTest::mousePress(controls.decrease, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(dimming->brightness(), minimum, 1500);
    // Still held for a further 300 ms, the level must not pass below the minimum.
    QTest::qWait(300);
    QTest::mouseRelease(controls.decrease, Qt::LeftButton);
    QCOMPARE(dimming->brightness(), minimum);
    QCOMPARE(controls.slider->value(), minimum);
}

void TstBrightnessSliderWrapper::presetLetters_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("letter");
    QTest::newRow("0") << 0 << "O";
    // Each letter covers levels up to its preset's brightness: up to 20 off "O", up to 60 "N", up
    // to 150 "K", and above that "D", even at 255 over the day preset of 200.
    QTest::newRow("20 off") << 20 << "O";
    QTest::newRow("21") << 21 << "N";
    QTest::newRow("60 night") << 60 << "N";
    QTest::newRow("61") << 61 << "K";
    QTest::newRow("150 twilight") << 150 << "K";
    QTest::newRow("151") << 151 << "D";
    QTest::newRow("255, above the day preset") << 255 << "D";
}

// On release of a step button, as during the pause.
void TstBrightnessSliderWrapper::presetLetters()
{
    QFETCH(int, level);
    QFETCH(QString, letter);

    presets()->OffDimmingSetup()->setBrightness(20);
    presets()->NightDimmingSetup()->setBrightness(60);
    presets()->TwilightDimmingSetup()->setBrightness(150);
    presets()->DayDimmingSetup()->setBrightness(200);
    // "U" matches no row's letter, so every row is a real change, counted once.
    dimmingSetup()->setDimmingPreset(QStringLiteral("U"));
    dimmingSetup()->setColorPalette(QStringLiteral("U"));

    Controls controls(area(), 0, false, false);
    // Level 0 has nothing below it, so that row starts at 1 and steps down.
    const bool fromBelow = level > 0;
    screen->setBrightness(fromBelow ? level - 1 : level + 1, false);
    QSignalSpy presetChanges(dimmingSetup(), &RemoteDimmingSetup::DimmingPresetChanged);
    QTest::mouseClick(fromBelow ? controls.increase : controls.decrease, Qt::LeftButton);
    QCOMPARE(dimming->brightness(), level);
    QCOMPARE(dimmingSetup()->DimmingPreset(), letter);
    QCOMPARE(dimmingSetup()->ColorPalette(), letter);
    QCOMPARE(presetChanges.count(), 1);
    // The same letter again signals nothing.
    QTest::qWait(350);
    QCOMPARE(presetChanges.count(), 1);
}

void TstBrightnessSliderWrapper::sameValueAppliedOnlyWhenForced_data()
{
    QTest::addColumn<bool>("force");
    QTest::addColumn<int>("applied");
    QTest::newRow("forced") << true << 1;
    QTest::newRow("not forced") << false << 0;
}

void TstBrightnessSliderWrapper::sameValueAppliedOnlyWhenForced()
{
    QFETCH(bool, force);
    QFETCH(int, applied);

    Controls controls(area(), 0, false, false);
    controls.wrapper->setSliderValue(77, false, false);
    QSignalSpy changes(screen, &BaseScreen::brightnessChanged);
    QSignalSpy values(controls.wrapper, &BrightnessSliderWrapper::valueChanged);
    // Force reapplies the unchanged 77 to the screen, yet valueChanged fires either way and the
    // label keeps 30%.
    controls.wrapper->setSliderValue(77, force, false);
    QCOMPARE(changes.count(), applied);
    QCOMPARE(values.count(), 1);
    QCOMPARE(controls.label->text(), QStringLiteral("30%"));
    // The force is spent on one value.
    controls.wrapper->setSliderValue(77, false, false);
    QCOMPARE(changes.count(), applied);
}

void TstBrightnessSliderWrapper::alwaysVisiblePassesClamping_data()
{
    QTest::addColumn<bool>("alwaysVisible");
    QTest::addColumn<bool>("clamp");
    QTest::addColumn<int>("level");
    // With clamping in effect the controller receives 20 while the screen still reports the asked
    // 10.
    QTest::newRow("dimming page, clamped") << true << true << 20;
    QTest::newRow("dimming page, not clamped") << true << false << 10;
    QTest::newRow("other slider never clamps") << false << true << 10;
}

void TstBrightnessSliderWrapper::alwaysVisiblePassesClamping()
{
    QFETCH(bool, alwaysVisible);
    QFETCH(bool, clamp);
    QFETCH(int, level);

    Controls controls(area(), 0, alwaysVisible, false);
    controls.wrapper->setSliderValue(10, false, clamp);
    QCOMPARE(screen->getBrightness(), 10.0);
    QCOMPARE(dimming->brightness(), level);
    // Only wrappers that are not always visible own the inactivity timer.
    QCOMPARE(controls.wrapper->findChild<QTimer *>(QStringLiteral("noActivityTimer")) != nullptr,
        !alwaysVisible);
}

void TstBrightnessSliderWrapper::followsBrightnessWhileParentVisible()
{
    Controls controls(area(), 2, false, false);
    controls.slider->hide();
    controls.wrapper->setFollowBrightnessChanges(true);
    // Enabled twice, yet one brightness change yields one valueChanged, so following is connected
    // once.
    controls.wrapper->setFollowBrightnessChanges(true);
    QSignalSpy values(controls.wrapper, &BrightnessSliderWrapper::valueChanged);
    screen->setBrightness(77, false);
    QCOMPARE(values.count(), 1);
    QCOMPARE(controls.slider->value(), 77);
    QCOMPARE(controls.label->text(), QStringLiteral("30%"));
    // Following also shows the slider that was hidden earlier.
    QVERIFY(controls.slider->isVisible());

    controls.host->hide();
    // Hiding the host stops following, so 90 leaves the slider at 77.
    screen->setBrightness(90, false);
    QCOMPARE(controls.slider->value(), 77);
    controls.host->show();
    controls.wrapper->setFollowBrightnessChanges(false);
    screen->setBrightness(95, false);
    // Following switched off, 95 is ignored as well.
    QCOMPARE(controls.slider->value(), 77);
    QCOMPARE(values.count(), 1);
}

// The runtime slider: gone 2400 ms after the last activity, with the current
// percentage written, unbounded by the setting's own limit of 99.
void TstBrightnessSliderWrapper::pauseHidesAndWritesPercentage()
{
    dimmingSetup()->setCurrentBrightnessPercentage(50);
    Controls controls(area(), 2, false, false);
    screen->setBrightness(254, false);
    QElapsedTimer pause;
    QTest::mouseClick(controls.increase, Qt::LeftButton);
    pause.start();
    // 254 plus one step gives 255, the value the pause must turn into a percentage.
    QCOMPARE(dimming->brightness(), 255);
    // At 2100 ms the slider is still up and the percentage untouched.
    QTest::qWait(2100);
    QVERIFY(controls.slider->isVisible());
    QCOMPARE(dimmingSetup()->CurrentBrightnessPercentage(), 50);
    QTRY_VERIFY_WITH_TIMEOUT(!controls.slider->isVisible(), 1000);
    // The 2250 ms bound leaves slack below the 2400 ms pause.
    QVERIFY2(pause.elapsed() >= 2250, qPrintable(QString::number(pause.elapsed())));
    QVERIFY(!controls.label->isVisible());
    // 255 is written as 100, the same mapping as the label's.
    QCOMPARE(dimmingSetup()->CurrentBrightnessPercentage(), 100);
}

void TstBrightnessSliderWrapper::standaloneHidesAndLeavesSettingsAlone()
{
    presets()->OffDimmingSetup()->setBrightness(20);
    dimmingSetup()->setDimmingPreset(QStringLiteral("D"));
    dimmingSetup()->setColorPalette(QStringLiteral("D"));
    dimmingSetup()->setCurrentBrightnessPercentage(50);
    Controls controls(area(), 0, false, true);
    // 11 stepped down to 10 falls under the off preset of 20, where a wrapper that is not
    // standalone would write "O".
    screen->setBrightness(11, false);
    QSignalSpy hidden(controls.wrapper, &BrightnessSliderWrapper::sliderHidden);
    QSignalSpy presetChanges(dimmingSetup(), &RemoteDimmingSetup::DimmingPresetChanged);
    QSignalSpy paletteChanges(dimmingSetup(), &RemoteDimmingSetup::ColorPaletteChanged);
    QSignalSpy percentageChanges(
        dimmingSetup(), &RemoteDimmingSetup::CurrentBrightnessPercentageChanged);

    QElapsedTimer pause;
    QTest::mouseClick(controls.decrease, Qt::LeftButton);
    pause.start();
    QCOMPARE(dimming->brightness(), 10);
    // The standalone wrapper hides after the same pause and emits sliderHidden once.
    QTRY_COMPARE_WITH_TIMEOUT(hidden.count(), 1, 3000);
    QVERIFY2(pause.elapsed() >= 2250, qPrintable(QString::number(pause.elapsed())));
    QVERIFY(!controls.slider->isVisible());
    QVERIFY(!controls.label->isVisible());
    // No preset, palette or percentage change follows the hide, so "D" stays.
    QCOMPARE(presetChanges.count(), 0);
    QCOMPARE(paletteChanges.count(), 0);
    QCOMPARE(percentageChanges.count(), 0);
    QCOMPARE(dimmingSetup()->DimmingPreset(), QStringLiteral("D"));
}

VGR_TEST_MAIN(TstBrightnessSliderWrapper)
#include "tst_brightnesssliderwrapper.moc"
