/*
 * Tests the marks overlay, which draws event marks as vertical lines with time and text labels
 * over an echogram. Marks reach every live overlay through the shared ESDataClass mark object's
 * markReceived signal, and echo lines arrive through the transducer buffer's sigES_NewData signal,
 * so each test builds its overlay before it emits anything. Results are read in three ways: from a
 * PaintRecorder that keeps the drawn lines and texts, from the overlay's shown label lists, or
 * from pixels after painting into a real image or replaying a QPicture. Expected x positions come
 * from the time scale, the canvas width and how many echo lines of the overlay's channel have
 * followed a mark.
 */
#include "core/clockservices.h"
#include "datamodel/esdataclass.h"
#include "datamodel/markclass.h"
#include "echogram/markswidget.h"
#include "echogram/multiplees_transducersbuffer.h"
#include "logging/history/basichistorypoint.h"

#include "paintrecorder.h"
#include "vgrtestmain.h"
#include "widgettesting.h"

#include <QPainter>
#include <QPicture>
#include <QThread>

#include <memory>
#include <vector>

using vgrtest::PaintRecorder;

namespace {

// Every live mark carries this UTC time, so the expectations read 12:34:56 for whole labels and
// 12:34 for shortened ones.
const QDateTime markTime(QDate(2026, 3, 4), QTime(12, 34, 56), Qt::UTC);
// Warnings and reboots are expected in this colour, alarms in red and all other kinds in white.
const QColor orange(255, 158, 0);

// Both helpers fetch from the one process-wide ESDataClass instance, so every test shares the same
// signal sources.
MarkClass *markObject()
{
    return ESDataClass::instance()->getMarkObject();
}

MultipleES_TransducersBuffer *stores()
{
    return ESDataClass::instance()->getTransducersBuffer();
}

// A mark as the junction box sends it, for every live overlay.
void sendMark(const QString &text, int channel = 0, const QDateTime &time = markTime)
{
    // The mark is emitted rather than passed to an overlay, so every overlay connected to the mark
    // object receives it. The last string is the same for every mark, and no test checks it.
    emit markObject()->markReceived(channel, text, time, QStringLiteral("12.3"));
}

void sendMarks(const QStringList &texts)
{
    for (const QString &text : texts)
        sendMark(text);
}

// Each emission stands for one echo line of the channel. The expected positions treat one line as
// one second of age, so 60 lines move a mark 60 px on a 600 s, 600 px overlay.
void sendLines(int count, int channel = 0)
{
    for (int i = 0; i < count; ++i)
        emit stores()->sigES_NewData(channel, 10);
}

// The overlay of a runtime echogram: channel 1, ten minutes on 600 x 500.
std::unique_ptr<MarksWidget> liveOverlay(int maxMarks = 60, int channel = 0)
{
    // The arguments are the channel, the time scale in seconds, the canvas size and the cap on
    // kept marks.
    auto overlay = std::make_unique<MarksWidget>(channel, 600, QSize(600, 500), maxMarks);
    overlay->setLiveMarksEnabled(true);
    return overlay;
}

// Holds the mark lines and all texts of one paint pass in drawing order. lineXs and lineColors
// stay index-aligned.
struct Painted
{
    QList<int> lineXs;
    QList<QColor> lineColors;
    QStringList texts;
};

// Paints into a recording device instead of pixels. It then keeps only vertical lines that run
// from y 0 to the full height, which leaves out every other stroke.
Painted paint(MarksWidget *overlay, const QSize &size = QSize(600, 500))
{
    PaintRecorder recorder(size);
    QPainter painter(&recorder);
    overlay->paintMarks(&painter);
    painter.end();
    Painted painted;
    for (const vgrtest::RecordedLine &line : recorder.lines()) {
        // Every mark line is vertical and spans the canvas.
        if (line.line.x1() != line.line.x2() || line.line.y1() != 0
            || line.line.y2() != size.height())
            continue;
        painted.lineXs.append(int(line.line.x1()));
        painted.lineColors.append(line.pen.color());
    }
    for (const vgrtest::RecordedText &text : recorder.texts())
        painted.texts.append(text.text);
    return painted;
}

// Converts to QStringList so that QCOMPARE sees the same type on both sides.
QStringList texts(const QList<QString> &list)
{
    return QStringList(list);
}

} // namespace

// Each slot that has a _data twin runs once for every row added there, and QFETCH pulls that row's
// columns by name.
class TstMarksWidget : public QObject
{
    Q_OBJECT

private slots:
    void liveMarkMovesWithEchoLines_data();
    void liveMarkMovesWithEchoLines();
    void labelsStackDownAndRestart_data();
    void labelsStackDownAndRestart();
    void olderLabelsShrinkByGroup_data();
    void olderLabelsShrinkByGroup();
    void markTypeDecidesViewAndColor_data();
    void markTypeDecidesViewAndColor();
    void visibility_data();
    void visibility();
    void limitKeepsYoungReboots_data();
    void limitKeepsYoungReboots();
    void historyNewestMarksAndReboots();
    void historyMarksFollowThePresent();
    void printStripShowsMarksSinceLastStrip();
    void liveOverlayInRenderThread();
    void picture();
};

void TstMarksWidget::liveMarkMovesWithEchoLines_data()
{
    QTest::addColumn<int>("timeScale");
    QTest::addColumn<int>("markChannel");
    QTest::addColumn<int>("ownLines");
    QTest::addColumn<int>("otherLines");
    QTest::addColumn<QList<int>>("lineXs");

    // With no echo lines yet, the mark is zero seconds old and sits on the last pixel column: 600
    // - 1 = 599.
    QTest::newRow("new mark at the right edge") << 600 << 0 << 0 << 0 << QList<int>({ 599 });
    // Sixty lines of channel 0 make the mark 60 s old: 599 - 60 = 539.
    QTest::newRow("a minute of echo lines") << 600 << 0 << 60 << 0 << QList<int>({ 539 });
    QTest::newRow("other channel's lines do not count")
        << 600 << 0 << 60 << 25 << QList<int>({ 539 });
    // On 1200 s across 600 px each pixel is two seconds, so a mark 60 s old lands at 599 - 30 =
    // 569.
    QTest::newRow("twenty minutes") << 1200 << 0 << 60 << 0 << QList<int>({ 569 });
    // A channel -1 mark shows on the channel 0 overlay and moves with its six lines to 593.
    QTest::newRow("mark for every channel") << 600 << -1 << 6 << 0 << QList<int>({ 593 });
    // A mark sent to channel 1 never appears on the channel 0 overlay.
    QTest::newRow("mark of the other channel") << 600 << 1 << 6 << 0 << QList<int>();
    // 681 s is past the 600 s scale, so the mark is no longer drawn.
    QTest::newRow("out of sight after the time scale") << 600 << 0 << 681 << 0 << QList<int>();
}

void TstMarksWidget::liveMarkMovesWithEchoLines()
{
    QFETCH(int, timeScale);
    QFETCH(int, markChannel);
    QFETCH(int, ownLines);
    QFETCH(int, otherLines);
    QFETCH(QList<int>, lineXs);

    auto overlay = liveOverlay();
    // AllView is chosen so that a mark of any kind draws.
    overlay->changeShownMarkType(MarksWidget::AllView);
    sendMark(QStringLiteral("Manual mark"), markChannel);
    // The scale changes after the mark has arrived, so its position must follow the new scale.
    overlay->setTimeScaleInSeconds(timeScale);
    sendLines(ownLines);
    // Lines on channel 1 come after those of channel 0 and must leave the position unchanged.
    sendLines(otherLines, 1);
    QCOMPARE(paint(overlay.get()).lineXs, lineXs);
}

void TstMarksWidget::labelsStackDownAndRestart_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("height");
    QTest::addColumn<QList<int>>("ys");

    // Labels are expected to step down 33 px from y 3: thirteen labels from 3 to 399, then two
    // more that restart at the top.
    QList<int> runtime;
    for (int y = 3; y <= 399; y += 33)
        runtime.append(y);
    runtime << 3 << 36;
    // 399 lies past 4 x 500 / 5 - 30 = 370, so the next label starts again.
    QTest::newRow("four fifths of the echogram") << 0 << 500 << runtime;

    // Fifteen labels run from 3 to 465, then the sixteenth goes back to 3. As in the runtime row,
    // a label may itself lie past the limit; only the label after it restarts.
    QList<int> history;
    for (int y = 3; y <= 465; y += 33)
        history.append(y);
    history << 3;
    // Every channel: up to two label heights above the bottom, 440.
    QTest::newRow("history of every channel") << -1 << 500 << history;
}

void TstMarksWidget::labelsStackDownAndRestart()
{
    QFETCH(int, channel);
    QFETCH(int, height);
    QFETCH(QList<int>, ys);

    // The overlay is built directly so that the channel and height come from the row. The history
    // row uses channel -1 for every channel.
    MarksWidget overlay(channel, 600, QSize(600, height), 60);
    overlay.setLiveMarksEnabled(true);
    for (int i = 0; i < ys.size(); ++i)
        sendMark(QStringLiteral("Manual %1").arg(i));
    QCOMPARE(overlay.shownLabelYs(), ys);
    // A view the marks do not belong to keeps its lists aligned.
    overlay.changeShownMarkType(MarksWidget::BasicView);
    // Marks outside the shown view keep their slots with y -10 and an empty text, so these lists
    // stay as long as the list of marks.
    QCOMPARE(overlay.shownLabelYs(), QVector<int>(ys.size(), -10).toList());
    QCOMPARE(overlay.shownMarkTexts(), QVector<QString>(ys.size()).toList());
}

void TstMarksWidget::olderLabelsShrinkByGroup_data()
{
    QTest::addColumn<QStringList>("marks");
    QTest::addColumn<int>("view");
    QTest::addColumn<QStringList>("labels");

    // View 3 is used wherever every kind should show. Only the newest range mark keeps its text;
    // the older ones shrink to R.
    QTest::newRow("three range marks")
        << QStringList({ "Range 50 m", "Range 100 m", "Range 200 m" }) << 3
        << QStringList({ "R", "R", "Range 200 m" });
    // Only the oldest of the four, Gain 5, is shortened; the newest three keep their texts.
    QTest::newRow("three newest others keep their texts")
        << QStringList({ "Gain 5", "Power 3", "TVG 20", "Gain 6" }) << 3
        << QStringList({ "G", "Power 3", "TVG 20", "Gain 6" });
    // An acknowledged alarm shrinks to UA once a newer alarm has arrived.
    QTest::newRow("acknowledged alert") << QStringList({ "Alarm Ack Shallow", "Alarm Shallow" })
                                        << 3 << QStringList({ "UA", "Alarm Shallow" });
    QTest::newRow("warning") << QStringList({ "Warn Deep", "Alert Deep" }) << 0
                             << QStringList({ "W", "Alert Deep" });
    // Shortening works within a kind: the newer Range and Alarm shorten only the older mark of
    // their own kind, and Gain 1 stays whole.
    QTest::newRow("groups apart") << QStringList({ "Range 1", "Alarm 1", "Gain 1", "Range 2",
        "Alarm 2" }) << 3 << QStringList({ "R", "A", "Gain 1", "Range 2", "Alarm 2" });
    // In view 1 the alarms are out of view and show as empty texts, while the ranges still shorten
    // among themselves.
    QTest::newRow("each view its own groups")
        << QStringList({ "Range 1", "Alarm 1", "Range 2", "Alarm 2" }) << 1
        << QStringList({ "R", "", "Range 2", "" });
    // The reboot stays whole even with three newer marks after it.
    QTest::newRow("a live reboot keeps its text")
        << QStringList({ "Reboot JB", "Gain 1", "Power 1", "TVG 1" }) << 3
        << QStringList({ "Reboot JB", "Gain 1", "Power 1", "TVG 1" });
    // The oldest of these four is expected to shrink to S while the newest three stay whole.
    QTest::newRow("others without a known word")
        << QStringList({ "Draft 2.0 m", "Speed auto", "Sound", "Pulse" }) << 3
        << QStringList({ "S", "Speed auto", "Sound", "Pulse" });
    // A text that starts with Manual but contains Alarm is expected in view 0, and it shrinks to A
    // once a newer alarm arrives.
    QTest::newRow("manual before alarm: manual, tagged as alert")
        << QStringList({ "Manual Alarm", "Alarm" }) << 0 << QStringList({ "A", "Alarm" });
}

void TstMarksWidget::olderLabelsShrinkByGroup()
{
    QFETCH(QStringList, marks);
    QFETCH(int, view);
    QFETCH(QStringList, labels);

    auto overlay = liveOverlay();
    sendMarks(marks);
    // The view is picked after the marks arrive, so the labels must be rebuilt for it.
    overlay->changeShownMarkType(view);
    QCOMPARE(texts(overlay->shownMarkTexts()), labels);
    // A shortened label shows hours and minutes, a full one the seconds too.
    QStringList times;
    // The expected times follow the labels: empty for marks out of view, and with seconds only
    // where the label equals the text that was sent.
    for (int i = 0; i < labels.size(); ++i) {
        if (labels.at(i).isEmpty())
            times.append(QString());
        else
            times.append(
                labels.at(i) == marks.at(i) ? QStringLiteral("12:34:56") : QStringLiteral("12:34"));
    }
    // Reboot keeps its text but not its seconds; the group decides.
    if (QTest::currentDataTag() == QByteArray("a live reboot keeps its text"))
        times[0] = QStringLiteral("12:34");
    QCOMPARE(texts(overlay->shownTimeTexts()), times);

    // Printing keeps every text whole.
    auto printing = liveOverlay();
    // Print mode is set before any mark arrives, and even the older marks of a group must then
    // stay whole.
    printing->setPrintMode(true);
    sendMarks(marks);
    printing->changeShownMarkType(MarksWidget::AllView);
    QCOMPARE(texts(printing->shownMarkTexts()), marks);
}

void TstMarksWidget::markTypeDecidesViewAndColor_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("view");
    QTest::addColumn<QColor>("color");

    // View 0 takes the alarm, alert, warning, reboot and manual kinds; view 1 takes range, gain,
    // other and empty texts; view 2 takes automatic ones.
    QTest::newRow("alarm") << "Alarm Shallow" << 0 << QColor(Qt::red);
    QTest::newRow("alert") << "Alert Deep" << 0 << QColor(Qt::red);
    QTest::newRow("alr") << "Alr 12" << 0 << QColor(Qt::red);
    QTest::newRow("warning") << "Warning Deep" << 0 << orange;
    QTest::newRow("reboot") << "Reboot JB" << 0 << orange;
    QTest::newRow("manual") << "Manual mark" << 0 << QColor(Qt::white);
    // Reboot comes first in the text and gives orange, even though Alarm follows.
    QTest::newRow("first keyword decides") << "Reboot after Alarm" << 0 << orange;
    // The text starts with Warn, so the warning colour wins over every keyword that follows.
    QTest::newRow("every keyword at once")
        << "Warn Alarm Alert Alr Manual Reboot Range auto" << 0 << orange;
    // A lower-case alarm is not recognised, so it falls into view 1 and is drawn in white.
    QTest::newRow("keywords are case-sensitive") << "alarm shallow" << 1 << QColor(Qt::white);
    QTest::newRow("range") << "Range 100 m" << 1 << QColor(Qt::white);
    // Range matches in any case and wins over an automatic word.
    QTest::newRow("range in any case beats auto") << "RANGE AUTO" << 1 << QColor(Qt::white);
    QTest::newRow("gain") << "Gain 5" << 1 << QColor(Qt::white);
    QTest::newRow("automatic") << "Gain Auto" << 2 << QColor(Qt::white);
    QTest::newRow("automatic in any case") << "AUTO power" << 2 << QColor(Qt::white);
    // An empty text still counts as a mark, in view 1.
    QTest::newRow("empty") << "" << 1 << QColor(Qt::white);
    // The keyword is found among non-Latin characters too.
    QTest::newRow("not Latin-1") << QString::fromUtf8("Тревога Alarm 深度") << 0 << QColor(Qt::red);
    // A 10240-character text is kept whole and lands in view 1.
    QTest::newRow("10 kB") << QString(10240, QLatin1Char('x')) << 1 << QColor(Qt::white);
}

void TstMarksWidget::markTypeDecidesViewAndColor()
{
    QFETCH(QString, text);
    QFETCH(int, view);
    QFETCH(QColor, color);

    auto overlay = liveOverlay();
    sendMark(text);
    sendLines(100);
    // Loops over the four view values. The mark must draw only in its own view and in AllView.
    for (int shown = 0; shown < 4; ++shown) {
        overlay->changeShownMarkType(shown);
        const bool inView = shown == view || shown == MarksWidget::AllView;
        const Painted painted = paint(overlay.get());
        // 100 lines after the mark put it at 599 - 100 = 499.
        QCOMPARE(painted.lineXs, inView ? QList<int>({ 499 }) : QList<int>());
        QCOMPARE(painted.lineColors, inView ? QList<QColor>({ color }) : QList<QColor>());
        QCOMPARE(painted.texts.isEmpty(), !inView);
        // Out of view, the text slot is still present but empty.
        QCOMPARE(overlay->shownMarkTexts(), QList<QString>({ inView ? text : QString() }));
    }
    // On paper the white lines are black.
    overlay->setPrintMode(true);
    // Printing turns white lines black and leaves red and orange lines unchanged.
    const QColor printed = color == QColor(Qt::white) ? QColor(Qt::black) : color;
    QCOMPARE(paint(overlay.get()).lineColors, QList<QColor>({ printed }));
}

void TstMarksWidget::visibility_data()
{
    QTest::addColumn<int>("visibility");
    QTest::addColumn<bool>("lines");
    QTest::addColumn<bool>("labels");

    // Values 0 to 3 select lines, labels or both; any other value shows both.
    QTest::newRow("nothing") << 0 << false << false;
    QTest::newRow("lines only") << 1 << true << false;
    QTest::newRow("labels only") << 2 << false << true;
    QTest::newRow("both") << 3 << true << true;
    QTest::newRow("any other value: both") << 9 << true << true;
}

void TstMarksWidget::visibility()
{
    QFETCH(int, visibility);
    QFETCH(bool, lines);
    QFETCH(bool, labels);

    auto overlay = liveOverlay();
    overlay->changeShownMarkType(MarksWidget::AllView);
    sendMarks({ "Alarm 1", "Range 1", "Gain auto" });
    // The spy is made after the marks are sent, so it counts only the visibility change and the
    // later mark.
    QSignalSpy updated(overlay.get(), &MarksWidget::widgetUpdated);
    overlay->changeMarkVisibility(visibility);
    // One change of visibility emits widgetUpdated exactly once.
    QCOMPARE(updated.count(), 1);
    QCOMPARE(overlay->marksVisible(), lines || labels);

    const Painted painted = paint(overlay.get());
    // Three marks give three lines when lines are on.
    QCOMPARE(painted.lineXs.size(), lines ? 3 : 0);
    // Two lines of text a label.
    QCOMPARE(painted.texts,
        labels
            ? QStringList({ "12:34:56", "Alarm 1", "12:34:56", "Range 1", "12:34:56", "Gain auto" })
            : QStringList());

    // A new mark asks for a repaint only when something of it shows.
    sendMark(QStringLiteral("Manual"));
    // With nothing visible, the new mark leaves the count at 1.
    QCOMPARE(updated.count(), lines || labels ? 2 : 1);
}

void TstMarksWidget::limitKeepsYoungReboots_data()
{
    QTest::addColumn<QStringList>("marks");
    QTest::addColumn<QStringList>("firstRemaining");

    // Sixty-one marks meet a cap of 60: the oldest ordinary mark, Gain 1, is dropped, and the
    // older reboot stays.
    QStringList afterReboot({ "Reboot JB", "Gain 1" });
    for (int i = 0; i < 59; ++i)
        afterReboot.append(QStringLiteral("Manual %1").arg(i));
    QTest::newRow("oldest ordinary mark goes")
        << afterReboot << QStringList({ "Reboot JB", "Manual 0", "Manual 1" });
    QStringList reboots;
    // Sixty-one reboots leave nothing else to drop, so Reboot 0 goes.
    for (int i = 0; i < 61; ++i)
        reboots.append(QStringLiteral("Reboot %1").arg(i));
    QTest::newRow("only reboots: the oldest goes")
        << reboots << QStringList({ "Reboot 1", "Reboot 2", "Reboot 3" });
}

void TstMarksWidget::limitKeepsYoungReboots()
{
    QFETCH(QStringList, marks);
    QFETCH(QStringList, firstRemaining);

    auto overlay = liveOverlay();
    overlay->setPrintMode(true); // whole texts, so the test can tell them apart
    overlay->changeShownMarkType(MarksWidget::AllView);
    sendMarks(marks);
    // The list runs oldest first, as the expected first and last entries show.
    const QList<QString> remaining = overlay->shownMarkTexts();
    QCOMPARE(remaining.size(), 60);
    QCOMPARE(texts(remaining.mid(0, 3)), firstRemaining);
    QCOMPARE(remaining.last(), marks.last());
    // The time and position lists shrink together with the texts.
    QCOMPARE(overlay->shownTimeTexts().size(), 60);
    QCOMPARE(overlay->shownLabelYs().size(), 60);
    // Every view keeps all 60 slots, whether shown or emptied.
    for (int view = 0; view < 3; ++view) {
        overlay->changeShownMarkType(view);
        QCOMPARE(overlay->shownMarkTexts().size(), 60);
    }
}

void TstMarksWidget::historyNewestMarksAndReboots()
{
    const QDateTime newest = QDateTime(QDate(2026, 3, 4), QTime(12, 0), Qt::UTC);
    // The points are owned here, and only raw pointers go to loadMarksFromHistory.
    std::vector<std::unique_ptr<BasicHistoryPoint>> owned;
    QList<BasicHistoryPoint *> points;
    const auto addPoint = [&](const QDateTime &time, const QString &text) {
        owned.push_back(std::make_unique<BasicHistoryPoint>(time));
        owned.back()->plotTime = time;
        owned.back()->markText = text;
        owned.back()->hasMark = !text.isEmpty();
        points.append(owned.back().get());
    };
    // 250 marked points ten seconds apart, an unmarked one after each fifth;
    // among the oldest 50 a reboot every tenth point.
    for (int i = 0; i < 250; ++i) {
        // i = 249 is the newest point at 12:00, and i = 0 is 2490 s earlier.
        const QDateTime time = newest.addSecs(-10 * (249 - i));
        QString text = QStringLiteral("Gain %1").arg(i);
        // The reboots fall at i = 0, 10, 20, 30 and 40, all older than the newest 200 marked
        // points.
        if (i < 50 && i % 10 == 0)
            text = QStringLiteral("Reboot jb");
        addPoint(time, text);
        // Fifty unmarked points fall five seconds after every fifth marked one, and they must not
        // count toward the cap.
        if (i % 5 == 0)
            addPoint(time.addSecs(5), QString());
    }
    // Bad points: no time at all, no point at all.
    addPoint(QDateTime(), QStringLiteral("Alarm without time"));
    // The expected labels contain neither the point without a time nor anything from the null
    // entry, so the load must skip both.
    points.insert(100, nullptr);

    // A 24 h scale on 508 px, with a cap of 200 marks.
    MarksWidget overlay(0, 86400, QSize(508, 380), 200);
    // UTC display makes the time labels match the UTC times of the points.
    overlay.setUtcTime(true);
    overlay.changeShownMarkType(MarksWidget::AllView);
    QSignalSpy updated(&overlay, &MarksWidget::widgetUpdated);
    overlay.loadMarksFromHistory(newest, points);
    // A whole history load asks for a single repaint.
    QCOMPARE(updated.count(), 1);

    const QList<QString> labels = overlay.shownMarkTexts();
    // Labels loaded from history come out shortened: Reboot for reboots and G for gains, with
    // times in hours and minutes.
    QCOMPARE(labels.size(), 200);
    // Five reboots before the newest 200 pushed out the five oldest gains.
    QStringList expected({ "Reboot", "Reboot", "Reboot", "Reboot", "Reboot" });
    for (int i = 55; i < 250; ++i)
        expected.append(QStringLiteral("G"));
    QCOMPARE(texts(labels), expected);
    for (const QString &time : overlay.shownTimeTexts())
        QCOMPARE(time.size(), 5);
    QCOMPARE(overlay.shownTimeTexts().last(), QStringLiteral("12:00"));
    // The oldest kept mark is the reboot at i = 0, 2490 s before 12:00, so 11:18:30 shows as
    // 11:18.
    QCOMPARE(overlay.shownTimeTexts().first(), QStringLiteral("11:18"));

    // The newest point sits at the right edge, one 2490 s old further left.
    const Painted painted = paint(&overlay, QSize(508, 380));
    QCOMPARE(painted.lineXs.first(), 507);
    // 508 * 83910 / 86400 is 493 in integer division, which gives x 492. The line is orange
    // because that mark is a reboot.
    QCOMPARE(painted.lineXs.last(), 508 * (86400 - 2490) / 86400 - 1);
    QCOMPARE(painted.lineColors.last(), orange);
}

void TstMarksWidget::historyMarksFollowThePresent()
{
    // The newest point lies ten minutes behind the display clock, so switching live on later has a
    // gap to apply.
    const QDateTime newest = currentDisplayDateTime().addSecs(-600);
    BasicHistoryPoint recent(newest);
    recent.plotTime = newest;
    recent.markText = QStringLiteral("Manual");
    recent.hasMark = true;
    // This point is 86100 s before the newest, 300 s inside the 24 h window: 508 * 300 / 86400 =
    // 1, and minus 1 gives x 0.
    BasicHistoryPoint dayOld(newest.addSecs(-86400 + 300));
    dayOld.plotTime = dayOld.time;
    dayOld.markText = QStringLiteral("Gain 3");
    dayOld.hasMark = true;

    MarksWidget overlay(0, 86400, QSize(508, 380), 200);
    overlay.changeShownMarkType(MarksWidget::AllView);
    overlay.loadMarksFromHistory(newest, { &dayOld, &recent });
    // Before live is on, ages are measured from the newest point, not from the present.
    QCOMPARE(paint(&overlay, QSize(508, 380)).lineXs, QList<int>({ 507, 0 }));

    // Switched live, the marks move on by the ten minutes since the newest
    // point; the day-old mark falls off.
    overlay.setLiveMarksEnabled(true);
    // Once live, the recent mark is 600 s old: 508 * 85800 / 86400 = 504, minus 1 gives 503. The
    // day-old mark is now 86700 s old and drops out.
    const int tenMinutesOn = 508 * (86400 - 600) / 86400 - 1;
    QCOMPARE(paint(&overlay, QSize(508, 380)).lineXs, QList<int>({ tenMinutesOn }));
    QCOMPARE(overlay.shownMarkTexts().size(), 1);

    // Switching live off and on again does not add the same ten minutes twice.
    overlay.setLiveMarksEnabled(false);
    overlay.setLiveMarksEnabled(true);
    QCOMPARE(paint(&overlay, QSize(508, 380)).lineXs, QList<int>({ tenMinutesOn }));

    // Live marks arrive once, however often live is switched on.
    sendMark(QStringLiteral("Manual 2"));
    // Two marks: the surviving history mark and the new one.
    QCOMPARE(overlay.shownMarkTexts().size(), 2);
}

void TstMarksWidget::printStripShowsMarksSinceLastStrip()
{
    auto overlay = liveOverlay();
    overlay->setPrintMode(true);
    // Lines and labels are both on, and view 0 holds both the alarm and the manual mark.
    overlay->changeMarkVisibility(3);
    overlay->changeShownMarkType(0);
    overlay->setTextColor(Qt::black);
    overlay->setBackgroundColor(QColor(255, 255, 255, 240));
    overlay->setFontPixelSize(12);
    sendMark(QStringLiteral("Alarm Shallow"));
    sendLines(60);
    sendMark(QStringLiteral("Manual"));

    // Without a paint device nothing is drawn and the marks stay.
    QTest::ignoreMessage(QtDebugMsg, "Bug in MarksWidget::renderToPicture()!");
    // With no paint device set, the call only logs the expected debug message.
    overlay->renderToPicture();
    QCOMPARE(overlay->shownMarkTexts().size(), 2);

    QPicture strip;
    overlay->setPaintDevice(&strip);
    // With a QPicture as device, the strip is recorded and the printed marks are cleared, so the
    // next strip starts empty.
    overlay->renderToPicture();
    overlay->setPaintDevice(nullptr);
    QVERIFY(strip.size() > 0);
    QVERIFY(overlay->shownMarkTexts().isEmpty());

    QImage paper(600, 500, QImage::Format_RGB32);
    paper.fill(Qt::white);
    QPainter painter(&paper);
    strip.play(&painter);
    painter.end();
    // Replayed on white paper at a row below the labels: the alarm, 60 s old at 539, stays red;
    // the manual mark at 599 prints black; the column between shows white paper.
    QCOMPARE(QColor(paper.pixel(539, 480)), QColor(Qt::red));
    QCOMPARE(QColor(paper.pixel(599, 480)), QColor(Qt::black));
    QCOMPARE(QColor(paper.pixel(569, 480)), QColor(Qt::white));
}

void TstMarksWidget::liveOverlayInRenderThread()
{
    // Declared before the overlay, so the overlay is destroyed first and the thread object last.
    QThread renderThread;
    auto overlay = liveOverlay();
    overlay->changeShownMarkType(MarksWidget::AllView);
    // After the move, the overlay belongs to the render thread, while the marks and lines are
    // still emitted from the test thread.
    overlay->moveToThread(&renderThread);
    renderThread.start();
    QSignalSpy updated(overlay.get(), &MarksWidget::widgetUpdated);

    sendMark(QStringLiteral("Range 100 m"));
    sendLines(60);
    sendLines(5, 1);
    Painted painted;
    QThread *paintedIn = nullptr;
    // Runs the paint inside the render thread and blocks until it returns, so painted and
    // paintedIn are set before the checks.
    QVERIFY(QMetaObject::invokeMethod(
        overlay.get(),
        [&] {
            paintedIn = QThread::currentThread();
            painted = paint(overlay.get());
        },
        Qt::BlockingQueuedConnection));
    QCOMPARE(paintedIn, &renderThread);
    // Only the 60 lines of channel 0 count: 599 - 60 = 539.
    QCOMPARE(painted.lineXs, QList<int>({ 539 }));
    // The count is polled rather than read once, because the update comes from the render thread.
    QTRY_COMPARE(updated.count(), 1);

    renderThread.quit();
    // A QThread must have stopped before it is destroyed; the wait gives up after five seconds.
    QVERIFY(renderThread.wait(5000));
}

void TstMarksWidget::picture()
{
    auto overlay = liveOverlay();
    overlay->changeShownMarkType(MarksWidget::AllView);
    const QStringList marks({ "Alarm Shallow", "Warning Deep", "Reboot JB", "Manual", "Range 200 m",
        "Gain 5", "Power auto", "Alarm Ack Shallow" });
    for (const QString &text : marks) {
        sendMark(text);
        sendLines(60);
    }
    QImage canvas(600, 500, QImage::Format_RGB32);
    // A dark background lets the white lines and labels stand apart from it.
    canvas.fill(QColor(25, 25, 25));
    QPainter painter(&canvas);
    overlay->paintMarks(&painter);
    painter.end();
    // A minute apart from the alarm 480 s old to the acknowledged one 60 s
    // old; below the labels the lines show their colours.
    const QList<QColor> colors(
        { Qt::red, orange, orange, Qt::white, Qt::white, Qt::white, Qt::white, Qt::red });
    // The oldest mark is 480 s old at 599 - 480 = 119, and each later one is 60 px further right,
    // up to 539.
    for (int i = 0; i < colors.size(); ++i)
        QCOMPARE(QColor(canvas.pixel(119 + 60 * i, 480)), colors.at(i));
    // The column just right of the first line shows background, so each line is one pixel wide.
    QCOMPARE(QColor(canvas.pixel(120, 480)), QColor(25, 25, 25));
    // Also saves the image for viewing, and the helper must return a non-empty result.
    QVERIFY(!vgrtest::saveScreenshot(canvas, QStringLiteral("markswidget_types")).isEmpty());
}

VGR_TEST_MAIN(TstMarksWidget)
#include "tst_markswidget.moc"
