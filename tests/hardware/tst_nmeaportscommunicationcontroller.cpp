// test-constants: PLATFORM=LINUX
#include "hardware/looptest.h"
#include "hardware/nmeaportscommunicationcontroller.h"
#include "hardware/serialreader.h"

#include "serialportsfixture.h"
#include "vgrtestmain.h"

#include <QElapsedTimer>
#include <QTimer>

#include <memory>

namespace {
// Each loop-test cycle sends this sentence; reads use its size to take exactly one cycle's
// sentence.
const QByteArray testSentence = "$PZVQTEST,0,1,2,3,4,5,6,7,8,9\r\n";
}

// The serial port controller on the board path, with the three ports on
// pseudo-terminal lines: lines become groups, groups are written, and the
// loop test runs with the test playing the loop-back plug.
class TstNmeaPortsCommunicationController : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function: a fresh fixture with opened lines and a controller on its
    // ports, so no state carries over between tests.
    void init();
    // The controller goes first because it holds a pointer to the fixture's ports.
    void cleanup();

    void lineBecomesGroupOfItsPort_data();
    void lineBecomesGroupOfItsPort();
    void groupIsWrittenToItsPort_data();
    void groupIsWrittenToItsPort();
    void loopTestCountsLinesAndDropsGroups();
    void loopTestResult_data();
    void loopTestResult();
    void loopTestCyclesOnItsOwnTimer();
    void baudRatesAreRestoredAfterLoopTest();

private:
    // Plays one cycle of the plug: reads what was sent on ports 0 and 2 and
    // sends it back, port 0 to ports 0 and 1, port 2 to port 2, except on
    // the ports listed as losing it; `ending` replaces the reply's CR LF.
    void echoCycle(const QList<int> &losing = {}, const QByteArray &ending = "\r\n");
    // Runs a whole test driven by hand, each cycle echoed by echoCycle.
    // Cycles are driven by hand; the test's own timer must not add any.
    void holdCycles() { controller->loopTest()->findChild<QTimer *>()->setInterval(3600000); }
    void runDrivenTest(const QList<QList<int>> &losingPerCycle, const QByteArray &ending);

    // Owns the lines and ports; recreated by init for each test.
    std::unique_ptr<SerialPortsFixture> fixture;
    std::unique_ptr<NmeaPortsCommunicationController> controller;
};

void TstNmeaPortsCommunicationController::init()
{
    fixture = std::make_unique<SerialPortsFixture>();
    QVERIFY(fixture->open());
    controller = std::make_unique<NmeaPortsCommunicationController>(&fixture->ports);
    QVERIFY(controller->loopTest());
}

void TstNmeaPortsCommunicationController::cleanup()
{
    controller.reset();
    fixture.reset();
}

void TstNmeaPortsCommunicationController::lineBecomesGroupOfItsPort_data()
{
    QTest::addColumn<int>("port");
    QTest::addColumn<Port>("groupPort");
    // Ports 0, 1 and 2 map to Serial_1, Serial_2 and Serial_3.
    QTest::newRow("0") << 0 << Serial_1;
    QTest::newRow("1") << 1 << Serial_2;
    QTest::newRow("2") << 2 << Serial_3;
}

void TstNmeaPortsCommunicationController::lineBecomesGroupOfItsPort()
{
    QFETCH(int, port);
    QFETCH(Port, groupPort);
    QSignalSpy groups(
        controller.get(), &NmeaPortsCommunicationController::receivedNmeaListFromSerial);
    // Two sentences in one chunk must give two groups of one sentence each.
    QVERIFY(fixture->writeChunk(port, "$GPZDA,1\r\n$GPZDA,2\r\n"));
    // The lines reach the controller through a queued connection.
    QVERIFY(groups.isEmpty());
    // QTRY_COMPARE spins the event loop until the queued deliveries arrive.
    QTRY_COMPARE(groups.size(), 2);
    for (int i = 0; i < 2; ++i) {
        const NmeaGroupInfo group = groups.at(i).at(0).value<NmeaGroupInfo>();
        QCOMPARE(group.sentences(), QStringList { QString("$GPZDA,%1\r\n").arg(i + 1) });
        QCOMPARE(group.port(), groupPort);
        // Serial lines become plain NMEA groups with no source or destination SFIs.
        QCOMPARE(group.messageType(), int(OrdinaryNmea));
        QVERIFY(group.sourceSfi().isEmpty());
        QVERIFY(group.destinationSfis().isEmpty());
    }
}

void TstNmeaPortsCommunicationController::groupIsWrittenToItsPort_data()
{
    QTest::addColumn<Port>("port");
    QTest::addColumn<int>("writtenPort");
    QTest::addColumn<QString>("log");
    QTest::newRow("port 0") << Serial_1 << 0 << QString();
    QTest::newRow("port 2") << Serial_3 << 2 << QString();
    // Port 1 is read-only: nothing is written and no message is logged.
    QTest::newRow("read-only port 1") << Serial_2 << -1 << QString();
    // Ports outside the three serial ports are refused with a logged message.
    QTest::newRow("UDP") << UDP << -1 << "Wrong index/name of NMEA port!!!";
    QTest::newRow("additional serial port")
        << Add_Serial_1 << -1 << "Wrong index/name of NMEA port!!!";
}

void TstNmeaPortsCommunicationController::groupIsWrittenToItsPort()
{
    QFETCH(Port, port);
    QFETCH(int, writtenPort);
    QFETCH(QString, log);
    if (!log.isEmpty())
        QTest::ignoreMessage(QtDebugMsg, qPrintable(log));
    const QByteArray text = "$SDDPT,1.5,0.0*57\r\n$SDDBT,4.9,f,1.5,M,0.8,F*3B\r\n";
    // Splitting on "\n" drops the empty remainder and leaves each sentence ending in "\r";
    // replaceInStrings turns that back into "\r\n".
    controller->sendNmeaGroupOverSerialPort(NmeaGroupInfo(
        QString::fromLatin1(text).split("\n", Qt::SkipEmptyParts).replaceInStrings("\r", "\r\n"),
        port));
    for (int i = 0; i < 3; ++i) {
        // The written port must give the whole text within 1000 ms; the others must stay empty for
        // 100 ms. Asking one byte more than expected exposes anything extra.
        const QByteArray expected = i == writtenPort ? text : QByteArray();
        QCOMPARE(
            fixture->pty[i].read(expected.size() + 1, i == writtenPort ? 1000 : 100), expected);
    }
}

void TstNmeaPortsCommunicationController::echoCycle(
    const QList<int> &losing, const QByteArray &ending)
{
    // Each cycle the loop test writes one sentence on ports 0 and 2 and nothing on port 1.
    const QByteArray sent0 = fixture->pty[0].read(testSentence.size());
    const QByteArray sent2 = fixture->pty[2].read(testSentence.size());
    QCOMPARE(sent0, testSentence);
    QCOMPARE(sent2, testSentence);
    QCOMPARE(fixture->pty[1].readAvailable(), QByteArray());
    QByteArray reply = testSentence;
    // Any other ending makes the reply differ from the sentence the loop test sent.
    reply.replace("\r\n", ending);
    for (int port : { 0, 1, 2 }) {
        if (!losing.contains(port))
            QVERIFY(fixture->writeChunk(port, reply));
    }
}

void TstNmeaPortsCommunicationController::runDrivenTest(
    const QList<QList<int>> &losingPerCycle, const QByteArray &ending)
{
    LoopTest *test = controller->loopTest();
    // The test's own timer is pushed out so every cycle below comes from an explicit call.
    holdCycles();
    QSignalSpy finished(test, &LoopTest::finishedTesting);
    test->runTest();
    QVERIFY(test->isRunning());
    for (int cycle = 1; cycle <= LoopTest::cycleCount; ++cycle) {
        // value() gives an empty list past the end of losingPerCycle, so later cycles lose
        // nothing.
        echoCycle(losingPerCycle.value(cycle - 1), ending);
        // A failed QCOMPARE in echoCycle returns only from echoCycle; this check stops the loop as
        // well.
        if (QTest::currentTestFailed())
            return;
        // runTest sent the first sentence; each invocation sends the next, and the one after the
        // last echo is followed by finishedTesting, with no further sentence, as loopTestResult
        // checks.
        QVERIFY(QMetaObject::invokeMethod(test, "sendTestMessage"));
    }
    QVERIFY(finished.wait(2000));
    QVERIFY(!test->isRunning());
    QVERIFY(test->isFinished());
}

void TstNmeaPortsCommunicationController::loopTestCountsLinesAndDropsGroups()
{
    LoopTest *test = controller->loopTest();
    QSignalSpy groups(
        controller.get(), &NmeaPortsCommunicationController::receivedNmeaListFromSerial);
    holdCycles();
    test->runTest();
    // Takes the cycle's sentence off port 0 so the read below sees only what the group would add.
    QCOMPARE(fixture->pty[0].read(testSentence.size()), testSentence);

    controller->sendNmeaGroupOverSerialPort(NmeaGroupInfo({ "$SDDPT,1.5,0.0*57\r\n" }, Serial_1));
    // While the loop test runs, the group is not written: port 0 stays empty for 200 ms.
    QCOMPARE(fixture->pty[0].read(1, 200), QByteArray());

    // Port 1 gets the test sentence and an ordinary sentence: both count as received on port B,
    // only the first matches, and port A sees neither.
    QVERIFY(fixture->writeChunk(1, testSentence + "$GPZDA,1\r\n"));
    QTRY_COMPARE(test->receivedCountB(), 2);
    QCOMPARE(test->matchCountB(), 1);
    QCOMPARE(test->receivedCountA(), 0);
    // The short wait lets any queued group arrive before checking that none was emitted.
    QTest::qWait(20);
    QVERIFY(groups.isEmpty());
}

void TstNmeaPortsCommunicationController::loopTestResult_data()
{
    QTest::addColumn<QList<QList<int>>>("losingPerCycle");
    QTest::addColumn<QByteArray>("ending");
    QTest::addColumn<QList<int>>("received");
    QTest::addColumn<QList<int>>("matches");
    QTest::addColumn<QList<bool>>("passed");

    QList<QList<int>> none;
    QList<QList<int>> oneLostOn2;
    // Cycle 2 loses its reply on port 2.
    oneLostOn2 << QList<int>() << QList<int> { 2 };
    QList<QList<int>> twoLostOn1 = oneLostOn2;
    twoLostOn1[1] = { 1 };
    // The list becomes five cycles long, losing port 1's reply in cycles 2 and 5.
    twoLostOn1 << QList<int>() << QList<int>() << QList<int> { 1 };

    QTest::newRow("every message echoed")
        << none << QByteArray("\r\n") << QList<int> { 20, 20, 20 } << QList<int> { 20, 20, 20 }
        << QList<bool> { true, true, true };
    // One lost reply of twenty still passes; the next row shows two lost replies fail the port.
    QTest::newRow("one of twenty lost")
        << oneLostOn2 << QByteArray("\r\n") << QList<int> { 20, 20, 19 }
        << QList<int> { 20, 20, 19 } << QList<bool> { true, true, true };
    QTest::newRow("two of twenty lost")
        << twoLostOn1 << QByteArray("\r\n") << QList<int> { 20, 18, 20 }
        << QList<int> { 20, 18, 20 } << QList<bool> { true, false, true };
    // Replies ending in LF alone are counted as received but never match, so every port fails.
    QTest::newRow("replies ended by line feed alone")
        << none << QByteArray("\n") << QList<int> { 20, 20, 20 } << QList<int> { 0, 0, 0 }
        << QList<bool> { false, false, false };
}

void TstNmeaPortsCommunicationController::loopTestResult()
{
    QFETCH(QList<QList<int>>, losingPerCycle);
    QFETCH(QByteArray, ending);
    QFETCH(QList<int>, received);
    QFETCH(QList<int>, matches);
    QFETCH(QList<bool>, passed);

    runDrivenTest(losingPerCycle, ending);
    // runDrivenTest's failures return only from it; this stops before checking counts of a test
    // that did not run through.
    if (QTest::currentTestFailed())
        return;
    const LoopTest *test = controller->loopTest();
    QCOMPARE(
        (QList<int> { test->receivedCountA(), test->receivedCountB(), test->receivedCountC() }),
        received);
    QCOMPARE(
        (QList<int> { test->matchCountA(), test->matchCountB(), test->matchCountC() }), matches);
    QCOMPARE((QList<bool> { test->isPortAPassed(), test->isPortBPassed(), test->isPortCPassed() }),
        passed);
    // Nothing more goes out after the twentieth cycle.
    QCOMPARE(fixture->pty[0].read(1, 100), QByteArray());
}

void TstNmeaPortsCommunicationController::loopTestCyclesOnItsOwnTimer()
{
    LoopTest *test = controller->loopTest();
    QSignalSpy finished(test, &LoopTest::finishedTesting);
    QElapsedTimer clock;
    clock.start();
    test->runTest();
    for (int cycle = 1; cycle <= LoopTest::cycleCount; ++cycle) {
        echoCycle();
        if (QTest::currentTestFailed())
            return;
    }
    // Taken after the twentieth sentence has arrived, so it covers nineteen intervals.
    const qint64 lastSent = clock.elapsed();
    QVERIFY(finished.wait(3000));
    const qint64 total = clock.elapsed();
    // Twenty cycles 200 ms apart, then one more interval and 500 ms; the
    // timers may fire up to 5 % early.
    QVERIFY2(lastSent >= 19 * 190 - 20, qPrintable(QString::number(lastSent)));
    QVERIFY2(total >= 20 * 190 + 475 - 20, qPrintable(QString::number(total)));
    QVERIFY(test->isPortAPassed() && test->isPortBPassed() && test->isPortCPassed());
}

void TstNmeaPortsCommunicationController::baudRatesAreRestoredAfterLoopTest()
{
    // Distinct rates per port show that each port gets its own rate back, not a common one.
    const QList<int> before { 38400, 115200, 38400 };
    for (int port : { 0, 1, 2 })
        fixture->ports.reader(port)->setBaudRate(before.at(port));
    LoopTest *test = controller->loopTest();
    holdCycles();
    QSignalSpy finished(test, &LoopTest::finishedTesting);

    test->runTest();
    for (int port : { 0, 1, 2 }) {
        // runTest sets both the reader and the line of every port to 4800 baud.
        QCOMPARE(fixture->ports.reader(port)->baudRate(), 4800);
        QCOMPARE(fixture->pty[port].baudRate(), 4800);
    }
    // A second start while running: the ports are set again, no new test.
    fixture->ports.reader(2)->setBaudRate(115200);
    test->runTest();
    QCOMPARE(fixture->ports.reader(2)->baudRate(), 4800);
    // No echoes here, so every reply is lost; only the rates and the number of sentences sent are
    // checked.
    for (int cycle = 1; cycle <= LoopTest::cycleCount; ++cycle)
        QVERIFY(QMetaObject::invokeMethod(test, "sendTestMessage"));
    QVERIFY(finished.wait(2000));
    // Two starts still produce exactly one finishedTesting.
    QCOMPARE(finished.size(), 1);
    for (int port : { 0, 1, 2 }) {
        // Each port is back at the rate it had before the first start.
        QCOMPARE(fixture->ports.reader(port)->baudRate(), before.at(port));
        QCOMPARE(fixture->pty[port].baudRate(), before.at(port));
    }
    // Twenty cycles were sent, not more: the second start began nothing.
    QCOMPARE(fixture->pty[0].read(21 * testSentence.size(), 300).size(), 20 * testSentence.size());
}

VGR_TEST_MAIN(TstNmeaPortsCommunicationController)
#include "tst_nmeaportscommunicationcontroller.moc"
