/*
 * Drives NmeaPeriodicalSender through whole passes of sendPeriodicalMessages and checks what it
 * emits. FixedHandler gives fixed sentence texts on chosen own ports, and EmissionLog records
 * every emission of the relay's two message-list signals, plain and alert, in the order they
 * arrive. The registry hands its handlers to the sender, and expectedType works out, from the last
 * handler of that registry, the type string that each emission of a pass carries. An EmissionLog
 * sees only emissions made after it is built, so a test builds it after any warm-up passes it
 * wants to leave out.
 */
#include "datamodel/esalertsetup.h"
#include "datamodel/port.h"
#include "datamodel/signalemitter.h"
#include "handlerlistregistry.h"
#include "nmea/handlerhbt.h"
#include "nmea/nmeahandler.h"
#include "nmea/nmeamessage.h"
#include "nmea/nmeaperiodicalsender.h"

#include "vgrtestmain.h"

#include <QTimer>

#include <memory>

namespace {
// A handler whose sentences are fixed texts, sent on the given own ports.
class FixedHandler : public NmeaHandler
{
public:
    // Handlers get null parents and null data objects. The periodic, proprietary and multi flags
    // choose which of the sender's paths the handler takes.
    FixedHandler(const QString &id, const QStringList &texts, const QList<int> &ports,
        bool periodic = true, bool proprietary = false, bool multi = false)
        : NmeaHandler(nullptr, id, periodic, nullptr, proprietary), texts(texts)
    {
        setOwnPorts(ports);
        multiSentence = multi;
    }
    // With multi set, sentenceList is empty and only multiSentenceList gives the texts. The group
    // test therefore shows that the sender takes such a handler's sentences from
    // multiSentenceList.
    QStringList sentenceList() override { return multiSentence ? QStringList() : texts; }
    QStringList multiSentenceList() override { return texts; }

private:
    QStringList texts;
};

// One emission of the sender, of either signal, in the order emitted.
struct Emission
{
    // True when the emission came from the alert signal, false when it came from the plain NMEA
    // one.
    bool alert;
    QString type;
    QStringList sentences;
    // Kept as an int so that QCOMPARE can match it against int(UDP) and the other Port values the
    // tests use.
    int port;
    QString id;
    // The custom destination SFI argument of the signal. The heartbeat test expects it, and id, to
    // be empty.
    QString destination;
};

class EmissionLog : public QObject
{
public:
    // Both lambdas append to one list, so the order of alert and plain emissions within a pass is
    // kept. heartbeatAsAlertByAlertGroup relies on that order.
    EmissionLog()
    {
        SignalEmitter *relay = NmeaHandler::getSignalEmitter();
        connect(relay, &SignalEmitter::signalTypeAndCompleteNmeaMessageListWithCustomDestinationSFI,
            this, [this](QString type, QList<QString> list, Port port, QString id, QString sfi) {
                emissions.append({ false, type, list, int(port), id, sfi });
            });
        connect(relay,
            &SignalEmitter::signalTypeAndCompleteAlertMessageListWithCustomDestinationSFI, this,
            [this](QString type, QList<QString> list, Port port, QString id, QString sfi) {
                emissions.append({ true, type, list, int(port), id, sfi });
            });
    }
    QList<Emission> emissions;
};

// The type every emission of a pass carries: the last handler's sentence id.
QString expectedType(const NmeaHandlerContainer &registry)
{
    // Precondition: the registry must hold at least one handler, since last() is called without a
    // check.
    const NmeaHandler *last = registry.handlers().last();
    // Example: a proprietary last handler with id CFG gives "PZVQCFG", as
    // proprietaryLastHandlerNamesTheType checks. A standard last handler gives its id alone, such
    // as "ROT".
    return last->isProprietary() ? NmeaMessage::proprietaryTalker() + last->getSentenceId()
                                 : last->getSentenceId();
}

void passes(NmeaPeriodicalSender &sender, int count)
{
    // Each pass uses argument 0. The timer test shows that this argument leaves the restarted
    // timer at the plain interval.
    for (int pass = 0; pass < count; ++pass)
        sender.sendPeriodicalMessages(0);
}
} // namespace

class TstNmeaPeriodicalSender : public QObject
{
    Q_OBJECT

private slots:
    void heartbeatEveryThirtiethPass();
    void heartbeatAsAlertByAlertGroup_data();
    void heartbeatAsAlertByAlertGroup();
    void withoutOwnPortsNeverSends();
    void dueSentencesOfOnePortGoTogether();
    void depthTextGoesAlone();
    void multiSentenceHandlerGivesItsGroup();
    void proprietaryLastHandlerNamesTheType();
    void timerRestartedAfterEachPass();
};

// The heartbeat counts passes and is emitted only on the pass that takes its counter to 30, which
// resets the counter to 0. Pass 29 leaves the counter at 29 with nothing sent.
void TstNmeaPeriodicalSender::heartbeatEveryThirtiethPass()
{
    auto *heartbeat = new HandlerHbt(nullptr, QStringLiteral("HBT"), true);
    vgrtest::HandlerListRegistry registry({ heartbeat });
    NmeaPeriodicalSender sender(nullptr, &registry);
    EmissionLog log;

    passes(sender, 29);
    QVERIFY(log.emissions.isEmpty());
    QCOMPARE(heartbeat->getTickCounter(), 29);
    passes(sender, 1);
    QCOMPARE(log.emissions.size(), 1);
    QCOMPARE(heartbeat->getTickCounter(), 0);
    // The second cycle behaves like the first: 29 silent passes, then one beat.
    passes(sender, 29);
    QCOMPARE(log.emissions.size(), 1);
    passes(sender, 1);
    QCOMPARE(log.emissions.size(), 2);

    // Eleven heartbeats: 9, then 0 to 9, each on the network alone.
    passes(sender, 9 * 30);
    // The count is 2 + 9 = 11: the two earlier beats plus one for each block of 30 passes.
    QCOMPARE(log.emissions.size(), 11);
    // Later beats differ from these three only in the sequence digit.
    const char *const expected[]
        = { "$SDHBT,30,A,9*1E\r\n", "$SDHBT,30,A,0*17\r\n", "$SDHBT,30,A,1*16\r\n" };
    for (int index = 0; index < 3; ++index)
        QCOMPARE(log.emissions.at(index).sentences, QStringList(QLatin1String(expected[index])));
    for (int index = 0; index < 11; ++index) {
        const Emission &emission = log.emissions.at(index);
        QVERIFY(!emission.alert);
        QCOMPARE(emission.port, int(UDP));
        QCOMPARE(emission.type, QStringLiteral("HBT"));
        QVERIFY(emission.id.isEmpty());
        QVERIFY(emission.destination.isEmpty());
        QCOMPARE(emission.sentences.size(), 1);
        // Index 0 carries 9, index 1 carries 0 and index 10 carries 9 again, so the sequence wraps
        // from 9 back to 0.
        const int sequence = index == 0 ? 9 : index - 1;
        // The sequence digit sits at position 12. In "$SDHBT,30,A,9*1E" the characters before it
        // are "$SDHBT,30,A,", twelve of them.
        QCOMPARE(emission.sentences.first().mid(12, 1), QString::number(sequence));
    }
}

void TstNmeaPeriodicalSender::heartbeatAsAlertByAlertGroup_data()
{
    QTest::addColumn<int>("alertGroup");
    QTest::addColumn<QList<bool>>("alertFlags");
    // With alert group 2, the UDP heartbeat is emitted twice: first as an alert, then as a plain
    // message.
    QTest::newRow("alert group 2") << 2 << QList<bool> { true, false };
    // With alert group 0, only the plain UDP emission is made.
    QTest::newRow("alert group 0") << 0 << QList<bool> { false };
}

void TstNmeaPeriodicalSender::heartbeatAsAlertByAlertGroup()
{
    QFETCH(int, alertGroup);
    QFETCH(QList<bool>, alertFlags);
    auto *heartbeat = new HandlerHbt(nullptr, QStringLiteral("HBT"), true);
    // Due on a serial port too, where it never goes out as an alert.
    heartbeat->addOwnPort(Serial_2);
    // ROT is also on UDP. As the last handler it names the type "ROT" for every emission,
    // heartbeat included.
    auto *other = new FixedHandler(QStringLiteral("ROT"), { "$SDROT,1.0,A*00\r\n" }, { UDP });
    vgrtest::HandlerListRegistry registry({ heartbeat, other });
    ESAlertSetup alertSetup;
    alertSetup.setAlertGroup(alertGroup);
    NmeaPeriodicalSender sender(nullptr, &registry);
    sender.setAlertSetup(&alertSetup);
    // The 29 warm-up passes bring the heartbeat to its due pass. The log is built afterwards, so
    // the ROT sends of those passes are not recorded.
    passes(sender, 29);
    EmissionLog log;

    sender.sendPeriodicalMessages(0);

    const QString type = expectedType(registry);
    const QStringList beat { "$SDHBT,30,A,9*1E\r\n" };
    // The Serial_2 beat comes before the UDP ones, and the heartbeat on UDP goes in an emission
    // apart from ROT's.
    QList<Emission> expected { { false, type, beat, Serial_2, {}, {} } };
    for (bool alert : alertFlags)
        expected.append({ alert, type, beat, UDP, {}, {} });
    expected.append({ false, type, { "$SDROT,1.0,A*00\r\n" }, UDP, {}, {} });
    QCOMPARE(log.emissions.size(), expected.size());
    for (int index = 0; index < expected.size(); ++index) {
        const Emission &emission = log.emissions.at(index);
        QCOMPARE(emission.alert, expected.at(index).alert);
        QCOMPARE(emission.type, expected.at(index).type);
        QCOMPARE(emission.port, expected.at(index).port);
        QCOMPARE(emission.sentences, expected.at(index).sentences);
    }
}

void TstNmeaPeriodicalSender::withoutOwnPortsNeverSends()
{
    // No own ports, so there is nowhere to send it.
    auto *periodic = new FixedHandler(QStringLiteral("MTW"), { "$SDMTW,1.0,C*00\r\n" }, {});
    // On UDP but not periodic.
    auto *notPeriodic
        = new FixedHandler(QStringLiteral("VHW"), { "$SDVHW*00\r\n" }, { UDP }, false);
    // An own port outside the output ports counts for nothing.
    auto *outside = new FixedHandler(QStringLiteral("VLW"), { "$SDVLW*00\r\n" }, { 7 });
    vgrtest::HandlerListRegistry registry({ periodic, notPeriodic, outside });
    NmeaPeriodicalSender sender(nullptr, &registry);
    EmissionLog log;

    passes(sender, 5);

    QVERIFY(log.emissions.isEmpty());
    // Counters still at 0 after five passes show that handlers which are not sent are also not
    // counted.
    QCOMPARE(periodic->getTickCounter(), 0);
    QCOMPARE(notPeriodic->getTickCounter(), 0);
    QCOMPARE(outside->getTickCounter(), 0);
}

void TstNmeaPeriodicalSender::dueSentencesOfOnePortGoTogether()
{
    auto *first = new FixedHandler(
        QStringLiteral("MTW"), { "$SDMTW,1.0,C*00\r\n" }, { Serial_3, Serial_1 });
    auto *second = new FixedHandler(QStringLiteral("VHW"), { "$SDVHW*00\r\n" }, { Serial_1 });
    // Period 2: due on the second pass only.
    auto *slow = new FixedHandler(QStringLiteral("VLW"), { "$SDVLW*00\r\n" }, { Serial_1 });
    // Period 2: slow is emitted on the second pass only.
    slow->setPeriod(2);
    vgrtest::HandlerListRegistry registry({ first, second, slow });
    NmeaPeriodicalSender sender(nullptr, &registry);
    EmissionLog log;

    // Pass 1 gives Serial_1 [MTW, VHW] and Serial_3 [MTW]. Pass 2 gives Serial_1 [MTW, VHW, VLW]
    // and Serial_3 [MTW], four emissions in all.
    passes(sender, 2);

    // In the copied list's order, per port in ascending order.
    QStringList onFirstPort[2];
    for (NmeaHandler *handler : registry.handlers()) {
        // None of these handlers is multi, so the first entry of sentenceList is the handler's
        // only text.
        const QString text = handler->sentenceList().first();
        for (int pass = 0; pass < 2; ++pass) {
            // slow is added to the second pass only.
            if (handler != slow || pass == 1)
                onFirstPort[pass].append(text);
        }
    }
    const QString type = expectedType(registry);
    QCOMPARE(log.emissions.size(), 4);
    const int ports[] = { Serial_1, Serial_3, Serial_1, Serial_3 };
    for (int index = 0; index < 4; ++index) {
        QCOMPARE(log.emissions.at(index).port, ports[index]);
        QCOMPARE(log.emissions.at(index).type, type);
        QVERIFY(!log.emissions.at(index).alert);
    }
    QCOMPARE(log.emissions.at(0).sentences, onFirstPort[0]);
    // Serial_3 carries only the first handler's sentence.
    QCOMPARE(log.emissions.at(1).sentences, QStringList("$SDMTW,1.0,C*00\r\n"));
    QCOMPARE(log.emissions.at(2).sentences, onFirstPort[1]);
}

void TstNmeaPeriodicalSender::depthTextGoesAlone()
{
    const QString depthInField = "$SDTXT,01,01,DPTX*00\r\n";
    const QString plain = "$SDMTW,1.0,C*00\r\n";
    auto *handler = new FixedHandler(
        QStringLiteral("TXT"), { plain, depthInField, "$SDROT,2.0,A*00\r\n" }, { Serial_2 });
    vgrtest::HandlerListRegistry registry({ handler });
    NmeaPeriodicalSender sender(nullptr, &registry);
    EmissionLog log;

    sender.sendPeriodicalMessages(0);

    // The DPT text, though listed second, is emitted alone and first. The other two keep their
    // order together in one emission.
    QCOMPARE(log.emissions.size(), 2);
    QCOMPARE(log.emissions.at(0).sentences, QStringList(depthInField));
    QCOMPARE(log.emissions.at(1).sentences, QStringList({ plain, "$SDROT,2.0,A*00\r\n" }));
    QCOMPARE(log.emissions.at(1).port, int(Serial_2));
}

void TstNmeaPeriodicalSender::multiSentenceHandlerGivesItsGroup()
{
    const QStringList group { "$SDGSV,2,1,08*00\r\n", "$SDGSV,2,2,08*00\r\n" };
    // The sixth argument sets multi, so the texts come through multiSentenceList.
    auto *handler = new FixedHandler(QStringLiteral("GSV"), group, { UDP }, true, false, true);
    vgrtest::HandlerListRegistry registry({ handler });
    NmeaPeriodicalSender sender(nullptr, &registry);
    EmissionLog log;

    sender.sendPeriodicalMessages(0);

    // Both sentences of the group go out in one emission, in their order.
    QCOMPARE(log.emissions.size(), 1);
    QCOMPARE(log.emissions.first().sentences, group);
}

void TstNmeaPeriodicalSender::proprietaryLastHandlerNamesTheType()
{
    auto *standard = new FixedHandler(QStringLiteral("MTW"), { "$SDMTW,1.0,C*00\r\n" }, { UDP });
    // Not periodic, still the last of the list, so it names the type.
    auto *proprietary
        = new FixedHandler(QStringLiteral("CFG"), { "$PZVQCFG*00\r\n" }, { UDP }, false, true);
    vgrtest::HandlerListRegistry registry({ standard, proprietary });
    // Confirms the proprietary handler really is last, since expectedType-style naming depends on
    // that.
    QCOMPARE(registry.handlers().last(), proprietary);
    NmeaPeriodicalSender sender(nullptr, &registry);
    EmissionLog log;

    sender.sendPeriodicalMessages(0);

    // Only MTW is sent, because CFG is not periodic, yet the emission's type still comes from CFG.
    QCOMPARE(log.emissions.size(), 1);
    QCOMPARE(log.emissions.first().type, QStringLiteral("PZVQCFG"));
}

void TstNmeaPeriodicalSender::timerRestartedAfterEachPass()
{
    // An empty registry makes the passes emit nothing, so only the timer's behaviour is seen.
    vgrtest::HandlerListRegistry registry({});
    NmeaPeriodicalSender sender(nullptr, &registry);
    QTimer *timer = sender.getTimer();
    QVERIFY(timer->isSingleShot());
    QVERIFY(!timer->isActive());
    QCOMPARE(sender.interval(), 1000);

    sender.start(nullptr);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 1000);
    // Argument 1 restarts the timer at 2000 instead of the 1000 interval.
    sender.sendPeriodicalMessages(1);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 2000);
    // The timeout path restores 1000, and restartTimer afterwards gives 2000 again.
    sender.sendPeriodicalFromTimeout();
    QCOMPARE(timer->interval(), 1000);
    sender.restartTimer();
    QCOMPARE(timer->interval(), 2000);

    // A short interval: the timer's own expiry runs a pass and restarts it.
    sender.setInterval(5);
    sender.sendPeriodicalMessages(0);
    QCOMPARE(timer->interval(), 5);
    // The spy is created after the pass that restarted the timer with 5 ms, so it catches that
    // expiry.
    QSignalSpy expired(timer, &QTimer::timeout);
    QVERIFY(expired.wait(1000));
    // The timer is single-shot, so being active after the expiry means the timeout ran a pass that
    // restarted it.
    QVERIFY(timer->isActive());
    QCOMPARE(sender.interval(), 5);
}

VGR_TEST_MAIN(TstNmeaPeriodicalSender)
#include "tst_nmeaperiodicalsender.moc"
