/*
 * Tests the proprietary handlers for name, address, SFI pairing, MAC and reboot against the
 * display setup held by the shared ESDataClass singleton. Each case builds a Configuration, which
 * files the five handlers in a HandlerListRegistry, gives each that registry as its container and
 * replaces the actual restart with a recorder. Sentences then go in through vgrtest::feedSentence.
 * The setup is global, so init restores a known identity and interface name before every case.
 * Reboot timing is driven by calling the timeout slot directly, not by waiting.
 */
#include "core/programentry.h"
#include "datamodel/cu_r207_setup.h"
#include "datamodel/esdataclass.h"
#include "datamodel/eslocalsetup.h"
#include "datamodel/signalemitter.h"
#include "handlerlistregistry.h"
#include "nmea/proprietary/handlerpzvqcfgr.h"
#include "nmea/proprietary/handlerpzvqgcf.h"
#include "nmea/proprietary/handlerpzvqmaca.h"
#include "nmea/proprietary/handlerpzvqreboot.h"
#include "nmea/proprietary/handlerpzvqscf.h"
#include "pairingregistry.h"
#include "sentencefeed.h"
#include "settingsfiles.h"

#include "vgrtestmain.h"

#include <QTimer>

#include <memory>

namespace {
// The setup lives in the process-wide ESDataClass instance, so a change made by one case stays
// visible to the next until resetDisplay runs.
CU_R207_Setup *displaySetup()
{
    return ESDataClass::instance()->getLocalSetup()->DisplaySetup();
}

// The configuration handlers as every unit files them; the restarts the
// REBOOT handler asks for are counted instead of carried out.
struct Configuration
{
    // Members are built in declaration order, so reboot exists before the registry's list takes it
    // and before rebootTimer is looked up among its children. findChild gives null if no QTimer
    // carries that object name.
    Configuration()
        : reboot(new HandlerPzvqReboot(nullptr, QStringLiteral("REBOOT"), false))
        , registry(std::make_unique<vgrtest::HandlerListRegistry>(
              QList<NmeaHandler *> { new HandlerPzvqGcf(nullptr, QStringLiteral("GCF"), false),
                  new HandlerPzvqCfgr(nullptr, QStringLiteral("CFGR"), false),
                  new HandlerPzvqScf(nullptr, QStringLiteral("SCF"), false),
                  new HandlerPzvqMaca(nullptr, QStringLiteral("MACA"), false), reboot }))
        , rebootTimer(reboot->findChild<QTimer *>(QStringLiteral("rebootTimer")))
    {
        for (NmeaHandler *handler : registry->handlers())
            handler->setHandlerContainer(registry.get());
        // The lambda captures this, so a Configuration must stay where it was built. restarts then
        // holds one interface name per restart the handler asks for.
        reboot->setRestartFunction(
            [this](const QString &interfaceName) { restarts.append(interfaceName); });
    }

    // The default source SFI SD0108 is the paired SFI that resetDisplay sets, so a plain receive
    // comes from the paired unit on UDP. Text without a leading $ is wrapped by vgrtest::sentence;
    // a full line is fed as given.
    vgrtest::FeedResult receive(
        const QString &text, const QString &port = "UDP", const QString &sourceSfi = "SD0108")
    {
        const QString sentence = text.startsWith('$') ? text : vgrtest::sentence(text);
        return vgrtest::feedSentence(*registry, sentence, port, sourceSfi);
    }

    void tick(int count)
    {
        // Each step stands for one expiry of rebootTimer, whatever its interval. The result of
        // invokeMethod is not checked, so if no slot of that name is found, the ticks do nothing.
        for (int step = 0; step < count; ++step)
            QMetaObject::invokeMethod(reboot, "timerTimeout");
    }

    HandlerPzvqReboot *reboot;
    std::unique_ptr<vgrtest::HandlerListRegistry> registry;
    QTimer *rebootTimer;
    QStringList restarts;
    vgrtest::SentSentences sent;
};

// The display's identity before each case.
void resetDisplay()
{
    CU_R207_Setup *setup = displaySetup();
    setup->setSystemName(QStringLiteral("Start"));
    setup->setIP(QStringLiteral("192.168.1.5"));
    setup->setMacAddress(QStringLiteral("00:00:00:00:00:01"));
    setup->setLocalSFI(QStringLiteral("SD0109"));
    setup->setPairedSFI(QStringLiteral("SD0108"));
    setup->setGroup(0);
    setup->setSoftwareVersion(QStringLiteral("400-0012_1.0.3.7"));
}
} // namespace

class TstConfigurationHandlers : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void gcfAnsweredWithBothParts_data();
    void gcfAnsweredWithBothParts();
    void scfAppliesAcceptedValues_data();
    void scfAppliesAcceptedValues();
    void scfOutsideItsFieldRulesChangesNothing();
    void macaSetsAndSaves_data();
    void macaSetsAndSaves();
    void unansweredRebootRestartsAtTheEleventhSecond();
    void answeredRebootRestartsTwoSecondsLater();
    void receivedReboot_data();
    void receivedReboot();
};

void TstConfigurationHandlers::init()
{
    resetDisplay();
    // currentNetworkInterfaceName returns a reference that is assigned here, so eth7 is the name a
    // recorded restart must carry.
    currentNetworkInterfaceName() = QStringLiteral("eth7");
}

void TstConfigurationHandlers::gcfAnsweredWithBothParts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QStringList>("reply");

    // Part 1 carries the name with underscores shown as blanks, and the version after its
    // underscore cut to four numbers: 400-0012_1.0.3.7.9 gives 1.0.3.7. Part 2 has the address
    // split into four fields, the MAC, the local and paired SFI without SD, and the group plus
    // one, so group 3 is sent as 4.
    QTest::newRow("typical") << "Bridge1"
                             << "192.168.1.10"
                             << "400-0012_1.0.3"
                             << QStringList {
                                    "$PZVQCFGR,1,161,Bridge1,99999,1.0.3,,,,*33\r\n",
                                    "$PZVQCFGR,2,192,168,1,10,00:11:22:33:44:55,0110,0108,4*31\r\n"
                                };
    QTest::newRow("underscores shown as blanks")
        << "Bridge_1_A"
        << "192.168.1.10"
        << "400-0012_1.0.3.7.9"
        << QStringList { vgrtest::sentence("PZVQCFGR,1,161,Bridge 1 A,99999,1.0.3.7,,,,"),
               vgrtest::sentence("PZVQCFGR,2,192,168,1,10,00:11:22:33:44:55,0110,0108,4") };
    // An address that is empty or has fewer than four numbers leaves all four address fields
    // empty; the rest of part 2 is unchanged.
    QTest::newRow("address not set")
        << "Bridge1"
        << ""
        << "1.0.3"
        << QStringList { vgrtest::sentence("PZVQCFGR,1,161,Bridge1,99999,1.0.3,,,,"),
               vgrtest::sentence("PZVQCFGR,2,,,,,00:11:22:33:44:55,0110,0108,4") };
    QTest::newRow("address of three numbers")
        << "Bridge1"
        << "192.168.1"
        << "1.0.3"
        << QStringList { vgrtest::sentence("PZVQCFGR,1,161,Bridge1,99999,1.0.3,,,,"),
               vgrtest::sentence("PZVQCFGR,2,,,,,00:11:22:33:44:55,0110,0108,4") };
}

void TstConfigurationHandlers::gcfAnsweredWithBothParts()
{
    QFETCH(QString, name);
    QFETCH(QString, ip);
    QFETCH(QString, version);
    QFETCH(QStringList, reply);

    CU_R207_Setup *setup = displaySetup();
    setup->setSystemName(name);
    setup->setIP(ip);
    setup->setSoftwareVersion(version);
    setup->setMacAddress(QStringLiteral("00:11:22:33:44:55"));
    setup->setLocalSFI(QStringLiteral("SD0110"));
    setup->setGroup(3);
    Configuration units;
    QSignalSpy lists(NmeaHandler::getSignalEmitter(),
        &SignalEmitter::signalTypeAndCompleteNmeaMessageListWithCustomDestinationSFI);
    units.receive(QStringLiteral("$PZVQGCF,*63\r\n"));

    // The reply leaves as one CFGR list signal for UDP through the shared SignalEmitter, not
    // through the sent record, which stays empty.
    QCOMPARE(lists.count(), 1);
    QCOMPARE(lists.at(0).at(0).toString(), QString("CFGR"));
    QCOMPARE(lists.at(0).at(1).value<QList<QString>>(), reply);
    QCOMPARE(lists.at(0).at(2).value<Port>(), UDP);
    QCOMPARE(units.sent.count(), 0);
}

void TstConfigurationHandlers::scfAppliesAcceptedValues_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("localSfi");
    QTest::addColumn<QString>("pairedSfi");
    QTest::addColumn<int>("group");

    // The fields are the name, four address numbers, own SFI digits, paired SFI digits and the
    // group. SD is put before the digits and the group is stored one lower, so 4 becomes 3 and 1
    // becomes 0.
    QTest::newRow("all five") << "$PZVQSCF,Bridge,192,168,1,10,0110,0108,4*6C\r\n"
                              << "Bridge"
                              << "192.168.1.10"
                              << "SD0110"
                              << "SD0108" << 3;
    QTest::newRow("new junction box") << "PZVQSCF,Bridge_1,192,168,1,10,0109,0120,1"
                                      << "Bridge_1"
                                      << "192.168.1.10"
                                      << "SD0109"
                                      << "SD0120" << 0;
    // Each field is judged on its own: 255 as the last address number keeps the old address, while
    // the name, SFIs and group still apply.
    QTest::newRow("last address number 255") << "PZVQSCF,Bridge,192,168,1,255,0110,0108,4"
                                             << "Bridge"
                                             << "192.168.1.5"
                                             << "SD0110"
                                             << "SD0108" << 3;
    QTest::newRow("address number missing") << "PZVQSCF,Bridge,192,,1,10,0110,0108,4"
                                            << "Bridge"
                                            << "192.168.1.5"
                                            << "SD0110"
                                            << "SD0108" << 3;
    // Empty fields leave their values as they were; only the group 8 applies, stored as 7.
    QTest::newRow("empty fields") << "PZVQSCF,,,,,,,,8"
                                  << "Start"
                                  << "192.168.1.5"
                                  << "SD0109"
                                  << "SD0108" << 7;
    // A name with a blank, = or ; is refused and Start stays. An SFI that is not exactly four
    // digits is refused too, while the other fields of the same line apply.
    QTest::newRow("name with a blank") << "PZVQSCF,a b,192,168,1,10,0110,0108,4"
                                       << "Start"
                                       << "192.168.1.10"
                                       << "SD0110"
                                       << "SD0108" << 3;
    QTest::newRow("name with =") << "PZVQSCF,a=b,192,168,1,10,0110,0108,4"
                                 << "Start"
                                 << "192.168.1.10"
                                 << "SD0110"
                                 << "SD0108" << 3;
    QTest::newRow("name with ;") << "PZVQSCF,a;b,192,168,1,10,0110,0108,4"
                                 << "Start"
                                 << "192.168.1.10"
                                 << "SD0110"
                                 << "SD0108" << 3;
    QTest::newRow("own SFI digits 01x0") << "PZVQSCF,Bridge,192,168,1,10,01x0,0120,4"
                                         << "Bridge"
                                         << "192.168.1.10"
                                         << "SD0109"
                                         << "SD0120" << 3;
    QTest::newRow("paired SFI of three digits") << "PZVQSCF,Bridge,192,168,1,10,0110,120,4"
                                                << "Bridge"
                                                << "192.168.1.10"
                                                << "SD0110"
                                                << "SD0108" << 3;
    QTest::newRow("paired SFI with a blank") << "PZVQSCF,Bridge,192,168,1,10,0110,01 2,4"
                                             << "Bridge"
                                             << "192.168.1.10"
                                             << "SD0110"
                                             << "SD0108" << 3;
    QTest::newRow("SFI of five digits") << "PZVQSCF,Bridge,192,168,1,10,01100,0108,4"
                                        << "Bridge"
                                        << "192.168.1.10"
                                        << "SD0109"
                                        << "SD0108" << 3;
}

void TstConfigurationHandlers::scfAppliesAcceptedValues()
{
    QFETCH(QString, text);
    QFETCH(QString, name);
    QFETCH(QString, ip);
    QFETCH(QString, localSfi);
    QFETCH(QString, pairedSfi);
    QFETCH(int, group);

    CU_R207_Setup *setup = displaySetup();
    // The file is written empty first, so anything read back later was saved by this SCF.
    vgrtest::writeSettingsFile(QStringLiteral("CU_DisplaySetup"), QByteArray());
    Configuration units;
    QSignalSpy pairedChanges(setup, &CU_R207_Setup::PairedSFIChanged);
    QSignalSpy localChanges(setup, &CU_R207_Setup::LocalSFIChanged);
    QSignalSpy groupChanges(setup, &CU_R207_Setup::GroupChanged);
    QCOMPARE(units.receive(text).parseResult, 0);

    QCOMPARE(setup->SystemName(), name);
    QCOMPARE(setup->IP(), ip);
    QCOMPARE(setup->LocalSFI(), localSfi);
    QCOMPARE(setup->PairedSFI(), pairedSfi);
    QCOMPARE(setup->Group(), group);
    // The SFI change signals fire only when the value really changes, and previousLocalSfi keeps
    // the SD0109 that was replaced.
    QCOMPARE(localChanges.count(), localSfi == "SD0109" ? 0 : 1);
    QCOMPARE(pairedChanges.count(), pairedSfi == "SD0108" ? 0 : 1);
    if (localSfi != "SD0109")
        QCOMPARE(setup->previousLocalSfi(), QString("SD0109"));
    // GroupChanged fires once for every accepted line even when the value stays the same, as in
    // the new junction box row where 1 maps to the old 0.
    QCOMPARE(groupChanges.count(), 1);
    QCOMPARE(setup->previousGroup(), 0);
    QCOMPARE(units.sent.count(), 0);

    // Saved, and what is saved reads back whole.
    const QString saved = vgrtest::readSettingsFile(QStringLiteral("CU_DisplaySetup"));
    QVERIFY2(saved.contains("SystemName=" + name + ','), qPrintable(saved));
    // Saved entries are followed by a comma, and the saved text holds no blank at all.
    QVERIFY2(!saved.contains(' '), qPrintable(saved));
    QVERIFY2(saved.contains("LocalSFI=" + localSfi + ','), qPrintable(saved));
    QVERIFY2(saved.contains("PairedSFI=" + pairedSfi + ','), qPrintable(saved));
}

void TstConfigurationHandlers::scfOutsideItsFieldRulesChangesNothing()
{
    vgrtest::writeSettingsFile(QStringLiteral("CU_DisplaySetup"), QByteArray());
    Configuration units;
    QSignalSpy groupChanges(displaySetup(), &CU_R207_Setup::GroupChanged);
    // Group 9 fails parsing, so the whole line is dropped: nothing changes, no signal fires and
    // the settings file stays empty.
    QVERIFY(
        units.receive(QStringLiteral("PZVQSCF,Bridge,192,168,1,10,0110,0120,9")).parseResult != 0);
    QCOMPARE(displaySetup()->SystemName(), QString("Start"));
    QCOMPARE(displaySetup()->PairedSFI(), QString("SD0108"));
    QCOMPARE(groupChanges.count(), 0);
    QVERIFY(vgrtest::readSettingsFile(QStringLiteral("CU_DisplaySetup")).isEmpty());
}

void TstConfigurationHandlers::macaSetsAndSaves_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("address");

    // Colon or dash separators with upper-case hex are taken; lower case or an empty field leaves
    // the reset MAC.
    QTest::newRow("colons") << "$PZVQMACA,00:11:22:33:44:55*15\r\n"
                            << "00:11:22:33:44:55";
    QTest::newRow("dashes") << "PZVQMACA,00-1A-22-33-44-5F"
                            << "00-1A-22-33-44-5F";
    QTest::newRow("lower case refused") << "PZVQMACA,00:1a:22:33:44:55"
                                        << "00:00:00:00:00:01";
    QTest::newRow("empty refused") << "PZVQMACA,"
                                   << "00:00:00:00:00:01";
}

void TstConfigurationHandlers::macaSetsAndSaves()
{
    QFETCH(QString, text);
    QFETCH(QString, address);

    vgrtest::writeSettingsFile(QStringLiteral("CU_DisplaySetup"), QByteArray());
    Configuration units;
    units.receive(text);
    QCOMPARE(displaySetup()->MacAddress(), address);
    const QString saved = vgrtest::readSettingsFile(QStringLiteral("CU_DisplaySetup"));
    // A row that expects the reset MAC is one that must be refused, so MacAddress= is looked for
    // in the file only for accepted rows.
    QCOMPARE(saved.contains("MacAddress=" + address), address != "00:00:00:00:00:01");
}

void TstConfigurationHandlers::unansweredRebootRestartsAtTheEleventhSecond()
{
    Configuration units;
    // sendReboot sends the first command at once and starts the one-second timer. After ten ticks,
    // 1 + 10 = 11 identical commands have gone out, all on UDP, and the eleventh tick restarts the
    // interface instead of sending.
    units.reboot->sendReboot(QStringLiteral("C"));
    QVERIFY(units.rebootTimer->isActive());
    QCOMPARE(units.rebootTimer->interval(), 1000);
    units.tick(10);
    const QStringList commands = units.sent.onPort(UDP);
    QCOMPARE(commands.size(), 11);
    QCOMPARE(commands.count("$PZVQREBOOT,SD0109,C*50\r\n"), 11);
    QCOMPARE(units.sent.count(), 11);
    QVERIFY(units.restarts.isEmpty());

    units.tick(1);
    QCOMPARE(units.restarts, QStringList { "eth7" });
    QCOMPARE(units.sent.count(), 11);
    QVERIFY(!units.rebootTimer->isActive());
}

void TstConfigurationHandlers::answeredRebootRestartsTwoSecondsLater()
{
    Configuration units;
    units.reboot->sendReboot(QStringLiteral("C"));
    // Three unanswered ticks, then the record is cleared so that only what the answer sets off is
    // counted.
    units.tick(3);
    units.sent.clear();

    // An answer from the paired unit gets an R reply at once and switches the timer to 2000 ms. A
    // single tick then restarts the interface, and no further C command is sent.
    units.receive(QStringLiteral("PZVQREBOOT,SD0108,C"));
    QCOMPARE(units.sent.onPort(UDP), QStringList { vgrtest::sentence("PZVQREBOOT,SD0109,R") });
    QVERIFY(units.rebootTimer->isActive());
    QCOMPARE(units.rebootTimer->interval(), 2000);
    QVERIFY(units.restarts.isEmpty());

    units.tick(1);
    QCOMPARE(units.restarts, QStringList { "eth7" });
    QCOMPARE(units.sent.count(), 1);
}

void TstConfigurationHandlers::receivedReboot_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("tagSource");
    QTest::addColumn<bool>("accepted");

    // A line is accepted only when its source field equals the paired SFI exactly, and on UDP the
    // tag-block source must equal it too. On a serial port an empty tag source is enough.
    QTest::newRow("paired junction box") << "SD0108"
                                         << "UDP"
                                         << "SD0108" << true;
    QTest::newRow("paired junction box on a serial port") << "SD0108"
                                                          << "Serial_2"
                                                          << "" << true;
    QTest::newRow("another unit") << "SD0200"
                                  << "UDP"
                                  << "SD0200" << false;
    QTest::newRow("another unit naming the paired SFI") << "SD0108"
                                                        << "UDP"
                                                        << "SD0200" << false;
    QTest::newRow("paired SFI without a tag source") << "SD0108"
                                                     << "UDP"
                                                     << "" << false;
    QTest::newRow("paired SFI in lower case") << "sd0108"
                                              << "UDP"
                                              << "SD0108" << false;
    QTest::newRow("empty source") << ""
                                  << "UDP"
                                  << "SD0108" << false;
}

void TstConfigurationHandlers::receivedReboot()
{
    QFETCH(QString, source);
    QFETCH(QString, port);
    QFETCH(QString, tagSource);
    QFETCH(bool, accepted);

    Configuration units;
    units.receive("PZVQREBOOT," + source + ",C", port, tagSource);
    QCOMPARE(units.rebootTimer->isActive(), accepted);
    QCOMPARE(units.sent.onPort(UDP),
        accepted ? QStringList { vgrtest::sentence("PZVQREBOOT,SD0109,R") } : QStringList());
    // For a refused line the timer is idle, but the tick still calls timerTimeout, which must
    // restart nothing.
    units.tick(1);
    QCOMPARE(units.restarts.size(), accepted ? 1 : 0);
}

VGR_TEST_MAIN(TstConfigurationHandlers)
#include "tst_configurationhandlers.moc"
