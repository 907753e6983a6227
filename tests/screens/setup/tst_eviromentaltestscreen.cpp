/*
 * Checks the environmental test page inside the two-channel main window. One shown and initialized
 * window, with every setup property signal replayed, serves all tests and is deleted at the end.
 * For each TestScreenSetup property, the button named after it must exist, be enabled, and be the
 * same button the registry's property info holds. A last test opens the page through its setup
 * button and saves a picture.
 */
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

// The environmental test page of the two-channel product in the real main
// window: every test setting reachable, bound to its button by name.
class TstEviromentalTestScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyButtonIsBoundAndUsable_data();
    void everyButtonIsBoundAndUsable();
    void screenshot();

private:
    // Made in initTestCase and deleted in cleanupTestCase; the page is a child of it.
    BaseScreen *screen = nullptr;
    EviromentalTestScreen *page = nullptr;
};

void TstEviromentalTestScreen::initTestCase()
{
    screen = vgrtest::showMainWindow();
    QVERIFY(screen);
    screen->initialize();
    // As the start-up does once every listener is connected.
    ESDataClass::instance()->getSetup()->emitAllPropertySignals();
    page = screen->findChild<EviromentalTestScreen *>(QStringLiteral("enviromental_test_widget"));
    QVERIFY(page);
}

void TstEviromentalTestScreen::cleanupTestCase()
{
    delete screen;
}

void TstEviromentalTestScreen::everyButtonIsBoundAndUsable_data()
{
    QTest::addColumn<QString>("property");
    // Each property name becomes both the row tag and the data value.
    for (const char *property :
        { "TestDepthLimitH", "TestDepthLimitL", "LedDepthIndication", "LoadTestSettings",
            "Nmea1MirrorToOutput", "Nmea2MirrorToOutput", "Nmea3MirrorToOutput" })
        QTest::newRow(property) << property;
}

void TstEviromentalTestScreen::everyButtonIsBoundAndUsable()
{
    QFETCH(QString, property);
    // Setup buttons are named es_st_<property>_<object>_btn, so for example TestDepthLimitH gives
    // es_st_TestDepthLimitH_TestScreenSetup_btn.
    auto *button = page->findChild<QPushButton *>(
        QStringLiteral("es_st_%1_TestScreenSetup_btn").arg(property));
    QVERIFY(button);
    QVERIFY(button->isEnabled());
    SetupPropertyInfo *info = ESDataInfoClass::instance()->getSetupPropertyInfo(
        QStringLiteral("es"), property, QStringLiteral("TestScreenSetup"));
    QVERIFY(info);
    // Equal pointers show that the registry entry is bound to the button found by name.
    QCOMPARE(info->button(), button);
}

void TstEviromentalTestScreen::screenshot()
{
    QVERIFY(vgrtest::openSetupPage(screen, QStringLiteral("es_enviromentaltestscreen_setup_btn")));
    QVERIFY(page->isVisible());
    // Only a non-empty returned path is checked.
    QVERIFY(!vgrtest::saveScreenshot(screen, QStringLiteral("eviromentaltestscreen")).isEmpty());
}

VGR_TEST_MAIN(TstEviromentalTestScreen)
#include "tst_eviromentaltestscreen.moc"
