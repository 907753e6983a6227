/*
 * Drives NmeaController through Wiring, which links it to a forwarding controller and a recording
 * handler registry and spies on its UDP, serial and monitor signals. The tests check which
 * received sentences reach handlers, and which outgoing groups leave on which signal, with what
 * message type, connected-devices flag and destination SFIs, in normal mode and in standby. They
 * also check what the communications monitor and the output log record. Every test builds a fresh
 * Wiring, so spies and registry start empty, but ErrorLogger is a shared singleton reset where
 * counts are compared. The logs are created only by the last slot, and the first slot requires
 * that they do not exist yet, so the slots' order matters.
 */
#include "core/communicationforwardingcontroller.h"
#include "core/externalnmeacontroller.h"
#include "core/nmeacontroller.h"
#include "core/nmeaparserclass.h"
#include "datamodel/commsloggingsetup.h"
#include "datamodel/escommunicationinformation.h"
#include "datamodel/escommunicationssetup.h"
#include "logging/comms/communicationslogging.h"
#include "logging/comms/messagelogger.h"
#include "nmea/errorlogger.h"
#include "nmea/nmeamessage.h"

#include "commslogentries.h"
#include "forwardingfixture.h"
#include "recordinghandlers.h"
#include "teststoragedevicecontroller.h"
#include "vgrtestmain.h"

#include <QSignalSpy>

namespace {
using vgrtest::completeSentence;

// Built with completeSentence so each carries a valid checksum; the tests compare against the
// exact strings.
const QString hbt = completeSentence("SDHBT,30,A,1");
const QString slp = completeSentence("PZVQSLP,SD0109,1");
const QString gga
    = completeSentence("GPGGA,123519.00,5930.1234,N,01045.6789,E,1,08,0.9,12.5,M,18.3,M,,");
const QString dpt = completeSentence("SDDPT,12.5,0.5,100");
// Another maker's proprietary sentence, spoilt so that the intake counts it.
const QString foreignBadChecksum = "$PABCDEF,1*00\r\n";

// The controller as the system wires it to its forwarding controller, with a
// registry of its own and the monitor on the display unit's first port.
struct Wiring : vgrtest::ForwardingFixture
{
    // The base fixture is constructed before the members, so forwarding exists when the controller
    // is linked to it here.
    Wiring()
    {
        controller.setCommunicationForwardingController(&forwarding);
        controller.getExternalNmeaController()->setHandlerContainer(&registry);
        watch(Add_Serial_1);
    }

    // Members are initialised in declaration order, so registry and controller exist before the
    // spies connect to them.
    vgrtest::RecordingRegistry registry { { "HBT", "GGA", "DPT", "SRP", "PZVQSLP" } };
    NmeaController controller;
    // UDP emissions carry the group, the connected-devices flag and the destination SFI list;
    // serial emissions are read only for their group.
    QSignalSpy udp { &controller, &NmeaController::nmeaGroupReadyToBeSentOverUdp };
    QSignalSpy serial { &controller, &NmeaController::nmeaGroupReadyToBeSentOverSerialPort };
    // Each monitor entry holds the sentences without their line end and a list of port indices, 0
    // for the first serial port.
    QSignalSpy monitor { &forwarding, &CommunicationForwardingController::comsInformationReceived };
};

// Reads the group from the first argument of emission number index.
NmeaGroupInfo groupOf(const QSignalSpy &spy, int index)
{
    return spy.at(index).at(0).value<NmeaGroupInfo>();
}
} // namespace

// Routing of received groups and of every send request, in normal operation
// and in standby.
class TstNmeaController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void withoutLogsNothingIsLogged();
    void serializedGroupsReachTheSettingsInBothModes();
    void receiving_data();
    void receiving();
    void ofTypeSrpIsNetworkAdministration_data();
    void ofTypeSrpIsNetworkAdministration();
    void preparedSentenceKeepsTheConnectedDevicesFlag();
    void listGoesToItsDestination();
    void alertListsLeaveOnlyOnSerialPorts();
    void proprietaryRecordsGoToTheNetwork();
    void standbySendsOnlyItsTypesAndRecords();
    void sentSentencesAreMonitoredOnTheOwnPortsOnly();
    void cuPortOutputLeavesAsOneGroup();
    void outputLogSkipsSerializedData();
};

void TstNmeaController::initTestCase()
{
    // The monitor signal carries a QList<int>, which must be registered before QSignalSpy can
    // record it and value<QList<int>>() can read it back.
    qRegisterMetaType<QList<int>>();
}

// Before the logs exist, traffic flows without entries. The logs are made
// by the last test of this program.
void TstNmeaController::withoutLogsNothingIsLogged()
{
    QVERIFY(!CommunicationsLogging::instance());
    // The error counts live in a singleton shared by all tests, so they are cleared before being
    // compared.
    ErrorLogger::instance()->resetAll();
    Wiring wiring;
    wiring.controller.handleReceivedNmeaList(NmeaGroupInfo({ dpt, "$SDDPT*00\r\n" }, Serial_1));
    wiring.controller.handleReceivedNmeaList(NmeaGroupInfo({ dpt, hbt }, Serial_1));
    wiring.controller.sendPreparedStandardNmeaMessageOverPort("DPT", dpt, Serial_1, true);
    // The "$SDDPT*00" sentence of the first group has a wrong checksum and counts one error on
    // Serial_1.
    QCOMPARE(ErrorLogger::instance()->nmeaErrorCount(1, Serial_1), 1);
    QCOMPARE(wiring.registry.handled(), QStringList({ "DPT", "HBT" }));
    QCOMPARE(wiring.serial.count(), 1);
}

// A group cut by a parser goes to the controller's own parser in both modes, which joins it back
// into the record and emits dataReceived; no handler receives it.
void TstNmeaController::serializedGroupsReachTheSettingsInBothModes()
{
    Wiring wiring;
    QSignalSpy data(wiring.controller.getNmeaParser(), &NmeaParserClass::dataReceived);
    const QString record = "Type_Setup,SingleProperty,ESSetup,CX40Setup,Group=4";
    NmeaGroupInfo group = NmeaParserClass().dataToNmeaList(record, "PZVQAVG");
    wiring.controller.handleReceivedNmeaList(group);
    wiring.controller.handleReceivedNmeaListInStandby(group);
    QCOMPARE(data.count(), 2);
    QCOMPARE(data.at(1).at(0).toString(), record);
    QVERIFY(wiring.registry.handled().isEmpty());
}

// In standby only PZVQSLP reaches a handler; the other rows check that it survives among removed
// sentences and that neighbouring removals do not skip one.
void TstNmeaController::receiving_data()
{
    QTest::addColumn<bool>("standby");
    QTest::addColumn<QStringList>("sentences");
    QTest::addColumn<QStringList>("handled");
    QTest::addColumn<int>("checksumErrors");

    QTest::newRow("normal: all") << false << QStringList({ hbt, slp, gga })
                                 << QStringList({ "HBT", "PZVQSLP", "GGA" }) << 0;
    QTest::newRow("standby: SLP of HBT and SLP")
        << true << QStringList({ hbt, slp }) << QStringList({ "PZVQSLP" }) << 0;
    QTest::newRow("standby: GGA alone dropped")
        << true << QStringList({ gga }) << QStringList() << 0;
    // GGA and HBT sit next to each other, so both must be removed, not only the first.
    QTest::newRow("standby: two removed in a row")
        << true << QStringList({ gga, hbt, slp }) << QStringList({ "PZVQSLP" }) << 0;
    // An address of another shape stays for the intake to judge.
    QTest::newRow("standby: other maker's address stays")
        << true << QStringList({ foreignBadChecksum, dpt }) << QStringList() << 1;
}

void TstNmeaController::receiving()
{
    QFETCH(bool, standby);
    QFETCH(QStringList, sentences);
    QFETCH(QStringList, handled);
    QFETCH(int, checksumErrors);

    ErrorLogger::instance()->resetAll();
    Wiring wiring;
    // The group comes from source SFI "SD0108" with no destinations, as ordinary NMEA on UDP.
    const NmeaGroupInfo group("SD0108", QStringList(), sentences, UDP, OrdinaryNmea);
    if (standby)
        wiring.controller.handleReceivedNmeaListInStandby(group);
    else
        wiring.controller.handleReceivedNmeaList(group);
    QCOMPARE(wiring.registry.handled(), handled);
    QCOMPARE(ErrorLogger::instance()->nmeaErrorCount(1, UDP), checksumErrors);
}

// The type alone decides the message type, SRP giving NetworkAdministration; the port decides
// which signal is emitted.
void TstNmeaController::ofTypeSrpIsNetworkAdministration_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("port");
    QTest::addColumn<bool>("overUdp");
    QTest::addColumn<int>("messageType");

    QTest::newRow("SRP on UDP") << "SRP" << int(UDP) << true << int(NetworkAdministration);
    QTest::newRow("SRP on port 0") << "SRP" << int(Serial_1) << false << int(NetworkAdministration);
    QTest::newRow("DPT on UDP") << "DPT" << int(UDP) << true << int(OrdinaryNmea);
}

void TstNmeaController::ofTypeSrpIsNetworkAdministration()
{
    QFETCH(QString, type);
    QFETCH(int, port);
    QFETCH(bool, overUdp);
    QFETCH(int, messageType);

    Wiring wiring;
    // The controller builds the sentence itself from the type and the "SD" talker.
    wiring.controller.sendStandardNmeaMessageOfTypeOverPort(type, Port(port), "SD");
    QCOMPARE(wiring.udp.count(), overUdp ? 1 : 0);
    QCOMPARE(wiring.serial.count(), overUdp ? 0 : 1);
    const QSignalSpy &spy = overUdp ? wiring.udp : wiring.serial;
    const NmeaGroupInfo group = groupOf(spy, 0);
    QCOMPARE(group.messageType(), messageType);
    QCOMPARE(group.port(), Port(port));
    QCOMPARE(group.sentenceCount(), 1);
    QVERIFY(group.sentences().at(0).startsWith("$SD" + type + ","));
    QCOMPARE(validateSentence(group.sentences().at(0)), 0);
    if (overUdp) {
        // A sentence built by the controller leaves with the connected-devices flag false and no
        // destination SFIs.
        QCOMPARE(wiring.udp.at(0).at(1).toBool(), false);
        QVERIFY(wiring.udp.at(0).at(2).toStringList().isEmpty());
    }
}

// The flag passed in reaches the UDP signal unchanged, and the type argument, not the sentence
// text, makes the second DPT sentence network administration.
void TstNmeaController::preparedSentenceKeepsTheConnectedDevicesFlag()
{
    Wiring wiring;
    wiring.controller.sendPreparedStandardNmeaMessageOverPort("DPT", dpt, UDP, true);
    wiring.controller.sendPreparedStandardNmeaMessageOverPort("SRP", dpt, UDP, false);
    wiring.controller.sendPreparedStandardNmeaMessageOverPort("DPT", dpt, Serial_2, true);
    QCOMPARE(wiring.udp.count(), 2);
    QCOMPARE(groupOf(wiring.udp, 0).sentences(), QStringList(dpt));
    QCOMPARE(groupOf(wiring.udp, 0).messageType(), int(OrdinaryNmea));
    QCOMPARE(wiring.udp.at(0).at(1).toBool(), true);
    QCOMPARE(groupOf(wiring.udp, 1).messageType(), int(NetworkAdministration));
    QCOMPARE(wiring.udp.at(1).at(1).toBool(), false);
    QCOMPARE(wiring.serial.count(), 1);
    QCOMPARE(groupOf(wiring.serial, 0).port(), Serial_2);
}

// A non-empty SFI becomes a one-entry destination list and an empty one gives no destinations; on
// a serial port the two sentences still leave as one group.
void TstNmeaController::listGoesToItsDestination()
{
    Wiring wiring;
    wiring.controller.sendPreparedStandardNmeaListWithCustomDestinationSFI(
        "SRP", { dpt, hbt }, UDP, "SD", "SD0108");
    wiring.controller.sendPreparedStandardNmeaListWithCustomDestinationSFI(
        "DPT", { dpt }, UDP, "SD", "");
    wiring.controller.sendPreparedStandardNmeaListWithCustomDestinationSFI(
        "DPT", { dpt, hbt }, Serial_3, "SD", "SD0108");
    QCOMPARE(wiring.udp.count(), 2);
    QCOMPARE(groupOf(wiring.udp, 0).sentences(), QStringList({ dpt, hbt }));
    QCOMPARE(groupOf(wiring.udp, 0).messageType(), int(NetworkAdministration));
    QCOMPARE(wiring.udp.at(0).at(1).toBool(), false);
    QCOMPARE(wiring.udp.at(0).at(2).toStringList(), QStringList("SD0108"));
    QCOMPARE(groupOf(wiring.udp, 1).messageType(), int(OrdinaryNmea));
    QVERIFY(wiring.udp.at(1).at(2).toStringList().isEmpty());
    QCOMPARE(wiring.serial.count(), 1);
    QCOMPARE(groupOf(wiring.serial, 0).sentences(), QStringList({ dpt, hbt }));
}

// On UDP nothing is emitted; on a serial port each alert sentence leaves as a group of its own, so
// two sentences give two emissions.
void TstNmeaController::alertListsLeaveOnlyOnSerialPorts()
{
    Wiring wiring;
    const QStringList alerts = { completeSentence("SDALF,1,1,0,,W,A,,SD,003,1,1,0,Alert"),
        completeSentence("SDALF,1,1,0,,W,A,,SD,004,1,1,0,Other") };
    wiring.controller.sendPreparedAlertMessageOverPort("ALF", alerts, UDP, "SD", "SD0108");
    QCOMPARE(wiring.udp.count(), 0);
    QCOMPARE(wiring.serial.count(), 0);
    wiring.controller.sendPreparedAlertMessageOverPort("ALF", alerts, Serial_2, "SD", "SD0108");
    QCOMPARE(wiring.serial.count(), 2);
    QCOMPARE(groupOf(wiring.serial, 0).sentences(), QStringList(alerts.at(0)));
    QCOMPARE(groupOf(wiring.serial, 1).sentences(), QStringList(alerts.at(1)));
    QCOMPARE(groupOf(wiring.serial, 1).port(), Serial_2);
}

// Without a formatter the controller cuts records with "PZVQAVG", unlike the parser's own default;
// groups leave as serialized data with the flag true and never reach the monitor.
void TstNmeaController::proprietaryRecordsGoToTheNetwork()
{
    Wiring wiring;
    const QString record = "Type_Setup,SingleProperty,ESSetup,CX40Setup,Group=4";
    wiring.controller.sendProprietaryNmeaList(record);
    wiring.controller.sendProprietaryNmeaList(record, "PZVQAVG", { "SD0108" });
    QCOMPARE(wiring.udp.count(), 2);
    const NmeaGroupInfo group = groupOf(wiring.udp, 0);
    QCOMPARE(group.messageType(), int(SerializedData));
    QCOMPARE(group.sentences(), NmeaParserClass().dataToNmeaList(record, "PZVQAVG").sentences());
    QCOMPARE(wiring.udp.at(0).at(1).toBool(), true);
    QVERIFY(wiring.udp.at(0).at(2).toStringList().isEmpty());
    QCOMPARE(wiring.udp.at(1).at(2).toStringList(), QStringList("SD0108"));
    QVERIFY(wiring.monitor.isEmpty());
}

// In the first batch only the HBT built by type passes, while the lower-case "hbt" is blocked. The
// second batch adds EPV, PAIR and the two records on UDP, giving 1 + 4 = 5, and the ALC alert on
// Serial_1, giving 1.
void TstNmeaController::standbySendsOnlyItsTypesAndRecords()
{
    Wiring wiring;
    NmeaController &controller = wiring.controller;
    controller.sendStandardNmeaMessageOfTypeOverPortInStandby("HBT", UDP, "SD");
    controller.sendStandardNmeaMessageOfTypeOverPortInStandby("DPT", UDP, "SD");
    controller.sendPreparedStandardNmeaMessageOverPortInStandby("DPT", dpt, UDP, true);
    controller.sendPreparedStandardNmeaMessageOverPortInStandby("hbt", hbt, UDP, true);
    controller.sendPreparedStandardNmeaListWithCustomDestinationSFIInStandby(
        "SRP", { dpt }, UDP, "SD", "");
    controller.sendPreparedAlertMessageOverPortInStandby("ALR", { dpt }, Serial_1, "SD", "");
    controller.sendProprietaryNmeaListInStandby("Type_Setup,SingleProperty,OptionsSetup,Range=3");
    QCOMPARE(wiring.udp.count(), 1);
    QVERIFY(groupOf(wiring.udp, 0).sentences().at(0).startsWith("$SDHBT,"));
    QCOMPARE(wiring.serial.count(), 0);

    controller.sendPreparedStandardNmeaMessageOverPortInStandby("EPV", dpt, UDP, true);
    controller.sendPreparedStandardNmeaListWithCustomDestinationSFIInStandby(
        "PAIR", { dpt }, UDP, "SD", "");
    controller.sendPreparedAlertMessageOverPortInStandby("ALC", { dpt }, Serial_1, "SD", "");
    controller.sendProprietaryNmeaListInStandby(
        "Type_Setup,SingleProperty,CX40Setup,SystemInNormalOrStandbyMode=0");
    controller.sendProprietaryNmeaListInStandby("Type_Runtime,PollingTest=1");
    QCOMPARE(wiring.udp.count(), 5);
    QCOMPARE(wiring.serial.count(), 1);
}

// Only the watched Serial_1 is monitored, so the UDP sends leave no entry, and the one entry shows
// the sentence without its line end and port index 0.
void TstNmeaController::sentSentencesAreMonitoredOnTheOwnPortsOnly()
{
    Wiring wiring;
    wiring.controller.sendPreparedStandardNmeaMessageOverPort("DPT", dpt, UDP, true);
    wiring.controller.sendStandardNmeaMessageOfTypeOverPort("HBT", UDP, "SD");
    QVERIFY(wiring.monitor.isEmpty());
    wiring.controller.sendPreparedStandardNmeaMessageOverPort("DPT", dpt, Serial_1, true);
    QCOMPARE(wiring.monitor.count(), 1);
    QCOMPARE(
        wiring.monitor.at(0).at(0).value<QList<QString>>(), QList<QString>({ dpt.chopped(2) }));
    QCOMPARE(wiring.monitor.at(0).at(1).value<QList<int>>(), QList<int>({ 0 }));
    // Only the receiving side watched: nothing sent is shown.
    wiring.information.setDataDirection(1);
    wiring.controller.sendPreparedStandardNmeaMessageOverPort("DPT", dpt, Serial_1, true);
    QCOMPARE(wiring.monitor.count(), 1);
}

// Text set on a CU port's output is split on "|", each piece rebuilt into a full sentence, and all
// pieces leave as a single group on that serial port.
void TstNmeaController::cuPortOutputLeavesAsOneGroup()
{
    Wiring wiring;
    const QString first = completeSentence("SDDPT,12.5,0.5,100");
    const QString second = completeSentence("SDDBT,41.0,f,12.5,M,6.8,F");
    // Mimics the port text: drops the line end, the "*" before the two checksum digits and the
    // "$", and turns commas into "<", so "$SDDPT,12.5,0.5,100*HH\r\n" becomes
    // "SDDPT<12.5<0.5<100HH".
    const auto encode = [](QString text) {
        text.chop(2);
        text.remove(text.length() - 3, 1);
        return text.mid(1).replace(',', '<');
    };
    wiring.information.setCuPort1Out(encode(first) + "|" + encode(second));
    QCOMPARE(wiring.serial.count(), 1);
    const NmeaGroupInfo group = groupOf(wiring.serial, 0);
    QCOMPARE(group.sentences(), QStringList({ first, second }));
    QCOMPARE(group.port(), Serial_1);
    QCOMPARE(wiring.monitor.count(), 1);
    QCOMPARE(wiring.monitor.at(0).at(0).value<QList<QString>>(),
        QList<QString>({ first.chopped(2), second.chopped(2) }));

    // Port 3 maps to Serial_3.
    wiring.information.setCuPort3Out(encode(first));
    QCOMPARE(wiring.serial.count(), 2);
    QCOMPARE(groupOf(wiring.serial, 1).port(), Serial_3);
    // The empty text re-sent at every start-up puts nothing on a line.
    wiring.information.setCuPort1Out("");
    wiring.information.setCuPort1Out("||");
    QCOMPARE(wiring.serial.count(), 2);
}

// Must run last, because it creates the logs that the first slot requires to be absent.
void TstNmeaController::outputLogSkipsSerializedData()
{
    CommunicationsLogging::create(
        new CommsLoggingSetup(this), new TestStorageDeviceController(this), true);
    MessageLogger *log = CommunicationsLogging::instance()->outputMessagesLogger();
    // The recorders may already hold entries, so only the ones added after these counts are
    // compared.
    const int udpBefore = commslog::messages(log->recorder(UDP)).size();
    const int serialBefore = commslog::messages(log->recorder(Serial_2)).size();
    Wiring wiring;
    wiring.controller.sendProprietaryNmeaList("Type_Runtime,PollingTest=1");
    // Serialized data is not written to the output log.
    QCOMPARE(commslog::messages(log->recorder(UDP)).size(), udpBefore);
    wiring.controller.sendPreparedStandardNmeaListWithCustomDestinationSFI(
        "DPT", { dpt, hbt }, UDP, "SD", "");
    wiring.controller.sendPreparedStandardNmeaMessageOverPort("DPT", dpt, Serial_2, true);
    // A standard list is logged one entry per sentence, in order.
    QCOMPARE(commslog::messages(log->recorder(UDP)).mid(udpBefore), QStringList({ dpt, hbt }));
    QCOMPARE(commslog::messages(log->recorder(Serial_2)).mid(serialBefore), QStringList(dpt));
}

VGR_TEST_MAIN(TstNmeaController)
#include "tst_nmeacontroller.moc"
