/*
 * Exercises BaseScreen's navigation on one real main window shared by all tests. It covers short
 * and long presses of the configuration button, handing that button over to a setup page, the echo
 * scope that takes one press, the inactivity return, and the direct and remote navigation slots.
 * Helpers read the position from the main page stack and the setup systems stack, and goTo()
 * reaches each starting place through the window's own slots. init() returns to the runtime page,
 * and cleanup() undoes the hand-over, hides the scope and restores the long-press timer. Private
 * slots are reached with QMetaObject::invokeMethod.
 */
#include "datamodel/esdataclass.h"
#include "datamodel/esoptionssetup.h"
#include "datamodel/essetup.h"
#include "datamodel/essetupsetup.h"
#include "screens/basescreen.h"
#include "screens/runtimescreens.h"
#include "screens/setupscreens.h"

#include "vgrtestmain.h"
#include "widgettesting.h"

#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTimer>

namespace {

// The three places a test starts from or ends at, as read by place().
enum Place { RuntimePage, SetupMenu, AlertPage };

} // namespace

// Registered so Place can be a QTest data column.
Q_DECLARE_METATYPE(Place)

// The main window's navigation seen through its real configuration button,
// its two timers and its page stacks: short and long presses, the hand-over
// of the button to setup pages, the hidden echo scope, the two-minute return
// and the direct and remote navigation.
class TstBaseScreenNavigation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void shortPress_data();
    void shortPress();
    void runtimeToSetupMenu();
    void longPressLeavesBeforeRelease_data();
    void longPressLeavesBeforeRelease();
    void inactivityReturnsToRuntime_data();
    void inactivityReturnsToRuntime();
    void diagnosticsShortcut();
    void navigateDirect_data();
    void navigateDirect();
    void remoteRuntimeStep_data();
    void remoteRuntimeStep();

private:
    QWidget *child(const char *name) const { return screen->findChild<QWidget *>(name); }
    QString text(const char *name) const;
    QTimer *timer(const char *name) const { return screen->findChild<QTimer *>(name); }
    QStackedWidget *mainStack() const
    {
        // Main page stack: index 1 is the runtime page and index 0 holds the setup screens.
        return screen->findChild<QStackedWidget *>("stacked_basescreen");
    }
    // Inner page stack of the setup screens registered as es, which holds pages such as the
    // history and diagnostics setup pages.
    QStackedWidget *esStack() const { return setup->getInnerStackedWidget(QStringLiteral("es")); }
    void goTo(Place place);
    Place place() const;
    // press() and release() act on the real configuration button, so the window's own handlers and
    // timers run.
    void press() { QTest::mousePress(configButton, Qt::LeftButton); }
    void release() { QTest::mouseRelease(configButton, Qt::LeftButton); }

    BaseScreen *screen = nullptr;
    SetupScreens *setup = nullptr;
    QPushButton *configButton = nullptr;
};

QString TstBaseScreenNavigation::text(const char *name) const
{
    // Labels are read directly; any other name is read as a button.
    if (auto *label = qobject_cast<QLabel *>(child(name)))
        return label->text();
    return qobject_cast<QAbstractButton *>(child(name))->text();
}

void TstBaseScreenNavigation::initTestCase()
{
    screen = vgrtest::showMainWindow();
    QVERIFY(screen);
    screen->initialize();
    setup = screen->findChild<SetupScreens *>();
    configButton = screen->findChild<QPushButton *>(QStringLiteral("config_button"));
    QVERIFY(setup && configButton);
    // The long press takes 2 s and fires once; the inactivity return is 2 min and repeats.
    QCOMPARE(timer("configButtonTimer")->interval(), 2000);
    QVERIFY(timer("configButtonTimer")->isSingleShot());
    QCOMPARE(timer("inactivityTimer")->interval(), 120000);
    QVERIFY(!timer("inactivityTimer")->isSingleShot());
}

void TstBaseScreenNavigation::cleanupTestCase()
{
    delete screen;
}

void TstBaseScreenNavigation::init()
{
    goTo(RuntimePage);
}

void TstBaseScreenNavigation::cleanup()
{
    // Undone after every test so no hand-over, shown scope or shortened long-press interval
    // carries into the next row.
    screen->setConfigButtonDelegated(false);
    QMetaObject::invokeMethod(screen, "echoScopeVisibilityChanged", Q_ARG(bool, false));
    timer("configButtonTimer")->stop();
    timer("configButtonTimer")->setInterval(2000);
}

void TstBaseScreenNavigation::goTo(Place target)
{
    // Each place is reached from the runtime page, so the route does not depend on where the last
    // test ended.
    QVERIFY(QMetaObject::invokeMethod(screen, "goDirectlyToRuntimeScreen"));
    if (target == RuntimePage)
        return;
    QVERIFY(QMetaObject::invokeMethod(screen, "goToMainSetupScreen"));
    if (target == AlertPage)
        QTest::mouseClick(setup->findChild<QPushButton *>("es_alert_setup_btn"), Qt::LeftButton);
    // Reads the target back, so a broken route fails here rather than in the test body.
    QCOMPARE(place(), target);
}

Place TstBaseScreenNavigation::place() const
{
    if (mainStack()->currentIndex() == 1)
        return RuntimePage;
    // Any systems stack index other than 0 counts as AlertPage, the diagnostics page included.
    return setup->getSystemsStackedWidget()->currentIndex() == 0 ? SetupMenu : AlertPage;
}

void TstBaseScreenNavigation::shortPress_data()
{
    QTest::addColumn<Place>("from");
    QTest::addColumn<bool>("delegated");
    QTest::addColumn<bool>("scopeShown");
    QTest::addColumn<Place>("to");
    QTest::addColumn<int>("clicks");
    // A plain short press goes from runtime to the setup menu, from a setup page back to the menu
    // and from the menu to runtime. When handed over, the button stays put and emits
    // configButtonClicked once instead, even on the runtime page. A shown scope takes the press
    // and nothing moves.
    QTest::newRow("runtime page") << RuntimePage << false << false << SetupMenu << 0;
    QTest::newRow("setup page") << AlertPage << false << false << SetupMenu << 0;
    QTest::newRow("setup menu") << SetupMenu << false << false << RuntimePage << 0;
    QTest::newRow("delegated") << AlertPage << true << false << AlertPage << 1;
    QTest::newRow("delegated on the runtime page")
        << RuntimePage << true << false << RuntimePage << 1;
    QTest::newRow("scope shown") << AlertPage << false << true << AlertPage << 0;
}

void TstBaseScreenNavigation::shortPress()
{
    QFETCH(Place, from);
    QFETCH(bool, delegated);
    QFETCH(bool, scopeShown);
    QFETCH(Place, to);
    QFETCH(int, clicks);
    goTo(from);
    screen->setConfigButtonDelegated(delegated);
    QMetaObject::invokeMethod(screen, "echoScopeVisibilityChanged", Q_ARG(bool, scopeShown));
    QSignalSpy clicked(screen, &BaseScreen::configButtonClicked);

    press();
    // The press starts the long-press timer; a release before it ends stops it and counts as a
    // short press.
    QVERIFY(timer("configButtonTimer")->isActive());
    release();

    QVERIFY(!timer("configButtonTimer")->isActive());
    QCOMPARE(place(), to);
    QCOMPARE(clicked.count(), clicks);
    if (scopeShown) {
        // The first press only hid the scope; the next one steps back.
        press();
        release();
        QCOMPARE(place(), SetupMenu);
    }
}

void TstBaseScreenNavigation::runtimeToSetupMenu()
{
    QCOMPARE(text("config_button"), QStringLiteral("Config"));
    QVERIFY(child("transducer_button")->isVisible());
    QVERIFY(child("unit_button")->isVisible());
    // The inactivity timer runs only while setup screens are shown.
    QVERIFY(!timer("inactivityTimer")->isActive());

    press();
    release();

    QCOMPARE(mainStack()->currentIndex(), 0);
    QCOMPARE(setup->getSystemsStackedWidget()->currentIndex(), 0);
    QCOMPARE(setup->getSetupMenusStackedWidget()->currentIndex(), 0);
    // In setup the button reads Back, the right title names the setup menu and the runtime-only
    // buttons hide; returning restores all of it and stops the inactivity timer.
    QCOMPARE(text("config_button"), QStringLiteral("Back"));
    QCOMPARE(text("title_label_right"), QStringLiteral("ES System Setup"));
    QVERIFY(!child("transducer_button")->isVisible());
    QVERIFY(!child("unit_button")->isVisible());
    QVERIFY(timer("inactivityTimer")->isActive());

    press();
    release();
    QCOMPARE(mainStack()->currentIndex(), 1);
    QCOMPARE(text("config_button"), QStringLiteral("Config"));
    QCOMPARE(text("title_label_left"), QStringLiteral("VGR200 EchoSounder"));
    QVERIFY(child("transducer_button")->isVisible());
    QVERIFY(child("unit_button")->isVisible());
    QVERIFY(!timer("inactivityTimer")->isActive());
}

void TstBaseScreenNavigation::longPressLeavesBeforeRelease_data()
{
    QTest::addColumn<bool>("delegated");
    QTest::addColumn<bool>("scopeShown");
    QTest::newRow("plain") << false << false;
    QTest::newRow("delegated") << true << false;
    QTest::newRow("scope shown") << false << true;
}

void TstBaseScreenNavigation::longPressLeavesBeforeRelease()
{
    QFETCH(bool, delegated);
    QFETCH(bool, scopeShown);
    goTo(AlertPage);
    QMetaObject::invokeMethod(screen, "echoScopeVisibilityChanged", Q_ARG(bool, scopeShown));
    screen->setConfigButtonDelegated(delegated);
    // A delegating page takes its delegation back when told, as pages do.
    QSignalSpy clicked(screen, &BaseScreen::configButtonClicked);
    connect(screen, &BaseScreen::configButtonClicked, this,
        [this] { screen->setConfigButtonDelegated(false); });
    // The guard removes every connection from screen to this test object when the function
    // returns, also after a failed check.
    auto disconnectPage = qScopeGuard([this] { screen->disconnect(this); });
    // Shortened to 20 ms so the long press completes quickly; cleanup() restores 2000.
    timer("configButtonTimer")->setInterval(20);

    press();
    // The long press leaves for runtime while the button is still held, also when handed over or
    // with the scope shown, and a delegating page is told once.
    QTRY_COMPARE(place(), RuntimePage);
    QCOMPARE(clicked.count(), delegated ? 1 : 0);
    release();
    // The release after a long press is not taken as a short press.
    QCOMPARE(place(), RuntimePage);
    QCOMPARE(clicked.count(), delegated ? 1 : 0);

    // The setup side waits on its main menu for the next visit.
    QCOMPARE(setup->getSystemsStackedWidget()->currentIndex(), 0);
    press();
    release();
    QCOMPARE(place(), SetupMenu);
}

void TstBaseScreenNavigation::inactivityReturnsToRuntime_data()
{
    QTest::addColumn<Place>("from");
    QTest::addColumn<bool>("scopeShown");
    QTest::newRow("setup menu") << SetupMenu << false;
    QTest::newRow("setup page") << AlertPage << false;
    QTest::newRow("setup page with the scope shown") << AlertPage << true;
}

void TstBaseScreenNavigation::inactivityReturnsToRuntime()
{
    QFETCH(Place, from);
    QFETCH(bool, scopeShown);
    goTo(from);
    QMetaObject::invokeMethod(screen, "echoScopeVisibilityChanged", Q_ARG(bool, scopeShown));
    QTimer *inactivity = timer("inactivityTimer");
    QVERIFY(inactivity->isActive());

    // Emitting the timer's timeout signal directly triggers the return without waiting two
    // minutes.
    QVERIFY(QMetaObject::invokeMethod(inactivity, "timeout"));

    QCOMPARE(place(), RuntimePage);
    // The return stops the inactivity timer and clears the shown scope.
    QVERIFY(!inactivity->isActive());
    // No scope left shown: the first press steps back.
    press();
    release();
    QCOMPARE(place(), SetupMenu);
}

void TstBaseScreenNavigation::diagnosticsShortcut()
{
    // With the button handed over, the shortcut still tells the delegating page once before it
    // goes to the diagnostics page.
    screen->setConfigButtonDelegated(true);
    QSignalSpy clicked(screen, &BaseScreen::configButtonClicked);
    QSignalSpy titles(setup, &SetupScreens::signalRightTitleLabelText);

    QVERIFY(QMetaObject::invokeMethod(screen, "goToDiagnosticSetupScreen"));

    QCOMPARE(clicked.count(), 1);
    QCOMPARE(mainStack()->currentIndex(), 0);
    QCOMPARE(setup->getSystemsStackedWidget()->currentIndex(), 1);
    // The diagnostics page sits at index 1 of the systems stack, and its title replaces the right
    // title.
    QCOMPARE(esStack()->currentWidget()->objectName(), QStringLiteral("page_es_diagnostics_setup"));
    QCOMPARE(text("title_label_right"), QStringLiteral("ES Diagnostics Setup"));
    QVERIFY(!child("unit_button")->isVisible());
}

void TstBaseScreenNavigation::navigateDirect_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("moves");
    // Only names of pages in the setup page stack move the window; an empty or unknown name, a
    // widget outside that stack or the main page stack itself leave it on the runtime page.
    QTest::newRow("setup page") << "page_es_history_setup" << true;
    QTest::newRow("no such name") << "page_es_nothing_setup" << false;
    QTest::newRow("empty name") << "" << false;
    QTest::newRow("overlay outside the page stack") << "custom_dialog" << false;
    QTest::newRow("the page stack itself") << "stacked_basescreen" << false;
}

void TstBaseScreenNavigation::navigateDirect()
{
    QFETCH(QString, path);
    QFETCH(bool, moves);
    // Starts the setup page stack on its first page so a row that does not move can check index 0.
    esStack()->setCurrentIndex(0);
    const QString configText = text("config_button");

    QVERIFY(QMetaObject::invokeMethod(screen, "navigateDirect", Q_ARG(QString, path)));

    if (moves) {
        QCOMPARE(mainStack()->currentIndex(), 0);
        QCOMPARE(setup->getSystemsStackedWidget()->currentIndex(), 1);
        QCOMPARE(esStack()->currentWidget()->objectName(), path);
    } else {
        QCOMPARE(mainStack()->currentIndex(), 1);
        QCOMPARE(esStack()->currentIndex(), 0);
        QVERIFY(!child("custom_dialog")->isVisible());
    }
    // Direct navigation leaves the button text as it was in both cases.
    QCOMPARE(text("config_button"), configText);
}

void TstBaseScreenNavigation::remoteRuntimeStep_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("step");
    // Only the exact upper-case commands step the runtime pages; lower case, a trailing blank, an
    // empty string and a long string are ignored.
    QTest::newRow("right") << "EPV_TRANS_RIGHT" << 1;
    QTest::newRow("left") << "EPV_TRANS_LEFT" << -1;
    QTest::newRow("lower case") << "epv_trans_right" << 0;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("trailing blank") << "EPV_TRANS_RIGHT " << 0;
    QTest::newRow("1000 characters") << QString(1000, QLatin1Char('R')) << 0;
}

void TstBaseScreenNavigation::remoteRuntimeStep()
{
    QFETCH(QString, command);
    QFETCH(int, step);
    RuntimeScreens *runtime = screen->getRuntimeScreens();
    const int shown = runtime->getPagesStack()->count();
    // More than one page is needed for a step to be visible.
    QVERIFY(shown > 1);
    const int before = runtime->getCurrentPageIndex();
    ESOptionsSetup *options = ESDataClass::instance()->getSetup()->SetupSetup()->OptionsSetup();
    // Reset first so that only the step itself can set it to 1.
    options->setSwitchChannelBasedOnDepth(0);

    screen->navigateRuntimeScreen(command);

    // Steps wrap around the pages: from index 0 with three pages, left gives (0 - 1 + 3) % 3 = 2.
    QCOMPARE(runtime->getCurrentPageIndex(), (before + step + shown) % shown);
    // A step by hand ends the automatic switching between channels.
    QCOMPARE(options->SwitchChannelBasedOnDepth(), step == 0 ? 0 : 1);
}

VGR_TEST_MAIN(TstBaseScreenNavigation)
#include "tst_basescreennavigation.moc"
