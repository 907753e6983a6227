#include "logging/history/historylogger.h"

#include "historyfixture.h"
#include "vgrtestmain.h"

using namespace historyfixture;

// A point arrives every 10 s per channel and a day holds 8640 of them; a
// reload reads a whole day's file.
class BenchHistoryLogger : public QObject
{
    Q_OBJECT

private slots:
    void addHistoryDataToFullDay();
    void reloadFullDayFile();
};

void BenchHistoryLogger::addHistoryDataToFullDay()
{
    QuietDebug quiet; // the per-point debug line is measured apart from the list work
    HistoryLogger logger(1, true, QStringLiteral("none"));
    for (const BasicHistoryPoint &point : dataPoints(HistoryLogger::dayDataPoints))
        logger.addHistoryData(point);
    QCOMPARE(logger.historyPointCount(), HistoryLogger::dayDataPoints);
    const BasicHistoryPoint point = dataPoint(utc(86400));
    QBENCHMARK
    {
        logger.addHistoryData(point);
    }
    QCOMPARE(logger.historyPointCount(), HistoryLogger::dayDataPoints);
}

void BenchHistoryLogger::reloadFullDayFile()
{
    QuietDebug quiet;
    QList<BasicHistoryPoint> day = dataPoints(HistoryLogger::dayDataPoints);
    for (int index = 0; index < day.size(); index += 360)
        day[index].markText = QStringLiteral("Mark %1").arg(index);
    const QString path = QStringLiteral("VGR_History_Ch1");
    QVERIFY(writeFile(path, fileBytes(day)));
    HistoryLogger logger(1, true, path);
    QBENCHMARK
    {
        logger.reloadFromFiles();
    }
    QCOMPARE(logger.historyPointCount(), HistoryLogger::dayDataPoints);
}

VGR_TEST_MAIN(BenchHistoryLogger)
#include "bench_historylogger.moc"
