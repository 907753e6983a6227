// test-constants: PRODUCT=VGR100 PLATFORM=LINUX
#include "datamodel/esdataclass.h"
#include "datamodel/esothersettings.h"
#include "datamodel/essetup.h"
#include "presentation/propertyinfo/setuppropertyinfo.h"
#include "presentation/registry/esdatainfoclass.h"
#include "screens/basescreen.h"
#include "screens/setup/cur207setup.h"
#include "widgets/informationwidget.h"

#include "vgrtestmain.h"
#include "widgettesting.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

// The display setup page of the single-channel product: the network page
// edits the junction box's identity, the loop test is the shared one, and
// the information tables show the junction box and the transceiver.
class TstCuR207SetupVgr100 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void buttonsKeepJunctionBoxSettings_data();
    void buttonsKeepJunctionBoxSettings();
    void informationTables_data();
    void informationTables();
    void sharedLoopTestLocksButton();

private:
    BaseScreen *screen = nullptr;
    CuR207Setup *page = nullptr;
};

// Only builds and initializes the main window and finds the page; the rows below read its widgets
// as built.
void TstCuR207SetupVgr100::initTestCase()
{
    screen = vgrtest::showMainWindow();
    QVERIFY(screen);
    screen->initialize();
    page = screen->findChild<CuR207Setup *>();
    QVERIFY(page);
}

void TstCuR207SetupVgr100::cleanupTestCase()
{
    delete screen;
}

void TstCuR207SetupVgr100::buttonsKeepJunctionBoxSettings_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("settings");
    QTest::newRow("IP") << "es_st_IP_CX40Setup_btn_s2"
                        << "IP"
                        << "CX40Setup";
    QTest::newRow("system name") << "es_st_SystemName_CX40Setup_btn_s2"
                                 << "SystemName"
                                 << "CX40Setup";
    QTest::newRow("group") << "es_st_Group_CX40Setup_btn_2"
                           << "Group"
                           << "CX40Setup";
    QTest::newRow("loop test") << "es_st_NMEALoopTest_OtherSettings_btn"
                               << "NMEALoopTest"
                               << "OtherSettings";
}

void TstCuR207SetupVgr100::buttonsKeepJunctionBoxSettings()
{
    QFETCH(QString, button);
    QFETCH(QString, property);
    QFETCH(QString, settings);
    // QVERIFY fails the row when the page has no button of that name.
    auto *found = page->findChild<QPushButton *>(button);
    QVERIFY(found);
    // The registry is asked for the "es" property info of that property and group; its button must
    // be the very widget found on the page.
    SetupPropertyInfo *info = ESDataInfoClass::instance()->getSetupPropertyInfo(
        QStringLiteral("es"), property, settings);
    QVERIFY(info);
    QCOMPARE(info->button(), found);
    // In every row the SystemName label reads "System Name".
    QCOMPARE(page->findChild<QLabel *>(QStringLiteral("label_SystemName"))->text(),
        QStringLiteral("System Name"));
}

void TstCuR207SetupVgr100::informationTables_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<int>("rows");
    // Expected row counts: the network table has 4 rows and the display table 9.
    QTest::newRow("network") << "info_widget_network" << 4;
    QTest::newRow("display") << "info_widget_display" << 9;
}

void TstCuR207SetupVgr100::informationTables()
{
    QFETCH(QString, panel);
    QFETCH(int, rows);
    auto *widget = page->findChild<InformationWidget *>(panel);
    QVERIFY(widget);
    QCOMPARE(widget->tableWidget()->rowCount(), rows);
    // IP and SystemName must be in the network table and the other three in the display table.
    // Each property is checked only in its own table, never as absent from the other.
    for (const char *property : { "IP", "TransceiverSerialNumber", "TransceiverPortStatus",
             "SoftwareVersion", "SystemName" }) {
        const bool network = QByteArray(property) == "IP" || QByteArray(property) == "SystemName";
        if (network == (panel == QLatin1String("info_widget_network")))
            QVERIFY2(widget->containsPropertyInfo(QLatin1String(property)), property);
    }
}

void TstCuR207SetupVgr100::sharedLoopTestLocksButton()
{
    auto *loopTest
        = page->findChild<QPushButton *>(QStringLiteral("es_st_NMEALoopTest_OtherSettings_btn"));
    // The shared setup's OtherSettings, not the local setup's, locks the loop test button: 1
    // disables it and 0 enables it again.
    ESOtherSettings *shared = ESDataClass::instance()->getSetup()->OtherSettings();
    shared->setNMEALoopTest(1);
    QVERIFY(!loopTest->isEnabled());
    shared->setNMEALoopTest(0);
    QVERIFY(loopTest->isEnabled());
}

VGR_TEST_MAIN(TstCuR207SetupVgr100)
#include "tst_cur207setupvgr100.moc"
