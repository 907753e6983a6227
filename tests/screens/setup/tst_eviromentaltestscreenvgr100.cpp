// test-constants: PRODUCT=VGR100
#include "datamodel/esdataclass.h"
#include "datamodel/essetup.h"
#include "datamodel/estestscreensetup.h"
#include "presentation/propertyinfo/setuppropertyinfo.h"
#include "presentation/registry/esdatainfoclass.h"
#include "screens/basescreen.h"
#include "screens/setup/eviromentaltestscreen.h"

#include "vgrtestmain.h"
#include "widgettesting.h"

#include <QPushButton>

namespace {

// Fetched through the singleton on each call, so it is the setup the page's buttons are bound to.
ESTestScreenSetup *testSetup()
{
    return ESDataClass::instance()->getSetup()->TestScreenSetup();
}

} // namespace

// The environmental test page of the single-channel product: one NMEA
// input to mirror. The mirror buttons of NMEA 2 and NMEA 3 stay bound and
// show their values, but cannot be pressed.
class TstEviromentalTestScreenVgr100 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void mirrorButtons_data();
    void mirrorButtons();
    void screenshot();

private:
    BaseScreen *screen = nullptr;
    EviromentalTestScreen *page = nullptr;
};

void TstEviromentalTestScreenVgr100::initTestCase()
{
    screen = vgrtest::showMainWindow();
    QVERIFY(screen);
    screen->initialize();
    // As the start-up does once every listener is connected.
    ESDataClass::instance()->getSetup()->emitAllPropertySignals();
    page = screen->findChild<EviromentalTestScreen *>(QStringLiteral("enviromental_test_widget"));
    QVERIFY(page);
    // Opened once here, so every row and the screenshot run on the shown page.
    QVERIFY(vgrtest::openSetupPage(screen, QStringLiteral("es_enviromentaltestscreen_setup_btn")));
}

void TstEviromentalTestScreenVgr100::cleanupTestCase()
{
    delete screen;
}

void TstEviromentalTestScreenVgr100::mirrorButtons_data()
{
    QTest::addColumn<int>("port");
    QTest::addColumn<bool>("usable");
    // The port gives the property name; usable is whether that mirror button must be enabled.
    QTest::newRow("NMEA 1") << 1 << true;
    QTest::newRow("NMEA 2") << 2 << false;
    QTest::newRow("NMEA 3") << 3 << false;
}

void TstEviromentalTestScreenVgr100::mirrorButtons()
{
    QFETCH(int, port);
    QFETCH(bool, usable);
    const QString property = QStringLiteral("Nmea%1MirrorToOutput").arg(port);
    auto *button = page->findChild<QPushButton *>(
        QStringLiteral("es_st_%1_TestScreenSetup_btn").arg(property));
    QVERIFY(button);
    // NMEA 1 alone is pressable; NMEA 2 and 3 must be disabled.
    QCOMPARE(button->isEnabled(), usable);
    SetupPropertyInfo *info = ESDataInfoClass::instance()->getSetupPropertyInfo(
        QStringLiteral("es"), property, QStringLiteral("TestScreenSetup"));
    QCOMPARE(info->button(), button);

    // The button follows the setting.
    QVERIFY(testSetup()->setProperty(qPrintable(property), 1));
    QCOMPARE(button->text().trimmed(), QStringLiteral("ON"));
    QVERIFY(testSetup()->setProperty(qPrintable(property), 0));
    QCOMPARE(button->text().trimmed(), QStringLiteral("off"));

    // A press of a disabled button changes nothing.
    vgrtest::touchClick(button);
    QCOMPARE(testSetup()->property(qPrintable(property)).toInt(), usable ? 1 : 0);
    // Resets the value so that the next row and the screenshot start from 0.
    QVERIFY(testSetup()->setProperty(qPrintable(property), 0));
}

void TstEviromentalTestScreenVgr100::screenshot()
{
    // Turned on so the picture shows a disabled button that still displays its value; it is reset
    // afterwards.
    QVERIFY(testSetup()->setProperty("Nmea3MirrorToOutput", 1));
    QVERIFY(
        !vgrtest::saveScreenshot(screen, QStringLiteral("eviromentaltestscreenvgr100")).isEmpty());
    QVERIFY(testSetup()->setProperty("Nmea3MirrorToOutput", 0));
}

VGR_TEST_MAIN(TstEviromentalTestScreenVgr100)
#include "tst_eviromentaltestscreenvgr100.moc"
