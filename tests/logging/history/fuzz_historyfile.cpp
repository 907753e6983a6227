// Feeds arbitrary bytes, as a history file fetched from the junction box
// could hold them, to the header and point list readers and to a reload.
#include "logging/history/historylogger.h"
#include "logging/history/historystream.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {
// Drops every Qt message, so debug output from reloads does not flood the fuzzer run.
void quiet(QtMsgType, const QMessageLogContext &, const QString &) { }

// Built once, as a static in the entry point, and never destroyed: the application, the temporary
// folder and the logger persist across inputs.
struct Reloader
{
    Reloader()
    {
        // QCoreApplication keeps references to argc and argv, so they are static to outlive the
        // constructor.
        static int argc = 1;
        static char name[] = "fuzz_historyfile";
        static char *argv[] = { name, nullptr };
        application = new QCoreApplication(argc, argv);
        qInstallMessageHandler(quiet);
        folder = new QTemporaryDir;
        path = folder->filePath(QStringLiteral("VGR_History_Ch1"));
        // reload writes each input to this path, or to it with _short appended, before reloading.
        logger = new HistoryLogger(1, true, path);
    }
    QCoreApplication *application;
    QTemporaryDir *folder;
    QString path;
    HistoryLogger *logger;
};

// Touches every value read, so that nothing read is left unused.
qint64 sum(const QList<BasicHistoryPoint> &points)
{
    qint64 total = 0;
    for (const BasicHistoryPoint &point : points) {
        // Only the millisecond part is used, so any valid time adds 0 to 999.
        total += point.time.isValid() ? point.time.toMSecsSinceEpoch() % 1000 : 0;
        total += point.plotTime.isValid() ? 1 : 0;
        total += point.utcOffsetSecs + point.gapSteps + point.markText.size();
        total += point.hasMark ? 1 : 0;
        total += qint64(point.depthTransducer == point.depthKeel);
    }
    return total;
}

void readStream(const QByteArray &input)
{
    QDataStream in(input);
    historystream::setFormat(in);
    HistoryFileHeader header;
    in >> header;
    const int result = header.check();
    HistoryFileHeader::checkResultText(result);
    header.fileName();
    QList<BasicHistoryPoint> points;
    in >> points;
    volatile qint64 total = sum(points);
    (void)total;
    if (!points.isEmpty()) {
        // Dropping up to the middle point and then up to the last, with both flag values, runs
        // both paths of dropPointsUpTo on a non-empty list.
        HistoryLogger::dropPointsUpTo(points, points.at(points.size() / 2).time, true);
        HistoryLogger::dropPointsUpTo(points, points.last().time, false);
    }
}

void reload(Reloader &reloader, const QByteArray &input)
{
    // The first byte chooses the file the bytes land in.
    const bool asShortFile = input.size() > 0 && (input.at(0) & 1);
    // Both files are removed first, so the reload sees only this input.
    QFile::remove(reloader.path);
    QFile::remove(reloader.path + QStringLiteral("_short"));
    QFile file(reloader.path + (asShortFile ? QStringLiteral("_short") : QString()));
    // If the file cannot be written, the input is skipped instead of reloading old contents.
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(input);
    file.close();
    HistoryLogger *logger = reloader.logger;
    logger->reloadFromFiles();
    logger->lastDataPoint();
    logger->lastHistoryPoint();
    logger->compensateTimeJump();
    // Adding the last point back after a reload runs addHistoryData on the restored state.
    logger->addHistoryData(logger->lastHistoryPoint());
    volatile qint64 total = sum(logger->historyPoints());
    (void)total;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The static keeps one application and logger for the whole run, since only one
    // QCoreApplication may exist at a time.
    static Reloader reloader;
    const QByteArray input(reinterpret_cast<const char *>(data), int(size));
    readStream(input);
    reload(reloader, input);
    return 0;
}
