/*
 * Checks the time scale drawn along the bottom edge of an echogram. It covers tick positions and
 * lengths, the hour labels, how far each update moves the marks including the carried fraction of
 * a pixel, when an update rebuilds the marks and when it only shifts them, display clock jumps,
 * theme colours, label visibility, and bad sizes or scales. Each test first sets the display
 * clock, then builds a TimeEchogram holding a TimeMarks and a DepthMarks, and inspects its child
 * labels and the lines recorded while painting. paintedTicks passes one update before recording,
 * while drawnTicks records the marks as they stand. cleanup puts the Green theme back because some
 * tests change the global theme singleton.
 */
#include "core/clockservices.h"
#include "echogram/depthmarks.h"
#include "echogram/timemarks.h"
#include "widgets/customcolordefinitions.h"
#include "widgets/themecolorsingleton.h"

#include "paintrecorder.h"
#include "vgrtestmain.h"
#include "widgettesting.h"

#include <QLabel>
#include <QPainter>
#include <QPointer>

#include <cmath>

using vgrtest::RecordedLine;

namespace {

// Sets the display clock to that UTC time. The time lies in the past, so the
// learnt offset is whole seconds toward it and the display clock runs within
// the second after it.
void setDisplayClock(const QDateTime &utc)
{
    setUtcToLocalOffsetValid(false);
    setUtcTimeReceived(true);
    setUtcDateTime(utc.addDays(-1000), false);
    setUtcDateTime(utc, false);
}

// Only the day varies between calls; displayClockJumps uses days 1 and 2 to move the clock a whole
// day forward and back at the same time of day.
QDateTime utcAt(int hour, int minute, int second, int day = 1)
{
    return QDateTime(QDate(2025, 6, day), QTime(hour, minute, second), Qt::UTC);
}

// A live echogram of the given size with its time scale on the bottom edge
// and, for the pictures, its depth scale.
class TimeEchogram : public QWidget
{
public:
    // Scale and offset are set before resizeTimeMarks, so the first layout uses them; tests read
    // the labels straight after construction without any update.
    TimeEchogram(const QSize &size, double minutes, int offsetSecs)
        : marks(this, size.width(), size.height()), depth(this)
    {
        resize(size);
        setStyleSheet(vgrtest::themeColorStyleSheet());
        marks.setTimeScaleInMinutes(minutes);
        marks.setTimeOffset(offsetSecs);
        marks.resizeTimeMarks(size.width(), size.height());
    }

    // The time labels are child widgets, so a recursive search finds them; tests hold one in a
    // QPointer to tell a deleted label from a moved one.
    QList<QLabel *> labels() const { return findChildren<QLabel *>(); }

    QStringList labelTexts() const { return vgrtest::labelTexts(this); }

    // Paints once, which also advances the scale by one update.
    QList<RecordedLine> paintedTicks()
    {
        // The recorder hands back each drawn line with its pen and render hints, which the tests
        // compare.
        return vgrtest::recordLines([this](QPainter *painter) { marks.showTimeMarks(painter); });
    }

    TimeMarks marks;
    DepthMarks depth;
    // Off by default, so only pictures draws the depth scale beneath the time marks.
    bool showDepth = false;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        // A fixed background colour, so the screenshots do not depend on the platform palette.
        painter.fillRect(rect(), QColor(10, 20, 60));
        if (showDepth)
            depth.drawMarkLines(&painter);
        marks.showTimeMarks(&painter);
    }
};

// The ticks as they stand, without an update.
QList<RecordedLine> drawnTicks(TimeMarks &marks)
{
    // drawMarkLines is called by name through the meta-object with a direct connection, so it runs
    // at once while the recording painter exists, and unlike showTimeMarks it passes no update.
    return vgrtest::recordLines([&marks](QPainter *painter) {
        QMetaObject::invokeMethod(
            &marks, "drawMarkLines", Qt::DirectConnection, Q_ARG(QPainter *, painter));
    });
}

int tickLength(const RecordedLine &tick)
{
    // y2 is the bottom edge (500 here) and y1 lies above it, so the difference is the positive
    // tick length: 5, 10 or 16 pixels in these tests.
    return int(tick.line.y2() - tick.line.y1());
}

} // namespace

class TstTimeMarks : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void tenMinuteScale();
    void pixelCarry();
    void minuteChange();
    void longScales_data();
    void longScales();
    void rebuildRules_data();
    void rebuildRules();
    void steadyUpdatesRebuildNothing_data();
    void steadyUpdatesRebuildNothing();
    void displayClockJumps_data();
    void displayClockJumps();
    void themeChangeRecolours();
    void labelVisibility();
    void badInput_data();
    void badInput();
    void pictures();
};

void TstTimeMarks::cleanup()
{
    ThemeColorSingleton::instance()->setColorTheme(Green);
}

void TstTimeMarks::tenMinuteScale()
{
    setDisplayClock(utcAt(10, 3, 5));
    TimeEchogram echogram(QSize(628, 500), 10.0, 1);
    // 628 pixels across 10 minutes is 628 / 600 = 1.04667 pixels a second.
    QVERIFY(qAbs(echogram.marks.pixelsPerSecond() - 1.0467) < 1e-4);
    QCOMPARE(echogram.marks.fontSize(), 30);

    const QList<QLabel *> labels = echogram.labels();
    // On the 10-minute scale only the whole hour 10:00 gets a label.
    QCOMPARE(echogram.labelTexts(), QStringList("10:00"));
    const QLabel *label = labels.first();
    QCOMPARE(label->styleSheet(), QStringLiteral("QLabel{font-size:30pt;}"));
    QCOMPARE(label->property("ThemeColor").toString(), QStringLiteral("Bright_Green"));
    QCOMPARE(label->accessibleDescription(), QStringLiteral("ExcludeFromCL"));
    QVERIFY(label->testAttribute(Qt::WA_TranslucentBackground));
    QVERIFY(label->isVisibleTo(&echogram));

    // 9:54 to 10:03, one a minute, standing on the bottom edge.
    const QList<RecordedLine> ticks = echogram.paintedTicks();
    // Index 1 is 9:55, a 10-pixel five-minute tick, and index 6 is 10:00, the 16-pixel labelled
    // tick; the other ticks are 5-pixel minute ticks.
    const QList<int> lengths = { 5, 10, 5, 5, 5, 5, 16, 5, 5, 5 };
    QCOMPARE(ticks.size(), lengths.size());
    for (int index = 0; index < ticks.size(); ++index) {
        const RecordedLine &tick = ticks.at(index);
        QCOMPARE(tick.line.x1(), tick.line.x2());
        QCOMPARE(tick.line.y2(), 500.0);
        QCOMPARE(tickLength(tick), lengths.at(index));
        QCOMPARE(tick.pen.width(), 2);
        QVERIFY(!(tick.hints & (QPainter::Antialiasing | QPainter::SmoothPixmapTransform)));
        // The 10-minute scale sets neither anti-aliasing nor hint bit 0x08; longScales expects
        // that bit only on the 24-hour scale.
        QVERIFY(!(tick.hints & 0x08));
        // Neighbouring ticks are one minute apart: 60 × 1.04667 = 62.8 pixels.
        if (index > 0)
            QVERIFY(qAbs(tick.line.x1() - ticks.at(index - 1).line.x1() - 62.8) < 1e-6);
    }
    // 10:03 lay 5 to 6 seconds before the right edge, then one update passed.
    QVERIFY(ticks.last().line.x1() >= 619.0 && ticks.last().line.x1() <= 622.0);

    // The label is centred over the long tick and ends 2 pixels above it.
    QCOMPARE(label->x() + label->width() / 2, int(ticks.at(6).line.x1()));
    // The label bottom sits 2 pixels above the top of the long tick: its top is 500 - 16 - 2 = 482
    // minus its height.
    QCOMPARE(label->y(), 500 - 16 - label->height() - 2);
}

void TstTimeMarks::pixelCarry()
{
    setDisplayClock(utcAt(10, 3, 5));
    TimeEchogram echogram(QSize(628, 500), 10.0, 1);
    const QPointer<QLabel> label(echogram.labels().first());
    // Each second is 1046 thousandths of a pixel: 46 are carried, and the
    // 22nd update moves 2 pixels.
    for (int update = 1; update <= 22; ++update) {
        const int before = label->x();
        echogram.marks.updateTimeMarks();
        // The label must survive each one-second step: a shift moves it and never deletes it.
        QVERIFY(!label.isNull());
        // Each update gives 1046 thousandths of a pixel. After 21 updates the carry is 21 × 46 =
        // 966, and on the 22nd, 1046 + 966 = 2012 gives a 2-pixel move with 12 carried on.
        QCOMPARE(before - label->x(), update == 22 ? 2 : 1);
    }
}

void TstTimeMarks::minuteChange()
{
    setDisplayClock(utcAt(10, 9, 30));
    TimeEchogram echogram(QSize(628, 500), 10.0, 1);
    const QPointer<QLabel> label(echogram.labels().first());
    // With the right edge near 10:09:30, the left edge is near 9:59:30, so the 10:00 tick lies
    // just inside the area.
    QCOMPARE(label->text(), QStringLiteral("10:00"));

    // Until the minute changes a label half off the left edge stays.
    for (int update = 0; update < 29; ++update)
        echogram.marks.updateTimeMarks();
    QVERIFY(!label.isNull());
    // After 29 more seconds the 10:00 tick is close to the left edge, so the label centred on it
    // starts left of the area.
    QVERIFY(label->x() < 0);

    // 10:10: its medium tick enters at the right edge.
    const QList<RecordedLine> ticks = echogram.paintedTicks();
    // 10:10 has just reached the right edge at x = 628; being a five-minute tick, it runs 10
    // pixels, from 490 to 500.
    QCOMPARE(ticks.last().line, QLineF(628, 490, 628, 500));

    // By 10:11 the label and the ticks left of the edge are gone.
    for (int update = 0; update < 60; ++update)
        echogram.marks.updateTimeMarks();
    // The QPointer is null, so the label was deleted, not merely hidden.
    QVERIFY(label.isNull());
    const QList<RecordedLine> later = drawnTicks(echogram.marks);
    // A 10-minute span holds 10 or 11 minute ticks, depending on where the seconds fall against
    // the edges; none may remain at a negative x.
    QVERIFY(later.size() == 10 || later.size() == 11);
    for (const RecordedLine &tick : later)
        QVERIFY(tick.line.x1() >= 0.0);
}

void TstTimeMarks::longScales_data()
{
    QTest::addColumn<double>("minutes");
    QTest::addColumn<QDateTime>("clock");
    QTest::addColumn<QStringList>("texts");
    // stepMinutes is the gap between ticks, labelHours the hour spacing of the labels and long
    // ticks, and smooth whether hint bit 0x08 is expected.
    QTest::addColumn<int>("stepMinutes");
    QTest::addColumn<int>("labelHours");
    QTest::addColumn<int>("penWidth");
    QTest::addColumn<bool>("smooth");
    QTest::newRow("1 hr") << 60.0 << utcAt(10, 30, 30) << QStringList { "10:00" } << 1 << 1 << 2
                          << false;
    // At 23:30 the 12-hour scale spans back to 11:30, so labels fall every 4 hours at 12:00, 16:00
    // and 20:00; the morning row at 11:30 reaches back across midnight and gets 0:00, 4:00 and
    // 8:00.
    QTest::newRow("12 hr, evening")
        << 720.0 << utcAt(23, 30, 30) << QStringList { "12:00", "16:00", "20:00" } << 5 << 4 << 1
        << false;
    QTest::newRow("12 hr, morning")
        << 720.0 << utcAt(11, 30, 30) << QStringList { "0:00", "4:00", "8:00" } << 5 << 4 << 1
        << false;
    // The 24-hour scale at 23:30 spans back to 23:30 the day before, giving labels every 8 hours.
    QTest::newRow("24 hr") << 1440.0 << utcAt(23, 30, 30) << QStringList { "0:00", "8:00", "16:00" }
                           << 5 << 8 << 1 << true;
}

void TstTimeMarks::longScales()
{
    QFETCH(double, minutes);
    QFETCH(QDateTime, clock);
    QFETCH(QStringList, texts);
    QFETCH(int, stepMinutes);
    QFETCH(int, labelHours);
    QFETCH(int, penWidth);
    QFETCH(bool, smooth);
    setDisplayClock(clock);
    TimeEchogram echogram(QSize(628, 500), minutes, 1);
    QCOMPARE(echogram.labelTexts(), texts);

    const QList<RecordedLine> ticks = echogram.paintedTicks();
    // One tick per step: 60 for one hour, 720 / 5 = 144 for 12 hours, 1440 / 5 = 288 for 24 hours.
    QCOMPARE(ticks.size(), int(minutes) / stepMinutes);
    // Pixels between ticks; for 12 hours that is 628 / 43200 × 300 = 4.3611.
    const double spacing = 628.0 / (minutes * 60.0) * stepMinutes * 60.0;
    // The newest tick is the last step at or before the clock's minute.
    QTime time(clock.time().hour(), clock.time().minute() / stepMinutes * stepMinutes);
    for (int index = ticks.size() - 1; index >= 0; --index) {
        const RecordedLine &tick = ticks.at(index);
        // Whole hours on a label hour are 16 pixels long and other whole hours 10. Five-minute
        // ticks get 10 only on scales up to an hour, so on the 5-minute-step scales every tick
        // that is not on the hour is 5.
        int length = 5;
        if (time.minute() == 0)
            length = time.hour() % labelHours == 0 ? 16 : 10;
        else if (time.minute() % 5 == 0 && minutes < 61)
            length = 10;
        QVERIFY2(tickLength(tick) == length, qPrintable(time.toString()));
        QCOMPARE(tick.pen.width(), penWidth);
        QCOMPARE(bool(tick.hints & 0x08), smooth);
        if (index > 0)
            QVERIFY(qAbs(tick.line.x1() - ticks.at(index - 1).line.x1() - spacing) < 1e-6);
        // Steps back one tick interval for each older tick, since the list ends with the newest.
        time = time.addSecs(-60 * stepMinutes);
    }
}

void TstTimeMarks::rebuildRules_data()
{
    QTest::addColumn<double>("minutes");
    QTest::addColumn<int>("stepSecs");
    QTest::addColumn<bool>("rebuilds");
    // By these rows, on the 10-minute and 1-hour scales a step of 1 or 2 seconds is shifted, while
    // 3 seconds or any step back rebuilds; on 12 hours, 14 seconds is still shifted and 15
    // rebuilds.
    QTest::newRow("10 min, 1 s") << 10.0 << 1 << false;
    QTest::newRow("10 min, 2 s") << 10.0 << 2 << false;
    QTest::newRow("10 min, forward 3 s") << 10.0 << 3 << true;
    QTest::newRow("10 min, back a minute") << 10.0 << -60 << true;
    QTest::newRow("1 hr, forward 3 s") << 60.0 << 3 << true;
    QTest::newRow("12 hr, 14 s") << 720.0 << 14 << false;
    QTest::newRow("12 hr, 15 s") << 720.0 << 15 << true;
    QTest::newRow("24 hr, 20 s without update") << 1440.0 << 20 << true;
}

void TstTimeMarks::rebuildRules()
{
    QFETCH(double, minutes);
    QFETCH(int, stepSecs);
    QFETCH(bool, rebuilds);
    setDisplayClock(utcAt(10, 5, 30));
    TimeEchogram echogram(QSize(628, 500), minutes, 1);
    echogram.marks.updateTimeMarks();
    // A rebuild lays the marks anew and sets the pixel speed from the size
    // again; a shift keeps this slightly different speed.
    const double marker = echogram.marks.pixelsPerSecond() * (1.0 - 1e-9);
    echogram.marks.setPixelsPerSecond(marker);
    const QPointer<QLabel> label(echogram.labels().first());

    // The offset is the number of seconds the next update moves the scale.
    echogram.marks.setTimeOffset(stepSecs);
    echogram.marks.updateTimeMarks();
    // An unchanged speed means the update only shifted the marks; a rebuild would have set the
    // speed again from the size.
    QCOMPARE(echogram.marks.pixelsPerSecond() == marker, !rebuilds);
    // A rebuild deletes the old labels and makes new ones, which the next line requires to exist.
    QCOMPARE(label.isNull(), rebuilds);
    QVERIFY(!echogram.labels().isEmpty());
}

void TstTimeMarks::steadyUpdatesRebuildNothing_data()
{
    QTest::addColumn<double>("minutes");
    QTest::newRow("10 min") << 10.0;
    QTest::newRow("1 hr") << 60.0;
    QTest::newRow("12 hr") << 720.0;
    QTest::newRow("24 hr") << 1440.0;
}

void TstTimeMarks::steadyUpdatesRebuildNothing()
{
    QFETCH(double, minutes);
    setDisplayClock(utcAt(10, 3, 5));
    TimeEchogram echogram(QSize(628, 500), minutes, 1);
    const double marker = echogram.marks.pixelsPerSecond() * (1.0 - 1e-9);
    echogram.marks.setPixelsPerSecond(marker);
    // 600 one-second updates must each be a shift; a single rebuild would drop the marker speed.
    for (int update = 0; update < 600; ++update)
        echogram.marks.updateTimeMarks();
    QCOMPARE(echogram.marks.pixelsPerSecond(), marker);

    // The shifted marks still lie where a fresh layout for the same moment
    // puts them: apart by the carry (a new minute's tick starts at the right
    // edge and shares the carry of the older ticks), the thousandths cut off
    // per update and the part of a second by which a new minute came late.
    const QList<RecordedLine> shifted = drawnTicks(echogram.marks);
    // Lays the marks out afresh for the same moment, giving the positions that the shifted marks
    // are compared against.
    echogram.marks.resizeTimeMarks(628, 500);
    const QList<RecordedLine> fresh = drawnTicks(echogram.marks);
    QVERIFY(shifted.size() >= 5 && fresh.size() >= 5);
    for (int fromEnd = 1; fromEnd <= 5; ++fromEnd) {
        const double lag = shifted.at(shifted.size() - fromEnd).line.x1()
            - fresh.at(fresh.size() - fromEnd).line.x1();
        // The shifted ticks may trail the fresh ones by up to 2.5 pixels, but never lead them by a
        // pixel or more.
        QVERIFY2(lag > -1.0 && lag <= 2.5, qPrintable(QString::number(lag)));
    }
}

void TstTimeMarks::displayClockJumps_data()
{
    QTest::addColumn<double>("minutes");
    QTest::newRow("10 min") << 10.0;
    QTest::newRow("24 hr") << 1440.0;
}

void TstTimeMarks::displayClockJumps()
{
    QFETCH(double, minutes);
    setDisplayClock(utcAt(10, 5, 30));
    TimeEchogram echogram(QSize(628, 500), minutes, 0);
    const QStringList texts = echogram.labelTexts();
    QVERIFY(!texts.isEmpty());

    // A jump of a whole day forward and then back must rebuild, deleting the old label, yet give
    // the same texts, since the time of day is unchanged.
    for (int day : { 2, 1 }) {
        const QPointer<QLabel> label(echogram.labels().first());
        setDisplayClock(utcAt(10, 5, 30, day));
        echogram.marks.updateTimeMarks();
        QVERIFY(label.isNull());
        QCOMPARE(echogram.labelTexts(), texts);
        // The 10-minute scale shows 10 minute ticks and the 24-hour scale 288 five-minute ticks.
        QCOMPARE(echogram.paintedTicks().size(), minutes < 61 ? 10 : 288);
    }
}

void TstTimeMarks::themeChangeRecolours()
{
    setDisplayClock(utcAt(10, 5, 30));
    TimeEchogram echogram(QSize(628, 500), 10.0, 1);
    // The theme changes after the labels exist. The labels take the new theme name, the ticks take
    // the explicit red marks colour, and a relayout keeps the Yellow label colour.
    ThemeColorSingleton::instance()->setColorTheme(Yellow);
    echogram.marks.setMarksColor(Qt::red);
    QCOMPARE(
        echogram.labels().first()->property("ThemeColor").toString(), QStringLiteral("Yellow"));
    for (const RecordedLine &tick : echogram.paintedTicks())
        QCOMPARE(tick.pen.color(), QColor(Qt::red));
    echogram.marks.resizeTimeMarks(628, 500);
    QCOMPARE(
        echogram.labels().first()->property("ThemeColor").toString(), QStringLiteral("Yellow"));
}

void TstTimeMarks::labelVisibility()
{
    setDisplayClock(utcAt(10, 5, 30));
    TimeEchogram echogram(QSize(628, 500), 1440.0, 1);
    // Hiding applies to the labels that exist now and also to those a later relayout creates.
    echogram.marks.setLabelsVisible(false);
    QVERIFY(!echogram.marks.labelsVisible());
    for (const QLabel *label : echogram.labels())
        QVERIFY(!label->isVisibleTo(&echogram));
    echogram.marks.resizeTimeMarks(628, 500);
    // The 24-hour scale has one label every 8 hours, so three labels.
    QCOMPARE(echogram.labels().size(), 3);
    for (const QLabel *label : echogram.labels())
        QVERIFY(!label->isVisibleTo(&echogram));
    // Showing the labels again applies to the labels made by the relayout.
    echogram.marks.setLabelsVisible(true);
    for (const QLabel *label : echogram.labels())
        QVERIFY(label->isVisibleTo(&echogram));
}

void TstTimeMarks::badInput_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("minutes");
    QTest::addColumn<bool>("hasMarks");
    QTest::newRow("area 0 x 0") << QSize(0, 0) << 10.0 << false;
    QTest::newRow("area 1 x 1") << QSize(1, 1) << 10.0 << false;
    QTest::newRow("area 1 x 1, 24 hr") << QSize(1, 1) << 1440.0 << false;
    QTest::newRow("negative width") << QSize(-20, 500) << 10.0 << false;
    QTest::newRow("time scale 0") << QSize(628, 500) << 0.0 << false;
    QTest::newRow("time scale -5") << QSize(628, 500) << -5.0 << false;
    // NaN fails every comparison, so it is listed apart from zero and negative scales.
    QTest::newRow("time scale NaN") << QSize(628, 500) << std::nan("") << false;
    QTest::newRow("reference") << QSize(628, 500) << 10.0 << true;
}

void TstTimeMarks::badInput()
{
    QFETCH(QSize, size);
    QFETCH(double, minutes);
    QFETCH(bool, hasMarks);
    setDisplayClock(utcAt(10, 5, 30));
    TimeEchogram echogram(size, minutes, 1);
    // One-second steps and whole-day jumps both ways mix shifts and rebuilds; none of them may
    // create marks from a bad size or scale.
    for (int step : { 1, 1, 86400, 1, -86400, 1, 1 }) {
        echogram.marks.setTimeOffset(step);
        echogram.marks.updateTimeMarks();
    }
    QCOMPARE(!echogram.paintedTicks().isEmpty(), hasMarks);
    QCOMPARE(!echogram.labels().isEmpty(), hasMarks);
    // The font size stays at least 1, even for a 0 or 1 pixel area.
    QVERIFY(echogram.marks.fontSize() >= 1);
}

void TstTimeMarks::pictures()
{
    // A bright theme for the screenshots; cleanup restores Green afterwards.
    ThemeColorSingleton::instance()->setColorTheme(Bright_Yellow);
    const struct
    {
        double minutes;
        const char *name;
    } scales[] = { { 10.0, "timemarks_10min" }, { 1440.0, "timemarks_24hr" } };
    for (const auto &scale : scales) {
        // The clock is set afresh for each scale, so both pictures show the same moment.
        setDisplayClock(utcAt(14, 7, 30));
        TimeEchogram echogram(QSize(628, 500), scale.minutes, 1);
        echogram.showDepth = true;
        echogram.depth.setMarksColor(CustomColorDefinitions::getColor(Bright_Yellow));
        echogram.marks.setMarksColor(CustomColorDefinitions::getColor(Bright_Yellow));
        echogram.depth.setLabelsVisible(true);
        echogram.depth.resizeDepthMarks();
        echogram.show();
        QVERIFY(QTest::qWaitForWindowExposed(&echogram));
        // The test requires a non-empty return value from saveScreenshot.
        QVERIFY(!vgrtest::saveScreenshot(&echogram, QString::fromLatin1(scale.name)).isEmpty());
    }
}

VGR_TEST_MAIN(TstTimeMarks)
#include "tst_timemarks.moc"
