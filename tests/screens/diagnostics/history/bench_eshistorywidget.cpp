#include "screens/diagnostics/history/eshistorywidget.h"

#include "historygraphfixture.h"
#include "vgrtestmain.h"

using namespace historygraph;

// A history point comes about every 10 s per channel and a reload walks a
// day of points; a redraw should cost no more than a full echogram redraw.
class BenchESHistoryWidget : public QObject
{
    Q_OBJECT

private slots:
    void redrawOfLivePoint_data();
    void redrawOfLivePoint();
    void initializeData();
    void changeUnit();
};

void BenchESHistoryWidget::redrawOfLivePoint_data()
{
    QTest::addColumn<int>("zoomIns");
    QTest::newRow("24 h") << 0;
    QTest::newRow("1 h") << 4;
}

// A live point on a full day: the oldest entry goes, the point comes in and
// the graph is redrawn at its size on the screen.
void BenchESHistoryWidget::redrawOfLivePoint()
{
    QFETCH(int, zoomIns);
    auto source = logger();
    const QList<BasicHistoryPoint> points = day();
    feed(*source, points);
    auto graph = shownGraph(source.get());
    graph->resize(508, 380);
    for (int step = 0; step < zoomIns; ++step)
        graph->zoomIn();
    QCOMPARE(graph->transducerDepths().size(), HistoryLogger::dayDataPoints);
    int next = 0;
    QBENCHMARK
    {
        graph->addDataPoint(points.at(next));
        next = (next + 1) % points.size();
    }
    QVERIFY(!graph->curveSegments().isEmpty());
}

void BenchESHistoryWidget::initializeData()
{
    auto source = logger();
    feed(*source, day());
    ESHistoryWidget graph;
    graph.resize(508, 380);
    graph.setChannel(0);
    graph.setHistoryLogger(source.get());
    QBENCHMARK
    {
        graph.initializeData();
    }
    QCOMPARE(graph.transducerDepths().size(), HistoryLogger::dayDataPoints);
}

void BenchESHistoryWidget::changeUnit()
{
    auto source = logger();
    feed(*source, day());
    ESHistoryWidget graph;
    graph.setChannel(0);
    graph.setHistoryLogger(source.get());
    bool feet = false;
    QBENCHMARK
    {
        feet = !feet;
        graph.changeUnit(feet ? QStringLiteral("ft") : QStringLiteral("m"));
    }
    QCOMPARE(graph.transducerDepths().size(), HistoryLogger::dayDataPoints);
}

VGR_TEST_MAIN(BenchESHistoryWidget)
#include "bench_eshistorywidget.moc"
