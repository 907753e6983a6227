/*
 * Drives the system setup page inside the full main window, which initTestCase reaches once per
 * run by following the user's path through the runtime screen, the config button and the setup
 * slot. The known systems are the static list that SystemSetupWidgetContainer shares, so the tiles
 * keep their state between test functions; init puts them back to unselected and shown, with the
 * first paired and the rest repeaters. Pixel checks go through grid(), which reads the real screen
 * after pending paints, and look along the fixed runs for the line style and colour that
 * lineColour and lineStyles give. States are 0 paired, 1 repeater and 2 disconnected throughout.
 */
#include "screens/basescreen.h"
#include "screens/setupscreens.h"
#include "screens/systemsetupwidget.h"
#include "screens/systemsetupwidgetcontainer.h"

#include "pixelchecks.h"
#include "vgrtestmain.h"
#include "widgettesting.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QWindow>

namespace {

const QColor grey(Qt::gray);
const QColor yellow(249, 249, 116);
const QColor blue(97, 154, 219);

// A run of each system's connector in the gaps of the grid (541 x 440 at
// scale 1, this display's tile from (215, 176) to (349, 271)).
const QPoint runs[8][2] = {
    { { 112, 155 }, { 220, 155 } },
    { { 282, 140 }, { 282, 172 } },
    { { 344, 155 }, { 452, 155 } },
    { { 178, 223 }, { 211, 223 } },
    { { 353, 223 }, { 386, 223 } },
    { { 112, 291 }, { 220, 291 } },
    { { 282, 276 }, { 282, 308 } },
    { { 344, 291 }, { 452, 291 } },
};

// Indexed by state: a paired line is solid, a repeater's is dotted and a disconnected system has
// none.
const QStringList lineStyles = { "solid", "dotted", "none" };

// The colour of a system's line by state and selection (none: grey).
QColor lineColour(int state, bool selected)
{
    // Only a selected tile's line takes a colour; a selected disconnected system falls through to
    // grey, which the checks only use with the style "none".
    if (selected && state == 0)
        return yellow;
    if (selected && state == 1)
        return blue;
    return grey;
}

} // namespace

// The system setup page of the setup menu in the real main window: touching
// a system of the grid shows it in the information frame, the check boxes
// change the selected system's state, "Refresh Systems" brings the systems
// back one by one.
class TstSystemSetupPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void pageAtFormSize();
    void touchShowsSystem_data();
    void touchShowsSystem();
    void checkBoxes_data();
    void checkBoxes();
    void refreshBringsSystemsBackOneByOne();
    void pagePicture();

private:
    // Looks the child up by object name anywhere in the main window; the assert stops at once on a
    // misspelt name in builds with asserts enabled.
    template <typename T> T *child(const char *name) const
    {
        T *found = screen->findChild<T *>(QString::fromLatin1(name));
        Q_ASSERT(found);
        return found;
    }
    // Reads the container's static list, so the index means the same tile for the whole run while
    // the main window lives.
    SystemSetupWidget *system(int index) const
    {
        return SystemSetupWidgetContainer::sharedSystems().at(index);
    }
    QImage grid() const;
    // Reads the screen through grid(), so a line that was changed but not yet repainted still
    // shows its old style.
    QString connector(int index, const QColor &colour) const
    {
        return vgrtest::lineStyle(grid(), runs[index][0], runs[index][1], colour);
    }
    QList<int> states() const;
    QString checkedBox() const;

    // Owned here and deleted in cleanupTestCase; setup is found inside it and is not deleted on
    // its own.
    BaseScreen *screen = nullptr;
    SetupScreens *setup = nullptr;
};

void TstSystemSetupPage::initTestCase()
{
    screen = vgrtest::showMainWindow();
    QVERIFY(screen);
    // initialize has to run before the navigation slots below, which are invoked by name;
    // invokeMethod returns false when no such method exists, so a renamed slot fails here.
    screen->initialize();
    setup = screen->findChild<SetupScreens *>();
    QVERIFY(setup);
    QVERIFY(QMetaObject::invokeMethod(screen, "goDirectlyToRuntimeScreen"));
    QTest::mouseClick(child<QWidget>("config_button"), Qt::LeftButton);
    QVERIFY(QMetaObject::invokeMethod(setup, "on_system_setup_btn_clicked"));
    QVERIFY(child<QWidget>("system_setup_page")->isVisible());
}

void TstSystemSetupPage::cleanupTestCase()
{
    delete screen;
}

// The known systems as the grid made them.
void TstSystemSetupPage::init()
{
    // The shared tiles outlive each test function, so without this reset a state or selection set
    // by one test would change what the next one sees.
    for (int i = 0; i < SystemSetupWidgetContainer::systemCount(); ++i) {
        system(i)->setSelected(false);
        system(i)->setState(i == 0 ? 0 : 1);
        system(i)->show();
    }
    // Asks for a repaint so that the connectors drawn from the reset states are on screen before
    // the next grid().
    child<QWidget>("system_setup")->update();
}

// The grid as it is on the screen once the pending paints are done: a
// change that is not repainted shows as the old picture.
QImage TstSystemSetupPage::grid() const
{
    // The short wait lets queued paint events run, since the window grab below shows only what has
    // been painted; mapTo gives the grid's offset inside the window for the crop.
    QTest::qWait(20);
    auto *systems = child<QWidget>("system_setup");
    const QImage window = screen->windowHandle()->screen()->grabWindow(screen->winId()).toImage();
    return window.copy(QRect(systems->mapTo(screen, QPoint(0, 0)), systems->size()));
}

QList<int> TstSystemSetupPage::states() const
{
    QList<int> result;
    // Collected in the order of the shared list, the same order as the state lists in
    // checkBoxes_data.
    for (const SystemSetupWidget *known : SystemSetupWidgetContainer::sharedSystems())
        result << known->state();
    return result;
}

QString TstSystemSetupPage::checkedBox() const
{
    QString result;
    // Joins the names of all checked boxes, so the result equals one box's name only when exactly
    // that box is checked, and is empty when none is.
    for (const char *name : { "checkBox_paired", "checkBox_repeater", "checkBox_disconnected" })
        if (child<QCheckBox>(name)->isChecked())
            result += QString::fromLatin1(name);
    return result;
}

void TstSystemSetupPage::pageAtFormSize()
{
    // Geometries at the form's size and scale 1.
    QCOMPARE(child<QWidget>("system_setup")->geometry(), QRect(0, 0, 541, 440));
    QCOMPARE(child<QWidget>("checkbox_frame")->geometry(), QRect(550, 120, 241, 161));
    QCOMPARE(child<QWidget>("information_frame")->geometry(), QRect(550, 20, 241, 101));
    auto *refresh = child<QPushButton>("refresh_button");
    QCOMPARE(refresh->geometry(), QRect(570, 340, 211, 81));
    QCOMPARE(refresh->text(), QStringLiteral("Refresh Systems"));
    QCOMPARE(SystemSetupWidgetContainer::systemCount(), 8);
    // System 4 is the middle-right cell, beside this display's tile at (215, 176).
    QCOMPARE(system(4)->geometry(), QRect(390, 176, 135, 96));

    // After construction: the paired system solid grey from the top of this
    // display's tile, the seven repeaters dotted grey.
    QCOMPARE(vgrtest::lineStyle(grid(), QPoint(225, 160), QPoint(225, 172), grey),
        QStringLiteral("solid"));
    // Right after construction only system 0 is paired, so its run is solid and the other seven
    // are dotted.
    for (int i = 0; i < 8; ++i)
        QCOMPARE(connector(i, grey), i == 0 ? QStringLiteral("solid") : QStringLiteral("dotted"));
}

void TstSystemSetupPage::touchShowsSystem_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("box");
    // Each row gives the state set before the touch, the type label and the one check box the
    // information frame then shows.
    QTest::newRow("KV2 SYS 6, repeater") << 5 << 1 << "KV2"
                                         << "checkBox_repeater";
    QTest::newRow("ES SYS 1, paired") << 0 << 0 << "ES"
                                      << "checkBox_paired";
    QTest::newRow("KV1 SYS 7, disconnected") << 6 << 2 << "KV1"
                                             << "checkBox_disconnected";
}

void TstSystemSetupPage::touchShowsSystem()
{
    QFETCH(int, index);
    QFETCH(int, state);
    QFETCH(QString, type);
    QFETCH(QString, box);
    // The state is set first so that the touch reports a system already in that state.
    system(index)->setState(state);
    vgrtest::touchClick(system(index));
    QCOMPARE(child<QLabel>("type_label")->text(), type);
    QCOMPARE(child<QLabel>("ID_label")->text(), QStringLiteral("1234"));
    QCOMPARE(checkedBox(), box);
    QCOMPARE(SystemSetupWidgetContainer::selectedSystem(), system(index));

    const QImage image = grid();
    const QPoint corner = system(index)->pos();
    // Point (3, 48) lies inside the 10-pixel white frame at the middle of the tile's left edge (96
    // / 2 = 48), so it is white only for the selected tile.
    QCOMPARE(image.pixelColor(corner + QPoint(3, 48)), QColor(Qt::white));
    // For index 5 in state 1 this builds ":/Resources/KV2 SYS 6_selected_Repeater.png".
    const QString picture = QStringLiteral(":/Resources/") + system(index)->systemName()
        + QStringLiteral("_selected_")
        + QStringList({ "Paired", "Repeater", "Disconnected" }).at(state) + QStringLiteral(".png");
    // Scaled to the tile's 135 x 96 without keeping the aspect ratio, the way the tile stretches
    // its picture, and sampled at (67, 30), above the name; the tolerance of 12 allows for small
    // scaling differences.
    const QColor expected = QImage(picture)
                                .scaled(135, 96, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                .pixelColor(67, 30);
    QVERIFY(vgrtest::nearColour(image.pixelColor(corner + QPoint(67, 30)), expected, 12));
    // The selected line is yellow solid when paired, blue dotted as a repeater, and absent when
    // disconnected.
    QCOMPARE(vgrtest::lineStyle(image, runs[index][0], runs[index][1], lineColour(state, true)),
        lineStyles.at(state));
}

void TstSystemSetupPage::checkBoxes_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QList<int>>("states");
    QTest::addColumn<QString>("checked");
    // The same states that init sets up.
    const QList<int> initial = { 0, 1, 1, 1, 1, 1, 1, 1 };
    // Making system 5 paired turns system 0, the previously paired one, into a repeater, so at
    // most one system is paired. A paired system cannot be made disconnected or a repeater through
    // the boxes: its state stays and the paired box stays checked. A repeater can be disconnected
    // and a disconnected system made a repeater again. Without a touched system the paired box
    // turns system 0 into a repeater as well, while the disconnected box changes no state.
    QTest::newRow("repeater made paired")
        << 5 << 1 << "checkBox_paired" << QList<int>({ 1, 1, 1, 1, 1, 0, 1, 1 })
        << "checkBox_paired";
    QTest::newRow("paired not disconnected")
        << 0 << 0 << "checkBox_disconnected" << initial << "checkBox_paired";
    QTest::newRow("paired not a repeater")
        << 0 << 0 << "checkBox_repeater" << initial << "checkBox_paired";
    QTest::newRow("repeater disconnected")
        << 5 << 1 << "checkBox_disconnected" << QList<int>({ 0, 1, 1, 1, 1, 2, 1, 1 })
        << "checkBox_disconnected";
    QTest::newRow("disconnected made repeater")
        << 5 << 2 << "checkBox_repeater" << initial << "checkBox_repeater";
    QTest::newRow("paired without selection")
        << -1 << 1 << "checkBox_paired" << QList<int>({ 1, 1, 1, 1, 1, 1, 1, 1 })
        << "checkBox_paired";
    QTest::newRow("disconnected without selection")
        << -1 << 1 << "checkBox_disconnected" << initial << "checkBox_disconnected";
}

void TstSystemSetupPage::checkBoxes()
{
    QFETCH(int, selected);
    QFETCH(int, state);
    QFETCH(QString, box);
    QFETCH(QList<int>, states);
    QFETCH(QString, checked);
    // A selected value of -1 skips the touch, so the state column has no effect in those rows.
    if (selected >= 0) {
        system(selected)->setState(state);
        vgrtest::touchClick(system(selected));
    }
    auto *checkBox = child<QCheckBox>(box.toLatin1().constData());
    // Clicks at (60, 15) in the check box rather than at its centre.
    QTest::mouseClick(checkBox, Qt::LeftButton, Qt::NoModifier, QPoint(60, 15));
    QCOMPARE(this->states(), states);
    QCOMPARE(checkedBox(), checked);

    // The grid on the screen shows the new states.
    const QImage image = grid();
    // Every run is checked, and only the selected system's run may be coloured.
    for (int i = 0; i < 8; ++i) {
        const int shownState = states.at(i);
        QCOMPARE(vgrtest::lineStyle(
                     image, runs[i][0], runs[i][1], lineColour(shownState, i == selected)),
            lineStyles.at(shownState));
    }
}

void TstSystemSetupPage::refreshBringsSystemsBackOneByOne()
{
    auto *refresh = child<QPushButton>("refresh_button");
    // The touch first, so that refresh is seen to clear a selection that exists.
    vgrtest::touchClick(system(5));
    QTest::mouseClick(refresh, Qt::LeftButton);
    // Only the first system is left, paired and not selected.
    QCOMPARE(SystemSetupWidgetContainer::selectedSystem(), nullptr);
    // After the first press only system 0 is shown; every other system is disconnected and hidden
    // and has no line.
    QCOMPARE(states(), QList<int>({ 0, 2, 2, 2, 2, 2, 2, 2 }));
    for (int i = 0; i < 8; ++i) {
        QCOMPARE(system(i)->isVisible(), i == 0);
        QCOMPARE(connector(i, grey), i == 0 ? QStringLiteral("solid") : QStringLiteral("none"));
    }

    // Each further press shows the next hidden system, still disconnected and still without a
    // line; after press 7 all eight are shown and no state has changed.
    for (int press = 1; press < 8; ++press) {
        QTest::mouseClick(refresh, Qt::LeftButton);
        for (int i = 0; i < 8; ++i)
            QCOMPARE(system(i)->isVisible(), i <= press);
        QCOMPARE(system(press)->state(), 2);
        QCOMPARE(connector(press, grey), QStringLiteral("none"));
    }
    QCOMPARE(states(), QList<int>({ 0, 2, 2, 2, 2, 2, 2, 2 }));

    // All shown again: the next press starts over with one.
    QTest::mouseClick(refresh, Qt::LeftButton);
    // With all eight shown, the next press hides systems 1 to 7 again and leaves only system 0.
    for (int i = 0; i < 8; ++i)
        QCOMPARE(system(i)->isVisible(), i == 0);
}

void TstSystemSetupPage::pagePicture()
{
    // A touched repeater fills the information frame and colours one line, so the picture shows a
    // selection.
    vgrtest::touchClick(system(5));
    QVERIFY(!vgrtest::saveScreenshot(child<QWidget>("system_setup_page"), "system_setup_page")
                 .isEmpty());
}

VGR_TEST_MAIN(TstSystemSetupPage)
#include "tst_systemsetuppage.moc"
