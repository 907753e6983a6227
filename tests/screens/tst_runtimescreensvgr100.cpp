// test-constants: PRODUCT=VGR100
#include "datamodel/esdataclass.h"
#include "datamodel/eslocalsetup.h"
#include "datamodel/esruntimescreensetup.h"
#include "datamodel/essetup.h"
#include "datamodel/estestscreensetup.h"
#include "screens/basescreen.h"
#include "screens/runtimescreens.h"

#include "recordspy.h"
#include "vgrtestmain.h"
#include "widgettesting.h"

#include <QStackedWidget>

namespace {

// The channel and active page are kept in the shared setup, not in the local one, and the runtime
// screens follow them.
ESTestScreenSetup *testScreenSetup()
{
    return ESDataClass::instance()->getSetup()->TestScreenSetup();
}

} // namespace

// The single-channel product: no page C, and the page follows the
// transducer channel the junction box reports.
class TstRuntimeScreensVgr100 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void noPageC();
    void navigationSkipsPageC_data();
    void navigationSkipsPageC();
    void pageFollowsTheChannel_data();
    void pageFollowsTheChannel();

private:
    QStackedWidget *pages() const { return runtime->getPagesStack(); }

    BaseScreen *screen = nullptr;
    RuntimeScreens *runtime = nullptr;
    // Created only after the window is shown; init empties it before each test, so startup records
    // are never counted.
    vgrtest::RecordSpy *records = nullptr;
};

void TstRuntimeScreensVgr100::initTestCase()
{
    screen = vgrtest::showMainWindow();
    QVERIFY(screen);
    runtime = screen->getRuntimeScreens();
    records = new vgrtest::RecordSpy;
}

void TstRuntimeScreensVgr100::cleanupTestCase()
{
    delete records;
    delete screen;
}

void TstRuntimeScreensVgr100::init()
{
    // Channel 0 and active page 0 put page A in front, and take() then drops the records these
    // resets sent.
    testScreenSetup()->setSensorChannelNumber(0);
    testScreenSetup()->setActivePageOnScreen(0);
    pages()->setCurrentIndex(0);
    records->take();
}

void TstRuntimeScreensVgr100::noPageC()
{
    // isVisibleTo(runtime) checks that page C itself is hidden, independent of which page the
    // stack is showing.
    QVERIFY(!runtime->findChild<QWidget *>("es_runtime_3")->isVisibleTo(runtime));
    // Asking for page C leaves page A in front.
    runtime->switchToPageC();
    QCOMPARE(pages()->currentIndex(), 0);
    // Page C's setting is not followed.
    ESDataClass::instance()->getLocalSetup()->RuntimeScreenSetupC()->setShowPage(0);
    // Moving left from A lands on B, index 1, rather than on C.
    QMetaObject::invokeMethod(runtime, "navigateLeft");
    QCOMPARE(pages()->currentIndex(), 1);
}

void TstRuntimeScreensVgr100::navigationSkipsPageC_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("slot");
    QTest::addColumn<int>("expected");
    QTest::newRow("right from A") << 0 << "navigateRight" << 1;
    QTest::newRow("right from B") << 1 << "navigateRight" << 0;
    QTest::newRow("left from A") << 0 << "navigateLeft" << 1;
    QTest::newRow("left from B") << 1 << "navigateLeft" << 0;
}

void TstRuntimeScreensVgr100::navigationSkipsPageC()
{
    QFETCH(int, start);
    QFETCH(QString, slot);
    QFETCH(int, expected);
    // The channel alone moves the stack to the start page, as the next line checks.
    testScreenSetup()->setSensorChannelNumber(start);
    QCOMPARE(pages()->currentIndex(), start);
    // As if the start page had been reported.
    testScreenSetup()->setActivePageOnScreen(start);
    records->take();
    QVERIFY(QMetaObject::invokeMethod(runtime, qPrintable(slot)));
    QCOMPARE(pages()->currentIndex(), expected);
    // The channel goes with the page.
    QCOMPARE(testScreenSetup()->SensorChannelNumber(), expected);
    // A move sends exactly one channel record and one active page record, and the active page
    // record ends with the new page index.
    const QStringList sent = records->take();
    QCOMPARE(vgrtest::recordsOf(sent, "SensorChannelNumber").size(), 1);
    QCOMPARE(vgrtest::recordsOf(sent, "ActivePageOnScreen").size(), 1);
    QVERIFY(
        vgrtest::recordsOf(sent, "ActivePageOnScreen").at(0).endsWith(QString::number(expected)));
}

void TstRuntimeScreensVgr100::pageFollowsTheChannel_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("expected");
    // Row names count channels from 1 while the values count from 0; -1 means the page must not
    // move.
    QTest::newRow("channel 2") << 1 << 1;
    QTest::newRow("channel 1") << 0 << 0;
    QTest::newRow("no page C") << 2 << -1;
    QTest::newRow("negative") << -1 << -1;
    QTest::newRow("far out") << 1000000 << -1;
}

void TstRuntimeScreensVgr100::pageFollowsTheChannel()
{
    QFETCH(int, channel);
    QFETCH(int, expected);
    // Starts from the other page so that a valid channel is a real change. For example, expected 1
    // sets channel 0 first; expected 0 or -1 sets channel 1, so page B is in front before an
    // invalid channel arrives.
    testScreenSetup()->setSensorChannelNumber(1 - qBound(0, expected, 1));
    const int before = pages()->currentIndex();
    const int remembered = runtime->getCurrentPageIndex();
    testScreenSetup()->setSensorChannelNumber(channel);
    if (expected < 0) {
        // An invalid channel leaves both the stack and the remembered page index as they were.
        QCOMPARE(pages()->currentIndex(), before);
        QCOMPARE(runtime->getCurrentPageIndex(), remembered);
        return;
    }
    QCOMPARE(pages()->currentIndex(), expected);
    QCOMPARE(runtime->getCurrentPageIndex(), expected);
}

VGR_TEST_MAIN(TstRuntimeScreensVgr100)
#include "tst_runtimescreensvgr100.moc"
