/*
 * Drives the transceiver through a queue of text commands of which only the head is ever in
 * flight. sendHead clears stale input, writes the head and schedules readResponseToCommand one
 * reply window later; that handler trims the buffer to the reply, lets examineReply judge it, and
 * then drops the head or writes it again. A command containing "NLTT" instead keeps the poll timer
 * gathering bytes until readMeasurementData runs one delay time later, checks the "$NLRD" block
 * and decides the next command. The field state gates sending: 0 lets a command out, and anything
 * else holds the queue until one of the two handlers resets it.
 */
#include "echogram/echosounderserialreader.h"

#include "hardware/serialdevice.h"

#include <QDebug>
#include <QTimer>

namespace {
// The poll timer of the most recently constructed link. Guarded, so that a
// link outliving a newer one finds no timer instead of a deleted one.
QPointer<QTimer> pollTimer;

// Both in ms: replyWindow is the wait between writing a command and reading its reply, and
// pollInterval is the period of the timer that gathers bytes while a ping is outstanding.
const int replyWindow = 50;
const int pollInterval = 50;

// examineReply matches these whole sentences, line end included, so a reply that has only partly
// arrived counts as no reply.
const QByteArray okReply = "$NLCC,OK*2A\r\n";
const QByteArray failReply = "$NLCC,FAIL*2C\r\n";
// startSinglePing puts the second sentence first for channel number 1 and the first one for any
// other number.
const char *const pingCh1 = "$NLTT,0,00000*02\r\n";
const char *const pingCh2 = "$NLTT,0,00001*03\r\n";

// Drops the bytes from the buffer's first "$" on, `count` of them, and
// everything before them.
void dropFromFirstDollar(QByteArray &buffer, int count)
{
    // With no "$", indexOf gives -1 and qMax makes it 0, so the first count bytes go. Example:
    // "xx$NLCC,OK*2A\r\n" with count 13 has its "$" at 2, and all 15 bytes are removed.
    const int dollar = buffer.indexOf('$');
    buffer.remove(0, qMax(dollar, 0) + count);
}
} // namespace

EchosounderSerialReader::EchosounderSerialReader(
    const QString &portName, int portNumber, int direction, int baudRate)
    : SerialReader(portName, portNumber, direction, baudRate)
{
    setForwardedToController(false);
    setUseRs485(true);
    auto *timer = new QTimer(this);
    timer->setInterval(pollInterval);
    connect(timer, &QTimer::timeout, this, &EchosounderSerialReader::pollSerial);
    // The timer is a child of this reader; readResponseToCommand starts it for a ping and
    // readMeasurementData stops it.
    pollTimer = timer;
}

EchosounderSerialReader::~EchosounderSerialReader() = default;

void EchosounderSerialReader::startPortTesting()
{
    // sendHead and the two handlers update these counters; endPortTest judges them once more than
    // two commands have gone out.
    portTesting = true;
    portTestPassed = false;
    commandsSent = 0;
    commandsAnswered = 0;
}

void EchosounderSerialReader::confirmCommunication()
{
    // Only a change from lost to good emits, so a run of good replies signals once.
    if (communicationOk)
        return;
    communicationOk = true;
    emit sensorCommunicationFixed();
}

void EchosounderSerialReader::announceMessage(const QByteArray &message)
{
    emit receivedMessage(message);
    qDebug().noquote() << "Received message: " + message;
}

int EchosounderSerialReader::sendCommand(QString msg)
{
    // Returns 0 while another command is in flight (state not 0) or the queue is empty; the
    // command then waits its turn.
    queueCommand(msg);
    return sendHead();
}

void EchosounderSerialReader::setMeasurementExpectedLength(
    int measurementExpectedLength, int channel_number)
{
    Q_UNUSED(channel_number)
    expectedMeasurementLength = measurementExpectedLength;
}

void EchosounderSerialReader::setDelayTime(int newDelayTime, int channel_number)
{
    Q_UNUSED(channel_number)
    delayTime = newDelayTime;
}

void EchosounderSerialReader::setDataLoggingOn(bool dataLoggingOn)
{
    dataLogging = dataLoggingOn;
}

void EchosounderSerialReader::startSinglePing(int ch_number)
{
    singlePingPending = true;
    // prepend puts the ping ahead of every waiting command; after its measurement,
    // singlePingPending removes it instead of moving it to the back.
    queue.prepend(QString::fromLatin1(ch_number == 1 ? pingCh2 : pingCh1));
    sendHead();
}

void EchosounderSerialReader::queueCommand(const QString &command)
{
    // A parameter set never confirmed by its reply would otherwise be
    // written as an empty command over and over.
    if (command.isEmpty())
        return;
    // Only one ping command is kept: a new one overwrites the first queued one in its place.
    // Example: [NLSP…, NLTT,0,00000] plus "NLTT,OFF" gives [NLSP…, NLTT,OFF].
    if (command.contains(QLatin1String("NLTT"))) {
        for (QString &queued : queue) {
            if (queued.contains(QLatin1String("NLTT"))) {
                queued = command;
                return;
            }
        }
        queue.append(command);
        return;
    }
    // An identical command already waiting is dropped. A queued "$NLSP" becomes the set that is
    // resent after a broken block, and it leaves parametersConfirmed false until an OK answers it.
    if (queue.contains(command))
        return;
    queue.append(command);
    if (command.contains(QLatin1String("$NLSP"))) {
        lastParameterCommand = command;
        parametersConfirmed = false;
    }
}

int EchosounderSerialReader::sendHead()
{
    if (queue.isEmpty() || state != 0)
        return 0;
    // Bytes still waiting in the port and the buffer are discarded, so the reply read later
    // belongs to this command.
    if (device())
        device()->readAll();
    buffer.clear();
    state = 1;
    const int written = sendMessage(queue.first());
    if (portTesting)
        ++commandsSent;
    state = 2;
    QTimer::singleShot(replyWindow, this, &EchosounderSerialReader::readResponseToCommand);
    return written;
}

void EchosounderSerialReader::appendAvailableBytes()
{
    if (device())
        buffer.append(device()->readAll());
}

void EchosounderSerialReader::pollSerial()
{
    appendAvailableBytes();
}

void EchosounderSerialReader::readResponseToCommand()
{
    appendAvailableBytes();
    if (queue.isEmpty()) {
        state = 0;
        return;
    }
    const QString head = queue.first();

    // The command's own text, where it appears, is cut away together with everything before it.
    // Then the buffer starts at the first marker found in list order, which is not necessarily the
    // earliest one in the buffer.
    const QByteArray echo = head.toLatin1();
    const int echoAt = echo.isEmpty() ? -1 : buffer.indexOf(echo);
    if (echoAt >= 0)
        buffer.remove(0, echoAt + echo.size());
    for (const char *marker : { "$NLCC", "$NLCS", "$NLRA", "$NLRF" }) {
        const int at = buffer.indexOf(marker);
        if (at >= 0) {
            buffer.remove(0, at);
            break;
        }
    }

    bool done = examineReply();
    if (portTesting && done)
        ++commandsAnswered;
    // A parameter command leaves the queue after one window even without an OK;
    // parametersConfirmed then stays false, and readMeasurementData withholds the measurements.
    if (head.contains(QLatin1String("NLSP")))
        done = true;

    if (head.contains(QLatin1String("NLTT"))) {
        // The ping command stays at the head until its measurement is in.
        if (pollTimer)
            pollTimer->start();
        QTimer::singleShot(delayTime, this, &EchosounderSerialReader::readMeasurementData);
        return;
    }

    // While a port test ends, no reply sentence is emitted; otherwise each query command gets its
    // matching reply emitted.
    if (portTesting && commandsSent > 2)
        endPortTest();
    else if (head.contains(QLatin1String("NLAA")))
        emitReply("$NLRA");
    else if (head.contains(QLatin1String("NLSR")))
        emitReply("$NLCS");
    else if (head.contains(QLatin1String("NLAF")))
        emitReply("$NLRF");

    // The reset must come before the resend, because sendHead refuses to send unless state is 0.
    state = 0;
    if (done)
        queue.removeFirst();
    // A command without its answer goes out again at once.
    if (!queue.isEmpty())
        sendHead();
}

bool EchosounderSerialReader::examineReply()
{
    bool done = false;
    // An OK wins over a FAIL, which wins over any other reply sentence; nothing at all counts as a
    // missing reply.
    if (buffer.contains(okReply)) {
        emit receivedMessage(okReply);
        dropFromFirstDollar(buffer, okReply.size());
        failCount = 0;
        missingReplyCount = 0;
        if (!queue.isEmpty() && queue.first().contains(QLatin1String("NLSP"))) {
            parametersConfirmed = true;
            qDebug().noquote() << "Parameters set!";
        }
        done = true;
    } else {
        if (buffer.contains(failReply)) {
            emit receivedMessage(failReply);
            dropFromFirstDollar(buffer, failReply.size());
            // Only the third FAIL in a row ends the command; before that it stays at the head and
            // is written again.
            if (++failCount >= 3) {
                failCount = 0;
                emit commandExecutionFailed(queue.isEmpty() ? QString() : queue.first());
                done = true;
            }
        }
        if (!done) {
            for (const char *marker : { "$NLCS", "$NLRF", "$NLRA" }) {
                const int at = buffer.indexOf(marker);
                if (at >= 0) {
                    buffer.remove(0, at);
                    failCount = 0;
                    missingReplyCount = 0;
                    done = true;
                    break;
                }
            }
        }
        if (!done) {
            emit receivedMessage("No response from device!");
            buffer.clear();
            // After three missing replies in a row the link is marked lost and the problem is
            // signalled; the count restarts, so the next signal needs three more.
            if (++missingReplyCount >= 3) {
                communicationOk = false;
                missingReplyCount = 0;
                emit sensorCommunicationProblem();
            }
        }
    }
    if (done)
        confirmCommunication();
    return done;
}

void EchosounderSerialReader::emitReply(const char *marker)
{
    const int at = buffer.indexOf(marker);
    if (at >= 0) {
        buffer.remove(0, at);
        // The sentence with its "*", checksum and the carriage return; a
        // reply cut short before its "*" is given as it came.
        const int star = buffer.indexOf('*');
        // star + 4 covers "*", the two checksum characters and "\r". Example: a "*" at index 7
        // gives the first 11 bytes.
        emit receivedMessage(star < 0 ? buffer : buffer.left(star + 4));
    } else {
        qDebug().noquote() << "Unexpected response to command: " + QString::fromLatin1(marker)
                + ", buffer contents: " + QString::fromLatin1(buffer);
    }
    buffer.clear();
}

void EchosounderSerialReader::readMeasurementData()
{
    if (pollTimer)
        pollTimer->stop();
    appendAvailableBytes();

    // The search starts at index 1. If another "$NLRD" appears later in the buffer, everything
    // before it goes, including any block that started at 0.
    const int start = buffer.indexOf("$NLRD", 1);
    if (start > 0)
        buffer.remove(0, start);

    // The length must match exactly: with the default 5041, a block one byte short or one followed
    // by stray bytes counts as broken. A good block is dropped silently while the parameters are
    // unconfirmed.
    if (buffer.size() == expectedMeasurementLength && buffer.startsWith("$NLRD")) {
        if (parametersConfirmed) {
            if (portTesting) {
                ++commandsAnswered;
                if (commandsSent > 2)
                    endPortTest();
            }
            emit completeBinaryData(buffer);
        }
    } else {
        // A broken block: the transceiver gets its parameters again.
        queueCommand(lastParameterCommand);
    }

    buffer.clear();
    if (singlePingPending) {
        if (!queue.isEmpty())
            queue.removeFirst();
        singlePingPending = false;
    }
    state = 0;

    if (queue.isEmpty())
        return;
    // A continuous ping left at the head is moved on by reorderAfterMeasurement, so other waiting
    // commands get out between pings.
    if (queue.first().contains(QLatin1String("NLTT"))) {
        reorderAfterMeasurement();
        if (!queue.isEmpty())
            sendHead();
    } else {
        sendHead();
    }
}

void EchosounderSerialReader::reorderAfterMeasurement()
{
    // "NLTT,OFF" ends pinging: every copy of it is removed and nothing is resent.
    if (queue.first().contains(QLatin1String("NLTT,OFF"))) {
        for (int index = queue.size() - 1; index >= 0; --index) {
            if (queue.at(index).contains(QLatin1String("NLTT,OFF")))
                queue.removeAt(index);
        }
        return;
    }
    if (queue.size() < 2)
        return;
    const QString head = queue.takeFirst();
    bool anotherPing = false;
    for (const QString &queued : qAsConst(queue))
        anotherPing = anotherPing || queued.contains(QLatin1String("NLTT"));
    // The ping moves to the back only when no other ping is queued. With only the ping in the
    // queue (size below 2), it goes out again at once.
    if (!anotherPing)
        queue.append(head);
}

void EchosounderSerialReader::endPortTest()
{
    portTesting = false;
    // A test passes when at most one command went unanswered. Example: 3 sent and 2 answered
    // passes, but 3 sent and 1 answered fails.
    portTestPassed = commandsSent - commandsAnswered <= 1;
    emit onDemandPortTestingFinished();
}
