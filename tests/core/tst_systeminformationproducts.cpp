// test-constants: PRODUCT=VOR_NIX2000 SW=JB
#include "core/systeminformation.h"

#include "vgrtestmain.h"

// The software role and the hardware type are separate constants.
class TstSystemInformationProducts : public QObject
{
    Q_OBJECT

private slots:
    void speedLogJunctionBoxSoftwareOnDisplayHardware();
};

// The build sets product VOR_NIX2000 and software role JB but no hardware type, so the hardware
// role keeps its CU default.
void TstSystemInformationProducts::speedLogJunctionBoxSoftwareOnDisplayHardware()
{
    const SystemInformation &info = SystemInformation::instance();
    QVERIFY(info.isVornix2000);
    QVERIFY(!info.isVgr100 && !info.isVgr200 && !info.isVgr300 && !info.isVornix1000);
    QVERIFY(info.isSoftwareJB);
    QVERIFY(info.isHardwareCU);
    // The product name comes from the product constant alone.
    QCOMPARE(info.getProductName(), QString("VORNIX VD21"));
}

VGR_TEST_MAIN(TstSystemInformationProducts)
#include "tst_systeminformationproducts.moc"
