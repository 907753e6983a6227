/*
 * Checks DepthMarks, the depth scale drawn over an echogram. The tests cover tick positions and
 * pens, label texts and placement for many ranges, font size against the area, and label rebuilds
 * on a range change. They also cover theme colours and ranges with no table entry, which must log
 * a debug message and draw nothing, plus the print path. DepthEchogram hosts the marks and paints
 * them. Ticks are captured with recordLines or a PaintRecorder instead of being read from pixels,
 * and labels are found as QLabel children of the host. cleanup puts the shared theme back to Green
 * after every test.
 */
#include "echogram/depthmarks.h"
#include "widgets/customcolordefinitions.h"
#include "widgets/themecolorsingleton.h"

#include "paintrecorder.h"
#include "vgrtestmain.h"
#include "widgettesting.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QPointer>

#include <cmath>
#include <limits>

using vgrtest::PaintRecorder;
using vgrtest::RecordedLine;
using vgrtest::RecordedText;

namespace {

// An echogram area of the given size that paints its depth ticks.
class DepthEchogram : public QWidget
{
public:
    // The marks are built before the resize, so tests call resizeDepthMarks to make them take up
    // the area's size.
    explicit DepthEchogram(const QSize &size) : marks(this)
    {
        resize(size);
        setStyleSheet(vgrtest::themeColorStyleSheet());
    }

    QStringList labelTexts() const { return vgrtest::labelTexts(this); }

    // Captures the lines drawMarkLines paints, without needing a real paint event.
    QList<RecordedLine> paintedTicks()
    {
        return vgrtest::recordLines([this](QPainter *painter) { marks.drawMarkLines(painter); });
    }

    DepthMarks marks;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        // The dark fill keeps the ticks visible in saved screenshots.
        painter.fillRect(rect(), QColor(10, 20, 60));
        marks.drawMarkLines(&painter);
    }
};

// The ticks come right side first, then left side, one per mark.
QList<int> tickYs(const QList<RecordedLine> &lines)
{
    QList<int> ys;
    // Only the first half of the lines is read, since that half holds the right-side ticks, one
    // per mark. For example, 22 lines give 11 depths.
    for (int index = 0; index < lines.size() / 2; ++index)
        ys.append(int(lines.at(index).line.y1()));
    return ys;
}

// Filled by keepMessage only while it is installed as the message handler in
// tableIsCompleteAndSilent.
QStringList reportedLines;

void keepMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    reportedLines.append(message);
}

} // namespace

class TstDepthMarks : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void referenceScale();
    void labelTexts_data();
    void labelTexts();
    void shorterLastStep();
    void fontFollowsArea_data();
    void fontFollowsArea();
    void visibilityWaitsForRebuild();
    void themeChangeRecolours();
    void rangeWithoutEntry();
    void badInput_data();
    void badInput();
    void printedScale();
    void printingRangeWithoutEntryDrawsNothing_data();
    void printingRangeWithoutEntryDrawsNothing();
    void tableIsCompleteAndSilent();
};

void TstDepthMarks::cleanup()
{
    // The theme lives in a singleton that outlasts each test, and themeChangeRecolours switches it
    // to Pale_Yellow.
    ThemeColorSingleton::instance()->setColorTheme(Green);
}

void TstDepthMarks::referenceScale()
{
    DepthEchogram echogram(QSize(628, 500));
    echogram.marks.setDepthRange(500.0);
    echogram.marks.setLabelsVisible(true);
    echogram.marks.resizeDepthMarks();

    const QList<RecordedLine> ticks = echogram.paintedTicks();
    // Range 500 on 500 pixels gives 11 marks, one every 50 pixels. Even-indexed marks are long: 13
    // pixels on the right and 12 on the left. Odd-indexed marks are short: 7 on the right and 6 on
    // the left.
    QCOMPARE(ticks.size(), 22);
    for (int index = 0; index < 11; ++index) {
        const bool major = index % 2 == 0;
        const int y = 50 * index;
        QCOMPARE(ticks.at(index).line, QLineF(major ? 615 : 621, y, 628, y));
        QCOMPARE(ticks.at(11 + index).line, QLineF(major ? 12 : 6, y, 0, y));
    }
    for (const RecordedLine &tick : ticks) {
        QCOMPARE(tick.pen.width(), 2);
        QCOMPARE(tick.pen.color(), QColor(82, 255, 96));
        QVERIFY(!(tick.hints & QPainter::SmoothPixmapTransform));
    }
    // Depth 250 of 500 on a 500-pixel-high area is y 250.
    QCOMPARE(echogram.marks.depthToY(250.0), 250);

    const QList<QLabel *> labels = echogram.findChildren<QLabel *>();
    // Labels go only on the inner long ticks at 100 to 400, not at 0 or 500, and each text ends in
    // a space.
    QCOMPARE(echogram.labelTexts(), QStringList({ "100 ", "200 ", "300 ", "400 " }));
    for (int index = 0; index < labels.size(); ++index) {
        const QLabel *label = labels.at(index);
        QCOMPARE(label->styleSheet(), QStringLiteral("QLabel{font-size:30pt;}"));
        QCOMPARE(label->property("ThemeColor").toString(), QStringLiteral("Bright_Green"));
        QCOMPARE(label->accessibleDescription(), QStringLiteral("ExcludeFromCL"));
        QVERIFY(label->testAttribute(Qt::WA_TranslucentBackground));
        QVERIFY(label->isVisibleTo(&echogram));
        QCOMPARE(label->alignment(), Qt::AlignRight | Qt::AlignVCenter);
        // Right edge on the long tick, centred on its depth.
        QCOMPARE(label->x() + label->width(), 615);
        // For example, the first label is centred on y 100.
        QCOMPARE(label->y(), 100 * (index + 1) - label->height() / 2);
    }
    QVERIFY(!vgrtest::saveScreenshot(&echogram, QStringLiteral("depthmarks_500")).isEmpty());
}

void TstDepthMarks::labelTexts_data()
{
    QTest::addColumn<double>("range");
    QTest::addColumn<int>("marks");
    QTest::addColumn<QStringList>("texts");
    // The marks column counts every mark from 0 to the range's end. For range 10 that is 11 marks
    // one apart, with a label every 2.0.
    QTest::newRow("10: one decimal")
        << 10.0 << 11 << QStringList { "2.0 ", "4.0 ", "6.0 ", "8.0 " };
    QTest::newRow("15: whole numbers") << 15.0 << 16 << QStringList { "3 ", "6 ", "9 ", "12 " };
    QTest::newRow("2: steps of 0.1") << 2.0 << 21 << QStringList { "0.5 ", "1.0 ", "1.5 " };
    QTest::newRow("1600") << 1600.0 << 17 << QStringList { "500 ", "1000 ", "1500 " };
    QTest::newRow("6000 metres") << 6000.0 << 13
                                 << QStringList { "1000 ", "2000 ", "3000 ", "4000 ", "5000 " };
    QTest::newRow("3300 feet") << 3300.0 << 15 << QStringList { "1000 ", "2000 ", "3000 " };
    QTest::newRow("19500") << 19500.0 << 11 << QStringList { "4000 ", "8000 ", "12000 ", "16000 " };
    QTest::newRow("2.5 uses the list of 2") << 2.5 << 21 << QStringList { "0.5 ", "1.0 ", "1.5 " };
}

void TstDepthMarks::labelTexts()
{
    QFETCH(double, range);
    QFETCH(int, marks);
    QFETCH(QStringList, texts);
    DepthEchogram echogram(QSize(628, 500));
    echogram.marks.setDepthRange(range);
    echogram.marks.resizeDepthMarks();
    QCOMPARE(echogram.labelTexts(), texts);
    const QList<RecordedLine> ticks = echogram.paintedTicks();
    QCOMPARE(ticks.size(), 2 * marks);
    // The last mark is the list's end, drawn at its own depth of the range.
    const int bottom = int(500.0 * std::floor(range) / range);
    QCOMPARE(int(ticks.at(marks - 1).line.y1()), bottom);
}

void TstDepthMarks::shorterLastStep()
{
    DepthEchogram echogram(QSize(628, 500));
    // Range 130 has marks every 12.5 up to 125 plus a final one at 130, which makes 12 marks and
    // 24 ticks.
    echogram.marks.setDepthRange(130.0);
    echogram.marks.resizeDepthMarks();
    const QList<RecordedLine> ticks = echogram.paintedTicks();
    QCOMPARE(ticks.size(), 24);
    // 125 (index 10) is a long tick, 130 (index 11) a short one.
    QCOMPARE(ticks.at(10).line, QLineF(615, int(500.0 * 125 / 130), 628, int(500.0 * 125 / 130)));
    QCOMPARE(ticks.at(11).line, QLineF(621, 500, 628, 500));
    QCOMPARE(echogram.labelTexts(), QStringList({ "25 ", "50 ", "75 ", "100 ", "125 " }));
}

void TstDepthMarks::fontFollowsArea_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("points");
    QTest::newRow("reference") << QSize(628, 500) << 30;
    // Both rows of height 250 get 21 points whatever their width; a one-pixel area still gets 1
    // point.
    QTest::newRow("half each way") << QSize(314, 250) << 21;
    QTest::newRow("wide and flat") << QSize(1256, 250) << 21;
    QTest::newRow("one pixel") << QSize(1, 1) << 1;
}

void TstDepthMarks::fontFollowsArea()
{
    QFETCH(QSize, size);
    QFETCH(int, points);
    DepthEchogram echogram(size);
    echogram.marks.setDepthRange(500.0);
    echogram.marks.resizeDepthMarks();
    const QList<QLabel *> labels = echogram.findChildren<QLabel *>();
    // Range 500 always gets four labels, whatever the area's size.
    QCOMPARE(labels.size(), 4);
    for (const QLabel *label : labels)
        QCOMPARE(label->styleSheet(), QStringLiteral("QLabel{font-size:%1pt;}").arg(points));
}

void TstDepthMarks::visibilityWaitsForRebuild()
{
    DepthEchogram echogram(QSize(628, 500));
    // Labels before the first geometry update take the reference size.
    echogram.marks.setDepthRange(50.0);
    QList<QLabel *> labels = echogram.findChildren<QLabel *>();
    QCOMPARE(labels.size(), 4);
    QCOMPARE(labels.first()->styleSheet(), QStringLiteral("QLabel{font-size:30pt;}"));
    // New labels stay hidden until the marks are told to show them and then rebuilt.
    QVERIFY(!labels.first()->isVisibleTo(&echogram));

    echogram.marks.setLabelsVisible(true);
    // Turning labels on does not show the labels that already exist; it only sets the flag.
    QVERIFY(!labels.first()->isVisibleTo(&echogram));
    QVERIFY(echogram.marks.labelsVisible());

    // The guarded pointer goes null when its label is deleted, which shows that a range change
    // replaces the labels rather than reusing them.
    const QPointer<QLabel> old(labels.first());
    echogram.marks.setDepthRange(100.0);
    QVERIFY(old.isNull());
    labels = echogram.findChildren<QLabel *>();
    QCOMPARE(labels.size(), 4);
    for (const QLabel *label : labels)
        QVERIFY(label->isVisibleTo(&echogram));
}

void TstDepthMarks::themeChangeRecolours()
{
    DepthEchogram echogram(QSize(628, 500));
    echogram.marks.setLabelsVisible(true);
    echogram.marks.resizeDepthMarks();
    echogram.show();
    QVERIFY(QTest::qWaitForWindowExposed(&echogram));

    // The tick colour comes from setMarksColor, while the labels carry the theme's name as a
    // property.
    ThemeColorSingleton::instance()->setColorTheme(Pale_Yellow);
    echogram.marks.setMarksColor(Qt::red);
    for (const RecordedLine &tick : echogram.paintedTicks())
        QCOMPARE(tick.pen.color(), QColor(Qt::red));
    for (const QLabel *label : echogram.findChildren<QLabel *>())
        QCOMPARE(label->property("ThemeColor").toString(), QStringLiteral("Pale_Yellow"));

    // Labels built later take the name as well.
    echogram.marks.setDepthRange(50.0);
    for (const QLabel *label : echogram.findChildren<QLabel *>())
        QCOMPARE(label->property("ThemeColor").toString(), QStringLiteral("Pale_Yellow"));
    QVERIFY(!vgrtest::saveScreenshot(&echogram, QStringLiteral("depthmarks_theme")).isEmpty());
}

void TstDepthMarks::rangeWithoutEntry()
{
    DepthEchogram echogram(QSize(628, 500));
    echogram.marks.setLabelsVisible(true);
    echogram.marks.resizeDepthMarks();
    QVERIFY(!echogram.findChildren<QLabel *>().isEmpty());

    // ignoreMessage requires this debug message to appear, so the test also fails if range 7 is
    // silently accepted.
    QTest::ignoreMessage(QtDebugMsg, "Bug in depthmarks, wrong depth range!");
    echogram.marks.setDepthRange(7.0);
    QVERIFY(echogram.paintedTicks().isEmpty());
    // Ticks and labels from the earlier range are removed rather than kept.
    QVERIFY(echogram.findChildren<QLabel *>().isEmpty());
}

void TstDepthMarks::badInput_data()
{
    QTest::addColumn<double>("range");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("hasEntry");
    // Ranges missing from the table have no entry. A zero or one-pixel area with range 500 keeps
    // its entry and still draws.
    QTest::newRow("range 0") << 0.0 << QSize(628, 500) << false;
    QTest::newRow("range -5") << -5.0 << QSize(628, 500) << false;
    QTest::newRow("range 0.5") << 0.5 << QSize(628, 500) << false;
    QTest::newRow("range 1e9") << 1e9 << QSize(628, 500) << false;
    QTest::newRow("range 1e300") << 1e300 << QSize(628, 500) << false;
    QTest::newRow("range NaN") << std::numeric_limits<double>::quiet_NaN() << QSize(628, 500)
                               << false;
    QTest::newRow("area 0 x 0") << 500.0 << QSize(0, 0) << true;
    QTest::newRow("area 1 x 1") << 500.0 << QSize(1, 1) << true;
}

void TstDepthMarks::badInput()
{
    QFETCH(double, range);
    QFETCH(QSize, size);
    QFETCH(bool, hasEntry);
    // The message is expected twice: once from setDepthRange and once from resizeDepthMarks.
    if (!hasEntry)
        QTest::ignoreMessage(QtDebugMsg, "Bug in depthmarks, wrong depth range!");
    DepthEchogram echogram(size);
    echogram.marks.setLabelsVisible(true);
    echogram.marks.setDepthRange(range);
    if (!hasEntry)
        QTest::ignoreMessage(QtDebugMsg, "Bug in depthmarks, wrong depth range!");
    echogram.marks.resizeDepthMarks();
    const QList<RecordedLine> ticks = echogram.paintedTicks();
    QCOMPARE(ticks.isEmpty(), !hasEntry);
    for (const RecordedLine &tick : ticks) {
        // Every tick stays inside the area; qMax lets a 0 x 0 area accept coordinates up to 1.
        QVERIFY(tick.line.y1() >= 0 && tick.line.y1() <= qMax(size.height(), 1));
        QVERIFY(tick.line.x1() >= 0 && tick.line.x1() <= qMax(size.width(), 1));
    }
    // Its result is unused; the row passes only if the call returns on these inputs.
    echogram.marks.depthToY(10.0);
}

void TstDepthMarks::printedScale()
{
    // The page composer's overlay: no drawing widget, a rectangle of 100 x 250
    // stretched onto an echogram strip of 400 x 500 at x 40.
    DepthMarks marks(nullptr);
    marks.setDrawingRect(QRect(0, 0, 100, 250));
    const int xPos = 40;
    const int stripWidth = 400;
    const int stripHeight = 500;
    const int fontSize = 17;
    const int edge = xPos + stripWidth;

    PaintRecorder recorder(QSize(560, 560));
    QPainter painter(&recorder);
    // Range 50 gives 11 marks 5 units apart, which is 50 pixels each on the 500-pixel strip, with
    // labels 10 to 40 at y 100 to 400.
    marks.drawLinesAndLabelsForPrinting(&painter, 50, xPos, stripWidth, stripHeight, fontSize, "m");
    painter.end();

    // Per mark a solid tick outward from the strip's edge, then a dashed
    // line across the strip to the tick's end; the axis last.
    const QList<RecordedLine> lines = recorder.lines();
    QCOMPARE(lines.size(), 2 * 11 + 1);
    for (int index = 0; index < 11; ++index) {
        const int y = 50 * index;
        // Long ticks reach 2 pixels out from the strip's edge and short ones 1 pixel.
        const int outward = index % 2 == 0 ? 2 : 1;
        const RecordedLine &tick = lines.at(2 * index);
        const RecordedLine &dashed = lines.at(2 * index + 1);
        QCOMPARE(tick.line, QLineF(edge + outward, y, edge, y));
        QCOMPARE(tick.pen.width(), 2);
        QCOMPARE(tick.pen.style(), Qt::SolidLine);
        QCOMPARE(tick.pen.color(), QColor(Qt::black));
        QCOMPARE(dashed.line, QLineF(xPos, y, edge + outward, y));
        QCOMPARE(dashed.pen.width(), 1);
        QCOMPARE(dashed.pen.dashPattern(), QVector<qreal>({ 5, 10 }));
    }
    QCOMPARE(lines.last().line, QLineF(edge, 0, edge, stripHeight));
    QCOMPARE(lines.last().pen.width(), 2);
    QCOMPARE(lines.last().pen.style(), Qt::SolidLine);

    // Labels centred in 34 x 34 boxes at x_pos + width + 15 on their depth,
    // the unit under the scale at the box's top left.
    const QList<RecordedText> texts = recorder.texts();
    QCOMPARE(texts.size(), 5);
    const QStringList expected = { "10", "20", "30", "40", "m" };
    // 40 + 400 + 15 = 455, and half the 34-pixel box puts each label's centre at x 472.
    const int boxLeft = edge + 15;
    for (int index = 0; index < texts.size(); ++index) {
        const RecordedText &text = texts.at(index);
        QCOMPARE(text.text, expected.at(index));
        QCOMPARE(text.font.pixelSize(), fontSize);
        const QFontMetricsF metrics(text.font);
        const double advance = metrics.horizontalAdvance(text.text);
        if (index < 4) {
            const double depthY = 100.0 * (index + 1);
            QVERIFY2(qAbs(text.position.x() + advance / 2 - (boxLeft + 17)) <= 1.0,
                qPrintable(text.text));
            // The baseline minus the ascent is the text's top, so adding half the height gives its
            // vertical middle, which must lie within a pixel of the depth.
            const double middle = text.position.y() - metrics.ascent() + metrics.height() / 2;
            QVERIFY2(qAbs(middle - depthY) <= 1.0, qPrintable(text.text));
        } else {
            QCOMPARE(text.position.x(), double(boxLeft));
            // A baseline of stripHeight plus the ascent puts the unit's top at the strip's bottom
            // edge.
            QVERIFY(qAbs(text.position.y() - (stripHeight + metrics.ascent())) <= 1.0);
        }
    }

    // The same onto an image, for a person to look at.
    QImage page(560, 560, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter imagePainter(&page);
    imagePainter.fillRect(QRect(xPos, 0, stripWidth, stripHeight), QColor(200, 215, 235));
    marks.drawLinesAndLabelsForPrinting(
        &imagePainter, 50, xPos, stripWidth, stripHeight, fontSize, "m");
    imagePainter.end();
    QVERIFY(!vgrtest::saveScreenshot(page, QStringLiteral("depthmarks_print")).isEmpty());
}

void TstDepthMarks::printingRangeWithoutEntryDrawsNothing_data()
{
    QTest::addColumn<int>("range");
    QTest::addColumn<QRect>("rect");
    // The first four ranges have no table entry and log the message. The two rectangle rows keep
    // range 50, so they are expected to draw nothing without logging anything.
    QTest::newRow("range 7") << 7 << QRect(0, 0, 100, 250);
    QTest::newRow("range 0") << 0 << QRect(0, 0, 100, 250);
    QTest::newRow("range -5") << -5 << QRect(0, 0, 100, 250);
    QTest::newRow("range 2^31-1") << std::numeric_limits<int>::max() << QRect(0, 0, 100, 250);
    QTest::newRow("rectangle of no height") << 50 << QRect(0, 0, 100, 0);
    QTest::newRow("rectangle never set") << 50 << QRect();
}

void TstDepthMarks::printingRangeWithoutEntryDrawsNothing()
{
    QFETCH(int, range);
    QFETCH(QRect, rect);
    DepthMarks marks(nullptr);
    marks.setDrawingRect(rect);
    PaintRecorder recorder(QSize(560, 560));
    QPainter painter(&recorder);
    const QPen before(Qt::blue, 3);
    painter.setPen(before);
    if (range != 50)
        QTest::ignoreMessage(QtDebugMsg, "Bug in depthmarks, wrong depth range!");
    marks.drawLinesAndLabelsForPrinting(&painter, range, 40, 400, 500, 17, "m");
    // The painter's pen must come back unchanged even when nothing is drawn.
    QCOMPARE(painter.pen(), before);
    painter.end();
    QVERIFY(recorder.lines().isEmpty());
    QVERIFY(recorder.texts().isEmpty());
}

void TstDepthMarks::tableIsCompleteAndSilent()
{
    // Every range of the range lists gets a scale of at least 11 marks, and
    // the constructor's check reports nothing.
    const QList<int> keys = { 2, 5, 10, 15, 20, 25, 30, 50, 60, 80, 100, 130, 150, 160, 190, 200,
        210, 240, 250, 270, 300, 320, 350, 380, 400, 410, 430, 450, 460, 490, 500, 510, 540, 550,
        600, 650, 700, 750, 800, 850, 900, 950, 1000, 1100, 1300, 1450, 1600, 1800, 1950, 2000,
        2100, 2250, 2450, 2600, 2700, 2750, 2950, 3000, 3100, 3250, 3300, 4000, 5000, 6000, 6500,
        9800, 13000, 16000, 19500 };
    // Only messages from the constructor are collected; the old handler is put back at once so
    // later output is handled normally.
    reportedLines.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepMessage);
    DepthMarks marks(nullptr);
    qInstallMessageHandler(previous);
    QCOMPARE(reportedLines, QStringList());
    marks.setDrawingRect(QRect(0, 0, 628, 500));
    for (int key : keys) {
        // Each int key is passed as the depth range.
        marks.setDepthRange(key);
        const QList<int> ys = tickYs(
            vgrtest::recordLines([&marks](QPainter *painter) { marks.drawMarkLines(painter); }));
        QVERIFY2(ys.size() >= 11, qPrintable(QString::number(key)));
        // Every table range starts at y 0 and ends exactly at the area's bottom, unlike range 2.5,
        // whose last mark falls short.
        QCOMPARE(ys.first(), 0);
        QCOMPARE(ys.last(), 500);
    }
}

VGR_TEST_MAIN(TstDepthMarks)
#include "tst_depthmarks.moc"
