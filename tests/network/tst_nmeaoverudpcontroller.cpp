/*
 * Checks NmeaOverUdpController from the outside through the datagram lists it emits. It covers the
 * group identifiers and line numbers in their tag blocks, splitting at maxDatagramSize, and the
 * signal chosen for each message type. It also checks how its NmeaOutputBuffer holds settings
 * groups, resends them on each tick and reports SFIs lost after ten resends. Received datagrams go
 * in through processReceivedDatagram, which feeds the NmeaInputBuffer and emits acknowledgements
 * of settings. initTestCase must run first: it points ListOfSfisOnNetwork at the settings member,
 * whose SFI SD0109 appears as s: in packed datagrams, and connects SD0108, the default
 * destination.
 */
#include "network/nmeaoverudpcontroller.h"

#include "datagramfixture.h"
#include "network/listofsfisonnetwork.h"
#include "network/nmeainputbuffer.h"
#include "network/nmeaoutputbuffer.h"
#include "network/udpparserclass.h"
#include "settingsstandin.h"
#include "vgrtestmain.h"

using namespace datagramfixture;

// Packing, numbering, acknowledgement and resending of sentence groups, seen
// as the datagrams a peer receives.
class TstNmeaOverUdpController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void groupIdentifiersWrap();
    void lineNumbersPerKey();
    void packsWholeLinesWithinLimit();
    void exactLimit_data();
    void exactLimit();
    void latin1MeasuredInBytes();
    void textTags_data();
    void textTags();
    void alertAndAdministrationGroups();
    void connectedDevicesAsDestinations();
    void unacknowledgedSetupIsResentTenTimes();
    void partialAcknowledgement();
    void lostUnitsOfEveryDatagram();
    void setupWithoutDestinations();
    void newGroupReplacesHeldOne();
    void acknowledgesReceivedSettings();
    void resentSettingsAppliedOnce();
    void malformedKeyIsNotAcknowledged();
    void roundTripOutOfOrder();

private:
    // Returns the datagram list from the first argument of the last emission of spy, or of
    // emission index when one is given.
    static QList<QByteArray> sent(const QSignalSpy &spy, int index = -1)
    {
        return spy.at(index < 0 ? spy.count() - 1 : index).at(0).value<QByteArrayList>();
    }
    // Invokes the output buffer's groupTimedOut slot count times, one tick each, with no real
    // waiting.
    static void tick(NmeaOutputBuffer *buffer, int count = 1)
    {
        for (int i = 0; i < count; ++i)
            QMetaObject::invokeMethod(buffer, "groupTimedOut");
    }
    // Builds a SerializedData group of one sentence with recordType as its second field; the
    // record type decides the t: tag and whether the group is held, as textTags shows.
    static NmeaGroupInfo record(const QString &recordType)
    {
        return NmeaGroupInfo(
            QString(), {}, { sentence("PZVQAVG," + recordType + ",a=1") }, UDP, SerializedData);
    }
    // The acknowledgement a peer sends back, addressed to SD0109; its t: value is pzvqack followed
    // by the acknowledged group line key.
    static QByteArray ackFrom(const QString &sfi, const QString &key)
    {
        return datagram(QString("g:1-1-50,s:%1,d:SD0109,n:3,t:pzvqack%2").arg(sfi, key),
            "$PZVQAVG,ackmessage\r\n");
    }

    // Supplies SD0109 and SD0108 to ListOfSfisOnNetwork in initTestCase.
    SettingsStandIn settings { "SD0109", "SD0108" };
};

void TstNmeaOverUdpController::initTestCase()
{
    // Registered so that QSignalSpy can store the QByteArrayList argument of the send signals.
    qRegisterMetaType<QByteArrayList>();
    ListOfSfisOnNetwork::instance()->followSettings(&settings);
    ListOfSfisOnNetwork::instance()->connectSfi("SD0108");
}

void TstNmeaOverUdpController::groupIdentifiersWrap()
{
    NmeaOverUdpController controller(56, 5, 10);
    QSignalSpy spy(&controller, &NmeaOverUdpController::sendDatagrams);
    // The empty call emits an empty list but still uses identifier 1: emission 1 carries
    // identifier 2, emission 98 carries 99, and emission 99 wraps back to 1.
    controller.packUdp({}, OrdinaryNmea, false, QString());
    QVERIFY(sent(spy).isEmpty());
    for (int i = 2; i <= 100; ++i)
        controller.packUdp({ sentence("SDDPT,1.0,0.0") }, OrdinaryNmea, false, QString());
    QVERIFY(sent(spy, 1).first().contains("g:1-1-2,"));
    QVERIFY(sent(spy, 98).first().contains("g:1-1-99,"));
    QVERIFY(sent(spy, 99).first().contains("g:1-1-1,"));
}

void TstNmeaOverUdpController::lineNumbersPerKey()
{
    NmeaOverUdpController controller(56, 5, 10);
    QSignalSpy spy(&controller, &NmeaOverUdpController::sendDatagrams);
    const QStringList two { sentence("A"), sentence("B") };
    // Ordinary lines start at 1 and serialized lines with a text tag keep their own count from 1;
    // the empty call uses no line numbers, so the next ordinary pair takes 3 and 4.
    controller.packUdp(two, OrdinaryNmea, false, QString());
    QCOMPARE(UdpParserClass::getLineNumber(sent(spy).at(0)), QString("1"));
    controller.packUdp(two, SerializedData, false, "pzvqruntime");
    QCOMPARE(UdpParserClass::getLineNumber(sent(spy).at(0)), QString("1"));
    controller.packUdp({}, OrdinaryNmea, false, QString());
    controller.packUdp(two, OrdinaryNmea, false, QString());
    QVERIFY(sent(spy).at(0).contains("n:3*") && sent(spy).at(0).contains("n:4*"));

    // One transmission group: ordinary and serialized lines run on together.
    controller.setGroupIds(4);
    controller.packUdp(two, SerializedData, false, QString());
    controller.packUdp(two, OrdinaryNmea, false, QString());
    QVERIFY(sent(spy).at(0).contains("n:3*"));
    // One line each for 5 to 998, so the next pair takes 999 and then 1: the count wraps after
    // 999, and the line after that is 2.
    for (int line = 5; line <= 998; ++line)
        controller.packUdp({ sentence("A") }, OrdinaryNmea, false, QString());
    controller.packUdp(two, OrdinaryNmea, false, QString());
    QVERIFY(sent(spy).at(0).contains("n:999*"));
    QVERIFY(sent(spy).at(0).contains("n:1*"));
    controller.packUdp({ sentence("A") }, OrdinaryNmea, false, QString());
    QCOMPARE(UdpParserClass::getLineNumber(sent(spy).at(0)), QString("2"));
}

void TstNmeaOverUdpController::packsWholeLinesWithinLimit()
{
    NmeaOverUdpController controller(56, 5, 10);
    QSignalSpy spy(&controller, &NmeaOverUdpController::sendDatagrams);
    // Each sentence is 601 bytes ("$", 595 characters and "*00\r\n"); two with their tag blocks
    // fit in one datagram and three do not, so the third goes into a second datagram that starts
    // with the header.
    const QString long600 = "$" + QString(595, 'X') + "*00\r\n";
    controller.packUdp({ long600, long600, long600 }, OrdinaryNmea, false, QString(), { "SD0108" });
    const QList<QByteArray> datagrams = sent(spy);
    QCOMPARE(datagrams.size(), 2);
    QCOMPARE(UdpParserClass::splitDatagram(datagrams.at(0)).size(), 5);
    // g:1-3-1 is sentence 1 of 3 in group 1; the explicit destination SD0108 appears as d: on
    // every line.
    QVERIFY(datagrams.at(0).contains("\\g:1-3-1,s:SD0109,d:SD0108,n:1*"));
    QVERIFY(datagrams.at(0).contains("\\g:2-3-1,s:SD0109,d:SD0108,n:2*"));
    QVERIFY(datagrams.at(1).startsWith(header() + "\\g:3-3-1,s:SD0109,d:SD0108,n:3*"));
    for (const QByteArray &datagram : datagrams) {
        // Every datagram respects the limit and every tag block checksum verifies.
        QVERIFY(datagram.size() <= NmeaOverUdpController::maxDatagramSize);
        QVERIFY(UdpParserClass::verifyTagBlockChecksums(datagram));
    }
}

void TstNmeaOverUdpController::exactLimit_data()
{
    // extra is added to the sentence bytes; the row names give maxDatagramSize as 1460.
    QTest::addColumn<int>("extra");
    QTest::addColumn<int>("datagrams");
    QTest::newRow("exactly 1460 bytes") << 0 << 1;
    QTest::newRow("one byte more") << 1 << 2;
}

void TstNmeaOverUdpController::exactLimit()
{
    QFETCH(int, extra);
    QFETCH(int, datagrams);
    NmeaOverUdpController controller(56, 5, 10);
    QSignalSpy spy(&controller, &NmeaOverUdpController::sendDatagrams);
    // Each line: tag "\g:1-2-1,s:SD0109,n:1" (21), "*hh\" (4), the sentence.
    const int sentences = NmeaOverUdpController::maxDatagramSize - 6 - 2 * 25 + extra;
    const QString first = "$" + QString(sentences / 2 - 6, 'A') + "*00\r\n";
    const QString second = "$" + QString(sentences - sentences / 2 - 6, 'B') + "*00\r\n";
    controller.packUdp({ first, second }, OrdinaryNmea, false, QString());
    QCOMPARE(sent(spy).size(), datagrams);
    // Only the single-datagram row checks that the limit is reached exactly.
    if (datagrams == 1)
        QCOMPARE(sent(spy).first().size(), NmeaOverUdpController::maxDatagramSize);
}

// A sentence outside ASCII travels as its Latin-1 bytes, which its
// checksum was made of, and the 1460 bytes count those bytes.
void TstNmeaOverUdpController::latin1MeasuredInBytes()
{
    NmeaOverUdpController sender(56, 5, 10);
    QSignalSpy spy(&sender, &NmeaOverUdpController::sendDatagrams);
    // 0xE9 is one byte in Latin-1, so each sentence is 100 bytes: "$", a 94-character body, "*",
    // two checksum characters and "\r\n"; twenty of them need at least two datagrams.
    const QString body = "PZVQAVG,Type_Setup,Name=" + QString(70, QChar(0xE9));
    const QString text = "$" + body + "*" + UdpParserClass::checksum(body) + "\r\n";
    QStringList group;
    for (int i = 0; i < 20; ++i)
        group.append(text);
    sender.packUdp(group, SerializedData, false, "pzvqruntime", { "SD0108" });
    const QList<QByteArray> datagrams = sent(spy);
    QVERIFY(datagrams.size() >= 2);
    // The first datagram is filled past 1300 bytes and holds the raw 0xE9 bytes, so sizes are
    // those of the Latin-1 bytes actually sent.
    QVERIFY(datagrams.at(0).size() > 1300);
    QVERIFY(datagrams.at(0).contains(QByteArray(70, char(0xE9))));

    // A second controller reassembles the datagrams into one group with identical sentences.
    NmeaOverUdpController receiver(56, 5, 10);
    QSignalSpy parse(receiver.getInputBuffer(), &NmeaInputBuffer::parse);
    for (const QByteArray &datagram : datagrams) {
        QVERIFY(datagram.size() <= NmeaOverUdpController::maxDatagramSize);
        receiver.processReceivedDatagram(datagram, true, false);
    }
    QCOMPARE(parse.count(), 1);
    QCOMPARE(parse.at(0).at(0).value<NmeaGroupInfo>().sentences(), group);
}

void TstNmeaOverUdpController::textTags_data()
{
    // recordType becomes the second field of the sentence; tag is the expected t: value, and held
    // says whether the group stays in the output buffer.
    QTest::addColumn<QString>("recordType");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<bool>("held");
    QTest::newRow("settings") << "Type_Setup"
                              << "t:pzvqsetup*" << true;
    QTest::newRow("communication information") << "Type_SetupCommsInfo"
                                               << "t:pzvqsetup*" << true;
    QTest::newRow("mark") << "Type_Mark"
                          << "t:pzvqsetup*" << true;
    QTest::newRow("settings without ack") << "Type_SetupNoAck"
                                          << "t:pzvqruntime*" << false;
    QTest::newRow("runtime") << "Type_Runtime"
                             << "t:pzvqruntime*" << false;
    QTest::newRow("alert record") << "Type_Alert"
                                  << "t:pzvqruntime*" << false;
}

void TstNmeaOverUdpController::textTags()
{
    QFETCH(QString, recordType);
    QFETCH(QString, tag);
    QFETCH(bool, held);
    NmeaOverUdpController controller(56, 5, 10);
    QSignalSpy spy(&controller, &NmeaOverUdpController::sendDatagrams);
    // With true and no destinations, the connected SD0108 is addressed, as
    // connectedDevicesAsDestinations shows.
    controller.packSerializedString(record(recordType), true);
    QVERIFY(sent(spy).first().contains(tag.toLatin1()));
    QCOMPARE(controller.getOutputBuffer()->getGroupCount(), held ? 1 : 0);

    QSignalSpy resent(controller.getOutputBuffer(), &NmeaOutputBuffer::resendDatagram);
    // The first tick comes less than a second after sending and resends nothing, so three ticks
    // give two resends of a held group.
    tick(controller.getOutputBuffer(), 3);
    QCOMPARE(resent.count(), held ? 2 : 0);
}

void TstNmeaOverUdpController::alertAndAdministrationGroups()
{
    NmeaOverUdpController controller(56, 5, 10);
    QSignalSpy alerts(&controller, &NmeaOverUdpController::sendAlertDatagrams);
    QSignalSpy administration(
        &controller, &NmeaOverUdpController::sendNetworkAdministrationDatagrams);
    QSignalSpy ordinary(&controller, &NmeaOverUdpController::sendDatagrams);

    // An AlertSentences group goes out through sendAlertDatagrams; with destinations passed, every
    // line carries x:Nav,z:Nav (twice here, for two sentences) and there is no t: tag.
    NmeaGroupInfo alert(
        "", { "SD0108" }, { sentence("SDALF,1"), sentence("SDALF,2") }, UDP, AlertSentences);
    controller.packSerializedString(alert, false, { "SD0108" });
    const QByteArray withClusters = sent(alerts).first();
    QCOMPARE(withClusters.count("x:Nav,z:Nav,n:"), 2);
    QVERIFY(!withClusters.contains("t:"));
    // Without destinations the alert lines carry no x:.
    controller.packSerializedString(alert, false);
    QVERIFY(!sent(alerts).first().contains("x:"));
    QVERIFY(sent(alerts).first().contains("n:3*")); // alert lines use the other key

    NmeaGroupInfo srp("AB0001", {}, { sentence("SDSRP,1") }, UDP, NetworkAdministration);
    controller.packSerializedString(srp, true);
    QCOMPARE(administration.count(), 1);
    QVERIFY(sent(administration).first().contains("g:1-1-3,s:AB0001,n:5*"));
    QCOMPARE(ordinary.count(), 0);
}

void TstNmeaOverUdpController::connectedDevicesAsDestinations()
{
    NmeaOverUdpController controller(56, 5, 10);
    QSignalSpy spy(&controller, &NmeaOverUdpController::sendDatagrams);
    // With true and no list, the destinations are the connected SFIs from initTestCase; an
    // explicit list replaces them, and false with no list gives no d: at all.
    controller.packSerializedString(record("Type_Runtime"), true);
    QCOMPARE(UdpParserClass::getDestinationSfis(sent(spy).first()), QStringList { "SD0108" });
    controller.packSerializedString(record("Type_Runtime"), true, { "SD0300" });
    QCOMPARE(UdpParserClass::getDestinationSfis(sent(spy).first()), QStringList { "SD0300" });
    controller.packSerializedString(record("Type_Runtime"), false);
    QCOMPARE(UdpParserClass::getDestinationSfis(sent(spy).first()), QStringList());
}

void TstNmeaOverUdpController::unacknowledgedSetupIsResentTenTimes()
{
    NmeaOverUdpController controller(56, 5, 10);
    NmeaOutputBuffer *buffer = controller.getOutputBuffer();
    QCOMPARE(buffer->tickInterval(), 1000);
    QSignalSpy spy(&controller, &NmeaOverUdpController::sendDatagrams);
    QSignalSpy resent(buffer, &NmeaOutputBuffer::resendDatagram);
    QSignalSpy lost(buffer, &NmeaOutputBuffer::lostCommunicationWithSfi);
    controller.packSerializedString(record("Type_Setup"), true);
    const QByteArray original = sent(spy).first();

    // The first tick, less than a second after sending, resends nothing; ticks 2 to 11 each resend
    // the original bytes once, with false as the second argument.
    tick(buffer); // less than a second after sending
    QCOMPARE(resent.count(), 0);
    for (int second = 2; second <= 11; ++second) {
        tick(buffer);
        QCOMPARE(resent.count(), second - 1);
        QCOMPARE(resent.last().at(0).value<QByteArrayList>(), QByteArrayList { original });
        QCOMPARE(resent.last().at(1).toBool(), false);
        QCOMPARE(lost.count(), 0);
    }
    // The twelfth tick reports SD0108 lost once and removes the group, so further ticks resend and
    // report nothing.
    tick(buffer);
    QCOMPARE(lost.count(), 1);
    QCOMPARE(lost.at(0).at(0).toString(), QString("SD0108"));
    tick(buffer, 5);
    QCOMPARE(resent.count(), 10);
    QCOMPARE(lost.count(), 1);
    QCOMPARE(buffer->getGroupCount(), 0);
}

void TstNmeaOverUdpController::partialAcknowledgement()
{
    NmeaOverUdpController controller(56, 5, 10);
    NmeaOutputBuffer *buffer = controller.getOutputBuffer();
    QSignalSpy spy(&controller, &NmeaOverUdpController::sendDatagrams);
    QSignalSpy resent(buffer, &NmeaOutputBuffer::resendDatagram);
    QSignalSpy lost(buffer, &NmeaOutputBuffer::lostCommunicationWithSfi);
    controller.packSerializedString(record("Type_Setup"), false, { "SD0108", "SD0200" });
    const QByteArray original = sent(spy).first();
    const QString key = UdpParserClass::getGroupLineKey(original);
    // Both SD0108 and SD0200 are named as d: in one tag block.
    QVERIFY(original.contains("d:SD0108,d:SD0200,"));

    // After SD0108's acknowledgement, two ticks give one resend whose tag block names only SD0200,
    // with a recomputed checksum and the same group line key, so SD0200's answer still matches it.
    controller.processReceivedDatagram(ackFrom("SD0108", key), true, false);
    tick(buffer, 2);
    QCOMPARE(resent.count(), 1);
    const QByteArray addressed = resent.last().at(0).value<QByteArrayList>().first();
    QCOMPARE(UdpParserClass::getDestinationSfis(addressed), QStringList { "SD0200" });
    QVERIFY(UdpParserClass::verifyTagBlockChecksums(addressed));
    QCOMPARE(UdpParserClass::getGroupLineKey(addressed), key);

    // The last outstanding acknowledgement removes the group; twelve more ticks resend nothing and
    // report no loss.
    controller.processReceivedDatagram(ackFrom("SD0200", key), true, false);
    QCOMPARE(buffer->getGroupCount(), 0);
    tick(buffer, 12);
    QCOMPARE(resent.count(), 1);
    QCOMPARE(lost.count(), 0);
}

// A unit that answered the first datagram of a group but not the second did
// not get the whole record: it is reported lost too.
void TstNmeaOverUdpController::lostUnitsOfEveryDatagram()
{
    NmeaOverUdpController controller(56, 5, 10);
    NmeaOutputBuffer *buffer = controller.getOutputBuffer();
    QSignalSpy spy(&controller, &NmeaOverUdpController::sendDatagrams);
    QSignalSpy lost(buffer, &NmeaOutputBuffer::lostCommunicationWithSfi);
    // Two sentences of over 700 characters do not fit one datagram, so the group takes two
    // datagrams.
    const QString part = QString(700, 'x');
    const NmeaGroupInfo twoDatagrams("", {},
        { sentence("PZVQAVG,Type_Setup,a=" + part), sentence("PZVQAVG,b=" + part) }, UDP,
        SerializedData);
    controller.packSerializedString(twoDatagrams, false, { "SD0108", "SD0200" });
    QCOMPARE(sent(spy).size(), 2);
    const QString firstKey = UdpParserClass::getGroupLineKey(sent(spy).at(0));
    // Only the first datagram is acknowledged, and only by SD0108; after twelve ticks SD0200 is
    // reported first and SD0108 after it, each once, and the group is gone.
    controller.processReceivedDatagram(ackFrom("SD0108", firstKey), true, false);
    tick(buffer, 12);
    QCOMPARE(lost.count(), 2);
    QCOMPARE(lost.at(0).at(0).toString(), QString("SD0200"));
    QCOMPARE(lost.at(1).at(0).toString(), QString("SD0108"));
    QCOMPARE(buffer->getGroupCount(), 0);
}

void TstNmeaOverUdpController::setupWithoutDestinations()
{
    NmeaOverUdpController controller(56, 5, 10);
    NmeaOutputBuffer *buffer = controller.getOutputBuffer();
    QSignalSpy spy(&controller, &NmeaOverUdpController::sendDatagrams);
    QSignalSpy lost(buffer, &NmeaOutputBuffer::lostCommunicationWithSfi);
    // With false and no list there are no destinations, and an acknowledgement from any SFI, here
    // ZZ0001, removes the held group.
    controller.packSerializedString(record("Type_Setup"), false);
    controller.processReceivedDatagram(
        ackFrom("ZZ0001", UdpParserClass::getGroupLineKey(sent(spy).first())), true, false);
    QCOMPARE(buffer->getGroupCount(), 0);

    // An unanswered group without destinations expires after twelve ticks with nobody reported
    // lost.
    controller.packSerializedString(record("Type_Setup"), false);
    tick(buffer, 12);
    QCOMPARE(buffer->getGroupCount(), 0);
    QCOMPARE(lost.count(), 0);
}

void TstNmeaOverUdpController::newGroupReplacesHeldOne()
{
    NmeaOverUdpController controller(56, 5, 10);
    // Identifiers run from 1 to 99, so 99 settings groups are all held at once.
    for (int i = 0; i < 99; ++i)
        controller.packSerializedString(record("Type_Setup"), true);
    QCOMPARE(controller.getOutputBuffer()->getGroupCount(), 99);
    controller.packSerializedString(record("Type_Setup"), true); // identifier 1 again
    // Reusing identifier 1 replaces the group held under it: the count stays 99 and the new group
    // sits at the last index, 98.
    QCOMPARE(controller.getOutputBuffer()->getGroupCount(), 99);
    QCOMPARE(controller.getOutputBuffer()->groupAt(98).groupId(), QString("1"));
}

void TstNmeaOverUdpController::acknowledgesReceivedSettings()
{
    NmeaOverUdpController controller(56, 5, 10);
    QSignalSpy spy(&controller, &NmeaOverUdpController::sendDatagrams);
    QSignalSpy parse(controller.getInputBuffer(), &NmeaInputBuffer::parse);
    // A one-sentence settings group from AB0001 with key 1-1-17-41 is delivered once and
    // acknowledged at once.
    const QByteArray setting
        = datagram("g:1-1-17,s:AB0001,d:SD0109,n:41,t:pzvqsetup", sentence("PZVQAVG,Type_Setup"));
    controller.processReceivedDatagram(setting, true, false);
    QCOMPARE(parse.count(), 1);
    QCOMPARE(spy.count(), 1);
    const QString tag = "g:1-1-1,s:SD0109,d:AB0001,n:1,t:pzvqack1-1-17-41";
    QCOMPARE(sent(spy), QByteArrayList { datagram(tag, "$PZVQAVG,ackmessage\r\n") });
    QCOMPARE(spy.at(0).at(1).toBool(), false);
    QCOMPARE(controller.getOutputBuffer()->getGroupCount(), 0);

    // Our acknowledgement was lost and the junction box repeats itself.
    controller.processReceivedDatagram(setting, true, false);
    // The repeat is acknowledged again but not delivered again.
    QCOMPARE(spy.count(), 2);
    QVERIFY(sent(spy).first().contains("t:pzvqack1-1-17-41*"));
    QCOMPARE(parse.count(), 1);

    // Runtime records are not acknowledged.
    controller.processReceivedDatagram(
        datagram("g:1-1-18,s:AB0001,n:42,t:pzvqruntime", sentence("PZVQAVG,Type_Runtime")), true,
        false);
    // Only settings are acknowledged: the runtime record is delivered and no datagram is sent.
    QCOMPARE(spy.count(), 2);
    QCOMPARE(parse.count(), 2);
}

// The junction box resends a settings group at each tick while our
// acknowledgements are lost, after a partial acknowledgement without the
// units that answered: every copy is acknowledged, the record applied once.
void TstNmeaOverUdpController::resentSettingsAppliedOnce()
{
    NmeaOverUdpController controller(56, 5, 10);
    QSignalSpy spy(&controller, &NmeaOverUdpController::sendDatagrams);
    QSignalSpy parse(controller.getInputBuffer(), &NmeaInputBuffer::parse);
    const QString body = sentence("PZVQAVG,Type_Setup,DisplaySetup,Group=3");
    const QByteArray setting
        = datagram("g:1-1-17,s:AB0001,d:SD0109,d:SD0200,n:41,t:pzvqsetup", body);
    // readdressed has the same key but only SD0109 as destination, as a resend after a partial
    // acknowledgement would have.
    const QByteArray readdressed = datagram("g:1-1-17,s:AB0001,d:SD0109,n:41,t:pzvqsetup", body);
    controller.processReceivedDatagram(setting, true, false);
    // One input-buffer tick comes before each of five resends; the first two repeat the original
    // and the last three the readdressed copy.
    for (int resend = 1; resend <= 5; ++resend) {
        QMetaObject::invokeMethod(controller.getInputBuffer(), "groupTimedOut");
        controller.processReceivedDatagram(resend < 3 ? setting : readdressed, true, false);
    }
    QCOMPARE(parse.count(), 1);
    QCOMPARE(parse.at(0).at(0).value<NmeaGroupInfo>().sentences(), QStringList { body });
    // Six receptions give six acknowledgements, whose line numbers run from 1 to 6 while the key
    // stays 1-1-17-41.
    QCOMPARE(spy.count(), 6);
    for (int i = 0; i < spy.count(); ++i)
        QVERIFY(sent(spy, i).first().contains(
            "d:AB0001,n:" + QByteArray::number(i + 1) + ",t:pzvqack1-1-17-41*"));
}

// The group key and source of a received datagram are copied into our own
// tag block; they must not change its structure.
void TstNmeaOverUdpController::malformedKeyIsNotAcknowledged()
{
    NmeaOverUdpController controller(56, 5, 10);
    QSignalSpy spy(&controller, &NmeaOverUdpController::sendDatagrams);
    // The g: value holds a space and a '$'; the datagram gets no acknowledgement at all.
    controller.processReceivedDatagram(
        datagram("g:1-1-1 7$X,s:AB0001,d:SD0109,n:41,t:pzvqsetup", sentence("PZVQAVG,x")), true,
        false);
    QCOMPARE(spy.count(), 0);
}

void TstNmeaOverUdpController::roundTripOutOfOrder()
{
    NmeaOverUdpController displayUnit(56, 5, 10);
    NmeaOverUdpController junctionBox(56, 5, 10);
    QSignalSpy fromDisplay(&displayUnit, &NmeaOverUdpController::sendDatagrams);
    QSignalSpy fromJunctionBox(&junctionBox, &NmeaOverUdpController::sendDatagrams);
    QSignalSpy parse(junctionBox.getInputBuffer(), &NmeaInputBuffer::parse);

    // The two 700-character sentences force two datagrams, and the short third sentence shares the
    // second datagram.
    const QString part = QString(700, 'x');
    const QStringList group { sentence("PZVQAVG,Type_Setup,a=" + part),
        sentence("PZVQAVG,b=" + part), sentence("PZVQAVG,c=1") };
    // Without destinations, since both ends share this process's own SFI.
    displayUnit.packSerializedString(NmeaGroupInfo("", {}, group, UDP, SerializedData), false);
    QList<QByteArray> datagrams = sent(fromDisplay);
    QCOMPARE(datagrams.size(), 2);
    // Reversed, so the datagram holding the last sentences arrives first.
    std::reverse(datagrams.begin(), datagrams.end());
    for (const QByteArray &datagram : datagrams)
        junctionBox.processReceivedDatagram(datagram, true, false);

    // The record is delivered once, with sentences in order, as SerializedData from SD0109.
    QCOMPARE(parse.count(), 1);
    const NmeaGroupInfo received = parse.at(0).at(0).value<NmeaGroupInfo>();
    QCOMPARE(received.sentences(), group);
    QCOMPARE(received.messageType(), int(SerializedData));
    QCOMPARE(received.sourceSfi(), QString("SD0109"));

    // The receiver acknowledges each datagram, giving two acknowledgements; the sender holds its
    // Type_Setup group until both have come back.
    QCOMPARE(fromJunctionBox.count(), 2);
    QCOMPARE(displayUnit.getOutputBuffer()->getGroupCount(), 1);
    for (int i = 0; i < fromJunctionBox.count(); ++i)
        displayUnit.processReceivedDatagram(sent(fromJunctionBox, i).first(), true, false);
    QCOMPARE(displayUnit.getOutputBuffer()->getGroupCount(), 0);
}

VGR_TEST_MAIN(TstNmeaOverUdpController)
#include "tst_nmeaoverudpcontroller.moc"
