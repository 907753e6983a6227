/*
 * Drives the echosounder SPI controller and the ping pulse generator through Qt Test slots, with a
 * scripted SPI device answering as the board. ControllerRecord attaches to one controller and
 * installs the device with a script that logs each command frame as "spi XX YY" text. It also
 * turns the controller's signals into entries of the same ordered list, so one list interleaves
 * bus traffic and signals. The state timer is set too long to fire, so tests advance the pinging
 * machine one expiry at a time through step(), or wait on real timers where timing is the subject.
 * initTestCase installs the watchdog, which the SPI thread registers with when a controller moves
 * there.
 */
#include "core/watchdog.h"
#include "core/watchdogsingletonwrapper.h"
#include "echogram/echosounderspi_controller.h"
#include "echogram/es_pingpulsegenerator.h"

#include "logcapture.h"
#include "scriptedspidevice.h"
#include "vgrtestmain.h"

#include <QElapsedTimer>
#include <QThread>
#include <QTimer>

#include <memory>

using vgrtest::ScriptedSpiDevice;

namespace {
// Long enough that the state timer never fires by itself: the tests step
// the machine by calling its slot.
const int neverByItself = 1000000;
} // namespace

// One ordered record of what the controller emits and what it sends to the
// board, so that the order of pings, reads and signals can be compared.
class ControllerRecord : public QObject
{
    Q_OBJECT

public:
    // Installs the scripted device and the never-firing delay before anything else, so no expiry
    // of the state timer and no bus frame happens outside the record.
    explicit ControllerRecord(EchosounderSPI_Controller &controller)
        : device(new ScriptedSpiDevice), controller(controller)
    {
        controller.setSpiDevice(device);
        controller.setDelayTime(neverByItself);
        // The script sees every frame the controller sends, with the command bytes in its first
        // element, rendered as upper-case spaced hex. A three-element EF FF frame is the ping of
        // both channels at once and is logged with " both". Returning false reports the transfer
        // as failed, which failReads does only for ED and DD, the commands that precede a
        // channel's data message.
        device->setScript([this](QList<QByteArray> &frame) {
            QString command = QString::fromLatin1(frame.value(0).toHex(' ').toUpper());
            if (frame.size() == 3 && command == "EF FF")
                command += " both";
            events.append("spi " + command);
            if (failReads
                && (frame.value(0).at(0) == char(0xED) || frame.value(0).at(0) == char(0xDD)))
                return false;
            return ScriptedSpiDevice::answerAsBoard(frame);
        });
        // The controller lives in this thread, so each connection is direct and a signal's entry
        // lands in the list exactly where it was emitted among the spi entries.
        connect(&controller, &EchosounderSPI_Controller::muteConfirmed, this,
            [this](bool muted) { events.append(muted ? "muted" : "unmuted"); });
        connect(&controller, &EchosounderSPI_Controller::pingStarting, this,
            [this] { events.append("pingStarting"); });
        connect(&controller, &EchosounderSPI_Controller::pingFinished, this,
            [this] { events.append("pingFinished"); });
        // events keeps only the channel; messages keeps the payloads in arrival order for byte
        // checks.
        connect(&controller, &EchosounderSPI_Controller::recievedBinaryMessage, this,
            [this](const QByteArray &message, int channel) {
                events.append(QStringLiteral("message %1").arg(channel));
                messages.append(message);
            });
        connect(&controller, &EchosounderSPI_Controller::sensorParametersUpdated, this,
            [this](int channel) { events.append(QStringLiteral("parameters %1").arg(channel)); });
    }

    // One expiry of the state timer.
    QStringList step()
    {
        // Dropping leftovers means the returned list holds only what this one expiry caused.
        events.clear();
        // Invoked by name, as the timer would; with the controller in this thread the call is
        // direct and returns after the state work is done.
        QMetaObject::invokeMethod(&controller, "goToNextPingingState");
        return takeEvents();
    }

    // Turns the event loop until every mute check started so far has had
    // its turn, however late the loop gets to it: a marker timer started now
    // is due after each of them, and due timers fire in the order they are due.
    bool passMuteChecks()
    {
        const int before = markersPassed;
        QTimer::singleShot(20, Qt::PreciseTimer, this, [this] { ++markersPassed; });
        // Waits at most 10 s for the marker; false means the event loop never reached it.
        return QTest::qWaitFor([this, before] { return markersPassed > before; }, 10000);
    }

    // Returns what was gathered since the last take or step and empties the list, so successive
    // calls see disjoint slices.
    QStringList takeEvents()
    {
        const QStringList taken = events;
        events.clear();
        return taken;
    }

    // The device given to the controller; tests read the frames it was sent.
    ScriptedSpiDevice *device;
    QStringList events;
    QList<QByteArray> messages;
    // When true, every ED or DD transfer fails, as from a board that gives no data.
    bool failReads = false;

private:
    // Count of markers fired by passMuteChecks; it only grows.
    int markersPassed = 0;
    EchosounderSPI_Controller &controller;
};

// The transceiver's SPI pinging machine against a board played by the test:
// the order of parameter sets, pings and reads, the data messages, the mute
// confirmations, the SPI thread under the watchdog, and the ping pulse.
class TstEchosounderSPI_Controller : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    // First, since the channel of sequenced pings is process-wide.
    void sequencedPingsAlternateFromChannel1();
    void nothingHappensUntilAPingIsRequested();
    void singlePingOfChannel1();
    void dataMessageOfChannel2();
    void pendingParametersGoOutBeforeTheirPing_data();
    void pendingParametersGoOutBeforeTheirPing();
    void failedReadSendsParametersAgain();
    void bothChannelsTakeTurns();
    void multiplexedPingsBoth();
    void multiplexedSinglePingPingsBothUntilIdle();
    void waitStateAddsADelayBeforeEachPing();
    void multiplexedWaitStateNeverGoesIdle();
    void singlePingWhileBusyIsDropped();
    void switchingOffConfirmsMute_data();
    void switchingOffConfirmsMute();
    void additionalDataIsTriedFiveTimes_data();
    void additionalDataIsTriedFiveTimes();
    void resetReportsTheBoardsAnswer();
    void pingFinishedNoticesAreSpaced();
    void runsInTheSpiThread();
    void pulseFollowsARequest();
    void pulseRequestsDuringAPulse_data();
    void pulseRequestsDuringAPulse();
    void requestAtTheEndOfAPulseRaisesItAgain();

private:
    // The watchdog's thread for the whole run: started in initTestCase, stopped in
    // cleanupTestCase.
    QThread watchdogThread;
};

void TstEchosounderSPI_Controller::initTestCase()
{
    // The SPI thread registers with the watchdog, which must exist first.
    qRegisterMetaType<QThread *>("QThread*");
    // The watchdog is moved to its own thread; deleteLater on that thread's finished signal
    // destroys it there once cleanupTestCase stops the thread.
    auto *watchdog = new Watchdog;
    watchdog->moveToThread(&watchdogThread);
    connect(&watchdogThread, &QThread::finished, watchdog, &QObject::deleteLater);
    watchdogThread.start();
    // Installed in the singleton so the SPI thread finds it when it registers.
    WatchdogSingletonWrapper::instance()->setWatchdog(watchdog);
}

void TstEchosounderSPI_Controller::cleanupTestCase()
{
    // wait blocks until the thread's loop has ended, so the watchdog's deletion is queued before
    // the test case returns.
    watchdogThread.quit();
    watchdogThread.wait();
}

void TstEchosounderSPI_Controller::sequencedPingsAlternateFromChannel1()
{
    EchosounderSPI_Controller controller;
    ControllerRecord record(controller);
    QStringList pings;
    for (int round = 0; round < 3; ++round) {
        // Each request pings the next channel in turn, EF FF then DF FF then EF FF again; the
        // first spi entry is that ping, and step finishes it so the machine is idle for the next
        // request.
        controller.startSequencedSinglePing();
        pings.append(record.takeEvents().filter("spi").value(0));
        record.step();
    }
    QCOMPARE(pings, QStringList({ "spi EF FF", "spi DF FF", "spi EF FF" }));
}

void TstEchosounderSPI_Controller::nothingHappensUntilAPingIsRequested()
{
    EchosounderSPI_Controller controller;
    ControllerRecord record(controller);
    // The second QTimer child is taken to be the parameter refresh timer, confirmed by its
    // repeating 5000 ms setup.
    auto *parametersTimer = controller.findChildren<QTimer *>().value(1);
    QVERIFY(parametersTimer);
    QCOMPARE(parametersTimer->interval(), 5000);
    QVERIFY(parametersTimer->isActive());
    QVERIFY(!parametersTimer->isSingleShot());
    // A refresh tick and a parameter change while idle both stay pending: no frame and no signal,
    // even after 20 ms of event loop.
    QMetaObject::invokeMethod(&controller, "updateParamsTimerTimeout");
    controller.channelSetParameters(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10);
    QTest::qWait(20);
    QVERIFY(record.events.isEmpty());
}

void TstEchosounderSPI_Controller::singlePingOfChannel1()
{
    EchosounderSPI_Controller controller;
    ControllerRecord record(controller);
    // With a 40 ms delay the read waits one delay after the ping, so the second four events only
    // appear about 40 ms later; checking for 35 allows timers to fire a little early.
    controller.setDelayTime(40);
    QElapsedTimer clock;
    clock.start();
    controller.startSinglePing(0);
    // Two unmuted notices come first, synchronously, then channel 1's ping with no parameter
    // frame, as none is pending.
    QCOMPARE(
        record.takeEvents(), QStringList({ "unmuted", "unmuted", "pingStarting", "spi EF FF" }));
    QTRY_COMPARE(record.events.size(), 4);
    QVERIFY(clock.elapsed() >= 35);
    // pingFinished precedes the read, the message follows it, and muted closes the run as nothing
    // else is wanted.
    QCOMPARE(
        record.takeEvents(), QStringList({ "pingFinished", "spi ED FF", "message 0", "muted" }));
    // 36 header bytes plus 5000 more, 5036 in all.
    QCOMPARE(record.messages.value(0).size(), 36 + 5000);
    // Idle again: nothing more comes, and the mute check of the request
    // stayed quiet while the ping was wanted.
    QTest::qWait(60);
    QVERIFY(record.events.isEmpty());
}

void TstEchosounderSPI_Controller::dataMessageOfChannel2()
{
    EchosounderSPI_Controller controller;
    ControllerRecord record(controller);
    // Channel index 1 is channel 2: its parameters go out before its ping, and step reads the
    // result.
    controller.channelSetParameters(1, 3, 300, 400, 5, 6, 2500, 2, 1480, 9, 11);
    controller.startSinglePing(1);
    record.step();
    const QByteArray message = record.messages.value(0);
    QCOMPARE(message.size(), 5036);
    QCOMPARE(message.left(36),
        QByteArray("$NLRD,")
            + QByteArray::fromHex("FFFF 0000 EB03 2C01 9001 0500 0600 C409 0200 C805 4100 "
                                  "0000000000000000"));
    QCOMPARE(message.mid(36, 4), QByteArray::fromHex("00A2 01A2"));

    // The channel-2 offset wraps in 16 bits; channel 1 has none.
    controller.channelSetParameters(1, 65000, 300, 400, 5, 6, 2500, 2, 1480, 9, 11);
    controller.channelSetParameters(0, 65000, 300, 400, 5, 6, 2500, 2, 1480, 9, 11);
    controller.startSinglePing(1);
    record.step();
    controller.startSinglePing(0);
    record.step();
    // 65000 is E8FD little-endian, so channel 1 carries it unchanged at offset 10, while channel 2
    // carries D001, that is 464, which is 65000 plus 1000 modulo 65536.
    QCOMPARE(record.messages.value(1).mid(10, 2), QByteArray::fromHex("D001"));
    QCOMPARE(record.messages.value(2).mid(10, 2), QByteArray::fromHex("E8FD"));
}

void TstEchosounderSPI_Controller::pendingParametersGoOutBeforeTheirPing_data()
{
    QTest::addColumn<int>("parameterChannel");
    QTest::addColumn<bool>("timerTick");
    QTest::addColumn<int>("pingChannel");
    QTest::addColumn<QStringList>("events");

    QTest::newRow("channel 1 set, ping channel 1")
        << 0 << false << 0
        << QStringList { "spi EE FF", "parameters 0", "pingStarting", "spi EF FF" };
    // The other channel's parameters stay pending: the channel-1 ping goes out with no parameter
    // frame.
    QTest::newRow("channel 2 set, ping channel 1")
        << 1 << false << 0 << QStringList { "pingStarting", "spi EF FF" };
    // Channel numbers other than 0 select channel 2, so 7 makes channel 2's parameters pending.
    QTest::newRow("any other number is channel 2")
        << 7 << false << 1
        << QStringList { "spi DE FF", "parameters 1", "pingStarting", "spi DF FF" };
    // A refresh tick with no explicit values: the channel-2 ping sends the defaults checked below;
    // -1 is not used in this row.
    QTest::newRow("parameters tick, ping channel 2")
        << -1 << true << 1
        << QStringList { "spi DE FF", "parameters 1", "pingStarting", "spi DF FF" };
}

void TstEchosounderSPI_Controller::pendingParametersGoOutBeforeTheirPing()
{
    QFETCH(int, parameterChannel);
    QFETCH(bool, timerTick);
    QFETCH(int, pingChannel);
    QFETCH(QStringList, events);

    EchosounderSPI_Controller controller;
    ControllerRecord record(controller);
    // Holds the eleven arguments of the last sensorParametersUpdated; it stays empty when no
    // parameter frame went out.
    QList<QVariant> sent;
    connect(&controller, &EchosounderSPI_Controller::sensorParametersUpdated, this,
        [&sent](int channel, int frequency, int pulseWidth, int outputPower, int gain,
            int startingPosition, int numberOfPoints, int samplingResolution, int ultrasonicSpeed,
            int rangeIndex, int capacitor) {
            sent = { channel, frequency, pulseWidth, outputPower, gain, startingPosition,
                numberOfPoints, samplingResolution, ultrasonicSpeed, rangeIndex, capacitor };
        });
    if (timerTick)
        QMetaObject::invokeMethod(&controller, "updateParamsTimerTimeout");
    else
        controller.channelSetParameters(parameterChannel, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10);
    controller.startSinglePing(pingChannel);
    // mid(2) drops the two unmuted notices that each first request begins with.
    QCOMPARE(record.takeEvents().mid(2), events);
    if (sent.isEmpty())
        return;
    // The update names the pinged channel, not the number that was passed.
    QCOMPARE(sent.value(0).toInt(), pingChannel);
    // A tick sends the controller's current values, here the defaults; an explicit set comes back
    // exactly as passed, range index 9 included.
    QCOMPARE(sent.mid(1),
        timerTick ? QList<QVariant>({ 0, 300, 400, 1, 0, 2500, 1, 1500, 0, 0 })
                  : QList<QVariant>({ 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 }));
    // The range index stays on this side: the board gets the other nine.
    QCOMPARE(record.device->sentFrames().value(0).size(), 22);
}

void TstEchosounderSPI_Controller::failedReadSendsParametersAgain()
{
    EchosounderSPI_Controller controller;
    ControllerRecord record(controller);
    // The ping goes out normally; failReads only takes effect from the read on.
    controller.startSinglePing(1);
    record.failReads = true;
    // ignoreMessage hides the debug line of the failed read and fails the test if it never
    // appears.
    QTest::ignoreMessage(QtDebugMsg, "Data set to 0!");
    // pingFinished still comes, no message follows the failed DD FF, and the machine mutes.
    QCOMPARE(record.step(), QStringList({ "pingFinished", "spi DD FF", "muted" }));
    QVERIFY(record.messages.isEmpty());
    record.failReads = false;
    // No parameters were set, yet after a failed read the next channel-2 ping first resends them
    // with DE FF.
    controller.startSinglePing(1);
    QCOMPARE(record.takeEvents(),
        QStringList(
            { "unmuted", "unmuted", "spi DE FF", "parameters 1", "pingStarting", "spi DF FF" }));
}

void TstEchosounderSPI_Controller::bothChannelsTakeTurns()
{
    EchosounderSPI_Controller controller;
    ControllerRecord record(controller);
    // The first switch-on pings channel 1 at once; the second only adds channel 2 to the rotation
    // and emits nothing.
    controller.setTransducerMeasurementOnOff(true, 0);
    controller.setTransducerMeasurementOnOff(true, 1);
    QCOMPARE(record.takeEvents(), QStringList({ "unmuted", "pingStarting", "spi EF FF" }));
    // Channel 1's measurement is read while channel 2 pings, and so on.
    const QStringList ping2Upload1 { "pingStarting", "spi DF FF", "pingFinished", "spi ED FF",
        "message 0" };
    const QStringList ping1Upload2 { "pingStarting", "spi EF FF", "pingFinished", "spi DD FF",
        "message 1" };
    QCOMPARE(record.step(), ping2Upload1);
    QCOMPARE(record.step(), ping1Upload2);
    QCOMPARE(record.step(), ping2Upload1);

    // Channel 2 off: its last ping is read, then channel 1 alone.
    controller.setTransducerMeasurementOnOff(false, 1);
    QCOMPARE(record.step(), ping1Upload2);
    QCOMPARE(record.step(),
        QStringList({ "pingFinished", "spi ED FF", "message 0", "pingStarting", "spi EF FF" }));
    // With no channel left, reading channel 1's last ping is the final work, and muted follows.
    controller.setTransducerMeasurementOnOff(false, 0);
    QCOMPARE(record.step(), QStringList({ "pingFinished", "spi ED FF", "message 0", "muted" }));
}

void TstEchosounderSPI_Controller::multiplexedPingsBoth()
{
    EchosounderSPI_Controller controller;
    ControllerRecord record(controller);
    controller.setPingingMultiplexed(true);
    QVERIFY(controller.isPingingMultiplexed());
    controller.setTransducerMeasurementOnOff(true, 0);
    QCOMPARE(record.takeEvents(), QStringList({ "unmuted", "pingStarting", "spi EF FF" }));
    controller.setTransducerMeasurementOnOff(true, 1);
    // The first ping was channel 1 alone; from then on both at once, with one
    // ping-finished notice for the pair.
    QCOMPARE(record.step(),
        QStringList(
            { "pingFinished", "spi ED FF", "message 0", "pingStarting", "spi EF FF both" }));
    // Each multiplexed cycle emits one pingFinished, reads both channels, then pings both again.
    const QStringList cycle { "pingFinished", "spi ED FF", "message 0", "spi DD FF", "message 1",
        "pingStarting", "spi EF FF both" };
    QCOMPARE(record.step(), cycle);
    QCOMPARE(record.step(), cycle);
    controller.setTransducerMeasurementOnOff(false, 0);
    controller.setTransducerMeasurementOnOff(false, 1);
    // With both off, each read gets its own pingFinished before the closing muted.
    QCOMPARE(record.step(),
        QStringList({ "pingFinished", "spi ED FF", "message 0", "pingFinished", "spi DD FF",
            "message 1", "muted" }));
}

void TstEchosounderSPI_Controller::multiplexedSinglePingPingsBothUntilIdle()
{
    EchosounderSPI_Controller controller;
    ControllerRecord record(controller);
    controller.setPingingMultiplexed(true);
    controller.setTransducerMeasurementOnOff(true, 0);
    record.takeEvents();
    // A single ping of channel 2 while channel 1 measures emits nothing at once; it turns the
    // following pings into pings of both.
    controller.startSinglePing(1);
    QVERIFY(record.takeEvents().isEmpty());
    const QStringList pingsBoth { "pingStarting", "spi EF FF both" };
    // mid(3) skips channel 1's pingFinished, read and message; from the next step two reads
    // precede the ping, hence mid(5).
    QCOMPARE(record.step().mid(3), pingsBoth);
    QCOMPARE(record.step().mid(5), pingsBoth);
    controller.setTransducerMeasurementOnOff(false, 0);
    // Switching the last channel off ends the run with muted.
    QCOMPARE(record.step().last(), QString("muted"));
    // The request was cleared on the way through idle.
    controller.setTransducerMeasurementOnOff(true, 0);
    QCOMPARE(record.takeEvents(), QStringList({ "unmuted", "pingStarting", "spi EF FF" }));
}

void TstEchosounderSPI_Controller::waitStateAddsADelayBeforeEachPing()
{
    EchosounderSPI_Controller controller;
    ControllerRecord record(controller);
    // With the wait state, switching on only unmutes; every ping waits for an expiry.
    controller.setUseWaitState(true);
    controller.setTransducerMeasurementOnOff(true, 0);
    // The first ping waits one delay time too.
    QCOMPARE(record.takeEvents(), QStringList({ "unmuted" }));
    QCOMPARE(record.step(), QStringList({ "pingStarting", "spi EF FF" }));
    // The wait state reads the channel that pinged and pings nothing; the next expiry pings again.
    QCOMPARE(record.step(), QStringList({ "pingFinished", "spi ED FF", "message 0" }));
    QCOMPARE(record.step(), QStringList({ "pingStarting", "spi EF FF" }));

    // Both channels: the wait state reads the channel that pinged on entry,
    // and the other channel pings one delay time later.
    controller.setTransducerMeasurementOnOff(true, 1);
    QCOMPARE(record.step(), QStringList({ "pingFinished", "spi ED FF", "message 0" }));
    QCOMPARE(record.step(), QStringList({ "pingStarting", "spi DF FF" }));
    QCOMPARE(record.step(), QStringList({ "pingFinished", "spi DD FF", "message 1" }));
    QCOMPARE(record.step(), QStringList({ "pingStarting", "spi EF FF" }));
}

void TstEchosounderSPI_Controller::multiplexedWaitStateNeverGoesIdle()
{
    EchosounderSPI_Controller controller;
    ControllerRecord record(controller);
    controller.setPingingMultiplexed(true);
    controller.setUseWaitState(true);
    controller.setTransducerMeasurementOnOff(true, 0);
    controller.setTransducerMeasurementOnOff(true, 1);
    // Both switch-ons unmute once and ping nothing yet.
    QCOMPARE(record.takeEvents(), QStringList({ "unmuted" }));
    QCOMPARE(record.step(), QStringList({ "pingStarting", "spi EF FF both" }));
    // The wait state reads both channels on entry and then waits.
    QCOMPARE(record.step(),
        QStringList({ "pingFinished", "spi ED FF", "message 0", "spi DD FF", "message 1" }));
    QCOMPARE(record.step(), QStringList({ "pingStarting", "spi EF FF both" }));

    controller.setTransducerMeasurementOnOff(false, 0);
    controller.setTransducerMeasurementOnOff(false, 1);
    // muted arrives from the event loop before any step, while a ping of both is still
    // outstanding.
    QVERIFY(record.passMuteChecks());
    QCOMPARE(record.takeEvents(), QStringList({ "muted" }));
    // The reads of the outstanding ping still follow, each with its own pingFinished.
    QCOMPARE(record.step(),
        QStringList({ "pingFinished", "spi ED FF", "message 0", "pingFinished", "spi DD FF",
            "message 1" }));
    // No channel wanted, yet the machine keeps passing through its states
    // without a ping and without going idle.
    for (int round = 0; round < 6; ++round)
        QCOMPARE(record.step(), QStringList());
}

void TstEchosounderSPI_Controller::singlePingWhileBusyIsDropped()
{
    EchosounderSPI_Controller controller;
    ControllerRecord record(controller);
    controller.startSinglePing(0);
    // The mute check of the request passes while the ping is still wanted.
    QVERIFY(record.passMuteChecks());
    // The four are two unmuted notices, pingStarting and the ping; the check added no muted.
    QCOMPARE(record.takeEvents().size(), 4);
    // The machine is busy with channel 1, so the channel-2 request leaves no trace.
    controller.startSinglePing(1);
    QVERIFY(record.takeEvents().isEmpty());
    // Only channel 1 is read, so the dropped request was not queued either.
    QCOMPARE(record.step(), QStringList({ "pingFinished", "spi ED FF", "message 0", "muted" }));
    // The dropped request started no mute check of its own.
    QVERIFY(record.passMuteChecks());
    QVERIFY(record.takeEvents().isEmpty());
}

void TstEchosounderSPI_Controller::switchingOffConfirmsMute_data()
{
    QTest::addColumn<bool>("otherChannelOn");
    QTest::addColumn<bool>("singlePing");
    QTest::addColumn<bool>("muted");

    QTest::newRow("other channel off") << false << false << true;
    // A channel still measuring, or a pending single ping, keeps the check quiet.
    QTest::newRow("other channel measuring") << true << false << false;
    QTest::newRow("single ping requested") << false << true << false;
}

void TstEchosounderSPI_Controller::switchingOffConfirmsMute()
{
    QFETCH(bool, otherChannelOn);
    QFETCH(bool, singlePing);
    QFETCH(bool, muted);

    EchosounderSPI_Controller controller;
    ControllerRecord record(controller);
    controller.setTransducerMeasurementOnOff(true, 0);
    if (otherChannelOn)
        controller.setTransducerMeasurementOnOff(true, 1);
    if (singlePing)
        controller.startSinglePing(1);
    record.takeEvents();
    // Nothing is emitted inside the switch-off call itself; muted, when due, arrives from the
    // event loop within 30 ms.
    controller.setTransducerMeasurementOnOff(false, 0);
    QVERIFY(record.takeEvents().isEmpty());
    QTest::qWait(30);
    QCOMPARE(record.takeEvents(), muted ? QStringList { "muted" } : QStringList());
}

void TstEchosounderSPI_Controller::additionalDataIsTriedFiveTimes_data()
{
    QTest::addColumn<int>("failures");
    QTest::addColumn<int>("attempts");
    QTest::addColumn<bool>("zeros");

    QTest::newRow("first read") << 0 << 1 << false;
    QTest::newRow("fifth read") << 4 << 5 << false;
    QTest::newRow("all five fail") << 5 << 5 << true;
    QTest::newRow("never a sixth") << 9 << 5 << true;
}

void TstEchosounderSPI_Controller::additionalDataIsTriedFiveTimes()
{
    QFETCH(int, failures);
    QFETCH(int, attempts);
    QFETCH(bool, zeros);

    EchosounderSPI_Controller controller;
    auto *device = new ScriptedSpiDevice;
    controller.setSpiDevice(device);
    int failed = 0;
    // The script answers as the board, then blanks the second element for the first failures
    // calls; that zero answer makes the controller read again.
    device->setScript([&failed, failures](QList<QByteArray> &frame) {
        ScriptedSpiDevice::answerAsBoard(frame);
        if (failed < failures) {
            ++failed;
            frame[1] = QByteArray::fromHex("0000");
        }
        // The transfer itself succeeds every time; only its content fails.
        return true;
    });
    QSignalSpy spy(&controller, &EchosounderSPI_Controller::receivedAdditionalData);
    controller.readAdditionalData();
    // One frame per attempt: 1 when the first read works, 5 when the fifth works, and still 5
    // after 9 failures.
    QCOMPARE(device->sentFrames().size(), attempts);
    // Exactly one signal either way; after five failed attempts it carries ten zero bytes.
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.at(0).at(0).toByteArray(),
        zeros ? QByteArray(10, '\0') : QByteArray::fromHex("020A030A040A050A060A"));
}

void TstEchosounderSPI_Controller::resetReportsTheBoardsAnswer()
{
    EchosounderSPI_Controller controller;
    auto *device = new ScriptedSpiDevice;
    controller.setSpiDevice(device);
    QSignalSpy spy(&controller, &EchosounderSPI_Controller::transceiverResetSignal);
    // The default script answers as the board, so this reset reports true; the next one, with
    // every transfer failing, reports false.
    controller.resetTransceiver();
    device->setScript([](QList<QByteArray> &) { return false; });
    controller.resetTransceiver();
    QCOMPARE(spy.size(), 2);
    QCOMPARE(spy.at(0).at(0).toBool(), true);
    QCOMPARE(spy.at(1).at(0).toBool(), false);
    // Both attempts send the same command, whatever the answer.
    QCOMPARE(device->sentCommands(), QStringList({ "00 FF", "00 FF" }));
}

void TstEchosounderSPI_Controller::pingFinishedNoticesAreSpaced()
{
    EchosounderSPI_Controller controller;
    QSignalSpy spy(&controller, &EchosounderSPI_Controller::pingFinished);
    // Waits past the 300 ms spacing so the first call falls outside it.
    QTest::qWait(310);
    controller.notifyPingFinished();
    QCOMPARE(spy.size(), 1);
    // Calls closer than 300 ms to the previous one are quiet, and each call
    // counts as the previous one for the next.
    for (int call = 0; call < 4; ++call) {
        QTest::qWait(100);
        controller.notifyPingFinished();
    }
    // The fourth quiet call is 400 ms after the emitted one, yet quiet, because it is only 100 ms
    // after the third.
    QCOMPARE(spy.size(), 1);
    QTest::qWait(310);
    // 310 ms after the last quiet call, the next one is emitted.
    controller.notifyPingFinished();
    QCOMPARE(spy.size(), 2);
}

void TstEchosounderSPI_Controller::runsInTheSpiThread()
{
    // On the heap, since the controller is later destroyed by deleteLater in the SPI thread.
    auto *controller = new EchosounderSPI_Controller;
    // The device starts as the controller's child; after the move it has no parent but lives in
    // the same thread.
    auto *device = new ScriptedSpiDevice(controller);
    controller->setSpiDevice(device);
    controller->setDelayTime(20);
    // The SPI thread is process-wide; none exists before the first move, and no earlier test moves
    // a controller.
    QVERIFY(!EchosounderSPI_Controller::spiThread());
    controller->moveToSpiThread();

    QThread *thread = EchosounderSPI_Controller::spiThread();
    QVERIFY(thread);
    QVERIFY(thread->isRunning());
    QCOMPARE(thread->priority(), QThread::HighestPriority);
    QCOMPARE(thread->objectName(), QString("VGR200 SPI thread"));
    QCOMPARE(controller->thread(), thread);
    QCOMPARE(device->thread(), thread);
    QVERIFY(!device->parent());

    // The signals reach this thread queued.
    QList<int> messageChannels;
    QList<bool> mutes;
    // This lambda's context object lives in the test thread, so the connection is queued and the
    // slot runs there.
    connect(controller, &EchosounderSPI_Controller::recievedBinaryMessage, this,
        [&](const QByteArray &, int channel) {
            QCOMPARE(QThread::currentThread(), qApp->thread());
            messageChannels.append(channel);
        });
    connect(controller, &EchosounderSPI_Controller::muteConfirmed, this,
        [&](bool muted) { mutes.append(muted); });
    // Queued into the SPI thread, where the controller now lives.
    QMetaObject::invokeMethod(controller, "startSinglePing", Q_ARG(int, 1));
    QTRY_COMPARE(messageChannels, QList<int> { 1 });
    // Two unmuted confirmations from the request, then muted after the read, as in the test
    // thread.
    QTRY_COMPARE(mutes, QList<bool>({ false, false, true }));
    // A fresh controller has no pending parameters, so only the ping and the read go out.
    QCOMPARE(device->sentCommands(), QStringList({ "DF FF", "DD FF" }));

    // A second controller shares the thread.
    auto *second = new EchosounderSPI_Controller;
    second->moveToSpiThread();
    QCOMPARE(EchosounderSPI_Controller::spiThread(), thread);
    QCOMPARE(second->thread(), thread);

    // Destroying a controller asks the shared thread to quit, and the ended
    // thread leaves the watchdog.
    vgrtest::LogCapture log;
    QSignalSpy finished(thread, &QThread::finished);
    // Both deletions are queued to the SPI thread, where the objects live.
    QMetaObject::invokeMethod(second, "deleteLater");
    QMetaObject::invokeMethod(controller, "deleteLater");
    // The thread may well have ended before a wait for its signal begins.
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 10000);
    QVERIFY(thread->wait(10000));
    // The line is written from the watchdog thread, so it is awaited too.
    QTRY_VERIFY(log.lines().contains("Watchdog UNREGISTER thread: VGR200 SPI thread"));
}

void TstEchosounderSPI_Controller::pulseFollowsARequest()
{
    ES_pingPulseGenerator generator;
    // The generator's QTimer child, whose interval shows when the next edge of the pulse is due.
    auto *timer = generator.findChild<QTimer *>();
    QVERIFY(timer);
    QSignalSpy spy(&generator, &ES_pingPulseGenerator::pingPulseStateChanged);
    QElapsedTimer clock;
    clock.start();
    // The request length divided by 1000 gives the pulse in milliseconds: 1500000 gives 1500, so
    // the fall is armed at 1520 once the pulse rises.
    generator.pingRequestSent(1500000);
    // The rise comes 20 ms after the request.
    QCOMPARE(timer->interval(), 20);
    QVERIFY(spy.wait(1000));
    QCOMPARE(spy.at(0).at(0).toBool(), true);
    QCOMPARE(timer->interval(), 1520);
    QVERIFY(spy.wait(3000));
    QCOMPARE(spy.at(1).at(0).toBool(), false);
    // Timers may fire a few per cent early.
    QVERIFY2(clock.elapsed() >= 1440, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(!generator.pulseState());
}

void TstEchosounderSPI_Controller::pulseRequestsDuringAPulse_data()
{
    QTest::addColumn<int>("firstLength");
    QTest::addColumn<int>("secondLength");
    QTest::addColumn<int>("interval");

    // Pulse of 1000 ms, end in about 1020 ms; a coarse timer may end up to
    // 5 % later, so a stretch must reach well past that to be needed.
    QTest::newRow("longer ping stretches the pulse") << 1000000 << 2000000 << 2040;
    QTest::newRow("shorter ping leaves it") << 1000000 << 500000 << 1020;
    // Stretched intervals are the new length in whole milliseconds plus 40: 2000000 gives 2040 and
    // 1100999 truncates to 1100, giving 1140; 500 plus 40 is below 1020, so that interval is left
    // alone.
    QTest::newRow("fraction of a millisecond truncated") << 1000000 << 1100999 << 1140;
}

void TstEchosounderSPI_Controller::pulseRequestsDuringAPulse()
{
    QFETCH(int, firstLength);
    QFETCH(int, secondLength);
    QFETCH(int, interval);

    ES_pingPulseGenerator generator;
    auto *timer = generator.findChild<QTimer *>();
    QVERIFY(timer);
    generator.pingRequestSent(firstLength);
    QCOMPARE(timer->interval(), 20);
    // Firing the slot by hand raises the pulse without waiting the 20 ms.
    QMetaObject::invokeMethod(&generator, "pingTimerTimeout");
    QVERIFY(generator.pulseState());
    QCOMPARE(timer->interval(), firstLength / 1000 + 20);
    generator.pingRequestSent(secondLength);
    // The timer keeps running and the pulse stays high; only the interval may grow.
    QCOMPARE(timer->interval(), interval);
    QVERIFY(timer->isActive());
    QVERIFY(generator.pulseState());
}

void TstEchosounderSPI_Controller::requestAtTheEndOfAPulseRaisesItAgain()
{
    ES_pingPulseGenerator generator;
    QList<bool> states;
    connect(&generator, &ES_pingPulseGenerator::pingPulseStateChanged, this,
        [&states](bool state) { states.append(state); });
    // A zero length gives a pulse of 0 / 1000 + 20 ms once raised.
    generator.pingRequestSent(0);
    QMetaObject::invokeMethod(&generator, "pingTimerTimeout");
    // 20 ms of pulse left: the request cannot stretch it, so the pulse falls
    // and rises once more for the new ping.
    generator.pingRequestSent(5000);
    // Waits on the real timers: the first pulse falls, then the second rises and falls.
    QTRY_COMPARE(states, QList<bool>({ true, false, true, false }));
}

VGR_TEST_MAIN(TstEchosounderSPI_Controller)
#include "tst_echosounderspi_controller.moc"
