/*
 * Keeps the event marks of one channel, or of all, as lists aligned by mark index: category, type,
 * age in seconds and x position, plus per view the time text, label text and label y. Marks arrive
 * live through markReceived or in bulk from a history. Each new echo line of the channel counts as
 * one pending second, which updateMarkPositions() adds to every age while live before turning ages
 * into x positions and dropping marks older than a day. paintMarks() refreshes the positions
 * first, then draws lines newest to oldest and labels oldest to newest. A change to one list must
 * be made to all of them at the same index.
 */
#include "echogram/markswidget.h"

#include "core/clockservices.h"
#include "datamodel/esdataclass.h"
#include "datamodel/markclass.h"
#include "echogram/multiplees_transducersbuffer.h"
#include "logging/history/basichistorypoint.h"

#include <QDebug>
#include <QFont>
#include <QPainter>
#include <QPen>
#include <QRegularExpression>

#include <limits>

namespace {

// Stored in the type list; paintMarks() picks the line colour from it: alarms red, warnings and
// reboots orange, all others plain.
enum MarkType {
    AlarmMark = 0,
    WarningMark = 1,
    RebootMark = 2,
    ManualMark = 3,
    BasicMark = 4,
    AutomaticMark = 5
};

// The group numbers matter: classifyMark() reads which alternative matched, 4 Warn, 5 Manual, 6
// Reboot, and any of the first three is an alarm. Matching is case-sensitive.
const QRegularExpression &markPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral("(Alarm)|(Alert)|(Alr)|(Warn)|(Manual)|(Reboot)"));
    return pattern;
}

// Only the alert words; Manual and Reboot texts fall outside it, so storeMarkText() keeps them
// among the other marks.
const QRegularExpression &alertPattern()
{
    static const QRegularExpression pattern(QStringLiteral("(Alarm)|(Alert)|(Alr)|(Warn)"));
    return pattern;
}

// The tag an older label shrinks to. A live reboot keeps its text, since it
// tells which unit restarted; a reboot read from the history is just
// "Reboot".
QString shortTag(const QString &text, bool fromHistory)
{
    // The tests run in this order and the first word found wins: "Alarm on Range" gives "R",
    // "Alarm Ack" gives "UA", "Warning" gives "W", and a text with none of the words gives "S".
    if (text.contains(QLatin1String("Range")))
        return QStringLiteral("R");
    if (alertPattern().match(text).hasMatch()) {
        if (text.contains(QLatin1String("Ack")))
            return QStringLiteral("UA");
        return text.contains(QLatin1String("Warn")) ? QStringLiteral("W") : QStringLiteral("A");
    }
    if (text.contains(QLatin1String("TVG")))
        return QStringLiteral("T");
    if (text.contains(QLatin1String("Gain")))
        return QStringLiteral("G");
    if (text.contains(QLatin1String("Power")))
        return QStringLiteral("P");
    if (text.contains(QLatin1String("Manual")))
        return QStringLiteral("M");
    if (text.contains(QLatin1String("Reboot")))
        return fromHistory ? QStringLiteral("Reboot") : text;
    return QStringLiteral("S");
}

// A second count far in the past or future gives the int limits instead of wrapping.
int boundedSeconds(qint64 seconds)
{
    return static_cast<int>(
        qBound<qint64>(std::numeric_limits<int>::min(), seconds, std::numeric_limits<int>::max()));
}

// The lists of view 3 hold every mark; any number but 0, 1 and 3 shows the
// other marks.
int viewIndex(int view)
{
    return view == MarksWidget::AllView || view == MarksWidget::AlertView
            || view == MarksWidget::BasicView
        ? view
        : MarksWidget::OtherView;
}

} // namespace

MarksWidget::MarksWidget(
    int channel, int timeScaleSeconds, QSize canvasSize, int maxMarks, QObject *parent)
    : QObject(parent)
    , channel(channel)
    , timeScale(timeScaleSeconds)
    , canvasWidth(canvasSize.width())
    , canvasHeight(canvasSize.height())
    , maxMarks(maxMarks)
{
    // The two-argument signal reaches the one-argument slot, so each new echo line of this channel
    // adds one pending second.
    connect(ESDataClass::instance()->getTransducersBuffer(), SIGNAL(sigES_NewData(int, int)), this,
        SLOT(updateMarkIndexes(int)));
}

void MarksWidget::setTimeScaleAndOffset(int timeScaleSeconds, int offsetSeconds)
{
    timeScale = timeScaleSeconds;
    offset = offsetSeconds;
    updateMarkPositions();
}

void MarksWidget::setCanvasSize(QSize size)
{
    canvasWidth = size.width();
    canvasHeight = size.height();
}

void MarksWidget::setUtcTime(bool on)
{
    utc = on;
}

void MarksWidget::setLiveMarksEnabled(bool on)
{
    // The same value twice changes nothing, so the connection is made or removed once.
    if (on == live)
        return;
    live = on;
    MarkClass *marks = ESDataClass::instance()->getMarkObject();
    if (!on) {
        disconnect(marks, SIGNAL(markReceived(int, QString, QDateTime, QString)), this,
            SLOT(addLabelAtTime(int, QString, QDateTime)));
        // The marks stand still from now on; the next switch-on ages them
        // by the time they stood still, not again by what the echo lines
        // already counted.
        if (referenceTime.isValid())
            referenceTime = currentDisplayDateTime();
        return;
    }
    // UniqueConnection prevents a second connection, which would add every live mark twice.
    connect(marks, SIGNAL(markReceived(int, QString, QDateTime, QString)), this,
        SLOT(addLabelAtTime(int, QString, QDateTime)), Qt::UniqueConnection);
    if (referenceTime.isValid()) {
        // Marks loaded from a history move to where the present puts them.
        const QDateTime now = currentDisplayDateTime();
        // Example: a history whose newest point is 90 s old adds 90 to every age before the
        // positions are recomputed.
        pendingSeconds = boundedSeconds(referenceTime.secsTo(now));
        referenceTime = now;
        updateMarkPositions();
    }
}

void MarksWidget::loadMarksFromHistory(
    QDateTime newestTime, const QList<BasicHistoryPoint *> &points)
{
    // From here on the reference time is valid, which lets setLiveMarksEnabled() age these marks
    // to the present.
    referenceTime = newestTime;
    pendingSeconds = 0;
    clearMarks();

    QList<const BasicHistoryPoint *> selected;
    int markedCount = 0;
    // Walks from the end, taking the last entries as the newest; prepend keeps the selection
    // oldest first, as the mark lists need.
    for (int i = points.size() - 1; i >= 0; --i) {
        const BasicHistoryPoint *point = points.at(i);
        // A mark without a time has no place on the time axis.
        if (!point || !point->time.isValid())
            continue;
        if (markedCount < maxMarks) {
            if (point->hasMark) {
                selected.prepend(point);
                ++markedCount;
            }
        } else if (point->markText.contains(QLatin1String("Reboot"), Qt::CaseInsensitive)) {
            selected.prepend(point);
        }
    }
    for (int i = 0; i < selected.size(); ++i) {
        const BasicHistoryPoint *point = selected.at(i);
        // Any nonzero flag makes storeMarkText() shorten the label at once, so every history mark
        // shows its tag.
        addLabelAtTime(channel, point->markText, point->time, true,
            i == selected.size() - 1 ? 2 : 1, newestTime, point->plotTime);
    }
}

void MarksWidget::paintMarks(QPainter *painter)
{
    // Brings ages and positions up to date first, so pending seconds move the marks on each
    // repaint.
    updateMarkPositions();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setRenderHint(QPainter::TextAntialiasing, true);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);

    int firstVisible = 0;
    if (linesVisible) {
        QPen plainPen = painter->pen();
        plainPen.setWidth(1);
        QPen alarmPen = plainPen;
        QPen warningPen = plainPen;
        plainPen.setColor(printMode ? QColor(Qt::black) : QColor(Qt::white));
        alarmPen.setColor(Qt::red);
        warningPen.setColor(QColor(255, 158, 0));
        const QPen *currentPen = nullptr;
        // Newest to oldest: the first mark at or left of -labelWidth ends the loop and the mark
        // after it becomes the first label drawn. When lines are hidden, labels start from index
        // 0.
        for (int i = x.size() - 1; i >= 0; --i) {
            if (x.at(i) <= -labelWidth) {
                firstVisible = i + 1;
                break;
            }
            if (!isShown(i))
                continue;
            const int markType = type.at(i);
            const QPen *pen = markType == AlarmMark                 ? &alarmPen
                : markType == WarningMark || markType == RebootMark ? &warningPen
                                                                    : &plainPen;
            // The pen is set only when the colour differs from the previous line's.
            if (pen != currentPen) {
                painter->setPen(*pen);
                currentPen = pen;
            }
            // Drawn one pixel left of x, where the label's right edge meets it.
            painter->drawLine(x.at(i) - 1, 0, x.at(i) - 1, canvasHeight);
        }
    }

    if (labelsVisible) {
        painter->setPen(QPen(
            QBrush(textColor, Qt::SolidPattern), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        QFont font = painter->font();
        if (fontPixelSize > 0)
            font.setPixelSize(fontPixelSize);
        painter->setFont(font);
        const int view = viewIndex(shownView);
        for (int i = firstVisible; i < x.size(); ++i) {
            if (!isShown(i))
                continue;
            const QString text = timeTexts[view].at(i) + QLatin1Char('\n') + labelTexts[view].at(i);
            // The reference rectangle ends at the line, so labels hang to its left; boundingRect()
            // with AlignRight sizes the box to the two text lines and keeps that right edge.
            const QRect reference(
                x.at(i) - 1 - labelWidth, labelYs[view].at(i), labelWidth, labelHeight);
            const QRect box = painter->boundingRect(reference, Qt::AlignRight, text);
            painter->fillRect(box, backgroundColor);
            painter->drawText(box, Qt::AlignCenter, text);
        }
    }
    painter->restore();
}

void MarksWidget::renderToPicture()
{
    if (!marksVisible())
        return;
    // Only a print-mode widget with a paint device renders; otherwise nothing is painted or
    // cleared.
    if (!printMode || !paintDevice) {
        qDebug() << "Bug in MarksWidget::renderToPicture()!";
        return;
    }
    QPainter painter(paintDevice);
    paintMarks(&painter);
    painter.end();
    // Clearing after painting leaves each picture with only the marks added since the previous
    // one.
    clearMarks();
}

bool MarksWidget::marksVisible() const
{
    return linesVisible || labelsVisible;
}

void MarksWidget::setPrintMode(bool on)
{
    printMode = on;
}

void MarksWidget::setPaintDevice(QPaintDevice *device)
{
    paintDevice = device;
}

void MarksWidget::setTextColor(QColor color)
{
    textColor = color;
}

void MarksWidget::setBackgroundColor(QColor color)
{
    backgroundColor = color;
}

void MarksWidget::setFontPixelSize(int size)
{
    fontPixelSize = size;
}

QList<QString> MarksWidget::shownMarkTexts() const
{
    return labelTexts[viewIndex(shownView)];
}

QList<QString> MarksWidget::shownTimeTexts() const
{
    return timeTexts[viewIndex(shownView)];
}

QList<int> MarksWidget::shownLabelYs() const
{
    return labelYs[viewIndex(shownView)];
}

void MarksWidget::changeMarkVisibility(int v)
{
    // 0 hides everything, 1 shows lines only, 2 labels only, any other value both.
    linesVisible = v != 0 && v != 2;
    labelsVisible = v != 0 && v != 1;
    emit widgetUpdated();
}

void MarksWidget::changeShownMarkType(int v)
{
    shownView = v;
    emit widgetUpdated();
}

void MarksWidget::setTimeScaleInSeconds(int seconds)
{
    timeScale = seconds;
    updateMarkPositions();
}

void MarksWidget::updateMarkIndexes(int channel_no, bool update_all_indexes)
{
    if (channel_no != channel)
        return;
    // With update_all_indexes the positions are recomputed now; otherwise the line only adds a
    // pending second for the next update.
    if (update_all_indexes)
        updateMarkPositions();
    else
        ++pendingSeconds;
}

void MarksWidget::updateMarkIndexes(int channel_no)
{
    updateMarkIndexes(channel_no, false);
}

void MarksWidget::addLabelAtTime(int channel_no, QString text, QDateTime date_time,
    bool use_time_for_position, int is_last_from_file, QDateTime date_time_of_newest_point,
    QDateTime drawing_date_time)
{
    // Channel -1 on either side accepts the mark; otherwise it must be this widget's channel.
    if (channel_no != -1 && channel != -1 && channel_no != channel)
        return;
    // UTC changes only the time text; the position below uses secsTo(), which does not depend on
    // the time spec.
    const QDateTime time = utc ? date_time.toTimeSpec(Qt::UTC) : date_time;
    const QString timeText = time.toString(QStringLiteral("hh:mm:ss"));
    const int markCategory = classifyMark(text);

    // Appended before storeMarkText(), which may chop the view's last time text to hours and
    // minutes.
    timeTexts[AllView].append(timeText);
    storeMarkText(AllView, text, is_last_from_file);
    // Views 0 to 2 each get an entry for every mark, empty outside its category, so every per-view
    // list keeps the length of category.
    for (int view = AlertView; view <= OtherView; ++view) {
        const bool member = view == markCategory;
        timeTexts[view].append(member ? timeText : QString());
        storeMarkText(view, member ? text : QString(), is_last_from_file);
    }

    if (!use_time_for_position) {
        // Becomes 0 when the pending seconds are next added.
        age.append(-pendingSeconds);
        x.append(canvasWidth);
    } else {
        // Example: timeScale 600 s, width 1200 and a mark 150 s older than the newest point give x
        // = 1200 * 450 / 600 = 900; the offset is not applied here.
        const QDateTime &drawn = drawing_date_time.isValid() ? drawing_date_time : date_time;
        const int markAge = boundedSeconds(drawn.secsTo(date_time_of_newest_point));
        age.append(markAge);
        x.append(timeScale > 0
                ? static_cast<int>(canvasWidth * (double(timeScale) - markAge) / timeScale)
                : canvasWidth);
    }

    // The label places come before the limit, so that every list stays
    // aligned even when the new mark is the one that has to go.
    appendLabelY(AllView, true);
    for (int view = AlertView; view <= OtherView; ++view)
        appendLabelY(view, view == markCategory);
    if (maxMarks >= 0 && category.size() > maxMarks)
        removeOldestMark();

    if (is_last_from_file != 1 && marksVisible())
        emit widgetUpdated();
}

int MarksWidget::classifyMark(const QString &text)
{
    // Texts matching no alert word are Basic when they mention range or lack "auto", both
    // case-insensitive, otherwise Other: "Gain 5" and "Auto range" are Basic, "Auto TVG" is Other.
    int markCategory = OtherView;
    int markType = AutomaticMark;
    const QRegularExpressionMatch match = markPattern().match(text);
    if (match.hasMatch()) {
        markCategory = AlertView;
        // In an alternation only the matched group captures, so this tells which word came first
        // in the text: "Manual Alarm" is a manual mark.
        int group = match.lastCapturedIndex();
        markType = group == 4 ? WarningMark
            : group == 5      ? ManualMark
            : group == 6      ? RebootMark
                              : AlarmMark;
    } else if (text.contains(QLatin1String("Range"), Qt::CaseInsensitive)
        || !text.contains(QLatin1String("auto"), Qt::CaseInsensitive)) {
        markCategory = BasicView;
        markType = BasicMark;
    }
    // Appending here means every call must be followed by the other appends for the same mark.
    category.append(markCategory);
    type.append(markType);
    return markCategory;
}

void MarksWidget::storeMarkText(int view, const QString &text, int is_last_from_file)
{
    QList<QString> &labels = labelTexts[view];
    // Empty entries of non-member views and every print-mode label are stored as given, with no
    // tag or group.
    if (text.isEmpty() || printMode) {
        labels.append(text);
        return;
    }
    // History marks shrink at once and never join a group; the chop turns "hh:mm:ss" into "hh:mm".
    if (is_last_from_file != 0) {
        labels.append(shortTag(text, true));
        timeTexts[view].last().chop(3);
        return;
    }
    MarkGroup &group = groups[view];
    const int index = labels.size();
    // Live marks: each view keeps full text for its newest range mark, its newest alert mark and
    // its three newest other marks; the mark pushed out of its slot is abbreviated, so a fourth
    // other mark shortens the oldest of the three.
    if (text.contains(QLatin1String("Range"))) {
        if (group.rangeMark >= 0)
            abbreviateMark(view, group.rangeMark);
        group.rangeMark = index;
    } else if (alertPattern().match(text).hasMatch()) {
        if (group.alertMark >= 0)
            abbreviateMark(view, group.alertMark);
        group.alertMark = index;
    } else {
        if (group.otherMarks.size() >= 3)
            abbreviateMark(view, group.otherMarks.takeFirst());
        group.otherMarks.append(index);
    }
    labels.append(text);
}

void MarksWidget::abbreviateMark(int view, int index)
{
    QString &label = labelTexts[view][index];
    label = shortTag(label, false);
    timeTexts[view][index].chop(3);
}

void MarksWidget::appendLabelY(int view, bool member)
{
    QList<int> &ys = labelYs[view];
    // -10 before the first label makes it start at the top, y = 3.
    const int last = ys.isEmpty() ? -10 : ys.last();
    // Non-members repeat the previous y, so the next member stacks from the right place.
    if (!member) {
        ys.append(last);
        return;
    }
    // Example: channel 0 and height 400 give a limit of 290; labels stack at 3, 36, ..., 267, 300,
    // and the one after 300 returns to 3.
    const int limit
        = channel == -1 ? canvasHeight - 2 * labelHeight : 4 * canvasHeight / 5 - labelHeight;
    ys.append(last > limit || last < 0 ? 3 : last + labelHeight + 3);
}

void MarksWidget::removeOldestMark()
{
    if (type.isEmpty())
        return;
    // Reboots younger than a day are skipped, so the oldest other mark goes; when every mark is
    // such a reboot, index 0 still goes.
    int oldest = 0;
    for (int i = 0; i < type.size(); ++i) {
        if (type.at(i) != RebootMark || age.at(i) > dayLimit) {
            oldest = i;
            break;
        }
    }
    removeMark(oldest);
}

void MarksWidget::removeMark(int index)
{
    category.removeAt(index);
    type.removeAt(index);
    age.removeAt(index);
    x.removeAt(index);
    // removeMarkIndex() keeps the group indices on the same marks after the shift.
    for (int view = 0; view < viewCount; ++view) {
        timeTexts[view].removeAt(index);
        labelTexts[view].removeAt(index);
        labelYs[view].removeAt(index);
        groups[view].removeMarkIndex(index);
    }
}

void MarksWidget::updateMarkPositions()
{
    // The index advances only when nothing was removed, since a removal shifts the next mark into
    // place.
    for (int i = 0; i < age.size();) {
        // Only a live widget ages its marks; a stopped one keeps them still.
        if (live)
            age[i] = boundedSeconds(qint64(age.at(i)) + pendingSeconds);
        // Marks older than 86400 s, one day, are dropped.
        if (age.at(i) > dayLimit) {
            removeMark(i);
            continue;
        }
        x[i] = positionOfAge(age.at(i));
        ++i;
    }
    // Pending seconds are dropped even when not live, so lines counted while stopped never age the
    // marks later.
    pendingSeconds = 0;
}

void MarksWidget::clearMarks()
{
    category.clear();
    type.clear();
    age.clear();
    x.clear();
    for (int view = 0; view < viewCount; ++view) {
        timeTexts[view].clear();
        labelTexts[view].clear();
        labelYs[view].clear();
        groups[view].resetGroup();
    }
}

// Example: timeScale 600 s, width 1200, offset 0: age 0 maps to 1200, age 150 to 900, age 600 to
// 0; a positive offset moves every mark right.
int MarksWidget::positionOfAge(int markAge) const
{
    if (timeScale <= 0)
        return canvasWidth;
    return static_cast<int>((qint64(timeScale) - markAge + offset) * canvasWidth / timeScale);
}

bool MarksWidget::isShown(int index) const
{
    // viewIndex() maps a shown view other than 0, 1 and 3 to the Other category.
    return shownView == AllView || category.at(index) == viewIndex(shownView);
}

void MarksWidget::MarkGroup::removeMarkIndex(int index)
{
    // Indices above the removed one move down by one; a slot holding the removed mark becomes
    // empty, -1.
    const auto moved = [index](int &mark) {
        if (mark > index)
            --mark;
        else if (mark == index)
            mark = -1;
    };
    moved(rangeMark);
    moved(alertMark);
    // The removed index leaves the list before the rest shift, so no entry is renumbered onto it.
    otherMarks.removeAll(index);
    for (int &mark : otherMarks) {
        if (mark > index)
            --mark;
    }
}

void MarksWidget::MarkGroup::resetGroup()
{
    rangeMark = -1;
    alertMark = -1;
    otherMarks.clear();
}
