// test-constants: HW=JB SW=JB
#include "datamodel/esdataclass.h"
#include "datamodel/eslocalsetup.h"
#include "datamodel/essetup.h"
#include "datamodel/markclass.h"

#include "vgrtestmain.h"

// The junction box builds the same hub, with the display-only classes
// left out of its registrations.
class TstESDataClassJb : public QObject
{
    Q_OBJECT

private slots:
    void hubWithoutLocalRegistrations();
};

void TstESDataClassJb::hubWithoutLocalRegistrations()
{
    ESDataClass *hub = ESDataClass::instance();
    QVERIFY(hub->getSetup());
    QVERIFY(hub->getLocalSetup());
    QVERIFY(hub->getMarkObject());
    QVERIFY(QMetaType::type("ESSetup*") != QMetaType::UnknownType);
    QVERIFY(QMetaType::type("MarkClass*") != QMetaType::UnknownType);
    QVERIFY(hub->getSetup()->serialize().startsWith("Type_Setup,"));
}

VGR_TEST_MAIN(TstESDataClassJb)
#include "tst_esdataclassjb.moc"
