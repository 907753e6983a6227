/*
 * Checks the ESDataClass hub singleton: which objects it builds and which of them it parents, that
 * runtime values start invalid, that records from the shared signal emitter leave through
 * parseData, that any system name resolves to this hub, and what the three reset calls keep,
 * reset, send and save. All tests share one process-wide hub, so values set by one test stay for
 * later ones. For that reason setDisplayValues rewrites the display values and the display
 * settings file before each local reset test. The helper process test checks that the product's
 * own system type aborts with a message.
 */
#include "datamodel/cu_r207_setup.h"
#include "datamodel/datasingleton.h"
#include "datamodel/es_alerts.h"
#include "datamodel/escommunicationinformation.h"
#include "datamodel/escx40setup.h"
#include "datamodel/esdataclass.h"
#include "datamodel/eslocalsetup.h"
#include "datamodel/esotherlocalsettings.h"
#include "datamodel/esruntime.h"
#include "datamodel/essetup.h"
#include "datamodel/essetupsetup.h"
#include "datamodel/estransducerselectsetup.h"
#include "datamodel/estransducersetup.h"
#include "datamodel/markclass.h"
#include "datamodel/signalemitter.h"

#include "settingsfiles.h"
#include "vgrtestmain.h"

#include <QMetaProperty>
#include <QProcess>

class TstESDataClass : public QObject
{
    Q_OBJECT

private slots:
    void oneHubWithItsObjects();
    void runtimeStartsInvalidAndTracked();
    void recordsLeaveAsProprietaryData();
    void currentSystem_data();
    void currentSystem();
    void systemTypeOfThisProductAborts();
    void localReset();
    void localResetExceptIo();
    void sharedResetSendsOnceThenSaves();

private:
    void setDisplayValues();
};

void TstESDataClass::oneHubWithItsObjects()
{
    ESDataClass *hub = ESDataClass::instance();
    // A second instance() call returns the same pointer.
    QCOMPARE(ESDataClass::instance(), hub);
    QCOMPARE(hub->getSetup()->objectName(), QString("ESSetup"));
    QCOMPARE(hub->getRuntime()->objectName(), QString("ESRuntime"));
    QCOMPARE(hub->getLocalSetup()->objectName(), QString("ESLocalSetup"));
    QCOMPARE(hub->getMarkObject()->objectName(), QString("MarkObject"));
    QCOMPARE(hub->alerts->objectName(), QString("ESAlerts"));
    // Alerts and communication information are QObject children of the hub, while the setup and
    // mark objects below have no parent.
    QCOMPARE(hub->alerts->parent(), hub);
    QCOMPARE(hub->communicationInformation->objectName(), QString("ComminicationInformation"));
    QCOMPARE(hub->communicationInformation->parent(), hub);
    QVERIFY(!hub->getSetup()->parent());
    QVERIFY(!hub->getMarkObject()->parent());
    QVERIFY(hub->getTransducersBuffer());
    QVERIFY(hub->getColorScales());
    // The generic accessors return the same objects as the typed getters.
    QCOMPARE(hub->setupObject(), hub->getSetup());
    QCOMPARE(hub->runtimeObject(), hub->getRuntime());
    QCOMPARE(hub->localSetupObject(), hub->getLocalSetup());
    // The pointer types are registered with the meta-type system, so they can be carried in
    // QVariants and properties.
    QVERIFY(QMetaType::type("ES_Alerts*") != QMetaType::UnknownType);
    QVERIFY(QMetaType::type("ESLocalSetup*") != QMetaType::UnknownType);
    // The data singleton hands out this same hub.
    QCOMPARE(DataSingleton::instance()->getData(), hub);
}

void TstESDataClass::runtimeStartsInvalidAndTracked()
{
    ESRuntime *runtime = ESDataClass::instance()->getRuntime();
    const QMetaObject *meta = runtime->metaObject();
    // Index 0 is QObject's objectName, so the loop starts at 1 to cover only the runtime
    // properties.
    for (int index = 1; index < meta->propertyCount(); ++index) {
        const QString name = QLatin1String(meta->property(index).name());
        // Every runtime value starts invalid, and validity is tracked for each one.
        QVERIFY2(!runtime->isPropertyValid(name), qPrintable(name));
        QVERIFY2(runtime->isValidityChecked(name), qPrintable(name));
    }
    // While every value is invalid, the record still names the first runtime properties in order.
    QVERIFY(runtime->serialize().startsWith("Type_Runtime,DepthSurface==T,DepthKeel==T"));
}

void TstESDataClass::recordsLeaveAsProprietaryData()
{
    ESDataClass *hub = ESDataClass::instance();
    QSignalSpy sent(hub, &AbstractDataClass::parseData);
    // Three emitter signals are fired, but only the runtime string and the setup string reach
    // parseData; the mark string does not, hence the count of 2.
    emit SerializableClass::signalEmitter()->signalEmitString("Type_Runtime,A=1");
    emit SerializableClass::signalEmitter()->signalSerializedSetupAndDestinationSfis(
        "Type_Setup,B=2", { "SD0108", "SD0110" });
    emit SerializableClass::signalEmitter()->signalMarkString("ManualMark");
    QCOMPARE(sent.count(), 2);
    // Each forwarded record carries the same tag text; a plain string gets an empty destination
    // list, while the setup record keeps the two SFIs it was given.
    QCOMPARE(sent.at(0), (QVariantList { "Type_Runtime,A=1", "PZVQAVG", QStringList() }));
    QCOMPARE(sent.at(1),
        (QVariantList { "Type_Setup,B=2", "PZVQAVG", QStringList { "SD0108", "SD0110" } }));
}

void TstESDataClass::currentSystem_data()
{
    QTest::addColumn<QString>("system");
    // The rows vary the letter case and include a name unrelated to the product; each must still
    // give the one hub.
    QTest::newRow("lower") << "es";
    QTest::newRow("mixed case inside") << "VgrES200";
    QTest::newRow("other") << "sonar";
}

void TstESDataClass::currentSystem()
{
    QFETCH(QString, system);
    // There is one data class in this system: every text leaves the hub.
    DataSingleton::instance()->changeCurrentSystem(system);
    QCOMPARE(DataSingleton::instance()->getData(), ESDataClass::instance());
}

void TstESDataClass::systemTypeOfThisProductAborts()
{
    QProcess process;
    // The helper runs in a separate process because the expected abort would end the test runner
    // itself.
    process.start(QCoreApplication::applicationDirPath() + "/helper_systemtype", QStringList());
    // Waits up to 30 seconds for the helper to finish.
    QVERIFY(process.waitForFinished(30000));
    // A crash exit rather than a normal exit shows the helper aborted.
    QCOMPARE(process.exitStatus(), QProcess::CrashExit);
    const QByteArray errors = process.readAllStandardError();
    QVERIFY2(errors.contains("Wrong system type: VGR200\n"), errors.constData());
}

void TstESDataClass::setDisplayValues()
{
    ESLocalSetup *local = ESDataClass::instance()->getLocalSetup();
    CU_R207_Setup *display = local->DisplaySetup();
    // Every value here differs from its default, so each assertion after a reset shows whether
    // that value was kept or reset.
    display->setDisplaySerialNumber(4711);
    display->setSoftwareVersion("9.9.9");
    display->setIP("10.1.2.3");
    display->setMacAddress("AA:BB");
    display->setLocalSFI("SD0199");
    display->setPairedSFI("SD0198");
    display->setSystemName("Bridge2");
    display->setGroup(1);
    display->setButtonBeep(5);
    local->OtherLocalSettings()->setNmeaPort1Status(1);
    local->OtherLocalSettings()->setNmeaPort2Status(1);
    local->OtherLocalSettings()->setNmeaPort3Status(1);
    // Stale file content lets the reset tests prove that the file is rewritten.
    vgrtest::writeSettingsFile("CU_DisplaySetup", "stale");
}

void TstESDataClass::localReset()
{
    setDisplayValues();
    CU_R207_Setup *display = ESDataClass::instance()->getLocalSetup()->DisplaySetup();
    ESOtherLocalSettings *other = ESDataClass::instance()->getLocalSetup()->OtherLocalSettings();
    QSignalSpy sent(ESDataClass::instance(), &AbstractDataClass::parseData);
    ESDataClass::instance()->restoreAllLocalSetups();
    // A local reset sends no record through the hub.
    QCOMPARE(sent.count(), 0);
    // Serial number, software version, IP, MAC and the NMEA port statuses survive the full local
    // reset.
    QCOMPARE(display->DisplaySerialNumber(), 4711u);
    QCOMPARE(display->SoftwareVersion(), QString("9.9.9"));
    QCOMPARE(display->IP(), QString("10.1.2.3"));
    QCOMPARE(display->MacAddress(), QString("AA:BB"));
    QCOMPARE(other->NmeaPort1Status(), 1);
    QCOMPARE(other->NmeaPort3Status(), 1);
    // LocalSFI returns to its default SD0109; paired SFI, system name, group and button beep are
    // reset too.
    QCOMPARE(display->LocalSFI(), QString("SD0109"));
    QVERIFY(display->PairedSFI() != QString("SD0198"));
    QVERIFY(display->SystemName() != QString("Bridge2"));
    QCOMPARE(display->Group(), 3);
    QVERIFY(display->ButtonBeep() != 5);
    // The file was rewritten after the reset: the stale text is gone, and it holds both the kept
    // serial and the reset SFI.
    const QString file = vgrtest::readSettingsFile("CU_DisplaySetup");
    QVERIFY2(file.contains("DisplaySerialNumber=4711"), qPrintable(file));
    QVERIFY(file.contains("LocalSFI=SD0109"));
}

void TstESDataClass::localResetExceptIo()
{
    setDisplayValues();
    CU_R207_Setup *display = ESDataClass::instance()->getLocalSetup()->DisplaySetup();
    QSignalSpy sent(ESDataClass::instance(), &AbstractDataClass::parseData);
    ESDataClass::instance()->restoreAllLocalSetupsExceptIO();
    QCOMPARE(sent.count(), 0);
    QCOMPARE(display->DisplaySerialNumber(), 4711u);
    // This variant also keeps the SFIs, system name and group, but it still resets the button
    // beep.
    QCOMPARE(display->LocalSFI(), QString("SD0199"));
    QCOMPARE(display->PairedSFI(), QString("SD0198"));
    QCOMPARE(display->SystemName(), QString("Bridge2"));
    QCOMPARE(display->Group(), 1);
    QVERIFY(display->ButtonBeep() != 5);
    QVERIFY(vgrtest::readSettingsFile("CU_DisplaySetup").contains("LocalSFI=SD0199"));
}

void TstESDataClass::sharedResetSendsOnceThenSaves()
{
    ESSetup *setup = ESDataClass::instance()->getSetup();
    ESTransducerSelectSetup *select = setup->SetupSetup()->TransducerSelectSetup();
    const int defaultApproved = select->TransducerSetup1()->ApprovedPrimary();
    // Both transducer setups are changed, but only setup 1 is expected back at its default after
    // the reset.
    select->TransducerSetup1()->setApprovedPrimary(defaultApproved + 1);
    select->TransducerSetup2()->setApprovedPrimary(defaultApproved + 1);
    setup->CX40Setup()->setSystemName("Box7");
    setup->CX40Setup()->setIP("10.9.9.9");
    QSignalSpy sent(ESDataClass::instance(), &AbstractDataClass::parseData);
    ESDataClass::instance()->restoreAllSetups();
    // The whole setup tree leaves as one record, with the reset values already in it.
    QCOMPARE(sent.count(), 1);
    QCOMPARE(sent.at(0).at(0).toString(), setup->serialize());
    QVERIFY(sent.at(0).at(0).toString().startsWith("Type_Setup,"));
    // The setup reset names no destination SFIs.
    QCOMPARE(sent.at(0).at(2).toStringList(), QStringList());
    QCOMPARE(select->TransducerSetup1()->ApprovedPrimary(), defaultApproved);
    QCOMPARE(select->TransducerSetup2()->ApprovedPrimary(), defaultApproved + 1);
    // The CX40 IP is kept while its system name is reset, and the saved JB_CX40Setup file holds
    // the kept IP.
    QCOMPARE(setup->CX40Setup()->IP(), QString("10.9.9.9"));
    QVERIFY(setup->CX40Setup()->SystemName() != QString("Box7"));
    QVERIFY(vgrtest::readSettingsFile("JB_CX40Setup").contains("IP=10.9.9.9"));
}

VGR_TEST_MAIN(TstESDataClass)
#include "tst_esdataclass.moc"
