/*
 * Tests the main window's brightness handling from end to end, with one window and one
 * DimmingController, whose backlight file lives in a temporary directory, shared by every test.
 * init() restores the standby level 13, clears the alert and stores the normal level 128, and
 * cleanup() hides the standby controls, so each row starts from the same state. Tests drive
 * BaseScreen through its setters and the alarm widget's signal. They read the results from the
 * controller's level, the overlay's style sheet, the emitted signals, grabbed pixels and the real
 * standby button.
 */
#include "alerts/alarmwidget.h"
#include "hardware/dimmingcontroller.h"
#include "screens/basescreen.h"
#include "screens/customlayout.h"

#include "vgrtestmain.h"
#include "widgettesting.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// Exact text of the standby button; standbyButtons() finds buttons only by comparing with it, so a
// change to the label has to be made here too.
const QString standbyText = QStringLiteral("STANDBY\n(press and hold\nto activate)");

// Collects the first argument of every emission the spy recorded, in order, as an int; an empty
// spy gives an empty list, which rows use to state that nothing was emitted.
QList<int> intArguments(const QSignalSpy &spy)
{
    QList<int> values;
    for (const QList<QVariant> &arguments : spy)
        values.append(arguments.first().toInt());
    return values;
}

// Builds the exact style sheet the overlay is expected to carry for an alpha; comparisons are
// string-exact, so spacing such as the blank before the colon matters.
QString overlaySheet(int alpha)
{
    return QStringLiteral("background-color : rgba(0, 0, 0, %1);").arg(alpha);
}

} // namespace

// The main window's backlight level with the alarm minimum, its dark overlay
// and the STANDBY button, seen where the board and the operator see them: the
// dimming controller's level, the overlay's pixels and the real buttons.
class TstBaseScreenBrightness : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void levelPutIntoEffect_data();
    void levelPutIntoEffect();
    void transparentOverlayIsWrittenOnce();
    void overlayDarkensThePicture();
    void alarmMinimum_data();
    void alarmMinimum();
    void alertFollowsNormalLevel_data();
    void alertFollowsNormalLevel();
    void raiseToAlarmLevel_data();
    void raiseToAlarmLevel();
    void standbyButtonExistsOnlyInStandby();
    void holdingStandbyButtonWakes();
    void tapAtStandbyLevelZeroShowsControls();

private:
    // Looks a widget up by object name anywhere under the window; a missing name gives null.
    QWidget *child(const char *name) const { return screen->findChild<QWidget *>(name); }
    QList<QPushButton *> standbyButtons() const;
    // The dark overlay's current style sheet, compared against overlaySheet().
    QString overlay() const { return child("brightness_widget")->styleSheet(); }
    // As the alert panel reports an alert coming or going.
    void reportAlert(bool active) { emit alarmWidget->changeDisplayDimming(active); }

    // Holds the backlight file the dimming controller writes; it lives as long as the test object.
    QTemporaryDir backlightDir;
    DimmingController *dimming = nullptr;
    BaseScreen *screen = nullptr;
    // Alarm widget found in the window; its changeDisplayDimming signal is how tests report
    // alerts.
    AlarmWidget *alarmWidget = nullptr;
};

void TstBaseScreenBrightness::initTestCase()
{
    // The controller writes its levels to a file inside the temporary directory, and its init()
    // has to succeed before the window is built around it.
    dimming = new DimmingController(nullptr, backlightDir.filePath(QStringLiteral("brightness")));
    QVERIFY(dimming->init());
    screen = vgrtest::showMainWindow(dimming);
    QVERIFY(screen);
    alarmWidget = screen->findChild<AlarmWidget *>(QStringLiteral("alarm_widget"));
    QVERIFY(alarmWidget);
    // The spy is made before initialize() so the single start-up emission, level 128, is caught.
    QSignalSpy changes(screen, &BaseScreen::brightnessChanged);
    screen->initialize();
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.first().first().toInt(), 128);
}

void TstBaseScreenBrightness::cleanupTestCase()
{
    // The window is deleted before the controller it was given.
    delete screen;
    delete dimming;
}

void TstBaseScreenBrightness::init()
{
    // The standby level as at start, the normal level at 128.
    screen->setStandbyMode(true);
    // A level set while in standby is stored as the standby level (see
    // standbyButtonExistsOnlyInStandby), so 13 is restored here before leaving standby.
    screen->setBrightness(13, false);
    screen->setStandbyMode(false);
    // Leaving standby removes the standby button by deferred deletion; flushing it here keeps
    // standbyButtons() from finding a leftover button in the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The alert is cleared before 128 is stored, so no alarm minimum takes part in it.
    reportAlert(false);
    screen->setBrightness(128, false);
}

void TstBaseScreenBrightness::cleanup()
{
    // Tests that tap the standby button show the slider controls; hiding them keeps the next
    // test's visibility checks meaningful.
    child("standby_dimming_slider_holder")->hide();
}

QList<QPushButton *> TstBaseScreenBrightness::standbyButtons() const
{
    QList<QPushButton *> found;
    // Every button under the window is scanned, so a second standby button would be counted too,
    // which is how a duplicate shows up.
    for (QPushButton *button : screen->findChildren<QPushButton *>()) {
        if (button->text() == standbyText)
            found.append(button);
    }
    return found;
}

void TstBaseScreenBrightness::levelPutIntoEffect_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("alpha");
    // Rows give the requested value, the level expected at the backlight and the overlay alpha:
    // alpha shrinks as the level rises and is 0 from 50 up, and values outside 0 to 255 are
    // clamped first, so -100 acts as 0 and 300 as 255.
    QTest::newRow("0 darkest") << 0 << 0 << 210;
    QTest::newRow("1") << 1 << 1 << 205;
    QTest::newRow("5, whole product one less") << 5 << 5 << 188;
    QTest::newRow("10") << 10 << 10 << 167;
    QTest::newRow("13") << 13 << 13 << 155;
    QTest::newRow("20") << 20 << 20 << 125;
    QTest::newRow("49 last darkened") << 49 << 49 << 4;
    QTest::newRow("50 not darkened") << 50 << 50 << 0;
    QTest::newRow("255") << 255 << 255 << 0;
    QTest::newRow("-100 is 0") << -100 << 0 << 210;
    QTest::newRow("300 is 255") << 300 << 255 << 0;
}

// Put into effect alone and stored as the normal level: the same level
// reaches the backlight, the overlay and the listeners.
void TstBaseScreenBrightness::levelPutIntoEffect()
{
    QFETCH(int, value);
    QFETCH(int, level);
    QFETCH(int, alpha);

    QSignalSpy changes(screen, &BaseScreen::brightnessChanged);
    // From a darkened screen, so that every row writes its overlay.
    screen->applyBrightness(1, false);
    screen->applyBrightness(value, false);
    QCOMPARE(overlay(), overlaySheet(alpha));
    QCOMPARE(dimming->brightness(), level);
    QCOMPARE(changes.last().first().toInt(), level);
    // applyBrightness() puts the level into effect without storing it, so the stored normal level
    // is still 128 from init().
    QCOMPARE(screen->getBrightness(), 128.0);

    // Darkened again, then stored with setBrightness(): this time the stored value becomes the
    // clamped level as well, and exactly one change is emitted.
    screen->applyBrightness(1, false);
    changes.clear();
    screen->setBrightness(value, false);
    QCOMPARE(screen->getBrightness(), double(level));
    QCOMPARE(overlay(), overlaySheet(alpha));
    QCOMPARE(dimming->brightness(), level);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.first().first().toInt(), level);
}

void TstBaseScreenBrightness::transparentOverlayIsWrittenOnce()
{
    // 10 gives a darkened overlay first, so 60 is a change to transparent and writes alpha 0.
    screen->applyBrightness(10, false);
    QCOMPARE(overlay(), overlaySheet(167));
    screen->applyBrightness(60, false);
    QCOMPARE(overlay(), overlaySheet(0));

    // A sheet written again would drop the mark.
    const QString marked = overlaySheet(0) + QStringLiteral("/* mark */");
    child("brightness_widget")->setStyleSheet(marked);
    QSignalSpy changes(screen, &BaseScreen::brightnessChanged);
    // 70 is transparent as well: the backlight and the listeners are still updated, but the
    // transparent sheet already there is left alone, so the mark survives.
    screen->applyBrightness(70, false);
    QCOMPARE(overlay(), marked);
    QCOMPARE(dimming->brightness(), 70);
    QCOMPARE(changes.count(), 1);
}

void TstBaseScreenBrightness::overlayDarkensThePicture()
{
    // A white label inside the layout, stacked just under the overlay, gives a known colour for
    // the overlay to darken.
    auto *white = new QLabel(child("custom_layout"));
    white->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255);"));
    white->setGeometry(100, 150, 200, 100);
    white->show();
    white->stackUnder(child("brightness_widget"));
    // Centre of the 200 x 100 label in window coordinates, where the pixel is read.
    const QPoint inside = white->mapTo(screen, QPoint(100, 50));

    screen->setBrightness(10, false);
    const QImage dimmed = screen->grab().toImage();
    // The screenshot is saved for inspection; an empty path means saving failed.
    QVERIFY(!vgrtest::saveScreenshot(dimmed, QStringLiteral("basescreen_dimmed_10")).isEmpty());
    const QColor pixel = dimmed.pixelColor(inside);
    // 255 x (255 - 167) / 255
    QVERIFY2(qAbs(pixel.red() - 88) <= 2, qPrintable(pixel.name()));
    // Equal red and blue show the black overlay darkens without tinting.
    QCOMPARE(pixel.red(), pixel.blue());

    screen->setBrightness(60, false);
    // At 60 the overlay is transparent, so the label's pixel is pure white again.
    QCOMPARE(screen->grab().toImage().pixelColor(inside), QColor(Qt::white));
    delete white;
}

void TstBaseScreenBrightness::alarmMinimum_data()
{
    QTest::addColumn<bool>("alert");
    QTest::addColumn<bool>("force");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("alpha");
    // With an alert, a level below 20 is raised to 20 unless forced; a level at or above the
    // minimum, or any level without an alert, passes through unchanged.
    QTest::newRow("alert raises") << true << false << 5 << 20 << 125;
    QTest::newRow("alert, forced") << true << true << 5 << 5 << 188;
    QTest::newRow("alert, above the minimum") << true << false << 30 << 30 << 83;
    QTest::newRow("no alert") << false << false << 5 << 5 << 188;
}

void TstBaseScreenBrightness::alarmMinimum()
{
    QFETCH(bool, alert);
    QFETCH(bool, force);
    QFETCH(int, value);
    QFETCH(int, level);
    QFETCH(int, alpha);

    // setAlarmActive() sets the alert state directly; it is reset at the end so the next row
    // starts without an alert.
    screen->setAlarmActive(alert);
    QSignalSpy changes(screen, &BaseScreen::brightnessChanged);
    screen->applyBrightness(value, force);
    QCOMPARE(dimming->brightness(), level);
    QCOMPARE(overlay(), overlaySheet(alpha));
    QCOMPARE(changes.last().first().toInt(), level);
    screen->setAlarmActive(false);
}

void TstBaseScreenBrightness::alertFollowsNormalLevel_data()
{
    QTest::addColumn<int>("normal");
    QTest::addColumn<bool>("standby");
    QTest::addColumn<QList<int>>("levels");
    // levels lists every brightnessChanged emission from raising and then ending the alert: a
    // normal level below 20 is raised to 20 and then restored, and one at or above 20 emits
    // nothing.
    QTest::newRow("dark, raised and restored") << 10 << false << QList<int> { 20, 10 };
    QTest::newRow("bright, untouched") << 100 << false << QList<int> {};
    QTest::newRow("bright in standby, untouched") << 100 << true << QList<int> {};
    // The normal level decides and comes back, also over the standby one.
    QTest::newRow("dark in standby") << 10 << true << QList<int> { 20, 10 };
}

void TstBaseScreenBrightness::alertFollowsNormalLevel()
{
    QFETCH(int, normal);
    QFETCH(bool, standby);
    QFETCH(QList<int>, levels);

    screen->setBrightness(normal, false);
    // Standby is entered after the normal level is stored, so the standby level 13 is what shows
    // when the alert comes.
    screen->setStandbyMode(standby);
    QSignalSpy changes(screen, &BaseScreen::brightnessChanged);
    reportAlert(true);
    reportAlert(false);
    QCOMPARE(intArguments(changes), levels);
    // Leaving standby shows that the restore after the alert left the stored normal level
    // untouched.
    screen->setStandbyMode(false);
    QCOMPARE(screen->getBrightness(), double(normal));
}

void TstBaseScreenBrightness::raiseToAlarmLevel_data()
{
    QTest::addColumn<int>("normal");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QList<int>>("reported");
    // A normal level of 15 is raised and stored as 20, and brightnessManuallyChangedToAlarmLevel
    // carries 7 once; 30 is already above the minimum, so nothing is stored or emitted.
    QTest::newRow("below the minimum") << 15 << 20 << QList<int> { 7 };
    QTest::newRow("above the minimum") << 30 << 30 << QList<int> {};
}

void TstBaseScreenBrightness::raiseToAlarmLevel()
{
    QFETCH(int, normal);
    QFETCH(int, stored);
    QFETCH(QList<int>, reported);

    screen->setBrightness(normal, false);
    QSignalSpy percentages(screen, &BaseScreen::brightnessManuallyChangedToAlarmLevel);
    screen->raiseBrightnessToAlarmLevel();
    QCOMPARE(screen->getBrightness(), double(stored));
    QCOMPARE(dimming->brightness(), stored);
    QCOMPARE(intArguments(percentages), reported);

    // Clamping on request applies the minimum but stores the value itself.
    screen->setBrightness(10, true);
    QCOMPARE(screen->getBrightness(), 10.0);
    // No alert is active here, yet the backlight gets 20: clamping on request applies the minimum
    // by itself.
    QCOMPARE(dimming->brightness(), 20);
}

void TstBaseScreenBrightness::standbyButtonExistsOnlyInStandby()
{
    QVERIFY(standbyButtons().isEmpty());
    screen->setBrightness(30, false);
    // The standby level holds even during an alert.
    reportAlert(true);
    screen->setStandbyMode(true);
    // Standby requested twice still has to create only one button.
    screen->setStandbyMode(true);
    QCOMPARE(standbyButtons().size(), 1);
    QPushButton *button = standbyButtons().first();
    QCOMPARE(button->parentWidget(), child("custom_layout"));
    // The button fills the whole window at a fixed size.
    QCOMPARE(button->size(), screen->size());
    QCOMPARE(button->minimumSize(), button->maximumSize());
    QCOMPARE(button->font().pixelSize(), 85);
    QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    QCOMPARE(button->styleSheet(),
        QStringLiteral("QPushButton{ background: black; border: transparent; text-align: center; "
                       "color: rgb(40, 40, 40);}"));
    QVERIFY(button->isVisible());
    const QObjectList order = child("custom_layout")->children();
    // The overlay stays the last child, drawn above everything, with the standby button right
    // below it, so the overlay darkens the button too.
    QCOMPARE(order.last(), child("brightness_widget"));
    QCOMPARE(order.at(order.size() - 2), button);
    // Entering standby shows the standby level 13 from init(), not the normal 30.
    QCOMPARE(screen->getBrightness(), 13.0);
    QCOMPARE(dimming->brightness(), 13);
    QCOMPARE(overlay(), overlaySheet(155));

    // A level set in standby stays the standby level.
    screen->setBrightness(40, false);
    screen->setStandbyMode(false);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(standbyButtons().isEmpty());
    // Back out of standby the normal level 30 returns, and entering again shows the 40 that was
    // set during standby.
    QCOMPARE(screen->getBrightness(), 30.0);
    QCOMPARE(dimming->brightness(), 30);
    screen->setStandbyMode(true);
    QCOMPARE(screen->getBrightness(), 40.0);
    QCOMPARE(dimming->brightness(), 40);
}

void TstBaseScreenBrightness::holdingStandbyButtonWakes()
{
    screen->setStandbyMode(true);
    QPushButton *button = standbyButtons().value(0);
    QVERIFY(button);
    QSignalSpy wakeUps(screen, &BaseScreen::systemWakeUpSignal);
    QElapsedTimer held;
    // The hold is timed from the press: the wake-up has to come after at least 1900 ms of the hold
    // and within 3 s.
    QTest::mousePress(button, Qt::LeftButton);
    held.start();
    QTRY_COMPARE_WITH_TIMEOUT(wakeUps.count(), 1, 3000);
    QVERIFY2(held.elapsed() >= 1900, qPrintable(QString::number(held.elapsed())));
    // A hold that wakes the system does not show the slider controls.
    QVERIFY(!child("standby_dimming_slider_holder")->isVisible());
    QTest::mouseRelease(button, Qt::LeftButton);
    // Standby ends only when the system says so.
    QCOMPARE(standbyButtons().size(), 1);

    // A tap with a visible standby level shows the controls and wakes
    // nothing, also when its hold time runs out.
    wakeUps.clear();
    // A short click at the visible standby level 13 shows the controls instead of waking.
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(child("standby_dimming_slider_holder")->isVisible());
    // The controls alone, without the dark overlay above them.
    QVERIFY(!vgrtest::saveScreenshot(
        child("standby_dimming_slider_holder"), QStringLiteral("basescreen_standby_slider"))
                 .isEmpty());
    // Waiting past the hold time shows the click starts no wake-up and leaves the standby level at
    // 13.
    QTest::qWait(2100);
    QCOMPARE(wakeUps.count(), 0);
    QCOMPARE(screen->getBrightness(), 13.0);
}

void TstBaseScreenBrightness::tapAtStandbyLevelZeroShowsControls()
{
    screen->setStandbyMode(true);
    screen->setBrightness(0, false);
    QCOMPARE(dimming->brightness(), 0);
    QPushButton *button = standbyButtons().value(0);
    QVERIFY(button);
    QWidget *holder = child("standby_dimming_slider_holder");
    // The display setup page's dimming controls have the same names.
    auto *label = holder->findChild<QLabel *>(QStringLiteral("brightness_value_label"));
    QSignalSpy wakeUps(screen, &BaseScreen::systemWakeUpSignal);

    QTest::mouseClick(button, Qt::LeftButton);
    // From standby level 0, a tap stores and applies 8 before showing the controls, and the label
    // reports it as 3%.
    QCOMPARE(screen->getBrightness(), 8.0);
    QCOMPARE(dimming->brightness(), 8);
    QVERIFY(holder->isVisible());
    QVERIFY(holder->findChild<QWidget *>(QStringLiteral("brightness_slider"))->isVisible());
    QCOMPARE(label->text(), QStringLiteral("3%"));
    const QObjectList order = child("custom_layout")->children();
    // The overlay has to remain the top child after the controls are shown.
    QCOMPARE(order.last(), child("brightness_widget"));
    QVERIFY(
        !vgrtest::saveScreenshot(screen, QStringLiteral("basescreen_standby_controls")).isEmpty());

    // Tapped again, which shows the controls anew for their whole time, and
    // held at once: its time runs out while the controls are shown, and the
    // release after they hid themselves wakes the system. The ends of both
    // times are waited for, not timed, so that a slow machine (the picture
    // above) keeps the order.
    auto *hold = screen->findChild<QTimer *>(QStringLiteral("standbyHoldTimer"));
    QVERIFY(hold);
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::mousePress(button, Qt::LeftButton);
    QVERIFY(hold->isActive());
    // The 10 s limits only bound the waits; each check passes as soon as its condition holds.
    QTRY_VERIFY_WITH_TIMEOUT(!hold->isActive(), 10000);
    QVERIFY(holder->isVisible());
    QCOMPARE(wakeUps.count(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!holder->isVisible(), 10000);
    QCOMPARE(wakeUps.count(), 0);
    QTest::mouseRelease(button, Qt::LeftButton);
    // Only the release after the controls hid themselves wakes the system, once, and the standby
    // level stays at 8.
    QCOMPARE(wakeUps.count(), 1);
    QCOMPARE(screen->getBrightness(), 8.0);
}

VGR_TEST_MAIN(TstBaseScreenBrightness)
#include "tst_basescreenbrightness.moc"
