// test-constants: HW=JB SW=JB CODE=
#include "datamodel/cu_r207_setup.h"
#include "datamodel/escx40setup.h"
#include "datamodel/esdataclass.h"
#include "datamodel/eslocalsetup.h"
#include "datamodel/esoptionssetup.h"
#include "datamodel/essetup.h"
#include "datamodel/essetupsetup.h"
#include "datamodel/signalemitter.h"
#include "handlerlistregistry.h"
#include "nmea/proprietary/handlerpzvqcfgr.h"
#include "nmea/proprietary/handlerpzvqgcf.h"
#include "nmea/proprietary/handlerpzvqmaca.h"
#include "nmea/proprietary/handlerpzvqscf.h"
#include "nmea/proprietary/handlerpzvqslp.h"
#include "recordspy.h"
#include "sentencefeed.h"
#include "settingsfiles.h"

#include "vgrtestmain.h"

#include <memory>

namespace {
// Every test reads and writes this one CX40 setup of the shared ESDataClass instance, which is why
// init restores it before each test.
ESCX40Setup *boxSetup()
{
    return ESDataClass::instance()->getSetup()->CX40Setup();
}

// The configuration and mode handlers of a junction box.
struct JunctionBox
{
    // The registry is built in the initializer, so the constructor body can hand it to each
    // handler. None of the handlers gets a data object.
    JunctionBox()
        : registry(std::make_unique<vgrtest::HandlerListRegistry>(
            QList<NmeaHandler *> { new HandlerPzvqGcf(nullptr, QStringLiteral("GCF"), false),
                new HandlerPzvqCfgr(nullptr, QStringLiteral("CFGR"), false),
                new HandlerPzvqScf(nullptr, QStringLiteral("SCF"), false),
                new HandlerPzvqMaca(nullptr, QStringLiteral("MACA"), false),
                new HandlerPzvqSlp(nullptr, QStringLiteral("SLP"), false) }))
    {
        // Pointing every handler at the same registry lets one handler reach another, as the GCF
        // query needs when its answer comes out as CFGR sentences.
        for (NmeaHandler *handler : registry->handlers())
            handler->setHandlerContainer(registry.get());
    }

    void receive(const QString &body)
    {
        // The body is wrapped by vgrtest::sentence and fed as if it had arrived on the UDP port.
        vgrtest::feedSentence(*registry, vgrtest::sentence(body), QStringLiteral("UDP"));
    }

    std::unique_ptr<vgrtest::HandlerListRegistry> registry;
    // Gathers the setup records sent while the box exists; tests compare the whole list in order.
    vgrtest::RecordSpy records;
};

// For example, record("Group", "4") gives Type_Setup,SingleProperty,ESSetup,CX40Setup,Group=4.
QString record(const char *name, const QString &value)
{
    return QStringLiteral("Type_Setup,SingleProperty,ESSetup,CX40Setup,%1=%2")
        .arg(QLatin1String(name), value);
}
} // namespace

class TstConfigurationHandlersJb : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void gcfReportsTheJunctionBox();
    void scfSetsAndSendsTheJunctionBoxValues_data();
    void scfSetsAndSendsTheJunctionBoxValues();
    void macaSetsSendsAndSaves();
    void slpForTheBoxItself_data();
    void slpForTheBoxItself();
};

// This is the baseline the tests measure against. Refused SCF values must leave exactly these
// values, and the display's paired SFI SD0300 must stay unchanged and must not count as the box's
// own SFI.
void TstConfigurationHandlersJb::init()
{
    ESCX40Setup *setup = boxSetup();
    setup->setSystemName(QStringLiteral("Box_1"));
    setup->setIP(QStringLiteral("192.168.1.20"));
    setup->setMacAddress(QStringLiteral("00:11:22:33:44:66"));
    setup->setLocalSFI(QStringLiteral("SD0108"));
    setup->setGroup(2);
    setup->setSystemInNormalOrStandbyMode(0);
    ESDataClass::instance()->getLocalSetup()->DisplaySetup()->setPairedSFI(
        QStringLiteral("SD0300"));
}

// The expected CFGR pair shows how stored values are reformatted: Box_1 goes out as Box 1, the
// version 400-0020_2.1.0 as 2.1.0, the IP as four fields, SD0108 as 0108, and stored group 2 as 3.
void TstConfigurationHandlersJb::gcfReportsTheJunctionBox()
{
    boxSetup()->setCX40SerialNumber(12345);
    boxSetup()->setSoftwareVersion(QStringLiteral("400-0020_2.1.0"));
    ESOptionsSetup *options = ESDataClass::instance()->getSetup()->SetupSetup()->OptionsSetup();
    options->setTransceiverSerialNumber(QStringLiteral("T77"));
    options->setTranscieverFirmwareVersion(QStringLiteral("F1.2"));
    JunctionBox box;
    QSignalSpy lists(NmeaHandler::getSignalEmitter(),
        &SignalEmitter::signalTypeAndCompleteNmeaMessageListWithCustomDestinationSFI);
    box.receive(QStringLiteral("PZVQGCF,"));

    // A GCF query produces exactly one list signal, and its second argument holds both sentences
    // in order.
    QCOMPARE(lists.count(), 1);
    QCOMPARE(lists.at(0).at(1).value<QList<QString>>(),
        (QStringList { vgrtest::sentence("PZVQCFGR,1,150,Box 1,12345,2.1.0,T77,F1.2,,"),
            vgrtest::sentence("PZVQCFGR,2,192,168,1,20,00:11:22:33:44:66,0108,,3") }));
}

void TstConfigurationHandlersJb::scfSetsAndSendsTheJunctionBoxValues_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("localSfi");
    QTest::addColumn<int>("group");

    // The wire SFI 0120 gains the SD prefix, and wire group 5 is stored as 4, one less, the
    // reverse of the GCF answer.
    QTest::newRow("all") << "PZVQSCF,Box2,192,168,1,30,0120,0130,5"
                         << "Box2"
                         << "192.168.1.30"
                         << "SD0120" << 4;
    // A name with a space, an address ending in 255, an SFI with a letter and an empty group are
    // each refused and keep their init values.
    QTest::newRow("refused values") << "PZVQSCF,a b,192,168,1,255,01x0,0130,"
                                    << "Box_1"
                                    << "192.168.1.20"
                                    << "SD0108" << 2;
}

void TstConfigurationHandlersJb::scfSetsAndSendsTheJunctionBoxValues()
{
    QFETCH(QString, body);
    QFETCH(QString, name);
    QFETCH(QString, ip);
    QFETCH(QString, localSfi);
    QFETCH(int, group);

    // Emptying the settings file first means the final check can only pass if this receive saved
    // the setup.
    vgrtest::writeSettingsFile(QStringLiteral("JB_CX40Setup"), QByteArray());
    JunctionBox box;
    box.receive(body);

    QCOMPARE(boxSetup()->SystemName(), name);
    QCOMPARE(boxSetup()->IP(), ip);
    QCOMPARE(boxSetup()->LocalSFI(), localSfi);
    QCOMPARE(boxSetup()->Group(), group);
    // The paired SFI belongs to displays only.
    QCOMPARE(
        ESDataClass::instance()->getLocalSetup()->DisplaySetup()->PairedSFI(), QString("SD0300"));
    // Even in the refused row all four records are sent, carrying the kept values.
    QCOMPARE(box.records.take(),
        (QStringList { record("SystemName", name), record("IP", ip), record("LocalSFI", localSfi),
            record("Group", QString::number(group)) }));
    // The trailing comma pins the end of the value, so a longer SFI that starts with the expected
    // one cannot pass.
    QVERIFY(vgrtest::readSettingsFile(QStringLiteral("JB_CX40Setup"))
                .contains("LocalSFI=" + localSfi + ','));
}

void TstConfigurationHandlersJb::macaSetsSendsAndSaves()
{
    vgrtest::writeSettingsFile(QStringLiteral("JB_CX40Setup"), QByteArray());
    JunctionBox box;
    box.receive(QStringLiteral("PZVQMACA,00:11:22:33:44:77"));
    QCOMPARE(boxSetup()->MacAddress(), QString("00:11:22:33:44:77"));
    QCOMPARE(box.records.take(), QStringList { record("MacAddress", "00:11:22:33:44:77") });
    QVERIFY(vgrtest::readSettingsFile(QStringLiteral("JB_CX40Setup"))
                .contains("MacAddress=00:11:22:33:44:77"));
}

void TstConfigurationHandlersJb::slpForTheBoxItself_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("sent");

    // A box obeys SLP only for its own local SFI; the display's paired SFI leaves the mode at 0
    // and sends no record.
    QTest::newRow("own SFI") << "PZVQSLP,SD0108,1" << 1 << true;
    QTest::newRow("the display's paired SFI") << "PZVQSLP,SD0300,1" << 0 << false;
}

void TstConfigurationHandlersJb::slpForTheBoxItself()
{
    QFETCH(QString, body);
    QFETCH(int, mode);
    QFETCH(bool, sent);

    JunctionBox box;
    box.receive(body);
    QCOMPARE(boxSetup()->SystemInNormalOrStandbyMode(), mode);
    QCOMPARE(box.records.take(),
        sent ? QStringList { record("SystemInNormalOrStandbyMode", QString::number(mode)) }
             : QStringList());
}

VGR_TEST_MAIN(TstConfigurationHandlersJb)
#include "tst_configurationhandlersjb.moc"
