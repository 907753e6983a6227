// test-constants: HW=JB SW=JB PLATFORM=LINUX PRODUCT=VGR100
#include "core/systeminformation.h"

#include "vgrtestmain.h"

// A junction-box build of the one-channel product on the board platform.
class TstSystemInformationRoles : public QObject
{
    Q_OBJECT

private slots:
    void flags();
};

void TstSystemInformationRoles::flags()
{
    const SystemInformation &info = SystemInformation::instance();
    QVERIFY(info.isHardwareJB);
    QVERIFY(info.isSoftwareJB);
    QVERIFY(info.isLinux);
    QVERIFY(info.isVgr100);
    QVERIFY(info.hasOwnNetworkSettings);
    QVERIFY(!info.isHardwareCU);
    QVERIFY(!info.isSoftwareCU);
    QVERIFY(!info.isWindows);
    QVERIFY(!info.isVgr200);
    QVERIFY(!info.hasSeparateInternalLink);
    QCOMPARE(info.getProductName(), QString("VGR 100"));
}

VGR_TEST_MAIN(TstSystemInformationRoles)
#include "tst_systeminformationroles.moc"
