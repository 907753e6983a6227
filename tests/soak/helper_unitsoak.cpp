// test-needs: netns
// A soak of the running display unit: starts the display program on "lo" in
// a working directory of its own, waits for its start announcement, measures
// the highest rate at which it answers every valid sentence datagram, floods
// its multicast groups with a mix of valid and hostile datagrams, and checks
// that it still runs, that its own error table counted the hostile datagrams
// by kind, and that a valid settings sentence sent afterwards still changes
// its settings file. It drives the unit only from outside: multicast,
// console output and the files it writes. Run it only inside a private
// network namespace (tests/support/netns-run.sh; tests/soak/run-soak.sh).
//
// usage: helper_unitsoak PROGRAM [--datagrams N] [--quiet-seconds S] [--rate R]
// (with --rate the loss-free rate is measured only up to R, the flood's rate)
// The steady-traffic phase lasts VGR_SOAK_STEADY_SECONDS (default 60).
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <QUdpSocket>

#include <cstdio>

#include <unistd.h>

namespace {

const char announcementGroup[] = "239.192.0.4";
constexpr quint16 announcementPort = 60004;
const char ownSfi[] = "SD9001";
const char imageSourceSfi[] = "SD9002";

void say(const QString &text)
{
    std::printf("%s\n", text.toLocal8Bit().constData());
    std::fflush(stdout);
}

QByteArray checksummed(const QByteArray &body)
{
    quint8 sum = 0;
    for (char c : body)
        sum ^= quint8(c);
    return body + '*' + QByteArray::number(sum, 16).toUpper().rightJustified(2, '0');
}

// A sentence datagram: header, tag block and sentence.
QByteArray sentenceDatagram(const QByteArray &tag, const QByteArray &sentence)
{
    return QByteArray("UdPbC", 5) + '\0' + tag + sentence + "\r\n";
}

// Source and line counter (1 to 999).
QByteArray validTag()
{
    static int line = 0;
    line = line % 999 + 1;
    return '\\' + checksummed(QByteArray("s:") + ownSfi + ",n:" + QByteArray::number(line)) + '\\';
}

QByteArray validSentence(const QByteArray &body)
{
    return sentenceDatagram(validTag(), '$' + checksummed(body));
}

// The kinds of datagram of the flood, the group they go to and the error
// code of the unit's error table that counts them (0: none is counted).
struct Kind
{
    const char *name;
    bool binary;
    int code;
};

const QList<Kind> &kinds()
{
    static const QList<Kind> list {
        { "valid sentence", false, 0 },
        { "valid image fragment", true, 0 },
        { "random bytes", false, 79 },
        { "truncated header", false, 79 },
        { "wrong tag checksum", false, 71 },
        { "missing tag checksum", false, 71 },
        { "no tag block", false, 73 },
        { "overlong datagram", false, 75 },
        { "overlong image datagram", true, 83 },
        { "unknown tag", false, 0 },
        { "image never completed", true, 0 },
        { "repeated and reordered image", true, 0 },
        { "NUL inside sentence", false, 0 },
    };
    return list;
}

QByteArray imageFragment(qint32 block, qint32 sequence, qint32 maxSequence, int payload)
{
    QByteArray bytes("RaUdP", 5);
    bytes += '\0';
    auto be16 = [&bytes](int v) {
        bytes += char((v >> 8) & 0xff);
        bytes += char(v & 0xff);
    };
    auto be32 = [&bytes](qint32 v) {
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes += char((v >> shift) & 0xff);
    };
    be16(2); // version
    be16(38); // header length
    bytes += imageSourceSfi;
    bytes += "XXXXXX";
    be16(1); // image data
    be32(block);
    be32(sequence);
    be32(maxSequence);
    be16(1); // device
    be16(1); // channel
    return bytes + QByteArray(payload, char(0x55));
}

class Soak
{
public:
    Soak(QString program, qint64 datagrams, int quietSeconds, int rate)
        : program(std::move(program)), datagrams(datagrams), quietSeconds(quietSeconds), rate(rate)
    { }

    int run();

private:
    bool startUnit();
    bool unitRunning() const { return unit.state() == QProcess::Running; }
    qint64 residentKib() const;
    qint64 kernelReceiveDrops() const;
    double processorSeconds() const;
    bool steadyTraffic();
    void readConsole();
    QList<QByteArray> takeSentences(int waitMs, const QByteArray &wanted, int count);
    QMap<int, int> errorTable();
    QMap<int, int> settledErrorTable();
    int lossFreeRate();
    QByteArray hostile(int kindIndex, qint64 serial);
    void send(const QByteArray &datagram, bool binary);
    bool settingsAnswer();

    QString program;
    qint64 datagrams;
    int quietSeconds;
    int rate;
    QTemporaryDir directory;
    QProcess unit;
    QString console;
    QUdpSocket sender;
    QUdpSocket listener;
    QHostAddress nmeaGroup;
    quint16 nmeaPort = 0;
    QHostAddress binaryGroup;
    quint16 binaryPort = 0;
    QRandomGenerator random { 31 };
    qint32 nextBlock = 1;
    QByteArray received;
};

// Keeps the last part of the unit's console output.
void Soak::readConsole()
{
    QCoreApplication::processEvents();
    QFile file(directory.filePath(QStringLiteral("console.txt")));
    if (file.open(QIODevice::ReadOnly)) {
        file.seek(qMax<qint64>(0, file.size() - 200000));
        console = QString::fromLocal8Bit(file.readAll());
    }
}

qint64 Soak::residentKib() const
{
    QFile status(QStringLiteral("/proc/%1/status").arg(unit.processId()));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// Datagrams the kernel dropped because one of the unit's sockets had a full
// receive buffer; those never reach the unit's counters. Other sockets on the
// same ports (this program's own listener among them) are left out.
qint64 Soak::kernelReceiveDrops() const
{
    QSet<QByteArray> inodes;
    QDirIterator descriptors(QStringLiteral("/proc/%1/fd").arg(unit.processId()), QDir::System);
    while (descriptors.hasNext()) {
        const QByteArray target = QFile::symLinkTarget(descriptors.next()).toLatin1();
        const QByteArray name = target.mid(target.lastIndexOf('/') + 1);
        if (name.startsWith("socket:["))
            inodes.insert(name.mid(8, name.size() - 9));
    }
    QFile table(QStringLiteral("/proc/net/udp"));
    if (!table.open(QIODevice::ReadOnly))
        return -1;
    qint64 drops = 0;
    // Columns: sl local rem st queues tr retrnsmt uid timeout inode ref pointer drops
    for (const QByteArray &line : table.readAll().split('\n').mid(1)) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() >= 13 && inodes.contains(fields.at(9)))
            drops += fields.at(12).toLongLong();
    }
    return drops;
}

// The processor time the unit has used so far (user and system), in seconds.
double Soak::processorSeconds() const
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(unit.processId()));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // After the program name in parentheses: state is the first field,
    // utime and stime the twelfth and thirteenth.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    return (fields.value(11).toLongLong() + fields.value(12).toLongLong())
        / double(sysconf(_SC_CLK_TCK));
}

// Steady traffic as on a busy bridge network: 2,000 single-sentence
// datagrams without "g:" a second from five sources, each with its own line
// count running round 1 to 999 several times. Every second datagram of a
// source carries a heading sentence with a wrong checksum: the sentence
// intake, the step that hands a valid sentence to its handler, counts it as
// error 76 once the input buffer has handed it on; the others, between them
// on the same line counts, are valid and go to the heading handler. The unit
// must lose nothing that reached it: its error table must count every
// corrupted sentence sent, and never more, except those of the datagrams
// the kernel dropped because a receive buffer of the unit was full (on any
// of its sockets), which never reached it. Those drops are printed beside
// the counts; how fast the unit reads at all is what the loss-free rate
// below measures. Reports the unit's processor share over the phase.
bool Soak::steadyTraffic()
{
    constexpr int sources = 5;
    constexpr int perSecond = 2000;
    constexpr int sentenceErrorCode = 76;
    const int seconds = qEnvironmentVariableIsSet("VGR_SOAK_STEADY_SECONDS")
        ? qEnvironmentVariableIntValue("VGR_SOAK_STEADY_SECONDS")
        : 60;
    const qint64 total = qint64(seconds) * perSecond;
    say(QStringLiteral("steady traffic: %1 sentence datagrams a second without \"g:\" from %2 "
                       "sources for %3 s")
            .arg(perSecond)
            .arg(sources)
            .arg(seconds));
    const QMap<int, int> before = settledErrorTable();
    const qint64 dropsBefore = kernelReceiveDrops();
    QVector<int> lines(sources, 0);
    qint64 corrupted = 0;
    const double processorBefore = processorSeconds();
    QElapsedTimer timer;
    timer.start();
    qint64 sent = 0;
    for (; sent < total; ++sent) {
        while (timer.nsecsElapsed() < sent * 1000000000 / perSecond) { }
        const int source = int(sent % sources);
        const qint64 serial = sent / sources;
        lines[source] = lines.at(source) % 999 + 1;
        const QByteArray tag = '\\'
            + checksummed("s:SD91" + QByteArray::number(source).rightJustified(2, '0')
                + ",n:" + QByteArray::number(lines.at(source)))
            + '\\';
        QByteArray sentence
            = '$' + checksummed("HEHDT," + QByteArray::number(serial % 360) + ".0,T");
        if (serial % 2) {
            sentence[sentence.size() - 1] = sentence.at(sentence.size() - 1) == '0' ? '1' : '0';
            ++corrupted;
        }
        send(sentenceDatagram(tag, sentence), false);
        if (sent % 1024 == 0) {
            QCoreApplication::processEvents();
            if (!unitRunning())
                break;
        }
    }
    const double wall = timer.nsecsElapsed() / 1e9;
    const double processor = processorSeconds() - processorBefore;
    const QMap<int, int> after = unitRunning() ? settledErrorTable() : QMap<int, int>();
    const qint64 counted = qint64(after.value(sentenceErrorCode)) - before.value(sentenceErrorCode);
    const qint64 kernelDrops = kernelReceiveDrops() - dropsBefore;
    say(QStringLiteral("  sent %1 datagrams in %2 s; the unit used %3 s of processor time, "
                       "%4 % of a core")
            .arg(sent)
            .arg(wall, 0, 'f', 1)
            .arg(processor, 0, 'f', 2)
            .arg(100.0 * processor / qMax(wall, 0.001), 0, 'f', 1));
    const qint64 excused = qMax<qint64>(kernelDrops, 0);
    say(QStringLiteral("  sentences with a wrong checksum counted at the sentence intake "
                       "(error %1): %2 / %3 sent, %4 missing; datagrams the kernel dropped for "
                       "a full receive buffer of the unit: %5, so up to %5 missing are excused")
            .arg(sentenceErrorCode)
            .arg(counted)
            .arg(corrupted)
            .arg(corrupted - counted)
            .arg(excused));
    if (after.isEmpty() || counted > corrupted || corrupted - counted > excused) {
        say(QStringLiteral("  the unit lost sentences of the steady traffic"));
        return false;
    }
    return true;
}

bool Soak::startUnit()
{
    const QNetworkInterface lo = QNetworkInterface::interfaceFromName(QStringLiteral("lo"));
    if (!listener.bind(QHostAddress::AnyIPv4, announcementPort,
            QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint)
        || !listener.joinMulticastGroup(QHostAddress(QString::fromLatin1(announcementGroup)), lo)) {
        say(QStringLiteral("cannot listen to the announcement group"));
        return false;
    }
    listener.setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 8 << 20);
    sender.bind(QHostAddress(QHostAddress::AnyIPv4));
    sender.setMulticastInterface(lo);
    sender.setSocketOption(QAbstractSocket::MulticastLoopbackOption, 1);

    unit.setWorkingDirectory(directory.path());
    // A file, so that the unit never waits for this program to read its
    // console output.
    unit.setStandardOutputFile(directory.filePath(QStringLiteral("console.txt")));
    unit.setStandardErrorFile(directory.filePath(QStringLiteral("console.txt")), QIODevice::Append);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    unit.setProcessEnvironment(environment);
    unit.start(program, { QStringLiteral("spec-net-interface"), QStringLiteral("lo") });
    if (!unit.waitForStarted()) {
        say(QStringLiteral("the display program does not start: ") + program);
        return false;
    }
    if (takeSentences(120000, "$PZVQDEVSTART", 1).isEmpty()) {
        readConsole();
        say(QStringLiteral("no start announcement; console:\n") + console.right(3000));
        return false;
    }
    readConsole();
    // The groups the unit joined, as it writes them on its console.
    static const QRegularExpression joined(
        QStringLiteral("Socket:\\s+\"?(\\w+)\"?\\s+Address:\\s+\"?QHostAddress\\(\"?([0-9.]+)\"?\\)"
                       "\"?\\s+Port:\\s+(\\d+)"));
    auto it = joined.globalMatch(console);
    while (it.hasNext()) {
        const auto match = it.next();
        const QString name = match.captured(1).toLower();
        // The last join of each socket holds.
        if (name.contains(QLatin1String("binary")) && !name.contains(QLatin1String("logging"))) {
            binaryGroup = QHostAddress(match.captured(2));
            binaryPort = quint16(match.captured(3).toUInt());
        } else if (name == QLatin1String("nmeasocket")) {
            nmeaGroup = QHostAddress(match.captured(2));
            nmeaPort = quint16(match.captured(3).toUInt());
        }
    }
    if (nmeaPort == 0 || binaryPort == 0) {
        say(QStringLiteral("the unit named no sentence or image group; console:\n")
            + console.right(3000));
        return false;
    }
    // The unit drops what it reads first, as queued before it was ready.
    send(validSentence("HEHDT,0.0,T"), false);
    QThread::msleep(500);
    say(QStringLiteral("unit started, pid %1; sentences to %2:%3, images to %4:%5")
            .arg(unit.processId())
            .arg(nmeaGroup.toString())
            .arg(nmeaPort)
            .arg(binaryGroup.toString())
            .arg(binaryPort));
    return true;
}

// Collects the unit's sentences that contain wanted until count of them came
// or waitMs passed.
QList<QByteArray> Soak::takeSentences(int waitMs, const QByteArray &wanted, int count)
{
    QList<QByteArray> found;
    QElapsedTimer timer;
    timer.start();
    while (found.size() < count && timer.elapsed() < waitMs) {
        listener.waitForReadyRead(50);
        while (listener.hasPendingDatagrams()) {
            const QByteArray data = listener.receiveDatagram().data();
            for (const QByteArray &line : data.split('\n')) {
                const int at = line.indexOf(wanted);
                if (at >= 0)
                    found.append(line.mid(at).trimmed());
            }
        }
        QCoreApplication::processEvents();
        if (unit.state() != QProcess::Running)
            break;
    }
    return found;
}

void Soak::send(const QByteArray &datagram, bool binary)
{
    if (binary)
        sender.writeDatagram(datagram, binaryGroup, binaryPort);
    else
        sender.writeDatagram(datagram, nmeaGroup, nmeaPort);
}

// The unit's error table, code to count; empty when it did not answer.
QMap<int, int> Soak::errorTable()
{
    QMap<int, int> table;
    while (listener.hasPendingDatagrams())
        listener.receiveDatagram();
    send(validSentence("PZVQVMPCGTER,1"), false);
    // 15 codes, 8 per sentence.
    const QList<QByteArray> sentences = takeSentences(5000, "$PZVQERRORTABLE", 2);
    for (const QByteArray &sentence : sentences) {
        QList<QByteArray> fields = sentence.left(sentence.indexOf('*')).split(',');
        fields.removeFirst();
        const int half = fields.size() / 2;
        for (int i = 0; i < half; ++i)
            table.insert(fields.at(i).toInt(), fields.at(half + i).toInt());
    }
    return table;
}

// The error table once the unit has read everything sent: two answers in a
// row alike.
QMap<int, int> Soak::settledErrorTable()
{
    QMap<int, int> last = errorTable();
    for (int i = 0; i < 60; ++i) {
        QThread::msleep(500);
        const QMap<int, int> next = errorTable();
        if (!next.isEmpty() && next == last)
            return next;
        last = next;
    }
    return last;
}

// The highest rate, doubling from 500 a second, at which no datagram of a
// burst of valid sentences is lost. The unit counts no valid datagram, so
// every second one of the burst is one it counts (no tag block): the socket
// drops whatever arrives when it overflows, so when every counted one was
// counted, no valid one between them was lost either.
int Soak::lossFreeRate()
{
    int best = 0;
    // A given flood rate is as high as it needs to go.
    const int highest = this->rate > 0 ? qMax(this->rate, 500) : 256000;
    for (int rate = 500; rate <= highest; rate *= 2) {
        // Two seconds of sending: long enough to overflow the socket's
        // buffer when the unit cannot keep up.
        const int burst = qBound(1000, rate * 2, 100000);
        const int before = errorTable().value(73, -1);
        const QByteArray counted = hostile(6, 0);
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < burst; ++i) {
            while (timer.nsecsElapsed() < qint64(i) * 1000000000 / rate) { }
            send(i % 2 ? counted : validSentence("HEHDT,1" + QByteArray::number(i % 100) + ".0,T"),
                false);
        }
        const int lost = burst / 2 - (settledErrorTable().value(73, -1) - before);
        say(QStringLiteral("  rate %1/s: %2 datagrams, %3 of the counted ones lost")
                .arg(rate)
                .arg(burst)
                .arg(lost));
        if (before < 0 || lost != 0)
            break;
        best = rate;
    }
    return best;
}

QByteArray Soak::hostile(int kindIndex, qint64 serial)
{
    const QByteArray name = kinds().at(kindIndex).name;
    auto randomBytes = [this](int size) {
        QByteArray bytes(size, '\0');
        for (char &c : bytes)
            c = char(random.bounded(256));
        return bytes;
    };
    if (name == "valid sentence")
        return validSentence("HEHDT," + QByteArray::number(serial % 360) + ".0,T");
    if (name == "valid image fragment")
        return imageFragment(nextBlock++, 1, 1, 400);
    if (name == "random bytes") {
        QByteArray bytes = randomBytes(1 + random.bounded(1400));
        // Never a proper header by chance.
        if (bytes.size() > 5)
            bytes[5] = 'x';
        return bytes;
    }
    if (name == "truncated header")
        return QByteArray("UdPbC", 5).left(1 + random.bounded(5));
    if (name == "wrong tag checksum") {
        QByteArray tag = validTag();
        tag[tag.size() - 2] = tag.at(tag.size() - 2) == '0' ? '1' : '0';
        return sentenceDatagram(tag, '$' + checksummed("HEHDT,1.0,T"));
    }
    if (name == "missing tag checksum")
        return sentenceDatagram(
            QByteArray("\\s:") + ownSfi + ",n:1\\", '$' + checksummed("HEHDT,1.0,T"));
    if (name == "no tag block")
        return QByteArray("UdPbC", 5) + '\0' + '$' + checksummed("HEHDT,1.0,T") + "\r\n";
    if (name == "overlong datagram")
        return validSentence("HEHDT," + QByteArray(1500, '9') + ",T");
    if (name == "overlong image datagram")
        return imageFragment(nextBlock++, 1, 1, 1500);
    if (name == "unknown tag")
        return sentenceDatagram('\\' + checksummed(QByteArray("s:") + ownSfi + ",n:2,q:zzz") + '\\',
            '$' + checksummed("HEHDT,1.0,T"));
    if (name == "image never completed")
        return imageFragment(nextBlock++, 1, 3, 400);
    if (name == "repeated and reordered image") {
        const qint32 block = nextBlock - (serial % 3);
        return imageFragment(block, 1 + qint32(random.bounded(3)), 3, 400);
    }
    // NUL inside sentence
    QByteArray sentence = '$' + checksummed("HEHDT,12.0,T");
    sentence[4] = '\0';
    return sentenceDatagram(validTag(), sentence);
}

bool Soak::settingsAnswer()
{
    const QString name = QStringLiteral("SOAK%1").arg(random.bounded(100000));
    send(validSentence("PZVQSCF," + name.toLatin1() + ",,,,,,,"), false);
    const QString folder = directory.filePath(QStringLiteral("Setup_Files"));
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 10000) {
        QDirIterator files(
            folder, { QStringLiteral("*.txt") }, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (file.open(QIODevice::ReadOnly)
                && file.readAll().contains("SystemName=" + name.toLatin1())) {
                say(QStringLiteral("a valid settings sentence after the flood changed ")
                    + QDir(directory.path()).relativeFilePath(file.fileName()));
                return true;
            }
        }
        QThread::msleep(100);
    }
    return false;
}

int Soak::run()
{
    if (!directory.isValid() || !startUnit())
        return 2;
    bool ok = true;
    const qint64 before = residentKib();
    // A unit that has just started may be too busy to answer within one
    // query's wait (seen under the sanitizers on a loaded machine).
    QMap<int, int> start;
    for (int attempt = 0; attempt < 12 && start.isEmpty(); ++attempt)
        start = errorTable();
    if (start.isEmpty()) {
        say(QStringLiteral("the unit does not answer the error table query; console:\n")
            + console.right(3000));
        return 1;
    }
    ok = steadyTraffic() && ok;

    say(QStringLiteral("measuring the loss-free rate of valid sentence datagrams"));
    const int lossFree = lossFreeRate();
    // The flood goes at half that rate unless told otherwise, since its
    // datagrams are larger on average, so that every datagram is read and
    // the counts can be compared.
    const int floodRate = rate > 0 ? rate : qMax(lossFree / 2, 500);
    const QMap<int, int> beforeFlood = errorTable();
    const qint64 dropsBefore = kernelReceiveDrops();
    QVector<qint64> residentDuringFlood;

    QVector<qint64> sent(kinds().size(), 0);
    QElapsedTimer timer;
    timer.start();
    for (qint64 i = 0; i < datagrams; ++i) {
        while (timer.nsecsElapsed() < i * 1000000000 / floodRate) { }
        const int kind = int(i % kinds().size());
        send(hostile(kind, i), kinds().at(kind).binary);
        ++sent[kind];
        if (i % 100000 == 0)
            residentDuringFlood.append(residentKib());
        if (i % 1024 == 0) {
            QCoreApplication::processEvents();
            if (!unitRunning())
                break;
        }
    }
    const double floodSeconds = timer.elapsed() / 1000.0;
    // Incomplete images are dropped within 5 s.
    QThread::msleep(6000);
    const QMap<int, int> end = unitRunning() ? settledErrorTable() : QMap<int, int>();
    const bool ranThroughout = unitRunning();
    const qint64 after = residentKib();
    const qint64 kernelDrops = kernelReceiveDrops() - dropsBefore;

    say(QStringLiteral("sent %1 datagrams in %2 s (%3/s):")
            .arg(datagrams)
            .arg(floodSeconds, 0, 'f', 1)
            .arg(qRound64(datagrams / qMax(floodSeconds, 0.001))));
    QMap<int, qint64> expected;
    for (int k = 0; k < kinds().size(); ++k) {
        say(QStringLiteral("  %1 %2 (%3)")
                .arg(sent.at(k), 8)
                .arg(QString::fromLatin1(kinds().at(k).name))
                .arg(kinds().at(k).code ? QStringLiteral("counted as %1").arg(kinds().at(k).code)
                                        : QStringLiteral("no counter")));
        if (kinds().at(k).code)
            expected[kinds().at(k).code] += sent.at(k);
    }
    // A datagram the kernel dropped for a full receive buffer never reached
    // the unit; up to that many missing counts are the machine's, not the
    // unit's. The unit must never count more than was sent.
    say(QStringLiteral("dropped by the kernel for a full receive buffer of the unit: %1")
            .arg(kernelDrops));
    qint64 missing = 0;
    say(QStringLiteral("counted by the unit (code: counted / expected):"));
    for (auto it = end.constBegin(); it != end.constEnd(); ++it) {
        const int code = it.key();
        if (code == 78 || code == 84)
            continue;
        const qint64 counted = qint64(it.value()) - beforeFlood.value(code);
        const qint64 wanted = expected.value(code);
        say(QStringLiteral("  %1: %2 / %3%4")
                .arg(code)
                .arg(counted)
                .arg(wanted)
                .arg(counted == wanted ? QString()
                        : counted > wanted
                        ? QStringLiteral("  MORE THAN SENT")
                        : QStringLiteral("  (short by %1)").arg(wanted - counted)));
        if (counted > wanted)
            ok = false;
        missing += wanted - qMin(counted, wanted);
    }
    if (missing > qMax<qint64>(kernelDrops, 0)) {
        say(QStringLiteral("%1 hostile datagrams went uncounted, more than the kernel dropped")
                .arg(missing));
        ok = false;
    }
    if (end.isEmpty()) {
        say(QStringLiteral("no error table after the flood"));
        ok = false;
    }

    say(QStringLiteral("quiet for %1 s").arg(quietSeconds));
    QElapsedTimer quiet;
    quiet.start();
    while (quiet.elapsed() < qint64(quietSeconds) * 1000) {
        QThread::msleep(200);
    }
    const qint64 afterQuiet = residentKib();
    QStringList series;
    for (qint64 kib : residentDuringFlood)
        series.append(QString::number(kib));
    say(QStringLiteral("resident memory every 100000 datagrams (KiB): ")
        + series.join(QLatin1Char(' ')));
    say(QStringLiteral("resident memory: before %1 KiB, after the flood %2 KiB, after the "
                       "quiet time %3 KiB")
            .arg(before)
            .arg(after)
            .arg(afterQuiet));
    say(QStringLiteral("highest loss-free rate of valid sentence datagrams: %1/s").arg(lossFree));
    if (lossFree == 0)
        ok = false;

    const bool answers = unitRunning() && settingsAnswer();
    if (!answers) {
        say(QStringLiteral("a valid settings sentence after the flood changed no settings file"));
        ok = false;
    }
    const bool stillRunning = unitRunning();
    say(QStringLiteral("the unit ran throughout: %1")
            .arg(ranThroughout && stillRunning ? QStringLiteral("yes") : QStringLiteral("NO")));
    ok = ok && ranThroughout && stillRunning;

    unit.terminate();
    if (!unit.waitForFinished(10000)) {
        unit.kill();
        unit.waitForFinished();
    }
    say(ok ? QStringLiteral("SOAK PASSED") : QStringLiteral("SOAK FAILED"));
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    QStringList arguments = application.arguments().mid(1);
    if (arguments.isEmpty()) {
        say(QStringLiteral(
            "usage: helper_unitsoak PROGRAM [--datagrams N] [--quiet-seconds S] [--rate R]"));
        return 2;
    }
    const QString program = arguments.takeFirst();
    qint64 datagrams = 10000;
    int quietSeconds = 60;
    int rate = 0;
    for (int i = 0; i + 1 < arguments.size(); i += 2) {
        if (arguments.at(i) == QLatin1String("--datagrams"))
            datagrams = arguments.at(i + 1).toLongLong();
        else if (arguments.at(i) == QLatin1String("--quiet-seconds"))
            quietSeconds = arguments.at(i + 1).toInt();
        else if (arguments.at(i) == QLatin1String("--rate"))
            rate = arguments.at(i + 1).toInt();
    }
    if (qEnvironmentVariableIsEmpty("VGR_IN_NETNS")) {
        say(QStringLiteral("run this only inside the private network namespace "
                           "(tests/support/netns-run.sh)"));
        return 2;
    }
    return Soak(program, datagrams, quietSeconds, rate).run();
}
