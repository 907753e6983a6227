/*
 * Drives EchosounderSerialReader over a pseudo-terminal pair. PlayedTransceiver sits on the master
 * side: it reads each CRLF-ended command and writes back whatever reply a per-test script picks.
 * TimedLink records when each command is written, and every receivedMessage goes into messages.
 * Each test can then compare what was written, what came back and what the link reported. init
 * builds a fresh line, transceiver and log capture per test, and cleanup tears them down in
 * reverse. Tests open their link through openLink and often confirm a parameter set first, because
 * measurement blocks are only emitted after one.
 */
#include "echogram/echosounderserialreader.h"
#include "hardware/serialdevice.h"

#include "logcapture.h"
#include "ptypair.h"
#include "vgrtestmain.h"

#include <QElapsedTimer>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <memory>
#include <unistd.h>

using vgrtest::LogCapture;

namespace {
const QByteArray ok = "$NLCC,OK*2A\r\n";
const QByteArray fail = "$NLCC,FAIL*2C\r\n";
// What the link emits on receivedMessage when a reply window passes without a reply, as the
// replies rows expect.
const QByteArray noResponse = "No response from device!";
// A parameter set command; an OK reply to it confirms the parameters.
const QString parameterCommand = "$NLSP,0,300,400*11\r\n";

// A measurement block of the given size that begins with "$NLRD".
QByteArray block(int size)
{
    // left keeps only a prefix of "$NLRD," when size is under 6, so block(5) is the bare head.
    QByteArray bytes = QByteArray("$NLRD,").left(size);
    // Filler byte n is n mod 200 + 40, between 40 and 239. It is never '$', CR or LF, so no second
    // block head or line end appears by chance.
    while (bytes.size() < size)
        bytes.append(char(bytes.size() % 200 + 40));
    return bytes;
}
} // namespace

// The transceiver at the other end of the line: takes each command line the
// link writes, answers it at once with what the script says, and can send
// more later. Writes are drained as the line takes them, so blocks larger
// than the terminal's buffer never block the test's event loop.
class PlayedTransceiver : public QObject
{
    Q_OBJECT

public:
    // Takes the master side of the pair. The write notifier starts off and is turned on only while
    // unsent bytes remain, so it does not fire when there is nothing to write.
    explicit PlayedTransceiver(PtyPair &pty)
        : fd(pty.masterDescriptor())
        , readNotifier(new QSocketNotifier(fd, QSocketNotifier::Read, this))
        , writeNotifier(new QSocketNotifier(fd, QSocketNotifier::Write, this))
    {
        writeNotifier->setEnabled(false);
        connect(readNotifier, &QSocketNotifier::activated, this, &PlayedTransceiver::readable);
        connect(writeNotifier, &QSocketNotifier::activated, this, &PlayedTransceiver::writable);
    }

    // The answer to the n-th command (counted from 0); empty for silence.
    std::function<QByteArray(const QByteArray &command, int n)> answer;
    // Every command read, with its CRLF, in order; tests count these to see how often the link
    // wrote.
    QList<QByteArray> commands;

    // Adds the bytes behind any still unsent and writes what the line takes now. Empty bytes write
    // nothing, which is how a script stays silent.
    void send(const QByteArray &bytes)
    {
        pending.append(bytes);
        writable();
    }

    // Sends from the event loop after msecs. The timer uses this as its context, so the call is
    // skipped if the transceiver is destroyed first.
    void sendLater(int msecs, const QByteArray &bytes)
    {
        QTimer::singleShot(msecs, this, [this, bytes] { send(bytes); });
    }

private slots:
    // Reads everything available, then hands out each complete CRLF-ended line as a command. A
    // partial line waits in partial for the next read. The n passed to answer is the command's
    // index in commands.
    void readable()
    {
        char buffer[4096];
        ssize_t got;
        while ((got = ::read(fd, buffer, sizeof buffer)) > 0)
            partial.append(buffer, int(got));
        int end;
        while ((end = partial.indexOf("\r\n")) >= 0) {
            const QByteArray command = partial.left(end + 2);
            partial.remove(0, end + 2);
            commands.append(command);
            if (answer)
                send(answer(command, commands.size() - 1));
        }
    }

    // Writes until the line takes no more or the write fails, removes what was written, and keeps
    // the notifier on only while bytes remain.
    void writable()
    {
        while (!pending.isEmpty()) {
            const ssize_t written = ::write(fd, pending.constData(), size_t(pending.size()));
            if (written <= 0)
                break;
            pending.remove(0, int(written));
        }
        writeNotifier->setEnabled(!pending.isEmpty());
    }

private:
    int fd;
    QSocketNotifier *readNotifier;
    QSocketNotifier *writeNotifier;
    QByteArray partial;
    QByteArray pending;
};

// The link, with the moment it writes each command. Taken there, not where
// the played transceiver reads it: that read comes in the same event loop,
// as late as the loop gets to it, so a late read would shorten the gap to
// the next command.
class TimedLink : public EchosounderSerialReader
{
public:
    TimedLink(const QString &portName, int portNumber, int direction, int baudRate)
        : EchosounderSerialReader(portName, portNumber, direction, baudRate)
    {
        clock.start();
    }

    // Adds one entry per call, so missingRepliesAndRecovery can match its size against the writes
    // the transceiver saw.
    int sendMessage(QString msg) override
    {
        writeTimes.append(clock.elapsed());
        return EchosounderSerialReader::sendMessage(msg);
    }

    QList<qint64> writeTimes;

private:
    // Started in the constructor, so the times are relative to the link's creation.
    QElapsedTimer clock;
};

// The serial transceiver link on a pseudo-terminal line with the
// transceiver played at the other end: the command queue, the reply rules,
// the measurement blocks and the port test.
class TstEchosounderSerialReader : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void portSettings();
    void queueing_data();
    void queueing();
    void singlePingGoesFirst_data();
    void singlePingGoesFirst();
    void replies_data();
    void replies();
    void okToParametersConfirmsThem_data();
    void okToParametersConfirmsThem();
    void threeFailuresDropTheCommand();
    void missingRepliesAndRecovery();
    void measurementBlocks_data();
    void measurementBlocks();
    void noMeasurementBeforeConfirmedParameters();
    void pingCommandTakesTurns();
    void pingOffLeavesTheQueue();
    void portTest_data();
    void portTest();
    void olderLinkSurvivesANewerOnesDestruction();

private:
    // Opens a link on the line; its measurement follows 200 ms after the
    // ping reply.
    std::unique_ptr<TimedLink> openLink();
    // Confirms a parameter set through the played transceiver.
    bool confirmParameters(EchosounderSerialReader &link);
    // The transceiver answers every command, "$NLCS" to a request for it and
    // OK to the rest, and sends the measurement 100 ms after each ping.
    void playTransceiver(const QByteArray &measurement = block(5041));

    // Fresh per test in init. cleanup destroys the transceiver before the pair whose master
    // descriptor its notifiers watch.
    std::unique_ptr<PtyPair> pty;
    std::unique_ptr<PlayedTransceiver> transceiver;
    std::unique_ptr<LogCapture> log;
    // Every receivedMessage of the link from openLink, in order; confirmParameters empties it.
    QList<QByteArray> messages;
};

// A new line per test, so no bytes, commands or scripts carry over between tests.
void TstEchosounderSerialReader::init()
{
    pty = std::make_unique<PtyPair>();
    QVERIFY(pty->isValid());
    transceiver = std::make_unique<PlayedTransceiver>(*pty);
    log = std::make_unique<LogCapture>();
    messages.clear();
}

// Tears down in reverse: the log capture, then the transceiver and its notifiers, then the pair
// they watch.
void TstEchosounderSerialReader::cleanup()
{
    log.reset();
    transceiver.reset();
    pty.reset();
}

// Opens port number 2, read-write, at 115200 baud on the slave side. Returns null when the port
// does not open, and each test turns that into a failure with QVERIFY.
std::unique_ptr<TimedLink> TstEchosounderSerialReader::openLink()
{
    auto link = std::make_unique<TimedLink>(pty->slavePath(), 2, SerialReader::ReadWrite, 115200);
    if (!link->openPort())
        return nullptr;
    link->setDelayTime(200, 0);
    connect(link.get(), &EchosounderSerialReader::receivedMessage, this,
        [this](const QByteArray &message) { messages.append(message); });
    return link;
}

// Answers OK to everything while the parameter command goes out, then waits up to 2 s for
// confirmation with an empty queue. It then restores the previous script and clears messages and
// log, so the calling test sees only its own traffic. It returns true only when exactly one
// command was written, so a resend counts as failure.
bool TstEchosounderSerialReader::confirmParameters(EchosounderSerialReader &link)
{
    const int before = transceiver->commands.size();
    auto previous = transceiver->answer;
    transceiver->answer = [](const QByteArray &, int) { return ok; };
    link.sendCommand(parameterCommand);
    const bool confirmed = QTest::qWaitFor(
        [&link] { return link.areParametersConfirmed() && link.queuedCommands().isEmpty(); }, 2000);
    transceiver->answer = previous;
    messages.clear();
    log->clear();
    return confirmed && transceiver->commands.size() == before + 1;
}

// The ping itself gets the plain OK, and the measurement follows separately 100 ms later. An empty
// measurement means none is sent.
void TstEchosounderSerialReader::playTransceiver(const QByteArray &measurement)
{
    transceiver->answer = [this, measurement](const QByteArray &command, int) {
        if (command.contains("NLTT") && !measurement.isEmpty())
            transceiver->sendLater(100, measurement);
        if (command.contains("NLSR"))
            return QByteArray("$NLCS,1*00\r\n");
        return ok;
    };
}

// An unopened link already reports RS-485, no forwarding, logging off, and a 50 ms poll timer that
// is not yet running.
void TstEchosounderSerialReader::portSettings()
{
    EchosounderSerialReader link(QStringLiteral("ttyS2"), 2, SerialReader::ReadWrite, 115200);
    QVERIFY(!link.isForwardedToController());
    QVERIFY(link.useRs485());
    QCOMPARE(link.serialPortName(), QString("ttyS2"));
    QVERIFY(!link.isDataLoggingOn());
    link.setDataLoggingOn(true);
    QVERIFY(link.isDataLoggingOn());
    auto *pollTimer = link.findChild<QTimer *>();
    QVERIFY(pollTimer);
    QCOMPARE(pollTimer->interval(), 50);
    QVERIFY(!pollTimer->isActive());

    // The RS-485 mode reaches the device when the port opens, and the NMEA
    // line splitting leaves the bytes to the link.
    auto opened = openLink();
    QVERIFY(opened);
    QVERIFY(opened->device()->useRs485());
    // Bytes written to the master arrive on the link's port, and an NMEA sentence must not come
    // out as lineReceived within 50 ms.
    QSignalSpy lines(opened.get(), &SerialReader::lineReceived);
    pty->write("$GPZDA,1,2*00\r\n");
    QTest::qWait(50);
    QVERIFY(lines.isEmpty());
}

// Rows compare the queue after all sends. Equal texts collapse to one, a newer ping takes the
// queued ping's place, ping off replaces the ping, and empty text is skipped. The first text is
// still the one written.
void TstEchosounderSerialReader::queueing_data()
{
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<QStringList>("queue");

    QTest::newRow("same text queued once") << QStringList { "$NLSR*00\r\n", "$NLAA*00\r\n",
        "$NLAA*00\r\n", "$NLSR*00\r\n" } << QStringList { "$NLSR*00\r\n", "$NLAA*00\r\n" };
    QTest::newRow("a ping replaces the queued ping in place")
        << QStringList { "$NLSR*00\r\n", "$NLTT,1*00\r\n", "$NLAA*00\r\n", "$NLTT,2*00\r\n" }
        << QStringList { "$NLSR*00\r\n", "$NLTT,2*00\r\n", "$NLAA*00\r\n" };
    QTest::newRow("ping off takes the ping's place") << QStringList { "$NLTT,1*00\r\n",
        "$NLAF*00\r\n", "$NLTT,OFF*00\r\n" } << QStringList { "$NLTT,OFF*00\r\n", "$NLAF*00\r\n" };
    QTest::newRow("empty text never queued") << QStringList { "$NLSR*00\r\n", "", "$NLAA*00\r\n",
        "" } << QStringList { "$NLSR*00\r\n", "$NLAA*00\r\n" };
}

// No answer is scripted, so nothing replies and the head stays queued.
void TstEchosounderSerialReader::queueing()
{
    QFETCH(QStringList, commands);
    QFETCH(QStringList, queue);

    auto link = openLink();
    QVERIFY(link);
    QList<int> results;
    // sendCommand returns the number of characters written: the text's length for the one written
    // at once, and 0 for any that was only queued or not kept.
    for (const QString &command : qAsConst(commands))
        results.append(link->sendCommand(command));
    QCOMPARE(link->queuedCommands(), queue);
    // Only the first went out: the link waits for its reply.
    QCOMPARE(results.value(0), commands.value(0).size());
    for (int index = 1; index < results.size(); ++index)
        QCOMPARE(results.at(index), 0);
    // Unanswered, it goes out again every 50 ms.
    QTRY_VERIFY(!transceiver->commands.isEmpty());
    QCOMPARE(transceiver->commands.value(0), commands.value(0).toLatin1());
}

// Only 1 selects the second channel in the ping text; 0 and any other value give the first.
void TstEchosounderSerialReader::singlePingGoesFirst_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<QByteArray>("ping");

    QTest::newRow("1 is channel 2") << 1 << QByteArray("$NLTT,0,00001*03\r\n");
    QTest::newRow("0 is channel 1") << 0 << QByteArray("$NLTT,0,00000*02\r\n");
    QTest::newRow("any other is channel 1") << 7 << QByteArray("$NLTT,0,00000*02\r\n");
}

// The transceiver's commands begin with the parameter set from confirmParameters, so the ping and
// NLSR are entries 1 and 2.
void TstEchosounderSerialReader::singlePingGoesFirst()
{
    QFETCH(int, channel);
    QFETCH(QByteArray, ping);

    auto link = openLink();
    QVERIFY(link);
    QVERIFY(confirmParameters(*link));
    playTransceiver();
    QSignalSpy data(link.get(), &EchosounderSerialReader::completeBinaryData);
    link->startSinglePing(channel);
    // Queued behind the ping, and sent after its measurement.
    link->sendCommand("$NLSR*00\r\n");
    QCOMPARE(link->queuedCommands(), QStringList({ QString(ping), "$NLSR*00\r\n" }));
    QTRY_COMPARE(data.size(), 1);
    QTRY_COMPARE(transceiver->commands.size(), 3);
    QCOMPARE(transceiver->commands.mid(1), QList<QByteArray>({ ping, "$NLSR*00\r\n" }));
    QTRY_VERIFY(link->queuedCommands().isEmpty());
}

// Each row scripts the transceiver's answer to the first write as parts sent 5 ms apart. It gives
// the first message the link should emit and whether the command is then done. The rows expect the
// reply cut after its CR, garbage and the link's own echo skipped, and split parts joined. OK
// counts as a reply, while 10 kB of noise or a bare echo is reported as no response.
void TstEchosounderSerialReader::replies_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QList<QByteArray>>("answer");
    QTest::addColumn<QList<QByteArray>>("received");
    QTest::addColumn<bool>("done");

    QTest::newRow("NLAA answered") << "$NLAA*00\r\n"
                                   << QList<QByteArray> { "$NLRA,5,6*3F\r\n" }
                                   << QList<QByteArray> { "$NLRA,5,6*3F\r" } << true;
    QTest::newRow("NLSR answered behind garbage")
        << "$NLSR*00\r\n"
        << QList<QByteArray> { "\x01\xff junk $NL $NLCS,1*2B\r\n" }
        << QList<QByteArray> { "$NLCS,1*2B\r" } << true;
    QTest::newRow("NLAF answered behind its echo")
        << "$NLAF*00\r\n"
        << QList<QByteArray> { "$NLAF*00\r\n$NLRF,9*10\r\n" }
        << QList<QByteArray> { "$NLRF,9*10\r" } << true;
    QTest::newRow("reply split across reads") << "$NLAA*00\r\n"
                                              << QList<QByteArray> { "$NLR", "A,5*3F", "\r\n" }
                                              << QList<QByteArray> { "$NLRA,5*3F\r" } << true;
    QTest::newRow("reply cut before its checksum is given as it came")
        << "$NLAA*00\r\n"
        << QList<QByteArray> { "$NLRA,5" } << QList<QByteArray> { "$NLRA,5" } << true;
    QTest::newRow("OK to a request")
        << "$NLAA*00\r\n"
        << QList<QByteArray> { ok } << QList<QByteArray> { ok } << true;
    QTest::newRow("10 kB without a reply") << "$NLAA*00\r\n"
                                           << QList<QByteArray> { QByteArray(10240, 'N') }
                                           << QList<QByteArray> { noResponse } << false;
    QTest::newRow("the echo alone is no reply")
        << "$NLSR*00\r\n"
        << QList<QByteArray> { "$NLSR*00\r\n" } << QList<QByteArray> { noResponse } << false;
}

void TstEchosounderSerialReader::replies()
{
    QFETCH(QString, command);
    QFETCH(QList<QByteArray>, answer);
    QFETCH(QList<QByteArray>, received);
    QFETCH(bool, done);

    auto link = openLink();
    QVERIFY(link);
    // Only the first write is answered: part 0 goes at once and part k follows 5·k ms later, so
    // any rewrite meets silence.
    transceiver->answer = [this, answer](const QByteArray &, int n) {
        if (n > 0)
            return QByteArray();
        for (int part = 1; part < answer.size(); ++part)
            transceiver->sendLater(5 * part, answer.at(part));
        return answer.value(0);
    };
    link->sendCommand(command);
    QTRY_VERIFY(!messages.isEmpty());
    QCOMPARE(messages.mid(0, 1), received);
    if (done) {
        QTRY_VERIFY(link->queuedCommands().isEmpty());
        // 120 ms is more than two 50 ms retry periods, so a resend would show up as a second
        // command.
        QTest::qWait(120);
        QCOMPARE(transceiver->commands.size(), 1);
    } else {
        // Written again at once, and again, until something answers.
        QTRY_VERIFY(transceiver->commands.size() >= 3);
        QCOMPARE(link->queuedCommands(), QStringList { command });
    }
}

// Only OK, alone or behind the echo of the command, confirms; FAIL and silence do not.
void TstEchosounderSerialReader::okToParametersConfirmsThem_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("confirmed");

    QTest::newRow("bare OK") << ok << true;
    QTest::newRow("OK behind the echo") << parameterCommand.toLatin1() + ok << true;
    QTest::newRow("FAIL") << fail << false;
    QTest::newRow("silence") << QByteArray() << false;
}

// The parameter set is written once whatever the reply, so 120 ms later there is still one write,
// unlike the retries other commands get.
void TstEchosounderSerialReader::okToParametersConfirmsThem()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, confirmed);

    auto link = openLink();
    QVERIFY(link);
    transceiver->answer = [reply](const QByteArray &, int) { return reply; };
    link->sendCommand(parameterCommand);
    QVERIFY(!link->areParametersConfirmed());
    // A parameter set is dropped after any reply, or none.
    QTRY_VERIFY(link->queuedCommands().isEmpty());
    QCOMPARE(link->areParametersConfirmed(), confirmed);
    // The confirmation is logged exactly once, and the OK itself is the only message emitted.
    QCOMPARE(log->count("Parameters set!"), confirmed ? 1 : 0);
    if (confirmed)
        QCOMPARE(messages, QList<QByteArray> { ok });
    QTest::qWait(120);
    QCOMPARE(transceiver->commands.size(), 1);
}

// Each FAIL is emitted, and after each of the first two the link also emits the no-response
// message before writing again. The third FAIL drops the command with commandExecutionFailed,
// which carries the command text, and raises no sensorCommunicationProblem. The log line names
// $NLCS, the reply the link expects to NLSR.
void TstEchosounderSerialReader::threeFailuresDropTheCommand()
{
    auto link = openLink();
    QVERIFY(link);
    transceiver->answer = [](const QByteArray &, int) { return fail; };
    QSignalSpy failed(link.get(), &EchosounderSerialReader::commandExecutionFailed);
    QSignalSpy problem(link.get(), &EchosounderSerialReader::sensorCommunicationProblem);
    link->sendCommand("$NLSR,2*00\r\n");
    QTRY_COMPARE(failed.size(), 1);
    QCOMPARE(failed.at(0).at(0).toString(), QString("$NLSR,2*00\r\n"));
    QTRY_VERIFY(link->queuedCommands().isEmpty());
    QCOMPARE(transceiver->commands.size(), 3);
    QCOMPARE(messages, QList<QByteArray>({ fail, noResponse, fail, noResponse, fail }));
    QCOMPARE(log->count("Unexpected response to command: $NLCS, buffer contents: "), 3);
    QVERIFY(problem.isEmpty());
}

// Three silent writes raise sensorCommunicationProblem once, and each adds a no-response message.
// The reply to the fourth write raises sensorCommunicationFixed once.
void TstEchosounderSerialReader::missingRepliesAndRecovery()
{
    auto link = openLink();
    QVERIFY(link);
    transceiver->answer = [](const QByteArray &, int n) {
        return n < 3 ? QByteArray() : QByteArray("$NLRA,1*00\r\n");
    };
    QSignalSpy problem(link.get(), &EchosounderSerialReader::sensorCommunicationProblem);
    QSignalSpy fixed(link.get(), &EchosounderSerialReader::sensorCommunicationFixed);
    link->sendCommand("$NLAA*00\r\n");
    QTRY_COMPARE(fixed.size(), 1);
    QCOMPARE(problem.size(), 1);
    QCOMPARE(messages, QList<QByteArray>({ noResponse, noResponse, noResponse, "$NLRA,1*00\r" }));
    QCOMPARE(transceiver->commands.size(), 4);
    // Every write has its reply window before the next.
    QCOMPARE(link->writeTimes.size(), 4);
    for (int index = 1; index < link->writeTimes.size(); ++index)
        QVERIFY(link->writeTimes.at(index) - link->writeTimes.at(index - 1) >= 40);
    // A later confirmCommunication while already fixed does not emit fixed again.
    link->confirmCommunication();
    QCOMPARE(fixed.size(), 1);
}

// Only a block of exactly 5041 bytes starting with $NLRD is emitted, and bytes ahead of the head
// are dropped. Shorter, longer, empty, twice-started or head-only blocks emit nothing.
void TstEchosounderSerialReader::measurementBlocks_data()
{
    QTest::addColumn<QByteArray>("measurement");
    QTest::addColumn<QByteArray>("emitted");

    const QByteArray good = block(5041);
    QTest::newRow("5041 bytes") << good << good;
    QTest::newRow("bytes before the block are dropped") << "\r\nxx" + good << good;
    QTest::newRow("5040 bytes") << block(5040) << QByteArray();
    QTest::newRow("5042 bytes") << block(5042) << QByteArray();
    QTest::newRow("nothing") << QByteArray() << QByteArray();
    QTest::newRow("100 kB") << block(100 * 1024) << QByteArray();
    // block(100) + block(4941) is 5041 bytes long but has a second head at byte 100.
    QTest::newRow("second block start inside") << block(100) + block(4941) << QByteArray();
    QTest::newRow("head without the rest") << QByteArray("$NLRD") << QByteArray();
}

void TstEchosounderSerialReader::measurementBlocks()
{
    QFETCH(QByteArray, measurement);
    QFETCH(QByteArray, emitted);

    auto link = openLink();
    QVERIFY(link);
    QVERIFY(confirmParameters(*link));
    playTransceiver(measurement);
    QSignalSpy data(link.get(), &EchosounderSerialReader::completeBinaryData);
    link->startSinglePing(0);
    if (!emitted.isEmpty()) {
        QTRY_COMPARE(data.size(), 1);
        QCOMPARE(data.at(0).at(0).toByteArray(), emitted);
        QTRY_VERIFY(link->queuedCommands().isEmpty());
        QTest::qWait(100);
        // For a good block only the parameter set and the ping are written, and nothing more
        // follows within 100 ms.
        QCOMPARE(transceiver->commands.size(), 2);
    } else {
        // A broken block: the parameters go out again.
        QTRY_COMPARE_WITH_TIMEOUT(transceiver->commands.size(), 3, 3000);
        QCOMPARE(transceiver->commands.value(2), parameterCommand.toLatin1());
        QVERIFY(data.isEmpty());
    }
    QCOMPARE(data.size(), emitted.isEmpty() ? 0 : 1);
}

// Without a confirmed parameter set the ping still goes out and the block still arrives, but
// completeBinaryData is never emitted.
void TstEchosounderSerialReader::noMeasurementBeforeConfirmedParameters()
{
    auto link = openLink();
    QVERIFY(link);
    playTransceiver();
    QSignalSpy data(link.get(), &EchosounderSerialReader::completeBinaryData);
    link->startSinglePing(1);
    QTRY_VERIFY(link->queuedCommands().isEmpty());
    QTest::qWait(100);
    QVERIFY(data.isEmpty());
    // A complete block asks for nothing, and no parameter set was ever
    // queued, so nothing is written again.
    QCOMPARE(transceiver->commands.size(), 1);
}

// A ping command stays at the head of the queue and is written again after each measurement, with
// NLSR taking one turn after the first. Three measurements give the write order ping, NLSR, ping,
// ping.
void TstEchosounderSerialReader::pingCommandTakesTurns()
{
    auto link = openLink();
    QVERIFY(link);
    QVERIFY(confirmParameters(*link));
    playTransceiver();
    QSignalSpy data(link.get(), &EchosounderSerialReader::completeBinaryData);
    link->sendCommand("$NLTT,1*00\r\n");
    link->sendCommand("$NLSR*00\r\n");
    QTRY_COMPARE_WITH_TIMEOUT(data.size(), 3, 5000);
    // mid(1, 4) skips the parameter set and takes the next four writes.
    const QList<QByteArray> sent = transceiver->commands.mid(1, 4);
    QCOMPARE(sent,
        QList<QByteArray>(
            { "$NLTT,1*00\r\n", "$NLSR*00\r\n", "$NLTT,1*00\r\n", "$NLTT,1*00\r\n" }));
    QCOMPARE(link->queuedCommands().value(0), QString("$NLTT,1*00\r\n"));
}

// Ping off replaces the already written ping in the queue and is never written itself. After the
// one measurement only NLSR follows, and 300 ms later the ping has not come back.
void TstEchosounderSerialReader::pingOffLeavesTheQueue()
{
    auto link = openLink();
    QVERIFY(link);
    QVERIFY(confirmParameters(*link));
    playTransceiver();
    QSignalSpy data(link.get(), &EchosounderSerialReader::completeBinaryData);
    link->sendCommand("$NLTT,1*00\r\n");
    link->sendCommand("$NLTT,OFF*00\r\n");
    link->sendCommand("$NLSR*00\r\n");
    QCOMPARE(link->queuedCommands(), QStringList({ "$NLTT,OFF*00\r\n", "$NLSR*00\r\n" }));
    QTRY_COMPARE(data.size(), 1);
    QTRY_VERIFY(link->queuedCommands().isEmpty());
    QTest::qWait(300);
    QCOMPARE(transceiver->commands.mid(1), QList<QByteArray>({ "$NLTT,1*00\r\n", "$NLSR*00\r\n" }));
}

void TstEchosounderSerialReader::portTest_data()
{
    QTest::addColumn<bool>("answering");
    QTest::addColumn<bool>("passed");

    QTest::newRow("every command answered") << true << true;
    QTest::newRow("silent transceiver") << false << false;
}

// During port testing three commands are written and onDemandPortTestingFinished is emitted once.
// The test passes only when the commands were answered.
void TstEchosounderSerialReader::portTest()
{
    QFETCH(bool, answering);
    QFETCH(bool, passed);

    auto link = openLink();
    QVERIFY(link);
    transceiver->answer = [answering](const QByteArray &, int) {
        return answering ? QByteArray("$NLRA,1*00\r\n") : QByteArray();
    };
    QSignalSpy finished(link.get(), &EchosounderSerialReader::onDemandPortTestingFinished);
    // isPortTesting turns true at once and is false again by the time finished is emitted.
    link->startPortTesting();
    QVERIFY(link->isPortTesting());
    link->sendCommand("$NLAA,1*00\r\n");
    link->sendCommand("$NLAA,2*00\r\n");
    link->sendCommand("$NLAA,3*00\r\n");
    QTRY_COMPARE(finished.size(), 1);
    QVERIFY(!link->isPortTesting());
    QCOMPARE(link->isPortTestPassed(), passed);
    // A silent line keeps the command going out after the test.
    if (answering)
        QCOMPARE(transceiver->commands.size(), 3);
    else
        QVERIFY(transceiver->commands.size() >= 3);
}

// A second reader on another port is built and destroyed without being opened. The first link must
// still complete a ping and emit its block afterwards.
void TstEchosounderSerialReader::olderLinkSurvivesANewerOnesDestruction()
{
    auto link = openLink();
    QVERIFY(link);
    QVERIFY(confirmParameters(*link));
    // A newer link took the process-wide poll timer and is gone again.
    delete new EchosounderSerialReader(QStringLiteral("ttyS9"), 2, SerialReader::ReadWrite, 4800);
    playTransceiver();
    QSignalSpy data(link.get(), &EchosounderSerialReader::completeBinaryData);
    link->startSinglePing(0);
    QTRY_COMPARE(data.size(), 1);
}

VGR_TEST_MAIN(TstEchosounderSerialReader)
#include "tst_echosounderserialreader.moc"
