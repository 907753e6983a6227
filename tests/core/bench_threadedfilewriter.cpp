#include "core/threadedfilewriter.h"

#include "vgrtestmain.h"

#include <QFutureWatcher>
#include <QTemporaryDir>

namespace {

// A time-stamped log line of a position sentence, about 100 characters.
const QString line = QStringLiteral("13.12.2026 00:45:12.345 << "
                                    "$GPGGA,104707.00,5957.12345,N,01043.56789,E,1,08,0.9,"
                                    "12.3,M,39.8,M,1.0,0001*5C\r\n");

constexpr int lineLimit = 10000;

} // namespace

// Every communication log line is appended to a full buffer, and each write
// rewrites the whole file, so both are measured at the line limit.
class BenchThreadedFileWriter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void appendLineOnFullBuffer();
    void writeBufferToFile();

private:
    QTemporaryDir dir;
    ThreadedFileWriter writer;
};

void BenchThreadedFileWriter::initTestCase()
{
    QVERIFY(dir.isValid());
    writer.setFilePath(dir.filePath("NMEA_1.txt"));
    writer.setMaxBufferSize(lineLimit);
    writer.setIgnoreSizeLimit(true);
    for (int count = 0; count < lineLimit; ++count)
        writer.appendLine(line);
    QCOMPARE(writer.lineCount(), lineLimit);
}

void BenchThreadedFileWriter::appendLineOnFullBuffer()
{
    QBENCHMARK
    {
        writer.appendLine(line);
    }
    QCOMPARE(writer.lineCount(), lineLimit);
}

void BenchThreadedFileWriter::writeBufferToFile()
{
    auto *watcher = writer.findChild<QFutureWatcherBase *>();
    QVERIFY(watcher);
    // Each write logs a line; the benchmark keeps its output to the figures.
    const QtMessageHandler previous
        = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    // From the request to the committed file, one write at a time.
    QBENCHMARK
    {
        QSignalSpy finished(watcher, &QFutureWatcherBase::finished);
        writer.writeBufferToFile();
        QVERIFY(finished.wait(10000));
    }
    qInstallMessageHandler(previous);
    QVERIFY(QFileInfo(dir.filePath("NMEA_1.txt")).size() > lineLimit * 100);
}

VGR_TEST_MAIN(BenchThreadedFileWriter)
#include "bench_threadedfilewriter.moc"
