/*
 * Tests ESHistoryWidget, the depth graph of one channel, over HistoryLogger instances from the
 * historygraph fixture helpers. The depth range and depth unit come from registry enum property
 * infos. initTestCase checks that both can be found, and init resets them to 500 and m before
 * every test. Helpers take the drawn picture from the image label, record the time axis through a
 * PaintRecorder, and collect where curve segments end at a given row. The tests drive zoom and
 * move steps, unit and range changes, axis labels, curve breaks on bad depths, the legend and the
 * marks overlay. They then compare graph state or pixels with worked values.
 */
#include "screens/diagnostics/history/eshistorywidget.h"

#include "datamodel/esdataclass.h"
#include "datamodel/eshistorysetup.h"
#include "datamodel/esotherlocalsettings.h"
#include "datamodel/essetup.h"
#include "datamodel/markclass.h"
#include "echogram/depthmarks.h"
#include "echogram/markswidget.h"
#include "logging/history/historylogger.h"
#include "presentation/propertyinfo/enumpropertyinfo.h"
#include "presentation/registry/esdatainfoclass.h"
#include "presentation/registry/setupdatainfo.h"
#include "screens/diagnostics/history/plotlegendwidget.h"

#include "historygraphfixture.h"
#include "logcapture.h"
#include "paintrecorder.h"
#include "vgrtestmain.h"
#include "widgettesting.h"

#include <QLabel>
#include <QPainter>
#include <QSet>

#include <algorithm>
#include <cfloat>
#include <limits>

using namespace historygraph;

namespace {

using Ticks = QList<QPair<int, QString>>;

// These are the colours the tests expect in the picture: the empty background and the three depth
// curves.
const QColor background(90, 90, 255);
const QColor transducerColour(100, 50, 0);
const QColor keelColour(0, 100, 50);
const QColor surfaceColour(100, 100, 0);

// HistoryRange is found under OtherLocalSettings in the local setup info. ScalesDepth is found
// under OptionsSetup in the setup info.
EnumPropertyInfo *rangeInfo()
{
    return ESDataInfoClass::instance()->getLocalSetupDataInfo()->getEnumPropertyInfo(
        QStringLiteral("HistoryRange"), QStringLiteral("OtherLocalSettings"));
}

EnumPropertyInfo *unitInfo()
{
    return ESDataInfoClass::instance()->getSetupDataInfo()->getEnumPropertyInfo(
        QStringLiteral("ScalesDepth"), QStringLiteral("OptionsSetup"));
}

// Returns a copy of the pixmap the image label holds, which is the picture as last drawn.
QImage shownPicture(const ESHistoryWidget &graph)
{
    return graph.imageLabel()->pixmap(Qt::ReturnByValue).toImage();
}

// The time axis as drawn: each tick's x with the text drawn after it.
QList<QPair<int, QString>> axisTicks(ESHistoryWidget &graph)
{
    // Pairs the nth recorded line with the nth recorded text, stopping at the shorter list. This
    // relies on drawTimeAxis drawing ticks and labels in the same order. Each x is line.x1()
    // truncated to int.
    vgrtest::PaintRecorder recorder(graph.size());
    QPainter painter(&recorder);
    graph.drawTimeAxis(&painter);
    painter.end();
    const QList<vgrtest::RecordedLine> lines = recorder.lines();
    const QList<vgrtest::RecordedText> texts = recorder.texts();
    QList<QPair<int, QString>> ticks;
    for (int index = 0; index < lines.size() && index < texts.size(); ++index)
        ticks.append({ int(lines.at(index).line.x1()), texts.at(index).text });
    return ticks;
}

// Columns where a segment of the transducer curve ends at that row.
QSet<int> columnsAtRow(const QVector<QLine> &segments, int row)
{
    // Both ends of each segment are tested, and the set keeps a column shared by two segments only
    // once.
    QSet<int> columns;
    for (const QLine &segment : segments) {
        if (segment.y1() == row)
            columns.insert(segment.x1());
        if (segment.y2() == row)
            columns.insert(segment.x2());
    }
    return columns;
}

} // namespace

// The depth history graph of one channel and its legend, over a real
// history logger fed as the junction box's echo lines feed it.
class TstESHistoryWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void constructionFollowsSettings();
    void rangeAndUnitSettingsReachGraph();
    void zoomSteps();
    void moveSteps();
    void liveIntakeKeepsOneDay();
    void reboundGraphFollowsOnlyNewLogger();
    void changeUnit_data();
    void changeUnit();
    void laterAndReloadedPointsTakeNewUnit();
    void changeRangeNeedsPositiveNumber_data();
    void changeRangeNeedsPositiveNumber();
    void elapsedAxis_data();
    void elapsedAxis();
    void clockAxis_data();
    void clockAxis();
    void segmentsOfShortHistories_data();
    void segmentsOfShortHistories();
    void curvesAtComputedPixels();
    void badDepthsDrawSafely_data();
    void badDepthsDrawSafely();
    void graphWithoutLoggerDrawsEmptyHistory();
    void legendAndMarksOverlay();
    void liveMarksFollowChannel();
    void picturesOfADay();

private:
    // The first clockAxis row fills this logger and later rows reuse it. Each row adds one newest
    // point to it.
    std::unique_ptr<HistoryLogger> recordedDays;
};

void TstESHistoryWidget::initTestCase()
{
    QVERIFY(rangeInfo());
    QVERIFY(unitInfo());
    // Marks follow live marks only while recording is on.
    ESDataClass::instance()->getSetup()->HistorySetup()->setRecording(0);
}

void TstESHistoryWidget::init()
{
    // Other tests change both settings, so each test starts from m and 500.
    unitInfo()->setCurrentText(QStringLiteral("m"));
    rangeInfo()->setCurrentText(QStringLiteral("500"));
}

// A new graph reads its unit and range from the settings. It starts at 24 h, where it can neither
// move nor zoom out, and has no marks overlay until a channel and a logger are set.
void TstESHistoryWidget::constructionFollowsSettings()
{
    ESHistoryWidget graph;
    QCOMPARE(graph.depthUnit(), QStringLiteral("m"));
    QCOMPARE(graph.depthRange(), 500.0);
    QCOMPARE(graph.imageLabel()->accessibleDescription(), QStringLiteral("ExcludeFromCL"));
    QCOMPARE(graph.shownHours(), 24);
    QVERIFY(!graph.canMoveLeft() && !graph.canMoveRight() && !graph.canZoomOut());
    QVERIFY(!graph.marksOverlay());
    QCOMPARE(graph.legend()->entryNames(),
        QStringList({ "Depth Blw Keel", "Depth Blw Surface", "Depth Blw Transducer" }));
    QCOMPARE(graph.legend()->geometry(), QRect(10, 10, 200, 100));
    QCOMPARE(graph.legend()->lineHeight(), 15);
}

void TstESHistoryWidget::rangeAndUnitSettingsReachGraph()
{
    ESHistoryWidget graph;
    rangeInfo()->setCurrentText(QStringLiteral("200"));
    QCOMPARE(graph.depthRange(), 200.0);
    unitInfo()->setCurrentText(QStringLiteral("ft"));
    QCOMPARE(graph.depthUnit(), QStringLiteral("ft"));
    // The range list follows the unit: 200 m is shown as 600 ft.
    QCOMPARE(graph.depthRange(), 600.0);
}

// Zooming in goes 24, 12, 6, 3, 1, and a further zoomIn at 1 h is ignored. Zooming out takes
// different steps, 2, 4, 8, 16, 24. Back at 24 h the graph cannot move left.
void TstESHistoryWidget::zoomSteps()
{
    ESHistoryWidget graph;
    QList<int> windows;
    while (graph.canZoomIn()) {
        graph.zoomIn();
        windows.append(graph.shownHours());
    }
    QCOMPARE(windows, QList<int>({ 12, 6, 3, 1 }));
    graph.zoomIn();
    QCOMPARE(graph.shownHours(), 1);

    windows.clear();
    while (graph.canZoomOut()) {
        graph.zoomOut();
        windows.append(graph.shownHours());
    }
    QCOMPARE(windows, QList<int>({ 2, 4, 8, 16, 24 }));
    QVERIFY(!graph.canMoveLeft());
}

// At 6 h each move left adds one window, up to 18, since 18 + 6 reaches the 24 h day.
void TstESHistoryWidget::moveSteps()
{
    ESHistoryWidget graph;
    graph.zoomIn();
    graph.zoomIn();
    QCOMPARE(graph.shownHours(), 6);
    QList<float> offsets;
    while (graph.canMoveLeft()) {
        graph.moveLeft();
        offsets.append(graph.offsetHours());
    }
    QCOMPARE(offsets, QList<float>({ 6, 12, 18 }));
    // Zooming out to 12 h keeps the offset at 12, because 12 + 12 still fits in the day. One move
    // right then returns to 0, the newest end.
    graph.zoomOut();
    QCOMPARE(graph.shownHours(), 12);
    QCOMPARE(graph.offsetHours(), 12.0f);
    graph.moveRight();
    QCOMPARE(graph.offsetHours(), 0.0f);
    QVERIFY(!graph.canMoveRight());
}

void TstESHistoryWidget::liveIntakeKeepsOneDay()
{
    auto source = logger();
    ESHistoryWidget graph;
    graph.setChannel(0);
    graph.setHistoryLogger(source.get());
    const QList<BasicHistoryPoint> points = steps(HistoryLogger::dayDataPoints + 1);
    feed(*source, points);
    QCOMPARE(graph.transducerDepths().size(), HistoryLogger::dayDataPoints);
    QCOMPARE(graph.transducerOffsets().size(), HistoryLogger::dayDataPoints);
    QCOMPARE(graph.surfaceOffsets().size(), HistoryLogger::dayDataPoints);
    QCOMPARE(graph.transducerDepths().first(), 2.0);
    QCOMPARE(graph.transducerDepths().last(), double(HistoryLogger::dayDataPoints + 1));
    QCOMPARE(graph.transducerOffsets().last(), 0.5);
    QCOMPARE(graph.surfaceOffsets().last(), 2.5);
}

// Binding the second logger twice must not add its points twice: the one new point gives four
// values, not five. Points fed to the first logger afterwards are ignored, and binding nullptr
// clears the depths.
void TstESHistoryWidget::reboundGraphFollowsOnlyNewLogger()
{
    auto first = logger();
    auto second = logger(1);
    feed(*second, steps(3));
    auto graph = shownGraph(first.get());
    graph->setHistoryLogger(second.get());
    graph->setHistoryLogger(second.get());
    QCOMPARE(graph->transducerDepths(), QList<double>({ 1.0, 2.0, 3.0 }));
    feed(*first, steps(1));
    feed(*second, { point(historyfixture::utc(30), 4.0f, 3.5f, 6.0f) });
    QCOMPARE(graph->transducerDepths(), QList<double>({ 1.0, 2.0, 3.0, 4.0 }));
    graph->setHistoryLogger(nullptr);
    QVERIFY(graph->transducerDepths().isEmpty());
}

// Each row converts 10 of the source unit. 10 m is 32.808 ft or 5.468 fm, 10 ft is 3.048 m or
// 1.667 fm, and 10 fm is 60 ft. The same unit or an unknown unit leaves 10.
void TstESHistoryWidget::changeUnit_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<double>("expected");
    QTest::newRow("metres to feet") << "m"
                                    << "ft" << 32.808;
    QTest::newRow("metres to fathoms") << "m"
                                       << "fm" << 5.468;
    QTest::newRow("feet to metres") << "ft"
                                    << "m" << 3.048;
    QTest::newRow("feet to fathoms") << "ft"
                                     << "fm" << 1.667;
    QTest::newRow("fathoms to feet") << "fm"
                                     << "ft" << 60.0;
    QTest::newRow("same unit") << "ft"
                               << "ft" << 10.0;
    QTest::newRow("unknown target") << "m"
                                    << "yd" << 10.0;
    QTest::newRow("unknown source") << "yd"
                                    << "m" << 10.0;
}

void TstESHistoryWidget::changeUnit()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(double, expected);
    auto source = logger();
    ESHistoryWidget graph;
    graph.changeUnit(from);
    graph.setChannel(0);
    graph.setHistoryLogger(source.get());
    // Stored in the graph's unit as it was: 10 of the old unit.
    const float metres = from == QLatin1String("ft") ? 3.048f
        : from == QLatin1String("fm")                ? 18.288f
                                                     : 10.0f;
    feed(*source, { point(historyfixture::utc(), metres, metres, metres) });
    QVERIFY(qAbs(graph.transducerDepths().first() - 10.0) < 1e-3);

    graph.changeUnit(to);
    QCOMPARE(graph.depthUnit(), to);
    QVERIFY2(qAbs(graph.transducerDepths().first() - expected) < 1e-3,
        qPrintable(QString::number(graph.transducerDepths().first(), 'f', 6)));
    // All three depths are equal, so the offset stays 0 in any unit.
    QCOMPARE(graph.transducerOffsets().first(), 0.0);
}

void TstESHistoryWidget::laterAndReloadedPointsTakeNewUnit()
{
    auto source = logger();
    auto graph = shownGraph(source.get());
    feed(*source, { point(historyfixture::utc(), 10.0f, 9.0f, 12.0f) });
    // After the switch to ft, the point already held and the one fed later both show 10 m as
    // 32.808 ft. The last offsets of 3.281 and 9.843 ft are 1 m and 3 m.
    graph->changeUnit(QStringLiteral("ft"));
    feed(*source, { point(historyfixture::utc(10), 10.0f, 9.0f, 12.0f) });
    for (double depth : graph->transducerDepths())
        QVERIFY(qAbs(depth - 32.808) < 1e-3);
    QVERIFY(qAbs(graph->transducerOffsets().last() - 3.281) < 1e-3);
    QVERIFY(qAbs(graph->surfaceOffsets().last() - 9.843) < 1e-3);

    // Reloading from the logger keeps both points and the new unit.
    graph->initializeData();
    QCOMPARE(graph->transducerDepths().size(), 2);
    QVERIFY(qAbs(graph->transducerDepths().first() - 32.808) < 1e-3);
}

// Only a finite positive number replaces the range. Zero, negatives, text, an empty string, nan
// and inf all keep the 500 set by init. The depth marks follow the same value.
void TstESHistoryWidget::changeRangeNeedsPositiveNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    QTest::newRow("number") << "1600" << 1600.0;
    QTest::newRow("fraction") << "2.5" << 2.5;
    QTest::newRow("zero") << "0" << 500.0;
    QTest::newRow("negative") << "-100" << 500.0;
    QTest::newRow("text") << "deep" << 500.0;
    QTest::newRow("empty") << "" << 500.0;
    QTest::newRow("not a number") << "nan" << 500.0;
    QTest::newRow("infinite") << "inf" << 500.0;
}

void TstESHistoryWidget::changeRangeNeedsPositiveNumber()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    auto source = logger();
    auto graph = shownGraph(source.get());
    graph->changeRange(text);
    QCOMPARE(graph->depthRange(), expected);
    QCOMPARE(graph->depthMarks()->depthRange(), expected);
}

// At 24 h the tick for hour h lies at 600 - h x 25, so "23" is at 25 and "0" is at 600. At 6 h the
// ticks are 100 pixels apart. At 1 h "0:00" is at 600 and "0:30" at 300. One move left adds one
// window to every label.
void TstESHistoryWidget::elapsedAxis_data()
{
    QTest::addColumn<int>("zoomIns");
    QTest::addColumn<int>("movesLeft");
    QTest::addColumn<Ticks>("expected");
    Ticks day;
    for (int hour = 23; hour >= 0; --hour)
        day.append({ int(600 - hour * 600 / 24.0), QString::number(hour) });
    QTest::newRow("24 h") << 0 << 0 << day;
    QTest::newRow("6 h") << 2 << 0
                         << Ticks({ { 100, "5:00" }, { 200, "4:00" }, { 300, "3:00" },
                                { 400, "2:00" }, { 500, "1:00" }, { 600, "0:00" } });
    QTest::newRow("6 h, 6 h back") << 2 << 1
                                   << Ticks({ { 100, "11:00" }, { 200, "10:00" }, { 300, "9:00" },
                                          { 400, "8:00" }, { 500, "7:00" }, { 600, "6:00" } });
    QTest::newRow("1 h") << 4 << 0 << Ticks({ { 600, "0:00" }, { 300, "0:30" } });
    QTest::newRow("1 h, 1 h back") << 4 << 1 << Ticks({ { 600, "1:00" }, { 300, "1:30" } });
}

void TstESHistoryWidget::elapsedAxis()
{
    QFETCH(int, zoomIns);
    QFETCH(int, movesLeft);
    QFETCH(Ticks, expected);
    auto source = logger();
    auto graph = shownGraph(source.get());
    for (int step = 0; step < zoomIns; ++step)
        graph->zoomIn();
    for (int step = 0; step < movesLeft; ++step)
        graph->moveLeft();
    QCOMPARE(axisTicks(*graph), expected);
    const QImage picture = shownPicture(*graph);
    // No data is fed, so the middle of the picture stays background.
    QCOMPARE(picture.size(), graphSize);
    QCOMPARE(picture.pixelColor(300, 190), background);
}

// With the newest point at 10:45, each whole hour lies 0.75 h plus the hours back from the right
// edge. At 24 h that is 25 pixels an hour, so back 0 gives 600 - 18.75, truncated to 581, labelled
// (34 - 0) % 24 = 10.
void TstESHistoryWidget::clockAxis_data()
{
    QTest::addColumn<QDateTime>("newest");
    QTest::addColumn<int>("zoomIns");
    QTest::addColumn<int>("movesLeft");
    QTest::addColumn<Ticks>("expected");
    const QDate date(2024, 3, 20);
    Ticks day;
    for (int back = 0; back < 24; ++back)
        day.append({ int(600 - (back + 0.75) * 600 / 24.0), QString::number((34 - back) % 24) });
    QTest::newRow("24 h at 10:45") << QDateTime(date, QTime(10, 45), Qt::UTC) << 0 << 0 << day;
    // Twelve hours back, the window ends at 22:45. 22:00 then lies 0.75 x 50 = 37.5 pixels in from
    // the edge, giving 562, and 21:00 is at 512.
    QTest::newRow("12 h at 10:45, 12 h back") << QDateTime(date, QTime(10, 45), Qt::UTC) << 1 << 1
                                              << Ticks({ { 562, "22" }, { 512, "21" } });
    // At 1 h a minute is 10 pixels. At 10:45, 10:00 is 45 minutes back at 150, and 10:30 is at
    // 450. At 10:15, 10:00 moves to 450, and at 0:15 the half hour before wraps to 23:30.
    QTest::newRow("1 h at 10:45") << QDateTime(date, QTime(10, 45), Qt::UTC) << 4 << 0
                                  << Ticks({ { 150, "10:00" }, { 450, "10:30" } });
    QTest::newRow("1 h at 10:15") << QDateTime(date, QTime(10, 15), Qt::UTC) << 4 << 0
                                  << Ticks({ { 450, "10:00" }, { 150, "9:30" } });
    QTest::newRow("1 h at 0:15") << QDateTime(date, QTime(0, 15), Qt::UTC) << 4 << 0
                                 << Ticks({ { 450, "0:00" }, { 150, "23:30" } });
    QTest::newRow("1 h at 10:45, 1 h back") << QDateTime(date, QTime(10, 45), Qt::UTC) << 4 << 1
                                            << Ticks({ { 150, "9:00" }, { 450, "9:30" } });
    // With an invalid newest time the labels count hours back, as on the elapsed axis.
    QTest::newRow("invalid newest time counts back")
        << QDateTime() << 0 << 0 << Ticks({ { 25, "23" }, { 50, "22" } });
}

void TstESHistoryWidget::clockAxis()
{
    QFETCH(QDateTime, newest);
    QFETCH(int, zoomIns);
    QFETCH(int, movesLeft);
    QFETCH(Ticks, expected);
    // Clock times only once a whole day has been recorded.
    if (!recordedDays) {
        recordedDays = logger();
        QList<BasicHistoryPoint> points;
        // recordedPointLimit points 10 seconds apart make the history at least a day long, as the
        // QVERIFY confirms.
        for (int index = 0; index < HistoryLogger::recordedPointLimit; ++index)
            points.append(point(historyfixture::utc(10 * index), 20.0f, 19.0f, 25.0f));
        feed(*recordedDays, points);
        QVERIFY(!recordedDays->isHistoryShorterThanDay());
    }
    feed(*recordedDays, { point(newest, 20.0f, 19.0f, 25.0f) });
    auto graph = shownGraph(recordedDays.get());
    for (int step = 0; step < zoomIns; ++step)
        graph->zoomIn();
    for (int step = 0; step < movesLeft; ++step)
        graph->moveLeft();
    const QList<QPair<int, QString>> ticks = axisTicks(*graph);
    // Only the leading ticks listed for the row are compared.
    QCOMPARE(ticks.mid(0, expected.size()), expected);
}

// At 24 h, 16 points give no segment and 17 give one segment from column 599 to 600. At 1 h, 2
// points give none and 3 give one.
void TstESHistoryWidget::segmentsOfShortHistories_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("zoomIns");
    QTest::addColumn<QVector<int>>("segmentColumns");
    QTest::newRow("16 points, 24 h") << 16 << 0 << QVector<int>();
    QTest::newRow("17 points, 24 h") << 17 << 0 << QVector<int>({ 599, 600 });
    QTest::newRow("2 points, 1 h") << 2 << 4 << QVector<int>();
    QTest::newRow("3 points, 1 h") << 3 << 4 << QVector<int>({ 599, 600 });
}

void TstESHistoryWidget::segmentsOfShortHistories()
{
    QFETCH(int, points);
    QFETCH(int, zoomIns);
    QFETCH(QVector<int>, segmentColumns);
    auto source = logger();
    auto graph = shownGraph(source.get());
    for (int step = 0; step < zoomIns; ++step)
        graph->zoomIn();
    feed(*source, steps(points));
    QVector<int> columns;
    for (const QLine &segment : graph->curveSegments())
        columns << segment.x1() << segment.x2();
    QCOMPARE(columns, segmentColumns);
}

void TstESHistoryWidget::curvesAtComputedPixels()
{
    auto source = logger();
    QList<BasicHistoryPoint> points;
    for (int index = 0; index < 200; ++index)
        points.append(point(historyfixture::utc(10 * index), 100.0f, 90.0f, 105.0f));
    feed(*source, points);
    auto graph = shownGraph(source.get());
    // Four zoom-ins show 1 h.
    graph->zoomIn();
    graph->zoomIn();
    graph->zoomIn();
    graph->zoomIn();
    // 380 rows for 500 m; the keel 10 m higher, the surface 15 m lower.
    const QImage picture = shownPicture(*graph);
    // The transducer depth of 100 m at 380 / 500 rows a metre lands on row 76.
    QCOMPARE(picture.pixelColor(450, 76), transducerColour);
    QCOMPARE(picture.pixelColor(450, 69), keelColour);
    QCOMPARE(picture.pixelColor(450, 80), surfaceColour);
    QCOMPARE(picture.pixelColor(450, 73), background);
    QCOMPARE(picture.pixelColor(450, 84), background);
    // 200 points at 0.6 entries a column reach from 600 down to about 267.
    QCOMPARE(picture.pixelColor(200, 76), background);
}

// breaks marks the values that must leave a gap in the curve. Infinity, huge values and FLT_MAX
// must instead draw a segment, clamped below the picture.
void TstESHistoryWidget::badDepthsDrawSafely_data()
{
    QTest::addColumn<float>("depth");
    QTest::addColumn<bool>("breaks");
    const float inf = std::numeric_limits<float>::infinity();
    QTest::newRow("zero") << 0.0f << true;
    QTest::newRow("negative") << -3.0f << true;
    QTest::newRow("missing") << -FLT_MAX << true;
    QTest::newRow("row truncates to 0") << 0.01f << true;
    QTest::newRow("not a number") << std::numeric_limits<float>::quiet_NaN() << true;
    QTest::newRow("minus infinity") << -inf << true;
    QTest::newRow("plus infinity") << inf << false;
    QTest::newRow("huge") << 1e30f << false;
    QTest::newRow("largest") << FLT_MAX << false;
}

void TstESHistoryWidget::badDepthsDrawSafely()
{
    QFETCH(float, depth);
    QFETCH(bool, breaks);
    const int bad = 10;
    QList<BasicHistoryPoint> points = steps(20);

    // Where the good value of that entry is drawn.
    auto baseSource = logger();
    feed(*baseSource, points);
    auto baseGraph = shownGraph(baseSource.get());
    for (int step = 0; step < 4; ++step)
        baseGraph->zoomIn();
    baseGraph->changeRange(QStringLiteral("50"));
    // Entry 10 of the steps has depth 11. At 380 / 50 = 7.6 rows a metre that gives int(83.6) =
    // 83.
    const int goodRow = int(380 / 50.0 * (bad + 1));
    const QSet<int> badColumns = columnsAtRow(baseGraph->curveSegments(), goodRow);
    QVERIFY(!badColumns.isEmpty());

    points[bad].depthTransducer = depth;
    points[bad].depthKeel = depth;
    points[bad].depthSurface = depth;
    auto source = logger();
    feed(*source, points);
    auto graph = shownGraph(source.get());
    for (int step = 0; step < 4; ++step)
        graph->zoomIn();
    graph->changeRange(QStringLiteral("50"));

    bool leftOfBreak = false;
    bool rightOfBreak = false;
    int deepestRow = 0;
    for (const QLine &segment : graph->curveSegments()) {
        const bool touches = badColumns.contains(segment.x1()) || badColumns.contains(segment.x2());
        // For a breaking value, no segment may end in the bad columns. Segments on both sides of
        // them must still be drawn.
        QVERIFY(!(touches && breaks));
        if (touches)
            deepestRow = std::max({ deepestRow, segment.y1(), segment.y2() });
        leftOfBreak
            = leftOfBreak || segment.x2() < *std::min_element(badColumns.begin(), badColumns.end());
        rightOfBreak = rightOfBreak
            || segment.x1() > *std::max_element(badColumns.begin(), badColumns.end());
    }
    QVERIFY(leftOfBreak);
    QVERIFY(rightOfBreak);
    // Beyond the range the row is clamped well below the bottom edge.
    if (!breaks)
        QVERIFY(deepestRow > graphSize.height());
}

void TstESHistoryWidget::graphWithoutLoggerDrawsEmptyHistory()
{
    // Graph 2 of a one-channel product has no logger.
    ESHistoryWidget graph;
    // Channel 1 with nullptr is the case of a missing logger. Zooming in and out must still work.
    graph.resize(graphSize);
    graph.setChannel(1);
    graph.setHistoryLogger(nullptr);
    graph.show();
    graph.zoomIn();
    graph.zoomOut();
    const QImage picture = shownPicture(graph);
    QCOMPARE(picture.size(), graphSize);
    QCOMPARE(picture.pixelColor(300, 190), background);
    // The depth scale's ticks along the edges.
    int scalePixels = 0;
    // Counts the non-background pixels in column 1, where the depth scale draws its ticks.
    for (int y = 0; y < picture.height(); ++y)
        scalePixels += picture.pixelColor(1, y) != background ? 1 : 0;
    QVERIFY(scalePixels > 0);
    const QList<QPair<int, QString>> ticks = axisTicks(graph);
    // The empty 24 h axis still has 24 ticks, from "23" down to "0".
    QCOMPARE(ticks.size(), 24);
    QCOMPARE(ticks.first().second, QStringLiteral("23"));
    QCOMPARE(ticks.last().second, QStringLiteral("0"));
    QStringList depthLabels = vgrtest::labelTexts(&graph);
    depthLabels.removeAll(QString());
    QVERIFY(!depthLabels.isEmpty());
    QVERIFY(!vgrtest::saveScreenshot(&graph, QStringLiteral("eshistorywidget_nologger")).isEmpty());
}

void TstESHistoryWidget::legendAndMarksOverlay()
{
    auto source = logger();
    ESHistoryWidget graph;
    graph.resize(graphSize);
    {
        // Binding a logger before any channel is set logs the message once.
        vgrtest::LogCapture log;
        graph.setHistoryLogger(source.get());
        QCOMPARE(log.count(QStringLiteral("Mark widget not initialized!")), 1);
    }
    // setChannel(0) creates the overlay, and changing the channel keeps the same object.
    graph.setChannel(0);
    MarksWidget *overlay = graph.marksOverlay();
    QVERIFY(overlay);
    graph.setChannel(1);
    QCOMPARE(graph.marksOverlay(), overlay);

    graph.show();
    QVERIFY(graph.legend()->isVisible());
    // A release at (300, 200), outside the legend's QRect(10, 10, 200, 100), hides the legend. A
    // release at (50, 50), inside it, shows the legend again.
    QTest::mouseRelease(&graph, Qt::LeftButton, {}, QPoint(300, 200));
    QVERIFY(!graph.legend()->isVisible());
    QTest::mouseRelease(&graph, Qt::LeftButton, {}, QPoint(50, 50));
    QVERIFY(graph.legend()->isVisible());
}

void TstESHistoryWidget::liveMarksFollowChannel()
{
    auto source = logger();
    auto graph = shownGraph(source.get(), 0);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    MarkClass *marks = ESDataClass::instance()->getMarkObject();
    // The graph is on channel 0, so only the channel 0 mark may be shown.
    emit marks->markReceived(1, QStringLiteral("Manual mark 1"), now, QStringLiteral("12"));
    emit marks->markReceived(0, QStringLiteral("Manual mark 0"), now, QStringLiteral("12"));
    const QStringList texts = graph->marksOverlay()->shownMarkTexts();
    QVERIFY2(texts.join(' ').contains(QLatin1String("Manual mark 0")), qPrintable(texts.join('|')));
    QVERIFY(!texts.join(' ').contains(QLatin1String("Manual mark 1")));

    // Recording off stops the live marks.
    ESDataClass::instance()->getSetup()->HistorySetup()->setRecording(1);
    emit marks->markReceived(0, QStringLiteral("Manual mark late"), now, QStringLiteral("12"));
    ESDataClass::instance()->getSetup()->HistorySetup()->setRecording(0);
    QVERIFY(!graph->marksOverlay()->shownMarkTexts().join(' ').contains(QLatin1String("late")));
}

void TstESHistoryWidget::picturesOfADay()
{
    auto source = logger();
    const QList<BasicHistoryPoint> points = day();
    // The day is fed with a "Manual" mark at point 7000 and an "Alarm Shallow" mark at point 8400
    // in between.
    feed(*source, points.mid(0, 7000));
    source->addMarkData(historyfixture::markPoint(points.at(7000).time, QStringLiteral("Manual")));
    feed(*source, points.mid(7000, 1400));
    source->addMarkData(
        historyfixture::markPoint(points.at(8400).time, QStringLiteral("Alarm Shallow")));
    feed(*source, points.mid(8400));
    auto graph = shownGraph(source.get());
    graph->resize(508, 380);
    // Only dayDataPoints of the day's points are kept.
    QCOMPARE(graph->transducerDepths().size(), HistoryLogger::dayDataPoints);
    QVERIFY(!vgrtest::saveScreenshot(graph.get(), QStringLiteral("eshistorywidget_24h")).isEmpty());
    for (int step = 0; step < 4; ++step)
        graph->zoomIn();
    QCOMPARE(graph->shownHours(), 1);
    QVERIFY(!vgrtest::saveScreenshot(graph.get(), QStringLiteral("eshistorywidget_1h")).isEmpty());
    // The release hides the legend for the last picture. Two zoom-outs from 1 h give 4 h, and one
    // move left shows the 4 h before.
    QTest::mouseRelease(graph.get(), Qt::LeftButton, {}, QPoint(300, 200));
    graph->zoomOut();
    graph->zoomOut();
    graph->moveLeft();
    QVERIFY(
        !vgrtest::saveScreenshot(graph.get(), QStringLiteral("eshistorywidget_4h_back")).isEmpty());
}

VGR_TEST_MAIN(TstESHistoryWidget)
#include "tst_eshistorywidget.moc"
