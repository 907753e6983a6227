#include "nmea/nmeamessage.h"
#include "nmea/nmeamessagepool.h"
#include "nmea/validatedfloatproperty.h"
#include "nmea/validatedproperty.h"

#include "allocationcounter.h"
#include "vgrtestmain.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <atomic>
#include <cstddef>
#include <memory>

namespace {

const QString serialPort = QStringLiteral("Serial_1");

// What the sentence intake does with every received line: check it, take
// the message of its address, parse the fields, note where it came from,
// and hand the message back.
NmeaMessagePool intakeMessages;

// Calls of receive, so that an instruction count over them gives the count
// per sentence.
long receivedLines = 0;

int receive(const QString &text)
{
    ++receivedLines;
    const int result = validateSentence(text);
    if (result != 0)
        return result;
    const int comma = text.indexOf(QLatin1Char(','));
    const QStringView address = QStringView(text).mid(1, comma - 1);
    const bool proprietary = address.startsWith(NmeaMessage::proprietaryTalker());
    const int talkerLength = proprietary ? 4 : 2;
    const NmeaMessagePool::Lease message
        = intakeMessages.take(address.left(talkerLength), address.mid(talkerLength));
    if (!message)
        return -1;
    const int star = text.lastIndexOf(QLatin1Char('*'));
    const int parsed = message->deserializeParamaters(text.mid(comma + 1, star - comma - 1));
    message->setSourcePort(serialPort);
    return parsed;
}

// The sentence mix of a receiver on a bridge, in sentences per thousand,
// with the parameter text each sentence's fields start from.
struct CorpusShare
{
    const char *sentenceId;
    int perThousand;
    const char *parameters;
};

const CorpusShare corpusShares[] = {
    { "GSV", 220, "3,1,11,03,03,111,00,04,15,270,00,06,01,010,00,13,06,292,00" },
    { "GGA", 170, "123519.00,5930.1234,N,01045.6789,E,1,08,0.9,12.5,M,18.3,M,," },
    { "VTG", 140, "084.4,T,077.4,M,12.3,N,22.8,K,A" },
    { "GLL", 120, "5930.1234,N,01045.6789,E,123519.00,A,A" },
    { "GSA", 110, "A,3,04,05,,09,12,,,24,,,,,2.5,1.3,2.1" },
    { "RMC", 100, "123519.00,A,5930.1234,N,01045.6789,E,12.3,084.4,140325,003.1,W,A,S" },
    { "ZDA", 60, "123519.00,14,03,2025,00,00" },
    { "DBT", 12, "36.1,f,11.0,M,6.0,F" },
    { "DPT", 12, "10.4,0.5,200" },
    { "HDT", 12, "274.1,T" },
    { "MTW", 11, "12.3,C" },
    { "VHW", 11, "274.1,T,270.2,M,10.2,N,18.9,K" },
    { "XDR", 11, "D,3.2,M,DRAFT1,D,3.4,M,DRAFT2" },
    { "GST", 11, "123519.00,0.8,1.2,0.9,35.0,1.0,1.1,2.3" },
};

// The n-th sentence of an id, written by its message class's own builder:
// the fields of the parameter text, the real values moved a little with n.
QString buildSentence(const CorpusShare &share, int number)
{
    const std::unique_ptr<NmeaMessage> message(
        createMessage(QStringLiteral("GP"), QString::fromLatin1(share.sentenceId)));
    message->deserializeParamaters(QString::fromLatin1(share.parameters));
    for (ValidatedProperty *field : message->fields()) {
        auto *real = qobject_cast<ValidatedFloatProperty *>(field);
        if (real && real->isValid())
            real->setValue(real->getValue() + (number % 97) * 0.01);
    }
    message->setRawParameters(QString());
    return message->buildSentence();
}

// 20000 received lines in the mix above, in a fixed random order.
QStringList mixedCorpus()
{
    constexpr int lines = 20000;
    QStringList corpus;
    corpus.reserve(lines);
    for (const CorpusShare &share : corpusShares) {
        const int count = lines * share.perThousand / 1000;
        for (int number = 0; number < count; ++number)
            corpus.append(buildSentence(share, number));
    }
    QRandomGenerator order(20250314);
    for (int index = corpus.size() - 1; index > 0; --index)
        corpus.swapItemsAt(index, int(order.bounded(index + 1)));
    return corpus;
}

const CorpusShare &shareOf(const char *sentenceId)
{
    for (const CorpusShare &share : corpusShares) {
        if (qstrcmp(share.sentenceId, sentenceId) == 0)
            return share;
    }
    qFatal("no corpus share for %s", sentenceId);
}

long residentKilobytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> pages = statm.readAll().split(' ');
    return pages.value(1).toLong() * 4;
}

// Allocations per sentence over one pass, after a pass that warms up.
double allocationsPerSentence(const QStringList &sentences)
{
    for (const QString &text : sentences)
        receive(text);
    const long before = allocationCount.load();
    for (const QString &text : sentences)
        receive(text);
    return double(allocationCount.load() - before) / sentences.size();
}

} // namespace

class BenchNmeaMessage : public QObject
{
    Q_OBJECT

private slots:
    void cleanupTestCase() { qInfo("%ld lines received", receivedLines); }
    void sentence_data();
    void sentence();
    void mixedCorpus();
    void allocations();
    void longRun();
};

void BenchNmeaMessage::sentence_data()
{
    QTest::addColumn<QString>("text");
    for (const char *id : { "GGA", "RMC", "DPT", "DBT", "GSV" })
        QTest::newRow(id) << buildSentence(shareOf(id), 0);
    QTest::newRow("PZVQDPT1") << QStringLiteral("$PZVQDPT1,10.4,0.5,200.0,45,50,FWD*31\r\n");
}

void BenchNmeaMessage::sentence()
{
    QFETCH(QString, text);
    QCOMPARE(receive(text), 0);
    QBENCHMARK
    {
        receive(text);
    }
}

// One benchmark iteration is the whole corpus of 20000 lines.
void BenchNmeaMessage::mixedCorpus()
{
    const QStringList corpus = ::mixedCorpus();
    for (const QString &text : corpus)
        QCOMPARE(receive(text), 0);
    QBENCHMARK
    {
        for (const QString &text : corpus)
            receive(text);
    }
}

void BenchNmeaMessage::allocations()
{
    for (const char *id : { "GGA", "RMC", "DPT", "DBT", "GSV" }) {
        qInfo("%s: %.1f allocations per sentence", id,
            allocationsPerSentence(QStringList(buildSentence(shareOf(id), 0))));
    }
    qInfo("mixed corpus: %.2f allocations per sentence", allocationsPerSentence(::mixedCorpus()));
}

void BenchNmeaMessage::longRun()
{
    constexpr int sentences = 100000;
    const QStringList corpus = ::mixedCorpus();
    for (const QString &text : corpus)
        receive(text);
    const long memoryBefore = residentKilobytes();
    const int fieldsBefore = ValidatedProperty::ageingFieldCount();
    const int connectionsBefore = ValidatedProperty::validityTimerConnectionCount();

    QElapsedTimer clock;
    clock.start();
    for (int index = 0; index < sentences; ++index)
        QCOMPARE(receive(corpus.at(index % corpus.size())), 0);
    const qint64 elapsed = clock.nsecsElapsed();

    const long memoryAfter = residentKilobytes();
    qInfo("%d sentences: %lld ns per sentence", sentences, elapsed / sentences);
    qInfo("resident memory %ld kB before, %ld kB after", memoryBefore, memoryAfter);
    qInfo("ageing field values %d before, %d after; timer connections %d before, %d after",
        fieldsBefore, ValidatedProperty::ageingFieldCount(), connectionsBefore,
        ValidatedProperty::validityTimerConnectionCount());
    QCOMPARE(ValidatedProperty::ageingFieldCount(), fieldsBefore);
    QCOMPARE(ValidatedProperty::validityTimerConnectionCount(), connectionsBefore);
    // Allocator noise only; a leak of one field per sentence would be megabytes.
    QVERIFY(memoryAfter - memoryBefore < 256);
}

VGR_TEST_MAIN(BenchNmeaMessage)
#include "bench_nmeamessage.moc"
