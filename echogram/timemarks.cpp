/*
 * Keeps the scrolling time scale of a live echogram: tick lines painted by showTimeMarks, and hour
 * labels made as child QLabels of the drawing widget. Each update reads the clock, moves every
 * mark left by the pixels elapsed since the last reading, and adds a tick at the right edge when
 * the minute changes. A clock that stands, goes back or jumps, or a pause in updates, makes
 * resizeTimeMarks lay all marks anew. Tick lengths and font size follow the overlay size.
 */
#include "echogram/timemarks.h"

#include "core/clockservices.h"
#include "echogram/scaleoverlaystyle.h"

#include <QLabel>
#include <QPainter>
#include <QPen>
#include <QWidget>

#include <cmath>

namespace {

using ScaleOverlayStyle::truncToInt;

// Time scales from this many minutes on are the long ones: a tick every five
// minutes, thinner pens, and a longer pause before the marks are laid anew.
constexpr double longScaleMinutes = 61.0;
constexpr double twelveHourMinutes = 720.0;
constexpr double smoothScaleMinutes = 721.0;
// A clock step or an idle gap at or above these limits makes updateTimeBase lay the marks anew.
constexpr qint64 shortScaleRebuildMs = 3000;
constexpr qint64 longScaleRebuildMs = 15000;
// No time scale spans more than a day; the bound keeps a broken pixel speed
// from asking for years of ticks.
constexpr double longestSpanSecs = 31.0 * 24 * 3600;

// NaN becomes 0 and values are clamped to ±9e18, inside the qint64 range of about ±9.22e18, so the
// cast never overflows.
qint64 truncToInt64(double value)
{
    if (std::isnan(value))
        return 0;
    constexpr double bound = 9.0e18;
    return static_cast<qint64>(qBound(-bound, value, bound));
}

} // namespace

TimeMarks::TimeMarks(QWidget *drawingWidget, int width, int height, QObject *parent)
    : QObject(parent)
    , m_drawingWidget(drawingWidget)
    , m_width(width)
    , m_height(height)
    , m_currentTime(currentDisplayDateTime())
    // The own clock starts on the display clock, so that its hour labels
    // read as the rest of the screen does.
    , m_ownClock(m_currentTime)
{ }

void TimeMarks::setTimeScaleInMinutes(const double &minutes)
{
    m_timeScale = minutes;
}

void TimeMarks::setLabelsVisible(bool visible)
{
    m_labelsVisible = visible;
    for (QLabel *label : qAsConst(m_labels))
        label->setVisible(visible);
}

// recolorLabels returns the theme colour name that later labels are created with.
void TimeMarks::setMarksColor(const QColor &color)
{
    m_marksColor = color;
    m_themeColorName = ScaleOverlayStyle::recolorLabels(m_labels);
}

void TimeMarks::updateTimeMarks()
{
    updateTimeBase();
    moveTimeMarks();
}

void TimeMarks::setPixelsPerSecond(double pixelsPerSecond)
{
    m_pixelsPerSecond = pixelsPerSecond;
}

void TimeMarks::setBaseFontSize(int size)
{
    m_baseFontSize = size;
}

void TimeMarks::setFontSize(int size)
{
    m_fontSize = size;
}

void TimeMarks::setTimeOffset(int seconds)
{
    m_timeOffset = seconds;
}

// With an offset the scale keeps its own clock, stepped in updateTimeBase; otherwise each call
// reads the display clock.
QDateTime TimeMarks::clockTime() const
{
    return m_timeOffset != 0 ? m_ownClock : currentDisplayDateTime();
}

void TimeMarks::showTimeMarks(QPainter *painter)
{
    updateTimeBase();
    moveTimeMarks();
    drawMarkLines(painter);
}

// Speed is width over the scale's seconds: 628 px on 10 minutes gives 628 / 600 ≈ 1.047 px/s; a
// scale of 0 or less stops the marks. Stamping the update time keeps the next update from seeing
// an idle gap.
void TimeMarks::resizeTimeMarks(int width, int height)
{
    m_width = width;
    m_height = height;
    m_pixelsPerSecond = m_timeScale > 0.0 ? width / (m_timeScale * 60.0) : 0.0;
    updateMarkScale();
    rebuildTimeMarks();
    m_lastUpdate = QDateTime::currentMSecsSinceEpoch();
}

void TimeMarks::updateMarkScale()
{
    m_scale = ScaleOverlayStyle::scaleFor(m_width, m_height, m_scaleMultiplier);
    m_shortTick = truncToInt(m_shortTickBase * static_cast<long double>(m_scale));
    m_mediumTick = truncToInt(m_mediumTickBase * static_cast<long double>(m_scale));
    m_longTick = truncToInt(m_longTickBase * static_cast<long double>(m_scale));
    m_fontSize = ScaleOverlayStyle::fontSizeFor(m_scale, m_baseFontSize);
}

// x lies (width − x) / speed seconds before the present; without a positive speed every x is the
// present.
QDateTime TimeMarks::timeAtX(double x) const
{
    if (!(m_pixelsPerSecond > 0.0))
        return m_currentTime;
    const double secs
        = qBound(-longestSpanSecs, (m_width - x) / m_pixelsPerSecond, longestSpanSecs);
    return m_currentTime.addSecs(-static_cast<qint64>(secs));
}

double TimeMarks::xForTime(const QDateTime &time) const
{
    const double x = m_width - time.msecsTo(m_currentTime) / 1000.0 * m_pixelsPerSecond;
    return (x < 0.0 || x > m_width) ? 0.0 : x;
}

int TimeMarks::elapsedPixels()
{
    // Milliseconds times pixels per second are thousandths of a pixel; the
    // part of a pixel not moved yet is carried to the next update.
    const qint64 ms = m_previousTime.msecsTo(m_currentTime);
    // At 1.047 px/s, 1000 ms gives 1047 thousandths: 1 pixel moves, 47 are carried.
    const qint64 thousandths = truncToInt64(ms * m_pixelsPerSecond) + m_pixelCarry;
    const qint64 pixels = thousandths / 1000;
    m_pixelCarry = static_cast<int>(thousandths - pixels * 1000);
    return truncToInt(pixels);
}

// On long scales only five-minute marks get ticks: short at them, medium on the hour, and a label
// every fourth hour on the twelve-hour scale or every eighth hour otherwise.
TimeMarks::TickKind TimeMarks::tickKindAt(const QDateTime &time) const
{
    const int minute = time.time().minute();
    const int hour = time.time().hour();
    if (m_timeScale < longScaleMinutes) {
        if (minute % 5 != 0)
            return TickKind::Short;
        return minute != 0 ? TickKind::Medium : TickKind::Label;
    }
    if (minute % 5 != 0)
        return TickKind::None;
    if (minute != 0)
        return TickKind::Short;
    const int labelHours = m_timeScale == twelveHourMinutes ? 4 : 8;
    return hour % labelHours == 0 ? TickKind::Label : TickKind::Medium;
}

void TimeMarks::addTick(double x, const QDateTime &time)
{
    const TickKind kind = tickKindAt(time);
    int length = 0;
    if (kind == TickKind::Short)
        length = m_shortTick;
    else if (kind == TickKind::Medium)
        length = m_mediumTick;
    else if (kind == TickKind::Label)
        length = m_longTick;
    // A very small overlay has no room for its shorter ticks.
    if (length == 0)
        return;
    m_ticks.append(QLineF(x, m_height - length, x, m_height));
    if (kind == TickKind::Label)
        addHourLabel(truncToInt(x), time);
}

void TimeMarks::addHourLabel(int x, const QDateTime &time)
{
    if (!m_drawingWidget)
        return;
    QLabel *label = ScaleOverlayStyle::createLabel(m_drawingWidget,
        QString::number(time.time().hour()) + QLatin1String(":00"), m_fontSize, m_themeColorName);
    m_labels.append(label);
    label->adjustSize();
    // Ticks are in overlay units; the label is scaled to the drawing widget's width, centred on
    // the tick and set 2 px above the long tick.
    const double widthFactor = m_width != 0 ? double(m_drawingWidget->width()) / m_width : 1.0;
    const int left = truncToInt(widthFactor * x) - label->width() / 2;
    const int top = m_drawingWidget->height() - m_longTick - label->height() - 2;
    label->move(left, top);
    label->setVisible(m_labelsVisible);
}

void TimeMarks::rebuildTimeMarks()
{
    m_ticks.clear();
    deleteLabels();
    // The previous time becomes the present, so the next move does not shift the fresh marks by
    // the old step.
    m_previousTime = m_currentTime;
    m_currentTime = clockTime();

    // The first tick goes on the first whole minute at or after the left edge: 10:03:25 becomes
    // 10:04:00.
    QDateTime time = timeAtX(0);
    if (time.time().second() != 0) {
        time.setTime(QTime(time.time().hour(), time.time().minute()));
        time = time.addSecs(60);
    }
    while (time < m_currentTime) {
        addTick(xForTime(time), time);
        time = time.addSecs(60);
    }
}

void TimeMarks::updateTimeBase()
{
    // A local date and time costs a time zone lookup to move, even by 0 s.
    if (m_timeOffset != 0)
        m_ownClock = m_ownClock.addSecs(m_timeOffset);
    m_previousTime = m_currentTime;
    m_currentTime = clockTime();

    const qint64 limit = m_timeScale < longScaleMinutes ? shortScaleRebuildMs : longScaleRebuildMs;
    const qint64 step = m_previousTime.msecsTo(m_currentTime);
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const qint64 idle = now - m_lastUpdate;
    // On a 10-minute scale a 1 s step 1 s after the last update moves the marks; a 4 s pause
    // rebuilds them.
    if (step > 0 && step < limit && idle < limit) {
        m_lastUpdate = now;
        return;
    }
    // The clock stood still, went back or jumped, or the updates paused:
    // lay every mark anew for the present.
    resizeTimeMarks(m_width, m_height);
}

void TimeMarks::moveTimeMarks()
{
    const int dx = elapsedPixels();
    if (dx != 0) {
        for (QLineF &tick : m_ticks)
            tick.translate(-dx, 0);
        for (QLabel *label : qAsConst(m_labels))
            label->move(label->x() - dx, label->y());
    }
    if (m_currentTime.time().minute() != m_previousTime.time().minute()) {
        addTick(m_width, m_currentTime);
        removeOffscreenMarks();
    }
}

void TimeMarks::removeOffscreenMarks()
{
    // Marks are appended oldest first, so the leftmost leave from the front; a label goes once its
    // centre passes the left edge.
    while (!m_ticks.isEmpty() && m_ticks.first().x1() < 0.0)
        m_ticks.removeFirst();
    while (!m_labels.isEmpty() && m_labels.first()->x() + m_labels.first()->width() / 2 < 0)
        delete m_labels.takeFirst();
}

void TimeMarks::deleteLabels()
{
    qDeleteAll(m_labels);
    m_labels.clear();
}

void TimeMarks::drawMarkLines(QPainter *painter)
{
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    // Above 721 minutes ticks are antialiased; pens are 2 px on short scales and 1 px on long
    // ones.
    if (m_timeScale > smoothScaleMinutes) {
        painter->setRenderHint(ScaleOverlayStyle::highQualityAntialiasing, true);
    } else {
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setRenderHint(ScaleOverlayStyle::highQualityAntialiasing, false);
    }
    painter->setPen(QPen(m_marksColor, m_timeScale < longScaleMinutes ? 2 : 1));
    for (const QLineF &tick : qAsConst(m_ticks))
        painter->drawLine(tick);
    painter->restore();
}
