// test-constants: PRODUCT=VGR100
#include "datamodel/esdataclass.h"
#include "datamodel/essetup.h"
#include "datamodel/essetupsetup.h"
#include "datamodel/estestscreensetup.h"
#include "datamodel/estransducerselectsetup.h"
#include "datamodel/estransducersetup.h"
#include "presentation/propertyinfo/enumpropertyinfo.h"
#include "presentation/registry/esdatainfoclass.h"
#include "presentation/registry/setupdatainfo.h"
#include "screens/basescreen.h"
#include "screens/setup/essetupsetupscreen.h"

#include "vgrtestmain.h"
#include "widgettesting.h"

#include <QPushButton>
#include <QStackedWidget>

namespace {

// Reached through the data-model singleton on each call, so the tests read and write the same live
// setup that the screen uses.
ESTransducerSelectSetup *transducers()
{
    return ESDataClass::instance()->getSetup()->SetupSetup()->TransducerSelectSetup();
}

// Looks up the enum presentation info of one property of one setup object in the given registry,
// passing the property name on as a Latin-1 string.
EnumPropertyInfo *enumInfo(SetupDataInfo *infos, const char *property, const QString &object)
{
    return infos->getEnumPropertyInfo(QLatin1String(property), object);
}

} // namespace

// The ES SETUP page of the single-channel product: transducer 1 is the one
// that must stay connected, there is no runtime page C to switch, and the
// transducer page opens on the channel in use.
class TstESSetupSetupScreenVgr100 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void transducerOneStaysConnected();
    void positionSwitchesOnlyItsOwnPage();
    void pageOpensOnTheChannelInUse_data();
    void pageOpensOnTheChannelInUse();

private:
    // Owned by this test object: made in initTestCase and deleted in cleanupTestCase; every test
    // function works on this one window.
    BaseScreen *screen = nullptr;
    // A child of the main window, found by object name, so it is freed together with it.
    ESSetupSetupScreen *page = nullptr;
};

void TstESSetupSetupScreenVgr100::initTestCase()
{
    // Transducer 2 stored as the approved primary.
    transducers()->TransducerSetup1()->setApprovedPrimary(1);
    // Both values are written before the main window is shown and initialized, so the screen
    // starts from this stored state.
    transducers()->TransducerSetup2()->setApprovedPrimary(0);
    screen = vgrtest::showMainWindow();
    QVERIFY(screen);
    screen->initialize();
    // Returns null if no widget of that type has this object name under the window; a failed
    // QVERIFY here aborts the whole test case.
    page = screen->findChild<ESSetupSetupScreen *>(QStringLiteral("es_setup_setup"));
    QVERIFY(page);
}

void TstESSetupSetupScreenVgr100::cleanupTestCase()
{
    delete screen;
}

void TstESSetupSetupScreenVgr100::transducerOneStaysConnected()
{
    SetupDataInfo *infos = ESDataInfoClass::instance()->getSetupDataInfo();
    // Transducer 1's position list has exactly one disabled entry, at index 4; transducer 2's list
    // has none.
    QCOMPARE(enumInfo(infos, "Position", "TransducerSetup1")->disabledIndexes(), QList<int>({ 4 }));
    QCOMPARE(enumInfo(infos, "Position", "TransducerSetup2")->disabledIndexes(), QList<int>());
}

void TstESSetupSetupScreenVgr100::positionSwitchesOnlyItsOwnPage()
{
    SetupDataInfo *local = ESDataInfoClass::instance()->getLocalSetupDataInfo();
    EnumPropertyInfo *pageB = enumInfo(local, "ShowPage", "RuntimeScreenSetupB");
    EnumPropertyInfo *pageC = enumInfo(local, "ShowPage", "RuntimeScreenSetupC");
    // Page C is set to the opposite of what page B should become, so a position change that also
    // wrote page C would show here.
    pageC->setCurrentText(QStringLiteral("ON"));
    EnumPropertyInfo *position
        = enumInfo(ESDataInfoClass::instance()->getSetupDataInfo(), "Position", "TransducerSetup2");
    // Page B's show flag lives in the local registry, while the position lives in the setup
    // registry, so this one write must reach across the two.
    position->setCurrentText(QStringLiteral("Not_Connected"));
    QCOMPARE(pageB->currentText(), QStringLiteral("off"));
    QCOMPARE(pageC->currentText(), QStringLiteral("ON"));
    // The same check mirrored: page C is off while the position change turns page B on.
    pageC->setCurrentText(QStringLiteral("off"));
    position->setCurrentText(QStringLiteral("Strb"));
    QCOMPARE(pageB->currentText(), QStringLiteral("ON"));
    QCOMPARE(pageC->currentText(), QStringLiteral("off"));
}

void TstESSetupSetupScreenVgr100::pageOpensOnTheChannelInUse_data()
{
    // The channel is zero-based: 1 selects the transducer 2 button and stack index 1, and 0
    // selects transducer 1.
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("checked");
    QTest::newRow("channel 2") << 1 << "transducer_2_navigation_btn";
    QTest::newRow("channel 1") << 0 << "transducer_1_navigation_btn";
}

void TstESSetupSetupScreenVgr100::pageOpensOnTheChannelInUse()
{
    QFETCH(int, channel);
    QFETCH(QString, checked);
    // Written before the click, so the check sees the channel that the page reads when it opens.
    ESDataClass::instance()->getSetup()->TestScreenSetup()->setSensorChannelNumber(channel);
    page->findChild<QPushButton *>(QStringLiteral("transducer_setup_btn"))->click();
    QCOMPARE(
        page->findChild<QStackedWidget *>(QStringLiteral("stacked_es_st_setup"))->currentIndex(),
        2);
    QCOMPARE(page->findChild<QStackedWidget *>(QStringLiteral("transducerStack"))->currentIndex(),
        channel);
    QVERIFY(page->findChild<QPushButton *>(checked)->isChecked());
    // invokeMethod returns false if no invokable method has this name; going back leaves the page
    // on its navigation view, so the next row's click starts from the same state.
    QVERIFY(QMetaObject::invokeMethod(page, "navigateBackToNavigationPage"));
}

VGR_TEST_MAIN(TstESSetupSetupScreenVgr100)
#include "tst_essetupsetupscreenvgr100.moc"
