/*
 * Drives the runtime setup page of the two-channel product inside the main window, reaching the
 * setups of pages A, B and C through pageSetup and transducer 1 through transducer1. initTestCase
 * builds the window once and replays the initial property values. Before every test, init returns
 * to the runtime screens, sets each page's ShowPage to 0 and puts page A in view, so each test
 * opens the page with openPage and leaves it with leavePage. The tests check where the runtime
 * screens are parented, which page's echo-colour signal the page listens to, what the colour bar
 * shows, and how transducer 1's approved primary value forces one page to be shown. Data rows run
 * in order and share the singletons, so each row's state carries into the next.
 */
#include "datamodel/esdataclass.h"
#include "datamodel/eslocalsetup.h"
#include "datamodel/esruntimescreensetup.h"
#include "datamodel/essetup.h"
#include "datamodel/essetupsetup.h"
#include "datamodel/estransducerselectsetup.h"
#include "datamodel/estransducersetup.h"
#include "echogram/echogramcolorscales.h"
#include "presentation/registry/esdatainfoclass.h"
#include "presentation/registry/setupdatainfo.h"
#include "screens/basescreen.h"
#include "screens/colorbar.h"
#include "screens/runtimescreens.h"
#include "screens/runtimewidget.h"
#include "screens/setup/esruntimesetupscreen.h"
#include "widgets/themecolorsingleton.h"

#include "connectioncount.h"
#include "recordspy.h"
#include "settingsfiles.h"
#include "vgrtestmain.h"
#include "widgettesting.h"

#include <QPushButton>
#include <QSignalBlocker>
#include <QSignalSpy>
#include <QStackedWidget>

namespace {

// Maps 0, 1 and 2 to the local setups of pages A, B and C; for example, page 2 gives 'A' + 2 =
// 'C'.
ESRuntimeScreenSetup *pageSetup(int page)
{
    return ESDataClass::instance()->getLocalSetup()->getRuntimeScreenSetup(
        QString(QChar('A' + page)));
}

// Transducer 1's setup, whose ApprovedPrimary value picks which page is forced to be shown.
EsTransducerSetup *transducer1()
{
    return ESDataClass::instance()
        ->getSetup()
        ->SetupSetup()
        ->TransducerSelectSetup()
        ->TransducerSetup1();
}

// The echo colours of the three pages, set without telling anyone: the pages
// pass a colour change round to each other.
void setEchoColoursQuietly(int a, int b, int c)
{
    const int colours[] = { a, b, c };
    for (int page = 0; page < 3; ++page) {
        // The blocker silences only this setup while its colour changes, so no EchoColourChanged
        // leaves it; it is released at the end of each pass.
        const QSignalBlocker blocker(pageSetup(page));
        pageSetup(page)->setEchoColour(colours[page]);
    }
}

// The tests expect echo colour n to appear on the bar as colour table n; for example, colour 2
// shows as scale(2).
QVector<QRgb> scale(int index)
{
    return ESDataClass::instance()->getColorScales()->colorTable(index);
}

} // namespace

// The runtime setup page inside the real main window of the two-channel
// product: lending the runtime screens to the preview and taking them back,
// the page in view, the page buttons, the colour bar, the approved primary
// page and the locked bottom bar.
class TstESRuntimeSetupScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void previewLentAndReturned();
    void showingPicksThePageInView_data();
    void showingPicksThePageInView();
    void pageButtonsSwitchListPreviewAndBar_data();
    void pageButtonsSwitchListPreviewAndBar();
    void onlyThePageInViewRepaintsTheBar();
    void approvedPrimaryPageStaysShown_data();
    void approvedPrimaryPageStaysShown();
    void bottomBar1OfPageAStaysDisabled();
    void screenshots();

private:
    QPushButton *button(const char *name) const { return page->findChild<QPushButton *>(name); }
    QWidget *child(const char *name) const { return page->findChild<QWidget *>(name); }
    QStackedWidget *lists() const
    {
        return page->findChild<QStackedWidget *>(QStringLiteral("stacked_es_rt_setup"));
    }
    ColorBar *bar() const { return page->findChild<ColorBar *>("echogram_color_bar"); }
    // Counts connections from a page setup's EchoColourChanged to this page's
    // updateEchogramColorBar.
    int echoColourConnections(int pageIndex) const;
    void openPage();
    void leavePage();

    BaseScreen *screen = nullptr;
    ESRuntimeSetupScreen *page = nullptr;
    // The runtime screens widget, which the page borrows as its preview; mainStack is the main
    // window's stack it normally lives in.
    RuntimeScreens *runtime = nullptr;
    QStackedWidget *mainStack = nullptr;
};

void TstESRuntimeSetupScreen::initTestCase()
{
    screen = vgrtest::showMainWindow();
    QVERIFY(screen);
    screen->initialize();
    page = screen->findChild<ESRuntimeSetupScreen *>("es_runtime_setup");
    QVERIFY(page);
    // As at start-up: every listener takes the initial values.
    ESDataInfoClass::instance()->getSetupDataInfo()->updateAllPropertyInfos();
    ESDataInfoClass::instance()->getLocalSetupDataInfo()->updateAllPropertyInfos();
    ESDataClass::instance()->getSetup()->emitAllPropertySignals();
    ESDataClass::instance()->getLocalSetup()->emitAllPropertySignals();
    // Fixes the colour theme for every test and screenshot that follows.
    ThemeColorSingleton::instance()->setColorTheme(Bright_Green);
    // Transducer 1 is the approved primary unless the settings say otherwise.
    QCOMPARE(transducer1()->ApprovedPrimary(), 0);
    // With transducer 1 as approved primary, page A's Show Page button starts disabled while page
    // B's is enabled.
    QVERIFY(!button("ls_st_ShowPage_RuntimeScreenSetupA_btn")->isEnabled());
    QVERIFY(button("ls_st_ShowPage_RuntimeScreenSetupB_btn")->isEnabled());
    runtime = screen->getRuntimeScreens();
    mainStack = screen->findChild<QStackedWidget *>("stacked_basescreen");
    QVERIFY(mainStack);
}

void TstESRuntimeSetupScreen::cleanupTestCase()
{
    delete screen;
}

void TstESRuntimeSetupScreen::init()
{
    // Each test starts from the runtime screens with every page's ShowPage at 0 and page A in
    // view; leavePage also checks that the runtime screens are visible.
    leavePage();
    for (int index = 0; index < 3; ++index)
        pageSetup(index)->setShowPage(0);
    runtime->getPagesStack()->setCurrentIndex(0);
}

int TstESRuntimeSetupScreen::echoColourConnections(int pageIndex) const
{
    // QOverload picks the int overload of updateEchogramColorBar so the connection can be matched.
    return vgrtest::functionConnectionCount(pageSetup(pageIndex), SIGNAL(EchoColourChanged(int)),
        &ESRuntimeScreenSetup::EchoColourChanged, page,
        QOverload<int>::of(&ESRuntimeSetupScreen::updateEchogramColorBar));
}

void TstESRuntimeSetupScreen::openPage()
{
    QVERIFY(vgrtest::openSetupPage(screen, QStringLiteral("es_runtime_setup_btn")));
    QVERIFY(page->isVisible());
}

// The main window's direct way back to the runtime screens.
void TstESRuntimeSetupScreen::leavePage()
{
    QVERIFY(QMetaObject::invokeMethod(screen, "goDirectlyToRuntimeScreen"));
    QVERIFY(runtime->isVisible());
}

void TstESRuntimeSetupScreen::previewLentAndReturned()
{
    QWidget *holder = child("es_rt_holder");
    auto *target = runtime->findChild<QPushButton *>("navigate_right_button");
    QVERIFY(target);
    // Before the page opens, the preview scale is 1.0: nothing is scaled.
    QCOMPARE(getRuntimePreviewScaleX(), 1.0);

    openPage();
    // While the page is open, the runtime screens sit in the holder, let mouse events through,
    // fill the holder and are gone from the main stack.
    QCOMPARE(runtime->parentWidget(), holder);
    QVERIFY(runtime->isVisible());
    QVERIFY(runtime->testAttribute(Qt::WA_TransparentForMouseEvents));
    QCOMPARE(runtime->size(), holder->size());
    QCOMPARE(runtime->getSystemsStack()->currentIndex(), 0);
    // The preview scales are 0.625 across and 0.75 down; the minimum of the two is 0.625.
    QCOMPARE(getRuntimePreviewScaleX(), 0.625);
    QCOMPARE(getRuntimePreviewScaleY(), 0.75);
    QCOMPARE(getRuntimePreviewScaleMin(), 0.625);
    QCOMPARE(mainStack->indexOf(runtime), -1);
    // A touch on the preview reaches none of its buttons.
    QVERIFY(target->isVisible());
    const QPoint inPreview = target->mapTo(screen, target->rect().center());
    // childAt at the button's centre must find no widget of the runtime screens, because they let
    // mouse events through.
    QVERIFY(!runtime->isAncestorOf(screen->childAt(inPreview)));
    QSignalSpy presses(target, &QPushButton::pressed);
    vgrtest::touchClick(target);
    QCOMPARE(presses.count(), 0);
    // The touch did not change the page in view.
    QCOMPARE(runtime->getPagesStack()->currentIndex(), 0);

    leavePage();
    // On return, the runtime screens go back as the last widget of the main stack and become
    // current, with all three scales back at 1.0.
    QCOMPARE(runtime->parentWidget(), mainStack);
    QCOMPARE(mainStack->indexOf(runtime), mainStack->count() - 1);
    QCOMPARE(mainStack->currentWidget(), runtime);
    QVERIFY(!runtime->testAttribute(Qt::WA_TransparentForMouseEvents));
    QCOMPARE(runtime->size(), mainStack->size());
    QCOMPARE(getRuntimePreviewScaleX(), 1.0);
    QCOMPARE(getRuntimePreviewScaleY(), 1.0);
    QCOMPARE(getRuntimePreviewScaleMin(), 1.0);
    // Touchable again.
    QCOMPARE(screen->childAt(target->mapTo(screen, target->rect().center())), target);

    // And so on each visit.
    openPage();
    QCOMPARE(runtime->parentWidget(), holder);
    leavePage();
    QCOMPARE(mainStack->indexOf(runtime), mainStack->count() - 1);
}

void TstESRuntimeSetupScreen::showingPicksThePageInView_data()
{
    // The second C row follows B, so the page in view changes between every pair of rows.
    QTest::addColumn<int>("inView");
    QTest::addColumn<QString>("checked");
    QTest::newRow("C") << 2 << "page_c_btn";
    QTest::newRow("A") << 0 << "page_a_btn";
    QTest::newRow("B") << 1 << "page_b_btn";
    QTest::newRow("C again") << 2 << "page_c_btn";
}

void TstESRuntimeSetupScreen::showingPicksThePageInView()
{
    QFETCH(int, inView);
    QFETCH(QString, checked);
    // Set before opening, so the page takes the page in view when it is shown.
    runtime->getPagesStack()->setCurrentIndex(inView);
    openPage();
    QCOMPARE(lists()->currentIndex(), inView);
    QCOMPARE(runtime->getPagesStack()->currentIndex(), inView);
    for (const char *name : { "page_a_btn", "page_b_btn", "page_c_btn" })
        QCOMPARE(button(name)->isChecked(), checked == QLatin1String(name));
    for (int index = 0; index < 3; ++index)
        QCOMPARE(echoColourConnections(index), index == inView ? 1 : 0);
}

void TstESRuntimeSetupScreen::pageButtonsSwitchListPreviewAndBar_data()
{
    QTest::addColumn<QString>("pageButton");
    QTest::addColumn<int>("index");
    QTest::newRow("Both") << "page_c_btn" << 2;
    QTest::newRow("Transducer 2") << "page_b_btn" << 1;
    QTest::newRow("Transducer 1") << "page_a_btn" << 0;
}

void TstESRuntimeSetupScreen::pageButtonsSwitchListPreviewAndBar()
{
    QFETCH(QString, pageButton);
    QFETCH(int, index);
    // Distinct colours 1, 2 and 3, so the bar's table shows which page it follows.
    setEchoColoursQuietly(1, 2, 3);
    // Starts on a different page from the one the button picks (B for the A row, A otherwise), so
    // the press must make the switch; the next check confirms it.
    runtime->getPagesStack()->setCurrentIndex(index == 0 ? 1 : 0);
    openPage();
    QVERIFY(lists()->currentIndex() != index);

    vgrtest::touchClick(button(qPrintable(pageButton)));
    QCOMPARE(lists()->currentIndex(), index);
    QCOMPARE(runtime->getPagesStack()->currentIndex(), index);
    QVERIFY(button(qPrintable(pageButton))->isChecked());
    // Page index has colour index + 1, shown as table index + 1; for example, page C has colour 3
    // and the bar shows table 3.
    QCOMPARE(bar()->colorsVector(), scale(index + 1));
    for (int other = 0; other < 3; ++other)
        QCOMPARE(echoColourConnections(other), other == index ? 1 : 0);
    // A second press of the same button adds no connection.
    vgrtest::touchClick(button(qPrintable(pageButton)));
    QCOMPARE(echoColourConnections(index), 1);

    leavePage();
    // Leaving drops the connection of whichever page was in view.
    for (int other = 0; other < 3; ++other)
        QCOMPARE(echoColourConnections(other), 0);
}

void TstESRuntimeSetupScreen::onlyThePageInViewRepaintsTheBar()
{
    // Page B's change stops at page C, which has the colour already.
    setEchoColoursQuietly(1, 1, 3);
    openPage();
    // init left page A in view.
    QCOMPARE(lists()->currentIndex(), 0);
    QCOMPARE(bar()->colorsVector(), scale(1));
    QSignalSpy colourChangesOfA(pageSetup(0), &ESRuntimeScreenSetup::EchoColourChanged);
    // Page B's colour change neither reaches page A nor repaints the bar, which still shows page
    // A's colour 1.
    pageSetup(1)->setEchoColour(3);
    QCOMPARE(colourChangesOfA.count(), 0);
    QCOMPARE(bar()->colorsVector(), scale(1));

    // Page A is in view, so its new colour 2 repaints the bar with table 2.
    pageSetup(0)->setEchoColour(2);
    QCOMPARE(bar()->colorsVector(), scale(2));
    QVERIFY(
        !vgrtest::saveScreenshot(page, QStringLiteral("esruntimesetupscreen_colour_2")).isEmpty());

    // Once the page is left, nothing repaints it.
    leavePage();
    // A change made after leaving leaves the bar on table 2.
    pageSetup(0)->setEchoColour(0);
    QCOMPARE(bar()->colorsVector(), scale(2));
}

void TstESRuntimeSetupScreen::approvedPrimaryPageStaysShown_data()
{
    QTest::addColumn<int>("approvedPrimary");
    QTest::addColumn<int>("forcedPage");
    // Approved primary 0 forces page A and 1 forces page B; the value 7, outside the list, is
    // treated like 1, and the last row goes back to A.
    QTest::newRow("Yes: page A") << 0 << 0;
    QTest::newRow("No: page B") << 1 << 1;
    QTest::newRow("out of the list: page B") << 7 << 1;
    QTest::newRow("Yes again: page A") << 0 << 0;
}

void TstESRuntimeSetupScreen::approvedPrimaryPageStaysShown()
{
    QFETCH(int, approvedPrimary);
    QFETCH(int, forcedPage);
    // The other of A and B: 1 - 0 = 1 and 1 - 1 = 0.
    const int otherPage = 1 - forcedPage;
    // Both A and B start at 1, so the change to 0 on the forced page alone can be seen.
    pageSetup(forcedPage)->setShowPage(1);
    pageSetup(otherPage)->setShowPage(1);
    // The file says "off"; the forced "ON" must not reach it.
    pageSetup(forcedPage)->saveToFile();
    // Snapshot of the forced page's settings file, whose name ends in the page letter, for example
    // CU_RuntimeScreenSetupB for page B.
    const QString fileBefore = vgrtest::readSettingsFile(
        QStringLiteral("CU_RuntimeScreenSetup") + QChar('A' + forcedPage));
    QSignalSpy shown(pageSetup(forcedPage), &ESRuntimeScreenSetup::ShowPageChanged);
    vgrtest::RecordSpy records;

    transducer1()->setApprovedPrimary(approvedPrimary);
    // The forced page's ShowPage goes to 0 with exactly one change signal; the other page keeps 1
    // and page C stays at 0.
    QCOMPARE(pageSetup(forcedPage)->ShowPage(), 0);
    QCOMPARE(shown.count(), 1);
    QCOMPARE(shown.first().first().toInt(), 0);
    QCOMPARE(pageSetup(otherPage)->ShowPage(), 1);
    QCOMPARE(pageSetup(2)->ShowPage(), 0);
    const char *const showPageA = "ls_st_ShowPage_RuntimeScreenSetupA_btn";
    const char *const showPageB = "ls_st_ShowPage_RuntimeScreenSetupB_btn";
    // The forced page's Show Page button is disabled and the other two stay enabled.
    QCOMPARE(button(showPageA)->isEnabled(), forcedPage != 0);
    QCOMPARE(button(showPageB)->isEnabled(), forcedPage != 1);
    QVERIFY(button("ls_st_ShowPage_RuntimeScreenSetupC_btn")->isEnabled());
    // Neither sent nor saved. The ES SETUP page answers the change by
    // sending transducer 2's counterpart, which is its own business.
    const QStringList sent = records.take();
    // No record naming RuntimeScreenSetup and no ShowPage record were sent, and the file is
    // unchanged, still holding ShowPage=1.
    QCOMPARE(sent.filter(QStringLiteral("RuntimeScreenSetup")), QStringList());
    QCOMPARE(vgrtest::recordsOf(sent, QStringLiteral("ShowPage")), QStringList());
    QCOMPARE(vgrtest::readSettingsFile(
                 QStringLiteral("CU_RuntimeScreenSetup") + QChar('A' + forcedPage)),
        fileBefore);
    QVERIFY(fileBefore.contains(QLatin1String("ShowPage=1")));

    // The button shows the forced value.
    openPage();
    const char *const forcedButton = forcedPage == 0 ? showPageA : showPageB;
    // The label text is trimmed before the comparison, so spaces around it do not matter.
    QCOMPARE(button(forcedButton)->text().trimmed(), QStringLiteral("ON"));
}

void TstESRuntimeSetupScreen::bottomBar1OfPageAStaysDisabled()
{
    QPushButton *bottomBar1 = button("ls_st_BottomBar1_RuntimeScreenSetupA_btn");
    // Page A's BottomBar1 stays disabled while approved primary goes 0, 1, 0 and the page buttons
    // move from B back to A.
    QVERIFY(!bottomBar1->isEnabled());
    for (int value : { 0, 1, 0 })
        transducer1()->setApprovedPrimary(value);
    openPage();
    vgrtest::touchClick(button("page_b_btn"));
    vgrtest::touchClick(button("page_a_btn"));
    QVERIFY(!bottomBar1->isEnabled());
    QVERIFY(button("ls_st_BottomBar1_RuntimeScreenSetupB_btn")->isEnabled());
    QVERIFY(button("ls_st_BottomBar1_RuntimeScreenSetupC_btn")->isEnabled());
    // A fresh page is built so.
    ESRuntimeSetupScreen fresh;
    QVERIFY(
        !fresh.findChild<QPushButton *>("ls_st_BottomBar1_RuntimeScreenSetupA_btn")->isEnabled());
}

void TstESRuntimeSetupScreen::screenshots()
{
    // Sets every colour to 0 and makes page A the approved primary before the shots.
    setEchoColoursQuietly(0, 0, 0);
    transducer1()->setApprovedPrimary(0);
    openPage();
    vgrtest::touchClick(button("page_a_btn"));
    QVERIFY(!vgrtest::saveScreenshot(screen, QStringLiteral("esruntimesetupscreen_a")).isEmpty());
    vgrtest::touchClick(button("page_c_btn"));
    QVERIFY(!vgrtest::saveScreenshot(screen, QStringLiteral("esruntimesetupscreen_c")).isEmpty());
    leavePage();
    // This last shot shows the runtime screens back in the main window.
    QVERIFY(
        !vgrtest::saveScreenshot(screen, QStringLiteral("esruntimesetupscreen_after")).isEmpty());
}

// The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
VGR_TEST_MAIN(TstESRuntimeSetupScreen)
#include "tst_esruntimesetupscreen.moc"
