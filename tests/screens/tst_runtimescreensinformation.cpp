/*
 * Runs the runtime screens inside the main window that vgrtest::showMainWindow shows, and reaches
 * their widgets by object name and their private slots through QMetaObject::invokeMethod. Each
 * page's settings are read from the local setup of ESDataClass and changed through the enum
 * property infos of ESDataInfoClass, so the screens react as they would to a change made in the
 * menus. init brings page A to the front with its side and bottom information shown, and cleanup
 * puts Information and BottomBars back to the fix item on all three pages. touchAndTimeOut stands
 * for a press plus the 5000 ms hiding timeout without waiting for it.
 */
#include "datamodel/esdataclass.h"
#include "datamodel/eslocalsetup.h"
#include "datamodel/esruntimescreensetup.h"
#include "presentation/propertyinfo/enumpropertyinfo.h"
#include "presentation/registry/esdatainfoclass.h"
#include "presentation/registry/setupdatainfo.h"
#include "screens/basescreen.h"
#include "screens/runtimepressfilter.h"
#include "screens/runtimescreens.h"

#include "recordspy.h"
#include "vgrtestmain.h"
#include "widgettesting.h"

#include <QDir>
#include <QDirIterator>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTimer>

namespace {

// Page index 0, 1 or 2 gives the letter used in setup and property names; any other index is out
// of range for at().
const QStringList pageLetters { "A", "B", "C" };

ESRuntimeScreenSetup *pageSetup(int page)
{
    return ESDataClass::instance()->getLocalSetup()->getRuntimeScreenSetup(pageLetters.at(page));
}

EnumPropertyInfo *pageSetting(const QString &property, int page)
{
    return ESDataInfoClass::instance()->getLocalSetupDataInfo()->getEnumPropertyInfo(
        property, "RuntimeScreenSetup" + pageLetters.at(page));
}

// For example, barName(2, 1) gives "es_rt_BottomBar2_RuntimeScreenSetupB_btn_2": the letter comes
// from the page, and the last number is the page plus one.
QString barName(int bar, int page)
{
    return QStringLiteral("es_rt_BottomBar%1_RuntimeScreenSetup%2_btn_%3")
        .arg(bar)
        .arg(pageLetters.at(page))
        .arg(page + 1);
}

// Returns the page's three information items in order, so that one QCOMPARE can check a whole page
// against a list such as { 9, 13, 14 }.
QList<int> informationTriple(int page)
{
    const ESRuntimeScreenSetup *setup = pageSetup(page);
    return { setup->Information1(), setup->Information2(), setup->Information3() };
}

// Every file below the working directory with its last change.
QStringList filesWithTimes()
{
    QStringList files;
    // Walks every subdirectory, and stamps each path with its modification time in milliseconds so
    // that a rewrite changes the entry even when the file set stays the same.
    QDirIterator it(QDir::currentPath(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        files.append(it.filePath() + ' '
            + QString::number(it.fileInfo().lastModified().toMSecsSinceEpoch()));
    }
    // Sorting makes two snapshots comparable whatever order the iterator visits the files in.
    files.sort();
    return files;
}

// noneItem is the bar item that bottomBarNone expects to hide a bar. slideIndex and fixIndex are
// the items of the Information and BottomBars settings; fixedFlagsStartFromTheSettings reads
// slideIndex back as "Slide".
constexpr int noneItem = 9;
constexpr int gainItem = 0;
constexpr int pictureSpeedItem = 3;
constexpr int slideIndex = 1;
constexpr int fixIndex = 0;

} // namespace

// The information and bottom-bar behaviour of the runtime screens and their
// press filter, inside the real main window offscreen at 800 x 480.
class TstRuntimeScreensInformation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void fixedFlagsStartFromTheSettings();
    void fixOrSlide_data();
    void fixOrSlide();
    void bottomBarNone_data();
    void bottomBarNone();
    void noneInAnyCase_data();
    void noneInAnyCase();
    void autoFunctionsSubstitution();
    void pressFilter_data();
    void pressFilter();
    void pressOnHiddenInformationButtonPressesIt();

private:
    // Searches the whole tree under runtime by object name and returns null when nothing matches;
    // the type defaults to QWidget.
    template <typename T = QWidget> T *child(const QString &name) const
    {
        return runtime->findChild<T *>(name);
    }
    QStackedWidget *pages() const { return runtime->getPagesStack(); }
    // The face of information button 1 of page A that takes the presses.
    QPushButton *informationButton() const
    {
        // Several push buttons may sit under the holder, and the first visible one is taken. Null
        // comes back when none is visible, and pressFilter catches that with QVERIFY.
        for (auto *button :
            child("es_rt_Information1_RuntimeScreenSetupA_btn_1")->findChildren<QPushButton *>()) {
            if (button->isVisible())
                return button;
        }
        return nullptr;
    }
    // A failed QVERIFY returns only from this helper, not from the test function that called it;
    // the failure is still recorded.
    void invoke(const char *slot) { QVERIFY(QMetaObject::invokeMethod(runtime, slot)); }
    // A press on the page's echogram followed by the 5000 ms timeout.
    void touchAndTimeOut(int page);

    BaseScreen *screen = nullptr;
    RuntimeScreens *runtime = nullptr;
    // Found by object name once the window exists; touchAndTimeOut and pressFilter stop it before
    // acting so that isActive() shows whether their press started it.
    QTimer *sideInfoTimer = nullptr;
};

void TstRuntimeScreensInformation::initTestCase()
{
    // Page B's side information slides before the window exists.
    pageSetup(1)->setInformation(slideIndex);
    // Once page B's setting is changed, the window is created, so the page reads its slide flag
    // when it is built; fixedFlagsStartFromTheSettings checks this.
    screen = vgrtest::showMainWindow();
    QVERIFY(screen);
    runtime = screen->getRuntimeScreens();
    sideInfoTimer = runtime->findChild<QTimer *>("sideInfoTimer");
    QVERIFY(sideInfoTimer);
}

void TstRuntimeScreensInformation::cleanupTestCase()
{
    // runtime and sideInfoTimer are found under screen and are not deleted separately.
    delete screen;
}

void TstRuntimeScreensInformation::init()
{
    // Every test starts from page A in front with both kinds of information shown, whatever the
    // test before it hid.
    pages()->setCurrentIndex(0);
    runtime->showSideAndBottomInfo();
}

void TstRuntimeScreensInformation::cleanup()
{
    // After the first test this also sets page B back to fix, so fixedFlagsStartFromTheSettings is
    // only meaningful as the first slot declared, which Qt Test runs first.
    for (int page = 0; page < 3; ++page) {
        pageSetting("Information", page)->setCurrentIndex(fixIndex);
        pageSetting("BottomBars", page)->setCurrentIndex(fixIndex);
    }
}

void TstRuntimeScreensInformation::touchAndTimeOut(int page)
{
    pages()->setCurrentIndex(page);
    // Stopping the timer first means the QVERIFY below can only pass if the press itself started
    // it.
    sideInfoTimer->stop();
    // The echogram of page n is named es_runtime_n, counted from 1.
    QTest::mousePress(child(QStringLiteral("es_runtime_%1").arg(page + 1)), Qt::LeftButton);
    QVERIFY(sideInfoTimer->isActive());
    // Calls the timeout slot directly in place of waiting 5000 ms for the timer.
    invoke("bottomAndSideInfoTimerTimeout");
}

void TstRuntimeScreensInformation::fixedFlagsStartFromTheSettings()
{
    // Only page B was set to slide, by initTestCase, so only B hides its side information after
    // the timeout, while A keeps it.
    QCOMPARE(pageSetting("Information", 1)->currentValue(), QStringLiteral("Slide"));
    touchAndTimeOut(1);
    QVERIFY(!runtime->isSideInfoShown());
    touchAndTimeOut(0);
    QVERIFY(runtime->isSideInfoShown());
}

void TstRuntimeScreensInformation::fixOrSlide_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("informationSlides");
    QTest::addColumn<bool>("barsSlide");
    // Rows cover each combination of the two flags, and page C twice so that a change of its flags
    // is followed.
    QTest::newRow("A bars slide") << 0 << false << true;
    QTest::newRow("B both slide") << 1 << true << true;
    QTest::newRow("C information slides") << 2 << true << false;
    QTest::newRow("C both slide") << 2 << true << true;
    QTest::newRow("A both fixed") << 0 << false << false;
}

void TstRuntimeScreensInformation::fixOrSlide()
{
    QFETCH(int, page);
    QFETCH(bool, informationSlides);
    QFETCH(bool, barsSlide);
    pageSetting("Information", page)->setCurrentIndex(informationSlides ? slideIndex : fixIndex);
    pageSetting("BottomBars", page)->setCurrentIndex(barsSlide ? slideIndex : fixIndex);

    touchAndTimeOut(page);
    QCOMPARE(runtime->isSideInfoShown(), !informationSlides);
    QCOMPARE(child(barName(1, page))->isVisible(), !barsSlide);
    // Holders span the full 800 pixels when the information slides away, and 628 otherwise, which
    // leaves 172 pixels of the window.
    const int holderWidth = informationSlides ? 800 : 628;
    // All three holders are checked, not only the current page's.
    for (int holder = 1; holder <= 3; ++holder)
        QCOMPARE(child(QStringLiteral("es_runtime_holder_%1").arg(holder))->width(), holderWidth);

    // Another page with its own flags keeps its information.
    if (page != 0) {
        touchAndTimeOut(0);
        QVERIFY(runtime->isSideInfoShown());
        QVERIFY(child(barName(1, 0))->isVisible());
    }
}

void TstRuntimeScreensInformation::bottomBarNone_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("bar");
    for (int page = 0; page < 3; ++page) {
        // Six rows: bars 2 and 3 on each page, each named after its button.
        for (int bar = 2; bar <= 3; ++bar)
            QTest::newRow(qPrintable(barName(bar, page))) << page << bar;
    }
}

void TstRuntimeScreensInformation::bottomBarNone()
{
    QFETCH(int, page);
    QFETCH(int, bar);
    // The page must be in front because isVisible() is false for any widget on a page the stack
    // does not show.
    pages()->setCurrentIndex(page);
    EnumPropertyInfo *setting = pageSetting(QStringLiteral("BottomBar%1").arg(bar), page);
    QWidget *button = child(barName(bar, page));
    // A bar not yet told its item is left as it is by the bottom information.
    setting->setCurrentIndex(gainItem);
    QVERIFY(button->isVisible());

    // noneItem hides the button at once and marks its accessible description "off".
    setting->setCurrentIndex(noneItem);
    QVERIFY(!button->isVisible());
    QCOMPARE(button->accessibleDescription(), QStringLiteral("off"));
    // Hiding and showing the bottom information brings bar 1 back but leaves the bar set to none
    // hidden.
    invoke("hideBottomInfo");
    runtime->showSideAndBottomInfo();
    QVERIFY(child(barName(1, page))->isVisible());
    QVERIFY(!button->isVisible());

    // Shown at once, even while the other bars are hidden.
    invoke("hideBottomInfo");
    // A real item shows its bar at once even while bar 1 stays hidden, and after the next show the
    // bar is still visible.
    setting->setCurrentIndex(pictureSpeedItem);
    QVERIFY(button->isVisible());
    QCOMPARE(button->accessibleDescription(), QStringLiteral("ON"));
    QVERIFY(!child(barName(1, page))->isVisible());
    runtime->showSideAndBottomInfo();
    QVERIFY(button->isVisible());
}

void TstRuntimeScreensInformation::noneInAnyCase_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("shown");
    // The none test ignores case and matches anywhere in the text; an empty text still shows the
    // bar.
    QTest::newRow("none") << "none" << false;
    QTest::newRow("NONE") << "NONE" << false;
    QTest::newRow("inside a longer text") << "Show_None" << false;
    QTest::newRow("gain") << "Gain" << true;
    QTest::newRow("empty") << "" << true;
}

void TstRuntimeScreensInformation::noneInAnyCase()
{
    QFETCH(QString, text);
    QFETCH(bool, shown);
    QWidget *button = child(barName(2, 0));
    // The slot is called with raw text, bypassing the setting's item list; init has already
    // brought page A to the front.
    QVERIFY(QMetaObject::invokeMethod(runtime, "bottomBar2AChanged", Q_ARG(QString, text)));
    QCOMPARE(button->isVisible(), shown);
    QCOMPARE(button->accessibleDescription(), shown ? QStringLiteral("ON") : QStringLiteral("off"));
}

void TstRuntimeScreensInformation::autoFunctionsSubstitution()
{
    // Default items of every page; with auto functions on, Information1 becomes 19 on each page
    // while Information2 and Information3 stay.
    const QList<int> defaults { 9, 13, 14 };
    const QList<int> powerGainTvg { 19, 13, 14 };
    for (int page = 0; page < 3; ++page)
        QCOMPARE(informationTriple(page), defaults);
    // Both the spy and the file snapshot start before any switch, so the checks at the end cover
    // every switch below.
    vgrtest::RecordSpy records;
    const QStringList filesBefore = filesWithTimes();
    QSignalSpy changesOfA(pageSetup(0), &ESRuntimeScreenSetup::Information1Changed);

    auto switchAutoFunctions = [this](int value) {
        QVERIFY(QMetaObject::invokeMethod(runtime, "autoFunctionsChanged", Q_ARG(int, value)));
    };
    // The first switch on changes Information1 once on page A, and the property info follows the
    // new item.
    switchAutoFunctions(1);
    for (int page = 0; page < 3; ++page)
        QCOMPARE(informationTriple(page), powerGainTvg);
    QCOMPARE(changesOfA.size(), 1);
    QCOMPARE(pageSetting("Information1", 0)->currentIndex(), 19);

    // A repeated on changes nothing, so the count of changes stays at 1.
    switchAutoFunctions(1);
    QCOMPARE(changesOfA.size(), 1);
    // Another "off" value from the junction box is still off: the items to
    // bring back stay saved.
    switchAutoFunctions(2);
    QCOMPARE(changesOfA.size(), 1);

    // Off brings back the saved items and is the second change on page A.
    switchAutoFunctions(0);
    for (int page = 0; page < 3; ++page)
        QCOMPARE(informationTriple(page), defaults);
    QCOMPARE(changesOfA.size(), 2);

    // A choice made while they are off gives way to the saved items; the
    // items chosen while they are on are what the next switch keeps.
    pageSetup(1)->setInformation2(4);
    // Traced on page B: { 9, 4, 14 } before this line, { 19, 4, 14 } after switching on, { 3, 4,
    // 14 } after the choice, and { 9, 4, 14 } after switching off. The 4 chosen before switching
    // on is kept, while the 3 chosen while on gives way to 9.
    switchAutoFunctions(1);
    pageSetup(1)->setInformation1(3);
    switchAutoFunctions(0);
    QCOMPARE(informationTriple(1), (QList<int> { 9, 4, 14 }));
    QCOMPARE(informationTriple(0), defaults);
    // cleanup resets only Information and BottomBars, so page B's Information2 is put back here by
    // hand.
    pageSetup(1)->setInformation2(13);

    // Switching auto functions must neither send records nor write any file under the working
    // directory.
    QCOMPARE(records.take(), QStringList());
    QCOMPARE(filesWithTimes(), filesBefore);
}

void TstRuntimeScreensInformation::pressFilter_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("eventType");
    QTest::addColumn<bool>("hiddenBefore");
    QTest::addColumn<bool>("consumed");
    QTest::addColumn<bool>("shownAfter");

    const int press = QEvent::MouseButtonPress;
    const int release = QEvent::MouseButtonRelease;
    const QString echogram = QStringLiteral("es_runtime_2");
    const QString information = QStringLiteral("information button");
    // Only a press on the echogram while hidden is consumed. Presses on the information and
    // navigation buttons pass through yet still reveal the information, the transducer select
    // button neither reveals nor is consumed, and a release does nothing.
    QTest::newRow("echogram while hidden") << echogram << press << true << true << true;
    QTest::newRow("echogram while shown") << echogram << press << false << false << true;
    QTest::newRow("information button while hidden")
        << information << press << true << false << true;
    QTest::newRow("navigation button while hidden")
        << "navigate_left_button" << press << true << false << true;
    QTest::newRow("transducer select button")
        << "transducer_select_button" << press << true << false << false;
    QTest::newRow("release on echogram") << echogram << release << true << false << false;
}

void TstRuntimeScreensInformation::pressFilter()
{
    QFETCH(QString, target);
    QFETCH(int, eventType);
    QFETCH(bool, hiddenBefore);
    QFETCH(bool, consumed);
    QFETCH(bool, shownAfter);
    QObject *filter = runtime->findChild<RuntimePressFilter *>();
    QVERIFY(filter);
    // "information button" is a row label resolved through informationButton(), not an object
    // name.
    QWidget *widget = target == "information button" ? informationButton() : child(target);
    QVERIFY(widget);
    sideInfoTimer->stop();
    if (hiddenBefore)
        invoke("hideSideInfo");

    QMouseEvent event(
        QEvent::Type(eventType), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // Calls the filter directly with a made-up press at local point (5, 5), so its return value
    // can be compared.
    QCOMPARE(filter->eventFilter(widget, &event), consumed);
    QCOMPARE(runtime->isSideInfoShown(), shownAfter);
    // Every reveal starts the 5000 ms to hiding again.
    QCOMPARE(sideInfoTimer->isActive(), shownAfter);
}

void TstRuntimeScreensInformation::pressOnHiddenInformationButtonPressesIt()
{
    QPushButton *button = informationButton();
    QVERIFY(button);
    QSignalSpy pressed(button, &QPushButton::pressed);
    invoke("hideSideInfo");
    // A press while hidden both reveals the information and still reaches the button, which emits
    // pressed exactly once.
    QTest::mousePress(button, Qt::LeftButton);
    QVERIFY(runtime->isSideInfoShown());
    QCOMPARE(pressed.size(), 1);
    // Releasing the button keeps it from staying down for any later test.
    QTest::mouseRelease(button, Qt::LeftButton);
}

VGR_TEST_MAIN(TstRuntimeScreensInformation)
#include "tst_runtimescreensinformation.moc"
