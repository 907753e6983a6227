/*
 * Benchmarks three jobs of the history container: building one point from runtime values, logging
 * a point to a channel that already holds a full day, and writing a day's long-term file.
 * setRuntime fills the runtime values through the fixture. Each benchmark builds its state before
 * QBENCHMARK, so only the final call is timed.
 */
#include "logging/history/historyloggercontainer.h"

#include "logging/history/historylogger.h"
#include "logging/history/longtermlogger.h"

#include "historycontainerfixture.h"
#include "historyfixture.h"
#include "vgrtestmain.h"

using namespace historyfixture;

// Every tenth echo line of a channel becomes a history point of the runtime
// values; once a day a junction box writes the day as a long-term file.
class BenchHistoryLoggerContainer : public QObject
{
    Q_OBJECT

private slots:
    void createHistoryPoint();
    void logHistoryDataToFullDay();
    void writeLongTermDay();
};

namespace {

void setRuntime(HistoryContainerFixture &fixture)
{
    fixture.set("DepthTransducerCh1", 11.5);
    fixture.set("DepthKeelCh1", 10.5);
    fixture.set("DepthSurfaceCh1", 13.5);
    fixture.set("LOGDepth", 30.25);
    fixture.set("LatitudeDegreesSigned", "-59.5123");
    fixture.set("LongitudeDegreesSigned", "10.7543");
    fixture.set("Heading", 84.0);
    fixture.set("ROT", -1.5);
    fixture.set("SpeedGPS", 12.25);
    fixture.set("SpeedSOGLog", 12.0);
    fixture.set("SpeedSTWLog", 11.5);
}

} // namespace

void BenchHistoryLoggerContainer::createHistoryPoint()
{
    QuietDebug quiet;
    HistoryContainerFixture fixture;
    HistoryLoggerContainer &container = fixture.create();
    setRuntime(fixture);
    BasicHistoryPoint point;
    QBENCHMARK
    {
        point = container.createHistoryPoint(0, QString());
    }
    // The latitude string set in setRuntime is read back as a float, showing that the timed call
    // built the point from the runtime values.
    QCOMPARE(point.latitude, -59.5123f);
}

void BenchHistoryLoggerContainer::logHistoryDataToFullDay()
{
    QuietDebug quiet; // the per-point debug line is measured apart from the list work
    HistoryContainerFixture fixture;
    HistoryLoggerContainer &container = fixture.create();
    setRuntime(fixture);
    // Logging one line short of a day first makes the timed calls start at the full day. The count
    // must stay at dayDataPoints however often the benchmark repeats.
    for (int line = 0; line < HistoryLogger::dayDataPoints - 1; ++line)
        container.logHistoryDataSlot(QString(), 0);
    QBENCHMARK
    {
        container.logHistoryDataSlot(QString(), 0);
    }
    QCOMPARE(container.historyLogger(0)->historyPointCount(), HistoryLogger::dayDataPoints);
}

void BenchHistoryLoggerContainer::writeLongTermDay()
{
    QList<BasicHistoryPoint> day = dataPoints(HistoryLogger::dayDataPoints);
    // A mark on every 360th point puts mark text into the written file.
    for (int index = 0; index < day.size(); index += 360)
        day[index].markText = QStringLiteral("Mark %1").arg(index);
    HistoryFileHeader header(1, 12);
    header.setFirstTime(day.first().time);
    header.setLastTime(day.last().time);
    const QString path = QStringLiteral("VGR_History") + header.fileName();
    QBENCHMARK
    {
        QVERIFY(LongTermLogger::writeHistoryFile(path, header, day));
    }
    // A lower bound of 113 bytes per point, so a write that dropped points would fail.
    QVERIFY(QFileInfo(path).size() > HistoryLogger::dayDataPoints * 113);
}

VGR_TEST_MAIN(BenchHistoryLoggerContainer)
#include "bench_historyloggercontainer.moc"
