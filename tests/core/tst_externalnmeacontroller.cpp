/*
 * Tests the intake controller that takes groups of received NMEA sentences, checks each one,
 * counts and logs failures by error code and port, passes valid sentences to registered handlers,
 * and reports records with statuses to a monitor. Each test builds an Intake fixture, feeds it
 * NmeaGroupInfo groups through handleReceivedNmeaList, and then compares error counters, log
 * recorders, handled types and monitor emissions. Logging must be created in initTestCase before
 * any recorder is read. init resets the shared error counters. Log recorders keep entries from
 * earlier tests, so each test counts them first and compares only the new tail.
 */
#include "alerts/heartbeatreceiver.h"
#include "core/communicationforwardingcontroller.h"
#include "core/externalnmeacontroller.h"
#include "core/serialsensorcommunication.h"
#include "datamodel/commsloggingsetup.h"
#include "datamodel/escommunicationinformation.h"
#include "datamodel/escommunicationssetup.h"
#include "datamodel/signalemitter.h"
#include "logging/comms/communicationslogging.h"
#include "logging/comms/inputerrorlogger.h"
#include "logging/comms/messagelogger.h"
#include "network/listofsfisonnetwork.h"
#include "nmea/errorlogger.h"
#include "nmea/nmeamessage.h"

#include "commslogentries.h"
#include "forwardingfixture.h"
#include "recordinghandlers.h"
#include "settingsstandin.h"
#include "teststoragedevicecontroller.h"
#include "vgrtestmain.h"

#include <QSignalSpy>

namespace {
using vgrtest::completeSentence;

// Complete sentences with correct checksums, shared by the tests; a test that needs a bad sentence
// copies one and alters the copy.
const QString hbt = completeSentence("SDHBT,30,A,1");
const QString dpt = completeSentence("SDDPT,12.5,0.5,100");
const QString dbt = completeSentence("SDDBT,41.0,f,12.5,M,6.8,F");
const QString ddc = completeSentence("SDDDC,D,50,D,C");

// body-with-"<" + hh as the junction box receives it.
QString encoded(QString text)
{
    // Trace for "$SDDPT,12.5,0.5,100*hh\r\n": chop(2) drops "\r\n", and removing at length-3 drops
    // the '*'. mid(1) drops '$', and commas become '<', which gives "SDDPT<12.5<0.5<100hh".
    text.chop(2);
    text.remove(text.length() - 3, 1);
    return text.mid(1).replace(',', '<');
}

// The intake with its forwarding controller and a registry of its own; the
// monitor watches the display unit's first port, whole sentences, both ways.
struct Intake : vgrtest::ForwardingFixture
{
    Intake()
    {
        controller.setCommunicationForwardingController(&forwarding);
        controller.setHandlerContainer(&registry);
        watch(Add_Serial_1);
        // With port 1 input enabled, Serial_1 input does not reach CuPortsIn;
        // ownPortInputTravelsToTheJunctionBox disables it again to see the input go through.
        setup.AdditionalNmeaPort1Setup()->setInputEnabled(1);
        setup.AdditionalNmeaPort2Setup()->setInputEnabled(1);
        setup.AdditionalNmeaPort3Setup()->setInputEnabled(1);
    }

    // Each comsInformationReceived emission carries a list of records as argument 0; this joins
    // them in emission order across all emissions.
    QList<QString> monitored() const
    {
        QList<QString> records;
        for (const QList<QVariant> &emission : monitor)
            records += emission.at(0).value<QList<QString>>();
        return records;
    }
    // Argument 1 of each emission holds the statuses that match the records of argument 0, joined
    // the same way.
    QList<int> statuses() const
    {
        QList<int> all;
        for (const QList<QVariant> &emission : monitor)
            all += emission.at(1).value<QList<int>>();
        return all;
    }

    // Only these types get a recording handler, so a known type such as MTW still has no handler
    // and ends with status 1.
    vgrtest::RecordingRegistry registry { { "HBT", "DPT", "DBT", "DDC", "PZVQSLP" } };
    ExternalNmeaController controller;
    // The forwarding controller belongs to the base fixture, so it exists before this spy connects
    // to it.
    QSignalSpy monitor { &forwarding, &CommunicationForwardingController::comsInformationReceived };
};

MessageLogger *inputLog()
{
    // Shared singleton; each port has its own recorder that collects entries across tests.
    return CommunicationsLogging::instance()->inputMessagesLogger();
}

MessageLogger *errorLog()
{
    return CommunicationsLogging::instance()->inputErrorLogger();
}

// Keeps the texts of a sensor's own protocol out of the sentence handlers.
class ReplacingSensor : public SerialSensorCommunication
{
public:
    // Bound to Serial_2; sensorSeesItsPortFirst shows that input from Serial_1 never reaches it.
    ReplacingSensor() : SerialSensorCommunication(Serial_2) { }
    void processSentence(const QString &text) override
    {
        seen << text;
        // Only texts starting with "$SDXYZ" are replaced, here by a DPT sentence that then goes to
        // the handlers. Any other text gets an empty replacement and is only logged.
        replacement = text.startsWith("$SDXYZ") ? "$SDDPT,1.0,0.0,10" : "";
        sentenceStatus = 1;
    }
    QStringList seen;
};
} // namespace

// The intake of received groups: repair, check and parse every sentence,
// count and log errors, then handle, record, forward and log.
class TstExternalNmeaController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void oneBadSentenceCancelsTheGroup_data();
    void oneBadSentenceCancelsTheGroup();
    void sentences_data();
    void sentences();
    void strayCharactersAreRemovedBeforeTheCheck();
    void statusesOfHandledSentences();
    void receivedMessagesAreUsedAgain();
    void ownPortInputTravelsToTheJunctionBox();
    void sensorSeesItsPortFirst();
    void forwardedPortsAreSentOnAndHandled();
    void ofTypeTakesTheTalkerOfTheLocalSfi();
};

void TstExternalNmeaController::initTestCase()
{
    CommunicationsLogging::create(
        new CommsLoggingSetup(this), new TestStorageDeviceController(this), true);
    // Registered so that QSignalSpy can store the status list argument of comsInformationReceived.
    qRegisterMetaType<QList<int>>();
}

void TstExternalNmeaController::init()
{
    // The error counters are a singleton that outlives each test, so they are zeroed before every
    // test.
    ErrorLogger::instance()->resetAll();
}

void TstExternalNmeaController::oneBadSentenceCancelsTheGroup_data()
{
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("heartbeatSource");

    QTest::newRow("serial port 0") << int(Serial_1) << "Serial_1";
    QTest::newRow("serial port 1") << int(Serial_2) << "Serial_2";
    // Serial_1 and Serial_2 report the heartbeat under the port's name; Serial_3 and the network
    // report it under the group's SFI.
    QTest::newRow("serial port 2") << int(Serial_3) << "SD0108";
    QTest::newRow("network") << int(UDP) << "SD0108";
}

void TstExternalNmeaController::oneBadSentenceCancelsTheGroup()
{
    QFETCH(int, port);
    QFETCH(QString, heartbeatSource);

    Intake intake;
    QSignalSpy heartbeats(
        HeartbeatReceiver::instance(), &HeartbeatReceiver::signalHeartbeatReceived);
    const int inputBefore = commslog::messages(inputLog()->recorder(Port(port))).size();
    const int errorsBefore = commslog::messages(errorLog()->recorder(Port(port))).size();
    QString bad = dbt;
    // Changing a digit without redoing the checksum makes this sentence fail with code 1, as the
    // "1: " error log entry shows.
    bad.replace("41.0", "41.1");
    intake.controller.handleReceivedNmeaList(
        NmeaGroupInfo("SD0108", QStringList(), { dpt, hbt, bad }, Port(port), OrdinaryNmea));

    ErrorLogger *counters = ErrorLogger::instance();
    QCOMPARE(counters->nmeaErrorCount(1, port), 1);
    QCOMPARE(counters->nmeaErrorTotal(port), 1);
    // Only groups received on UDP add to the over-UDP counter.
    QCOMPARE(counters->nmeaOverUdpErrorCount(76), port == UDP ? 1 : 0);
    QCOMPARE(commslog::messages(errorLog()->recorder(Port(port))).mid(errorsBefore),
        QStringList("1: " + bad));
    // One failure cancels the whole group: the valid DPT and HBT are neither handled nor
    // input-logged.
    QVERIFY(intake.registry.handled().isEmpty());
    QCOMPARE(commslog::messages(inputLog()->recorder(Port(port))).size(), inputBefore);
    // The heartbeat is still reported once, even though its group was cancelled.
    QCOMPARE(heartbeats.count(), 1);
    QCOMPARE(heartbeats.at(0), QList<QVariant>({ "SD", heartbeatSource }));
    // Only the bad sentence is shown, once, with its status.
    if (port == Serial_1) {
        // chopped(2) removes "\r\n"; status 2 marks the failed sentence.
        QCOMPARE(intake.monitored(), QList<QString>({ bad.chopped(2) }));
        QCOMPARE(intake.statuses(), QList<int>({ 2 }));
    } else {
        QVERIFY(intake.monitor.isEmpty());
    }
}

void TstExternalNmeaController::sentences_data()
{
    QTest::addColumn<QString>("text");
    // code is the expected error code, where 0 means no error. statuses are the monitor statuses,
    // and inputLogged says whether the text reaches the input log.
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("handled");
    QTest::addColumn<QList<int>>("statuses");
    QTest::addColumn<bool>("inputLogged");

    const QStringList nothing;
    const QList<int> failed({ 2 });
    QTest::newRow("valid") << dpt << 0 << QStringList("DPT") << QList<int>({ 0 }) << true;
    QTest::newRow("empty") << "" << 2 << nothing << failed << false;
    QTest::newRow("dollar") << "$" << 2 << nothing << failed << false;
    QTest::newRow("dollar star") << "$*" << 2 << nothing << failed << false;
    QTest::newRow("exclamation mark") << "!" << 2 << nothing << failed << false;
    // With a line end present, a sentence without a checksum fails with 1. Without a line end it
    // fails with 2, as the rows above show.
    QTest::newRow("line end only") << "$\r\n" << 1 << nothing << failed << false;
    QTest::newRow("no line end") << dpt.chopped(2) << 2 << nothing << failed << false;
    QTest::newRow("no star") << "$SDDPT,12.5,0.5,100\r\n" << 1 << nothing << failed << false;
    QTest::newRow("star last") << "$SDDPT,12.5,0.5,100*\r\n" << 1 << nothing << failed << false;
    // Addresses of 0 to 4, 6 and 10 characters all fail with 3, as do PZVQ alone and a sentence
    // with no comma. The five-character "SDDPT" passes.
    QTest::newRow("address of 0") << completeSentence(",1") << 3 << nothing << failed << false;
    QTest::newRow("address of 1") << completeSentence("S,1") << 3 << nothing << failed << false;
    QTest::newRow("address of 2") << completeSentence("SD,1") << 3 << nothing << failed << false;
    QTest::newRow("address of 3") << completeSentence("DPT,1") << 3 << nothing << failed << false;
    QTest::newRow("address of 4") << completeSentence("SDDP,1") << 3 << nothing << failed << false;
    QTest::newRow("address PZVQ alone")
        << completeSentence("PZVQ,1") << 3 << nothing << failed << false;
    QTest::newRow("address of 6") << completeSentence("SDDPTX,1") << 3 << nothing << failed
                                  << false;
    QTest::newRow("address of 10")
        << completeSentence("SDDPTXXXXX,1") << 3 << nothing << failed << false;
    QTest::newRow("no comma") << completeSentence("SDDPT") << 3 << nothing << failed << false;
    // Not errors: another maker's proprietary address is passed over, and an
    // id without a message class is only shown.
    QTest::newRow("other maker's address")
        << completeSentence("PABCDEFGHI,1") << 0 << nothing << QList<int>() << false;
    // No status at all for the other maker's address, while an id without a message class gets
    // status 1 and skips the input log.
    QTest::newRow("no message class")
        << completeSentence("SDXYZ,1") << 0 << nothing << QList<int>({ 1 }) << false;
    QTest::newRow("proprietary without class")
        << completeSentence("PZVQNOSUCH,1") << 0 << nothing << QList<int>({ 1 }) << false;
    // A type with a message class but no handler is input-logged yet gets status 1.
    QTest::newRow("message class, no handler")
        << completeSentence("SDMTW,12.5,C") << 0 << nothing << QList<int>({ 1 }) << true;
    QTest::newRow("proprietary") << completeSentence("PZVQSLP,SD0109,1") << 0
                                 << QStringList("PZVQSLP") << QList<int>({ 0 }) << true;
    // Code 4 is for a field of the wrong length ("ff"), and 6 for a field with a wrong value
    // ("x").
    QTest::newRow("wrong field length")
        << completeSentence("SDDBT,41.0,ff,12.5,M,6.8,F") << 4 << nothing << failed << false;
    QTest::newRow("invalid field value")
        << completeSentence("SDDBT,41.0,x,12.5,M,6.8,F") << 6 << nothing << failed << false;
    // "$", "SDDBT," and 17 characters around the number, "*hh\r\n".
    const QString longDbt = completeSentence("SDDBT," + QString(54, '1') + ".0,f,12.5,M,6.8,F");
    QCOMPARE(longDbt.length(), 83);
    // 83 characters fail with code 7, while one character less passes and is handled, so 82
    // counting "\r\n" is the limit.
    QTest::newRow("83 characters") << longDbt << 7 << nothing << failed << false;
    QTest::newRow("82 characters")
        << completeSentence("SDDBT," + QString(53, '1') + ".0,f,12.5,M,6.8,F") << 0
        << QStringList("DBT") << QList<int>({ 0 }) << true;
}

void TstExternalNmeaController::sentences()
{
    QFETCH(QString, text);
    QFETCH(int, code);
    QFETCH(QStringList, handled);
    QFETCH(QList<int>, statuses);
    QFETCH(bool, inputLogged);

    Intake intake;
    const int inputBefore = commslog::messages(inputLog()->recorder(Serial_1)).size();
    const int errorsBefore = commslog::messages(errorLog()->recorder(Serial_1)).size();
    intake.controller.handleReceivedNmeaList(NmeaGroupInfo(QStringList(text), Serial_1));

    ErrorLogger *counters = ErrorLogger::instance();
    // Each failing row adds exactly one error, under its own code.
    QCOMPARE(counters->nmeaErrorTotal(Serial_1), code == 0 ? 0 : 1);
    if (code != 0)
        QCOMPARE(counters->nmeaErrorCount(code, Serial_1), 1);
    // Error log entries have the form "<code>: <original text>".
    QCOMPARE(commslog::messages(errorLog()->recorder(Serial_1)).mid(errorsBefore),
        code == 0 ? QStringList() : QStringList(QString::number(code) + ": " + text));
    QCOMPARE(intake.registry.handled(), handled);
    QCOMPARE(intake.statuses(), statuses);
    QCOMPARE(commslog::messages(inputLog()->recorder(Serial_1)).mid(inputBefore),
        inputLogged ? QStringList(text) : QStringList());
}

void TstExternalNmeaController::strayCharactersAreRemovedBeforeTheCheck()
{
    Intake intake;
    const int inputBefore = commslog::messages(inputLog()->recorder(Serial_1)).size();
    QString tailed = dbt;
    // "XY" goes between the checksum and "\r\n".
    tailed.insert(dbt.length() - 2, "XY");
    intake.controller.handleReceivedNmeaList(
        NmeaGroupInfo({ "*1F\r\n" + dpt, "0,1,2" + hbt, tailed }, Serial_1));
    QCOMPARE(ErrorLogger::instance()->nmeaErrorTotal(Serial_1), 0);
    QCOMPARE(intake.registry.handled(), QStringList({ "DPT", "HBT", "DBT" }));
    QCOMPARE(commslog::messages(inputLog()->recorder(Serial_1)).mid(inputBefore),
        QStringList({ dpt, hbt, dbt }));
    QCOMPARE(
        intake.monitored(), QList<QString>({ dpt.chopped(2), hbt.chopped(2), dbt.chopped(2) }));
    // The records of one group are shown together.
    QCOMPARE(intake.monitor.count(), 1);
}

void TstExternalNmeaController::statusesOfHandledSentences()
{
    Intake intake;
    // The DBT handler now rejects its message, which shows as status 3 while DPT keeps 0.
    intake.registry.recorder("DBT")->setJudgedInvalid(true);
    intake.controller.handleReceivedNmeaList(
        NmeaGroupInfo("SD0108", QStringList(), { dpt, dbt }, Serial_1, OrdinaryNmea));
    QCOMPARE(intake.statuses(), QList<int>({ 0, 3 }));
    // The message carries where the group came from.
    QCOMPARE(intake.registry.recorder("DPT")->lastSource(), QString("Serial_1 SD0108"));

    // The monitor format without whole sentences shows "$" and the address.
    intake.information.setDataFormat(0);
    intake.controller.handleReceivedNmeaList(
        NmeaGroupInfo({ dpt, completeSentence("SDXYZ,1") }, Serial_1));
    // A sentence without message class is shown at once, the handled ones
    // after handling.
    QCOMPARE(intake.monitored().mid(2), QList<QString>({ "$SDXYZ", "$SDDPT" }));
    QCOMPARE(intake.statuses().mid(2), QList<int>({ 1, 0 }));
}

void TstExternalNmeaController::receivedMessagesAreUsedAgain()
{
    Intake intake;
    // Its empty fields would hold old values if a reused message kept any.
    const QString second = completeSentence("SDDPT,3.0,,");
    intake.controller.handleReceivedNmeaList(
        NmeaGroupInfo("SD0108", QStringList(), { dpt }, UDP, OrdinaryNmea));
    intake.controller.handleReceivedNmeaList(NmeaGroupInfo({ second }, Serial_2));
    // Two sentences of one address in one group: the first is still being
    // handled when the second is parsed, so each has its own message.
    intake.controller.handleReceivedNmeaList(NmeaGroupInfo({ dpt, second }, Serial_1));

    const vgrtest::RecordingHandler *handler = intake.registry.recorder("DPT");
    // Identities of the message objects, one for each handled call, in order.
    const QList<const void *> objects = handler->messageObjects();
    QCOMPARE(objects.size(), 4);
    // The same message object serves later groups, whatever their port.
    QCOMPARE(objects.at(1), objects.at(0));
    QCOMPARE(objects.at(2), objects.at(0));
    // Inside one group the second DPT gets a new object.
    QVERIFY(objects.at(3) != objects.at(2));
    // Nothing of an earlier sentence is left in a message used again: the
    // empty fields of the second sentence stay empty.
    QCOMPARE(handler->rebuilt(), QStringList({ dpt, second, dpt, second }));
    // A group without an SFI still leaves a trailing space after the port name.
    QCOMPARE(handler->lastSource(), QString("Serial_1 "));
}

void TstExternalNmeaController::ownPortInputTravelsToTheJunctionBox()
{
    Intake intake;
    QSignalSpy cuPortsIn(&intake.information, &ESCommunicationInformation::CuPortsInChanged);
    QSignalSpy records(SerializableClass::signalEmitter(), &SignalEmitter::signalEmitString);
    const QStringList group = { dpt, ddc, dbt };
    intake.controller.handleReceivedNmeaList(NmeaGroupInfo(group, Serial_1));
    // Nothing is sent on while port 1 input is enabled.
    QVERIFY(cuPortsIn.isEmpty());

    intake.setup.AdditionalNmeaPort1Setup()->setInputEnabled(0);
    // Input from Serial_2 and UDP never goes to CuPortsIn.
    intake.controller.handleReceivedNmeaList(NmeaGroupInfo(group, Serial_2));
    intake.controller.handleReceivedNmeaList(NmeaGroupInfo(group, UDP));
    QVERIFY(cuPortsIn.isEmpty());
    intake.controller.handleReceivedNmeaList(NmeaGroupInfo(group, Serial_1));
    QCOMPARE(cuPortsIn.count(), 1);
    // DDC is left out, and the DPT and DBT encodings are joined by "|".
    const QString expected = encoded(dpt) + "|" + encoded(dbt);
    QCOMPARE(intake.information.CuPortsIn(), expected);
    QCOMPARE(records.count(), 1);
    // One SetupCommsInfoNoAck record goes out, and it ends with the new field.
    QVERIFY(records.at(0).at(0).toString().startsWith("Type_SetupCommsInfoNoAck,"));
    QVERIFY(records.at(0).at(0).toString().endsWith("CuPortsIn=" + expected));
    // DDC is still handled in all four groups, including those not sent on.
    QCOMPARE(intake.registry.handled().count("DDC"), 4);

    // A spoilt group sends nothing on.
    intake.controller.handleReceivedNmeaList(NmeaGroupInfo({ dpt, "$SDDPT*00\r\n" }, Serial_1));
    QCOMPARE(cuPortsIn.count(), 1);
}

void TstExternalNmeaController::sensorSeesItsPortFirst()
{
    Intake intake;
    ReplacingSensor sensor;
    intake.controller.setSerialSensorCommunication(&sensor);
    const QString own = completeSentence("SDXYZ,9");
    const QString kept = completeSentence("SDDBT,1.0,f,0.3,M,0.2,F");
    const int inputBefore = commslog::messages(inputLog()->recorder(Serial_2)).size();
    intake.controller.handleReceivedNmeaList(NmeaGroupInfo({ own, kept }, Serial_2));
    // The sensor gets each text cut at the '*', before handling.
    QCOMPARE(
        sensor.seen, QStringList({ own.left(own.indexOf('*')), kept.left(kept.indexOf('*')) }));
    // The replacement is handled; the sentence the sensor kept is only logged.
    QCOMPARE(intake.registry.handled(), QStringList("DPT"));
    // The kept sentence is logged before the replaced one.
    QCOMPARE(commslog::messages(inputLog()->recorder(Serial_2)).mid(inputBefore),
        QStringList({ kept, own }));

    intake.controller.handleReceivedNmeaList(NmeaGroupInfo({ own }, Serial_1));
    // Input from Serial_1 does not reach the sensor, so its list stays at 2.
    QCOMPARE(sensor.seen.size(), 2);
}

void TstExternalNmeaController::forwardedPortsAreSentOnAndHandled()
{
    Intake intake;
    QSignalSpy sentOn(
        &intake.controller, &ExternalNmeaController::nmeaGroupReadyToBeSentOverSerialPort);
    // Everything received on Serial_2 is sent on to Serial_3.
    intake.forwarding.setPortForwarding(Serial_2, Serial_3, true);
    const QString broken = "$SDDPT*00\r\n";
    intake.controller.handleReceivedNmeaList(NmeaGroupInfo({ dpt, broken }, Serial_2));
    intake.controller.handleReceivedNmeaList(NmeaGroupInfo({ dbt }, Serial_2));
    intake.controller.handleReceivedNmeaList(NmeaGroupInfo({ hbt }, Serial_1));
    // Every sentence unchanged, each as a group of its own, bad ones too.
    QCOMPARE(sentOn.count(), 3);
    const QStringList expected = { dpt, broken, dbt };
    for (int index = 0; index < sentOn.count(); ++index) {
        const NmeaGroupInfo group = sentOn.at(index).at(0).value<NmeaGroupInfo>();
        QCOMPARE(group.sentences(), QStringList(expected.at(index)));
        QCOMPARE(group.port(), Serial_3);
    }
    // DPT is not handled because the broken sentence cancels its group. The forwarded DBT and the
    // HBT from Serial_1 are handled.
    QCOMPARE(intake.registry.handled(), QStringList({ "DBT", "HBT" }));
    QCOMPARE(ErrorLogger::instance()->nmeaErrorCount(1, Serial_2), 1);
}

void TstExternalNmeaController::ofTypeTakesTheTalkerOfTheLocalSfi()
{
    // The talker "II" that appears below comes from these settings.
    SettingsStandIn settings("II0109", "II0108");
    ListOfSfisOnNetwork::instance()->followSettings(&settings);
    Intake intake;
    // This registry has no MTW handler, so building MTW yields nothing.
    vgrtest::RecordingRegistry registry({ "DPT" });
    intake.controller.setHandlerContainer(&registry);
    NmeaGroupInfo group = intake.controller.sendNmeaMessageOfTypeOverPort("DPT", Serial_3);
    QCOMPARE(group.sentenceCount(), 1);
    QVERIFY(group.sentences().at(0).startsWith("$IIDPT,"));
    // validateSentence returns 0 for a sentence that passes every check.
    QCOMPARE(validateSentence(group.sentences().at(0)), 0);
    QCOMPARE(group.port(), Serial_3);
    QCOMPARE(group.messageType(), int(OrdinaryNmea));
    QVERIFY(group.sourceSfi().isEmpty());
    // A talker passed in replaces the one from the settings.
    group = intake.controller.sendNmeaMessageOfTypeOverPort("DPT", UDP, "SD");
    QVERIFY(group.sentences().at(0).startsWith("$SDDPT,"));
    // Without message class or handler nothing is built.
    QCOMPARE(intake.controller.sendNmeaMessageOfTypeOverPort("XYZ", UDP, "SD").sentenceCount(), 0);
    QCOMPARE(intake.controller.sendNmeaMessageOfTypeOverPort("MTW", UDP, "SD").sentenceCount(), 0);

    // A prepared sentence is passed on unchanged, as a single ordinary group.
    group = intake.controller.sendPreparedNmeaMessageOverPort(dpt, Serial_2, "SD");
    QCOMPARE(group.sentences(), QStringList(dpt));
    QCOMPARE(group.port(), Serial_2);
    QCOMPARE(group.messageType(), int(OrdinaryNmea));
}

VGR_TEST_MAIN(TstExternalNmeaController)
#include "tst_externalnmeacontroller.moc"
