#include "nmea/nmeamessage.h"
#include "nmea/validatedproperty.h"

#include "vgrtestmain.h"

#include <QElapsedTimer>
#include <QFile>

namespace {

const QStringList receivedSentences = {
    QStringLiteral("$GPGGA,123519.00,5930.1234,N,01045.6789,E,1,08,0.9,12.5,M,18.3,M,,*57\r\n"),
    QStringLiteral("$GPRMC,123519.00,A,5930.1234,N,01045.6789,E,12.3,084.4,140325,003.1,W,A,"
                   "S*65\r\n"),
    QStringLiteral("$IIDPT,10.4,0.5,200*6E\r\n"),
    QStringLiteral("$PZVQDPT1,10.4,0.5,200.0,45,50,FWD*31\r\n"),
};

// What the sentence intake does with every received line: check it, make
// its message, parse the fields, write it out again and let it go.
int receive(const QString &text)
{
    const int result = validateSentence(text);
    if (result != 0)
        return result;
    const int comma = text.indexOf(QLatin1Char(','));
    const QString address = text.mid(1, comma - 1);
    const bool proprietary = address.startsWith(NmeaMessage::proprietaryTalker());
    const int talkerLength = proprietary ? 4 : 2;
    NmeaMessage *message = createMessage(address.left(talkerLength), address.mid(talkerLength));
    if (!message)
        return -1;
    const int star = text.lastIndexOf(QLatin1Char('*'));
    int parsed = message->deserializeParamaters(text.mid(comma + 1, star - comma - 1));
    if (parsed == 0 && message->buildSentence().length() < 10)
        parsed = -2;
    delete message;
    return parsed;
}

long residentKilobytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> pages = statm.readAll().split(' ');
    return pages.value(1).toLong() * 4;
}

} // namespace

class BenchNmeaMessage : public QObject
{
    Q_OBJECT

private slots:
    void sentence_data();
    void sentence();
    void longRun();
};

void BenchNmeaMessage::sentence_data()
{
    QTest::addColumn<QString>("text");
    const char *names[] = { "GGA", "RMC", "DPT", "PZVQDPT1" };
    for (int index = 0; index < receivedSentences.size(); ++index)
        QTest::newRow(names[index]) << receivedSentences.at(index);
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

void BenchNmeaMessage::longRun()
{
    constexpr int sentences = 100000;
    constexpr int warmUp = 10000;
    for (int index = 0; index < warmUp; ++index)
        receive(receivedSentences.at(index % receivedSentences.size()));
    const long memoryBefore = residentKilobytes();
    const int fieldsBefore = ValidatedProperty::ageingFieldCount();
    const int connectionsBefore = ValidatedProperty::validityTimerConnectionCount();

    QElapsedTimer clock;
    clock.start();
    for (int index = 0; index < sentences; ++index)
        QCOMPARE(receive(receivedSentences.at(index % receivedSentences.size())), 0);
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
