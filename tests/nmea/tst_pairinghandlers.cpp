/*
 * Checks the display-side pairing handlers built by vgrtest::PairingRegistry, with this unit's
 * SFI, SD0109, taken from the display settings. Changing the paired SFI in those settings sends an
 * unpair to the old SFI and a pair to the new one on UDP. Each of these is repeated by slots that
 * the tests fire by name through tick instead of waiting on timers. SentSentences records the
 * sentences sent, and received sentences go in through registry.receive. initTestCase fixes the
 * local SFI once and init resets the paired SFI to SD0108 before each test, so every test starts
 * from that pairing.
 */
#include "datamodel/cu_r207_setup.h"
#include "datamodel/esdataclass.h"
#include "datamodel/eslocalsetup.h"
#include "datamodel/esothersettings.h"
#include "datamodel/essetup.h"
#include "datamodel/signalemitter.h"
#include "network/listofsfisonnetwork.h"
#include "nmea/nmeamessage.h"
#include "nmea/proprietary/handlerpzvqdevstart.h"
#include "nmea/proprietary/handlerpzvqpair.h"
#include "nmea/proprietary/handlerpzvqsfichange.h"
#include "pairingregistry.h"

#include "vgrtestmain.h"

#include <QElapsedTimer>

#include <memory>

namespace {
// Pair and unpair sentences from this display, SD0109, to SD0108 or SD0110. The last field is P to
// pair and U to unpair.
const QString pairTo0108 = QStringLiteral("$PZVQPAIR,SD0109,SD0108,P*7A\r\n");
const QString unpairFrom0108 = QStringLiteral("$PZVQPAIR,SD0109,SD0108,U*7F\r\n");
const QString pairTo0110 = QStringLiteral("$PZVQPAIR,SD0109,SD0110,P*73\r\n");
// The form sendSfiChange("SD0110", "SD0109") builds, with SD0110 as the new SFI and SD0109 as the
// old one.
const QString sfiChange = QStringLiteral("$PZVQSFICHANGE,SD0110,SD0109*5F\r\n");

CU_R207_Setup *displaySetup()
{
    return ESDataClass::instance()->getLocalSetup()->DisplaySetup();
}

QStringList repeated(const QString &sentence, int times)
{
    QStringList sentences;
    for (int time = 0; time < times; ++time)
        sentences.append(sentence);
    return sentences;
}

// Invokes the named slot count times, one after another, each call standing for one expiry of its
// repeat timer.
void tick(HandlerPzvqPair *pair, const char *slot, int count)
{
    for (int step = 0; step < count; ++step)
        QMetaObject::invokeMethod(pair, slot);
}
} // namespace

class TstPairingHandlers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void handlersSendOnTheNetwork();
    void changeOfPairedSfiUnpairsAndPairs();
    void acknowledgementEndsItsOwnRepetition_data();
    void acknowledgementEndsItsOwnRepetition();
    void acknowledgementsForOthersChangeNothing_data();
    void acknowledgementsForOthersChangeNothing();
    void singlePairLeavesRepetitionAlone();
    void unchangedSfiAnnouncedAgainUnpairsPreviousAgain();
    void displayIgnoresReceivedPair();
    void devStartOfPairedJunctionBoxPairsAgain_data();
    void devStartOfPairedJunctionBoxPairsAgain();
    void devStartSentenceCarriesOwnSfi();
    void sfiChangeSentFiveTimes();
    void realTimersPaceTheRepeats();
    void receivedSfiChange_data();
    void receivedSfiChange();
};

void TstPairingHandlers::initTestCase()
{
    // Following the display settings makes SD0109 the local SFI for every test in this file.
    ListOfSfisOnNetwork::instance()->followSettings(displaySetup());
    QCOMPARE(ListOfSfisOnNetwork::instance()->getLocalSfi(), QString("SD0109"));
}

void TstPairingHandlers::init()
{
    // With SD0108 as the starting pairing, a later change to SD0110 is a real change that unpairs
    // SD0108.
    displaySetup()->setPairedSFI(QStringLiteral("SD0108"));
}

void TstPairingHandlers::handlersSendOnTheNetwork()
{
    vgrtest::PairingRegistry registry;
    // Checks that each of the six handlers is proprietary, sends only on UDP and is neither
    // periodic nor relayed.
    QCOMPARE(registry.handlers().size(), 6);
    for (NmeaHandler *handler : registry.handlers()) {
        QVERIFY(handler->isProprietary());
        QCOMPARE(handler->getTalker(), QString("PZVQ"));
        QCOMPARE(handler->getOwnPorts(), QList<int> { UDP });
        QVERIFY(!handler->isPeriodic());
        QVERIFY(!handler->isRelayedToUdp());
        QVERIFY(!handler->getDataObject());
    }
    // Lists only the methods HandlerPzvqPair declares itself, from methodOffset on. Among them are
    // the two slots that tick fires by name.
    const QMetaObject &meta = HandlerPzvqPair::staticMetaObject;
    QStringList methods;
    for (int index = meta.methodOffset(); index < meta.methodCount(); ++index)
        methods.append(QString::fromLatin1(meta.method(index).methodSignature()));
    QCOMPARE(methods,
        QStringList({ "aboutToSendPairMsg()", "pairedSfiChanged()", "sendPairMessage()",
            "sendUnpairMessage()" }));
}

void TstPairingHandlers::changeOfPairedSfiUnpairsAndPairs()
{
    vgrtest::PairingRegistry registry;
    HandlerPzvqPair *pair = registry.pair();
    ESOtherSettings *other = ESDataClass::instance()->getSetup()->OtherSettings();
    // The timestamp is set to 5 beforehand to show that changing the pairing resets it to -1.
    other->setReceivedTimestamp(QStringLiteral("TimeReceived"), 5);
    QSignalSpy announced(pair, &HandlerPzvqPair::aboutToSendPairMsg);
    vgrtest::SentSentences sent;

    displaySetup()->setPairedSFI(QStringLiteral("SD0110"));

    // The unpair goes first, then the pair, with one announcement.
    QCOMPARE(sent.onPort(UDP), QStringList({ unpairFrom0108, pairTo0110 }));
    QCOMPARE(sent.count(), 2);
    QCOMPARE(announced.count(), 1);
    QCOMPARE(other->receivedTimestamp(QStringLiteral("TimeReceived")), qint64(-1));

    // Nine more of each, one per second, then no more without answers.
    tick(pair, "sendPairMessage", 10);
    tick(pair, "sendUnpairMessage", 10);
    const QStringList all = sent.onPort(UDP);
    QCOMPARE(all.count(pairTo0110), 10);
    QCOMPARE(all.count(unpairFrom0108), 10);
    QCOMPARE(all.size(), 20);
    // The count of 10 matches the pair sends alone, not the 20 sends in total.
    QCOMPARE(announced.count(), 10);
}

void TstPairingHandlers::acknowledgementEndsItsOwnRepetition_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("stopped");
    QTest::addColumn<QString>("goingOn");
    QTest::addColumn<QByteArray>("stoppedSlot");
    QTest::addColumn<QByteArray>("goingOnSlot");
    // Description P stops the pair repetition, and U stops the unpair repetition.
    QTest::newRow("pair") << "P" << pairTo0110 << unpairFrom0108 << QByteArray("sendPairMessage")
                          << QByteArray("sendUnpairMessage");
    QTest::newRow("unpair") << "U" << unpairFrom0108 << pairTo0110
                            << QByteArray("sendUnpairMessage") << QByteArray("sendPairMessage");
}

void TstPairingHandlers::acknowledgementEndsItsOwnRepetition()
{
    QFETCH(QString, description);
    QFETCH(QString, stopped);
    QFETCH(QString, goingOn);
    QFETCH(QByteArray, stoppedSlot);
    QFETCH(QByteArray, goingOnSlot);
    vgrtest::PairingRegistry registry;
    displaySetup()->setPairedSFI(QStringLiteral("SD0110"));
    // Two ticks of each before the acknowledgement, so 3 of each have already gone out.
    tick(registry.pair(), stoppedSlot, 2);
    tick(registry.pair(), goingOnSlot, 2);
    // Built after those ticks, so it counts only the later sends.
    vgrtest::SentSentences sent;

    registry.receive("PZVQSFIACK,SD0110,SD0109,PAIR," + description);
    tick(registry.pair(), stoppedSlot, 1);
    QCOMPARE(sent.count(), 0);
    // The other repetition reaches 1 + 2 + 7 = 10 sends, so its eighth tick sends nothing.
    tick(registry.pair(), goingOnSlot, 8);
    QCOMPARE(sent.onPort(UDP), repeated(goingOn, 7));
    QVERIFY(!sent.onPort(UDP).contains(stopped));
}

void TstPairingHandlers::acknowledgementsForOthersChangeNothing_data()
{
    QTest::addColumn<QString>("acknowledgement");
    QTest::newRow("to another display") << "PZVQSFIACK,SD0110,SD0111,PAIR,P";
    QTest::newRow("to nobody") << "PZVQSFIACK,SD0110,,PAIR,P";
    // Not taken as this display, although it begins with SD0109.
    QTest::newRow("overlong destination") << "PZVQSFIACK,SD0110,SD01090000000000000000,PAIR,P";
    QTest::newRow("other sentence") << "PZVQSFIACK,SD0110,SD0109,SFICHANGE,P";
    QTest::newRow("other description") << "PZVQSFIACK,SD0110,SD0109,PAIR,X";
    QTest::newRow("empty description") << "PZVQSFIACK,SD0110,SD0109,PAIR,";
    // Matching is case-sensitive: "pair" and "p" in lower case do not count.
    QTest::newRow("lower case") << "PZVQSFIACK,SD0110,SD0109,pair,p";
}

void TstPairingHandlers::acknowledgementsForOthersChangeNothing()
{
    QFETCH(QString, acknowledgement);
    vgrtest::PairingRegistry registry;
    displaySetup()->setPairedSFI(QStringLiteral("SD0110"));
    vgrtest::SentSentences sent;
    registry.receive(acknowledgement);
    QCOMPARE(sent.count(), 0);
    tick(registry.pair(), "sendPairMessage", 1);
    tick(registry.pair(), "sendUnpairMessage", 1);
    // Both repetitions still send after the ignored acknowledgement.
    QCOMPARE(sent.onPort(UDP), QStringList({ pairTo0110, unpairFrom0108 }));
}

void TstPairingHandlers::singlePairLeavesRepetitionAlone()
{
    vgrtest::PairingRegistry registry;
    HandlerPzvqPair *pair = registry.pair();
    displaySetup()->setPairedSFI(QStringLiteral("SD0110"));
    QSignalSpy announced(pair, &HandlerPzvqPair::aboutToSendPairMsg);
    vgrtest::SentSentences sent;

    // Sends one pair at once and announces it, outside the repetition count.
    pair->sendSinglePairMessage();
    QCOMPARE(sent.onPort(UDP), QStringList { pairTo0110 });
    QCOMPARE(announced.count(), 1);

    // The repetition still has its nine sends left.
    tick(pair, "sendPairMessage", 10);
    // The 1 single send plus the repetition's 9 gives 10.
    QCOMPARE(sent.onPort(UDP).count(pairTo0110), 10);
}

void TstPairingHandlers::unchangedSfiAnnouncedAgainUnpairsPreviousAgain()
{
    vgrtest::PairingRegistry registry;
    displaySetup()->setPairedSFI(QStringLiteral("SD0110"));
    // Uses up the unpair repetition (1 + 9 sends).
    tick(registry.pair(), "sendUnpairMessage", 10);
    vgrtest::SentSentences sent;
    // Emits the signal with the unchanged value. Unpairing SD0108 again shows that the remembered
    // previous SFI is SD0108, not SD0110.
    emit displaySetup()->PairedSFIChanged(QStringLiteral("SD0110"));
    QCOMPARE(sent.onPort(UDP), QStringList({ unpairFrom0108, pairTo0110 }));
    tick(registry.pair(), "sendUnpairMessage", 10);
    // The unpair repetition starts afresh and reaches 10 again.
    QCOMPARE(sent.onPort(UDP).count(unpairFrom0108), 10);
}

void TstPairingHandlers::displayIgnoresReceivedPair()
{
    vgrtest::PairingRegistry registry;
    ListOfSfisOnNetwork *sfis = ListOfSfisOnNetwork::instance();
    const QStringList known = sfis->getSfiList();
    const QStringList connected = sfis->getConnectedSfis();
    vgrtest::SentSentences sent;
    QSignalSpy records(SerializableClass::signalEmitter(),
        &SignalEmitter::signalSerializedSetupAndDestinationSfis);
    // A display takes no action on PAIR addressed to it, whether P or U.
    registry.receive("PZVQPAIR,SD0120,SD0109,P");
    registry.receive("PZVQPAIR,SD0120,SD0109,U");
    QCOMPARE(sent.count(), 0);
    QCOMPARE(records.count(), 0);
    QCOMPARE(sfis->getSfiList(), known);
    QCOMPARE(sfis->getConnectedSfis(), connected);
}

void TstPairingHandlers::devStartOfPairedJunctionBoxPairsAgain_data()
{
    QTest::addColumn<QString>("started");
    QTest::addColumn<bool>("pairs");
    QTest::newRow("paired junction box") << "SD0108" << true;
    QTest::newRow("another unit") << "SD0110" << false;
    QTest::newRow("empty") << "" << false;
    // Rejected, although it begins with SD0108.
    QTest::newRow("overlong") << "SD0108SD0108SD0108" << false;
}

void TstPairingHandlers::devStartOfPairedJunctionBoxPairsAgain()
{
    QFETCH(QString, started);
    QFETCH(bool, pairs);
    vgrtest::PairingRegistry registry;
    QSignalSpy announced(displaySetup(), &CU_R207_Setup::PairedSFIChanged);
    vgrtest::SentSentences sent;
    registry.receive("PZVQDEVSTART," + started);
    // The paired SFI stays SD0108, yet its change signal is emitted once with the same value,
    // which starts a pair and its repetition.
    QCOMPARE(displaySetup()->PairedSFI(), QString("SD0108"));
    QCOMPARE(announced.count(), pairs ? 1 : 0);
    QCOMPARE(sent.onPort(UDP).count(pairTo0108), pairs ? 1 : 0);
    if (pairs) {
        tick(registry.pair(), "sendPairMessage", 10);
        // The pair count comes to 1 + 9 = 10.
        QCOMPARE(sent.onPort(UDP).count(pairTo0108), 10);
    }
}

void TstPairingHandlers::devStartSentenceCarriesOwnSfi()
{
    vgrtest::PairingRegistry registry;
    const std::unique_ptr<NmeaMessage> message(createMessage("PZVQ", "DEVSTART"));
    // Fills in the local SFI, SD0109, as the sentence's only field.
    registry.devStart()->fillMessage(message.get());
    QCOMPARE(message->buildSentence(), QString("$PZVQDEVSTART,SD0109*29\r\n"));

    QSignalSpy requested(
        NmeaHandler::getSignalEmitter(), &SignalEmitter::signalNmeaMessageTypeAndPortAndId);
    // Asks for the message by type, port and talker through the signal, rather than emitting a
    // sentence.
    registry.devStart()->sendMessageTypeToPorts();
    QCOMPARE(requested.count(), 1);
    QCOMPARE(requested.first().at(0).toString(), QString("DEVSTART"));
    QCOMPARE(requested.first().at(1).value<Port>(), UDP);
    QCOMPARE(requested.first().at(2).toString(), QString("PZVQ"));
}

void TstPairingHandlers::sfiChangeSentFiveTimes()
{
    vgrtest::PairingRegistry registry;
    vgrtest::SentSentences sent;
    registry.sfiChange()->sendSfiChange("SD0110", "SD0109");
    QCOMPARE(sent.onPort(UDP), QStringList { sfiChange });
    for (int step = 0; step < 4; ++step)
        QMetaObject::invokeMethod(registry.sfiChange(), "sendMessage_timeout");
    QCOMPARE(sent.onPort(UDP), repeated(sfiChange, 5));
}

// The repeats as the timers give them: PAIR once a second, SFICHANGE five
// times one second apart and then no more.
void TstPairingHandlers::realTimersPaceTheRepeats()
{
    vgrtest::PairingRegistry registry;
    vgrtest::SentSentences sent;
    QElapsedTimer clock;
    clock.start();
    displaySetup()->setPairedSFI(QStringLiteral("SD0110"));
    registry.sfiChange()->sendSfiChange("SD0110", "SD0109");
    // Two pair sends means the immediate one plus the first repeat. The 900 ms check leaves slack
    // below one second.
    QTRY_COMPARE_WITH_TIMEOUT(sent.onPort(UDP).count(pairTo0110), 2, 2000);
    QVERIFY(clock.elapsed() >= 900);
    QTRY_COMPARE_WITH_TIMEOUT(sent.onPort(UDP).count(sfiChange), 5, 6000);
    // Five sends need four gaps of one second, and 3900 ms leaves slack.
    QVERIFY(clock.elapsed() >= 3900);
    registry.receive("PZVQSFIACK,SD0110,SD0109,PAIR,P");
    // Acknowledging both P and U stops both repetitions.
    registry.receive("PZVQSFIACK,SD0108,SD0109,PAIR,U");
    const int pairs = sent.onPort(UDP).count(pairTo0110);
    // The wait is longer than one repeat period, so any repetition still running would have sent
    // again.
    QTest::qWait(1300);
    QCOMPARE(sent.onPort(UDP).count(sfiChange), 5);
    QCOMPARE(sent.onPort(UDP).count(pairTo0110), pairs);
}

void TstPairingHandlers::receivedSfiChange_data()
{
    QTest::addColumn<QString>("newSfi");
    QTest::addColumn<QString>("oldSfi");
    QTest::addColumn<bool>("taken");
    QTest::newRow("paired junction box") << "SD0111"
                                         << "SD0108" << true;
    QTest::newRow("empty new") << ""
                               << "SD0108" << false;
    QTest::newRow("empty old") << "SD0111"
                               << "" << false;
    QTest::newRow("overlong new") << "SD01111"
                                  << "SD0108" << false;
    QTest::newRow("letters for digits") << "SDABCD"
                                        << "SD0108" << false;
    QTest::newRow("digits for letters") << "120111"
                                        << "SD0108" << false;
}

void TstPairingHandlers::receivedSfiChange()
{
    QFETCH(QString, newSfi);
    QFETCH(QString, oldSfi);
    QFETCH(bool, taken);
    vgrtest::PairingRegistry registry;
    ListOfSfisOnNetwork *sfis = ListOfSfisOnNetwork::instance();
    // The start state is SD0108 connected and SD0111 unknown, so a taken change is a real
    // replacement.
    sfis->connectSfi("SD0108");
    sfis->removeSfi("SD0111");
    const QStringList known = sfis->getSfiList();
    vgrtest::SentSentences sent;

    // Nothing is sent in either case. A taken change puts the new SFI in place of the old one in
    // both lists.
    registry.receive("PZVQSFICHANGE," + newSfi + "," + oldSfi);

    QCOMPARE(sent.count(), 0);
    if (taken) {
        QCOMPARE(sfis->getConnectedSfis(), QStringList { newSfi });
        QVERIFY(sfis->getSfiList().contains(newSfi));
        QVERIFY(!sfis->getSfiList().contains(oldSfi));
    } else {
        QCOMPARE(sfis->getConnectedSfis(), QStringList { "SD0108" });
        QCOMPARE(sfis->getSfiList(), known);
    }
}

VGR_TEST_MAIN(TstPairingHandlers)
#include "tst_pairinghandlers.moc"
