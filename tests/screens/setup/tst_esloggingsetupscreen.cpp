/*
 * Drives the logging setup page inside the main window built by vgrtest::showMainWindow, finding
 * its buttons and stacks by object name. initTestCase builds and initializes the window once and
 * records how many receivers configButtonClicked already has. That baseline lets backConnections
 * report only the page's own extra connections. Each test starts with init opening the page on its
 * navigation page, index 0 of the inner stack, and ends with cleanup's direct return to the
 * runtime screen, so a test may stop on any inner page. The page, screen and baseline are shared
 * by every test, so a connection left behind by one test would skew the counts in the tests after
 * it.
 */
#include "datamodel/esdataclass.h"
#include "datamodel/essetup.h"
#include "screens/basescreen.h"
#include "screens/setup/esloggingsetupscreen.h"
#include "screens/setupscreens.h"

#include "connectioncount.h"
#include "vgrtestmain.h"
#include "widgettesting.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

// The logging page inside the real main window: its inner pages with their
// right-hand titles, Back taken over while an inner page is shown and given
// back on return, and the communication sub-page kept between visits.
class TstESLoggingSetupScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void titlesFollowThePages();
    void backReturnsToNavigationThenLeaves_data();
    void backReturnsToNavigationThenLeaves();
    void noBackConnectionLeftAfterBothInnerPages();
    void directReturnToRuntimeLeavesTheInnerPage();
    void communicationSubPageIsKept_data();
    void communicationSubPageIsKept();
    void screenshots();

private:
    // The lookups search all descendants of the page, not only its direct children, so a button on
    // an inner page is found even while that inner page is hidden.
    QPushButton *button(const char *name) const { return page->findChild<QPushButton *>(name); }
    QStackedWidget *stack(const char *name) const
    {
        return page->findChild<QStackedWidget *>(name);
    }
    // Back is the main window's config_button, so it is looked up on screen rather than on the
    // page.
    QWidget *back() const { return screen->findChild<QWidget *>(QStringLiteral("config_button")); }
    // Reads the main window's right-hand title label, which follows the titles the page sends
    // through signalRightTitleLabelText.
    QString rightTitle() const
    {
        return screen->findChild<QLabel *>(QStringLiteral("title_label_right"))->text();
    }
    // Connections to Back beyond those of the other pages.
    int backConnections() const
    {
        // Example: if the other pages had 3 receivers at start-up and the history page takes Back
        // over, the raw count is 4 and this returns 1.
        return vgrtest::receiverCount(screen, SIGNAL(configButtonClicked())) - otherBackListeners;
    }

    BaseScreen *screen = nullptr;
    ESLoggingSetupScreen *page = nullptr;
    // Baseline taken in initTestCase before any test opens an inner page.
    int otherBackListeners = 0;
};

void TstESLoggingSetupScreen::initTestCase()
{
    screen = vgrtest::showMainWindow();
    QVERIFY(screen);
    screen->initialize();
    // As the start-up does once every listener is connected.
    ESDataClass::instance()->getSetup()->emitAllPropertySignals();
    page = screen->findChild<ESLoggingSetupScreen *>(QStringLiteral("es_logging_setup"));
    QVERIFY(page);
    // Counted before any inner page is shown, so none of the page's own Back connections are in
    // the baseline.
    otherBackListeners = vgrtest::receiverCount(screen, SIGNAL(configButtonClicked()));
}

void TstESLoggingSetupScreen::cleanupTestCase()
{
    // Deleting the main window also deletes page, which was found among its descendants.
    delete screen;
}

void TstESLoggingSetupScreen::init()
{
    // Opens the page through the setup menu; every test expects it to start on its navigation
    // page.
    QVERIFY(vgrtest::openSetupPage(screen, QStringLiteral("es_logging_setup_btn")));
    QVERIFY(page->isVisible());
    QCOMPARE(stack("stacked_es_logging_setup")->currentIndex(), 0);
}

void TstESLoggingSetupScreen::cleanup()
{
    // The direct return leaves any inner page first.
    QVERIFY(QMetaObject::invokeMethod(screen, "goDirectlyToRuntimeScreen"));
}

void TstESLoggingSetupScreen::titlesFollowThePages()
{
    // The spy records every title the page emits, so the final comparison also shows that the four
    // clicks sent no extra or repeated titles.
    QSignalSpy titles(page, &ESLoggingSetupScreen::signalRightTitleLabelText);
    button("history_setup_btn")->click();
    QCOMPARE(rightTitle(), QStringLiteral("History Logging"));
    QTest::mouseClick(back(), Qt::LeftButton);
    QCOMPARE(rightTitle(), QStringLiteral("Logging Setup"));
    button("communications_setup_btn")->click();
    QCOMPARE(rightTitle(), QStringLiteral("Communications Logging"));
    QTest::mouseClick(back(), Qt::LeftButton);
    QCOMPARE(rightTitle(), QStringLiteral("Logging Setup"));
    QStringList texts;
    // Each recorded emission carries the title as its first argument.
    for (const QList<QVariant> &arguments : qAsConst(titles))
        texts.append(arguments.at(0).toString());
    QCOMPARE(texts,
        QStringList(
            { "History Logging", "Logging Setup", "Communications Logging", "Logging Setup" }));
}

void TstESLoggingSetupScreen::backReturnsToNavigationThenLeaves_data()
{
    // Inner stack indices: history is 1 and communications is 2; 0 is the navigation page.
    QTest::addColumn<QString>("navigation");
    QTest::addColumn<int>("innerPage");
    QTest::newRow("history") << "history_setup_btn" << 1;
    QTest::newRow("communications") << "communications_setup_btn" << 2;
}

void TstESLoggingSetupScreen::backReturnsToNavigationThenLeaves()
{
    QFETCH(QString, navigation);
    QFETCH(int, innerPage);
    QStackedWidget *pages = stack("stacked_es_logging_setup");
    page->findChild<QPushButton *>(navigation)->click();
    QCOMPARE(pages->currentIndex(), innerPage);
    // While an inner page is shown, the page holds exactly one extra receiver on
    // configButtonClicked: its takeover of Back.
    QCOMPARE(backConnections(), 1);

    QTest::mouseClick(back(), Qt::LeftButton);
    QCOMPARE(pages->currentIndex(), 0);
    QVERIFY(page->isVisible());
    // The connection is dropped on return; if it stayed, the next Back would be caught again.
    QCOMPARE(backConnections(), 0);

    // No longer taken over: the second Back goes on to the setup menu.
    QSignalSpy delegatedBack(screen, &BaseScreen::configButtonClicked);
    QTest::mouseClick(back(), Qt::LeftButton);
    // This Back must not come out as configButtonClicked; the page hides instead and the setup
    // menu shows.
    QCOMPARE(delegatedBack.count(), 0);
    QVERIFY(!page->isVisible());
    QVERIFY(screen->findChild<SetupScreens *>()->isVisible());
}

void TstESLoggingSetupScreen::noBackConnectionLeftAfterBothInnerPages()
{
    // Visiting both inner pages in turn checks that each return drops its own connection, so none
    // piles up across the two pages.
    button("history_setup_btn")->click();
    QTest::mouseClick(back(), Qt::LeftButton);
    button("communications_setup_btn")->click();
    QTest::mouseClick(back(), Qt::LeftButton);
    QCOMPARE(backConnections(), 0);
}

void TstESLoggingSetupScreen::directReturnToRuntimeLeavesTheInnerPage()
{
    // A direct return from an inner page must reset the stack to 0, drop the Back connection and
    // hide the page.
    button("communications_setup_btn")->click();
    QVERIFY(QMetaObject::invokeMethod(screen, "goDirectlyToRuntimeScreen"));
    QCOMPARE(stack("stacked_es_logging_setup")->currentIndex(), 0);
    QCOMPARE(backConnections(), 0);
    QVERIFY(!page->isVisible());
}

void TstESLoggingSetupScreen::communicationSubPageIsKept_data()
{
    // Sub-page indices: Input 0, Output 1, Input Error 2. The sub-page is kept across rows, so the
    // Input row runs last, after Input Error has left it at 2, to check a real move back to index
    // 0.
    QTest::addColumn<QString>("subPageButton");
    QTest::addColumn<int>("subPage");
    QTest::newRow("Output") << "output_nav_btn" << 1;
    QTest::newRow("Input Error") << "error_nav_btn" << 2;
    QTest::newRow("Input") << "input_nav_btn" << 0;
}

void TstESLoggingSetupScreen::communicationSubPageIsKept()
{
    QFETCH(QString, subPageButton);
    QFETCH(int, subPage);
    QStackedWidget *subPages = stack("comms_stacked_widget");
    button("communications_setup_btn")->click();
    auto *chosen = page->findChild<QPushButton *>(subPageButton);
    vgrtest::touchClick(chosen);
    QCOMPARE(subPages->currentIndex(), subPage);
    QVERIFY(chosen->isChecked());

    // Leaves communications, visits history and comes back, so the kept index must survive both an
    // exit and a visit to the other inner page.
    QTest::mouseClick(back(), Qt::LeftButton);
    button("history_setup_btn")->click();
    QTest::mouseClick(back(), Qt::LeftButton);
    button("communications_setup_btn")->click();
    QCOMPARE(subPages->currentIndex(), subPage);
    QVERIFY(chosen->isChecked());
    // Counts the checked sub-page buttons; exactly one of the three must be checked.
    int checked = 0;
    for (const char *name : { "input_nav_btn", "output_nav_btn", "error_nav_btn" })
        checked += button(name)->isChecked() ? 1 : 0;
    QCOMPARE(checked, 1);
}

void TstESLoggingSetupScreen::screenshots()
{
    // Takes three shots in turn, each of which must give a non-empty result: navigation, history,
    // then communications.
    QVERIFY(!vgrtest::saveScreenshot(screen, QStringLiteral("esloggingsetupscreen_navigation"))
                 .isEmpty());
    button("history_setup_btn")->click();
    QVERIFY(
        !vgrtest::saveScreenshot(screen, QStringLiteral("esloggingsetupscreen_history")).isEmpty());
    QTest::mouseClick(back(), Qt::LeftButton);
    button("communications_setup_btn")->click();
    // Output is picked so that the communications shot does not depend on the sub-page left by
    // earlier tests.
    vgrtest::touchClick(button("output_nav_btn"));
    QVERIFY(!vgrtest::saveScreenshot(screen, QStringLiteral("esloggingsetupscreen_communications"))
                 .isEmpty());
}

// The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
VGR_TEST_MAIN(TstESLoggingSetupScreen)
#include "tst_esloggingsetupscreen.moc"
