/*
 * Keeps three parallel lists of depth history (the transducer depth, plus the transducer's and the
 * surface's offsets from the keel, all in the display unit) and turns them into a graph picture.
 * The lists are filled from a HistoryLogger's full history, then one point at a time. Each redraw
 * samples the three curves into a fixed-width image over a window of hoursShown hours ending
 * hoursOffset hours before the newest entry, and stretches that image to the widget. It then lays
 * the marks overlay, the depth scale lines and the time axis on top and hands the result to the
 * child label. Zoom and move calls change only the window and redraw; the marks load only after
 * setChannel has made the overlay.
 */
#include "screens/diagnostics/history/eshistorywidget.h"

#include "core/clockservices.h"
#include "core/systeminformation.h"
#include "datamodel/esdataclass.h"
#include "datamodel/eshistorysetup.h"
#include "datamodel/eslocalsetup.h"
#include "datamodel/esotherlocalsettings.h"
#include "datamodel/essetup.h"
#include "datamodel/esunitconverter.h"
#include "echogram/depthmarks.h"
#include "echogram/markswidget.h"
#include "logging/history/historylogger.h"
#include "presentation/propertyinfo/enumpropertyinfo.h"
#include "presentation/registry/esdatainfoclass.h"
#include "presentation/registry/setupdatainfo.h"
#include "screens/customlayout.h"
#include "screens/diagnostics/history/plotlegendwidget.h"
#include "widgets/themecolorsingleton.h"

#include <QDebug>
#include <QLabel>
#include <QPainter>
#include <QPen>
#include <QTime>

#include <algorithm>
#include <cmath>

namespace {

const QColor backgroundColour(90, 90, 255);
const QColor transducerColour(100, 50, 0);
const QColor keelColour(0, 100, 50);
const QColor surfaceColour(100, 100, 0);
const QLatin1String excludedFromLayout("ExcludeFromCL");

// Rows of depths from other units' files can be anything a float holds; far
// below or above the picture they all look the same, and a bounded row keeps
// the sums of rows and the painter's coordinates in range.
constexpr int rowLimit = 1 << 16;

int row(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= rowLimit)
        return rowLimit;
    if (value <= -rowLimit)
        return -rowLimit;
    return int(value);
}

// The units of a conversion between the display units "m", "ft" and "fm";
// false when the values stay as they are: the same unit, or any other text
// on either side.
bool conversionUnits(
    const QString &from, const QString &to, enum_ScalesDepth &fromUnit, enum_ScalesDepth &toUnit)
{
    const auto known = [](const QString &unit) {
        return unit == QLatin1String("m") || unit == QLatin1String("ft")
            || unit == QLatin1String("fm");
    };
    // Refused before the enum lookups, so depthEnumFromString only ever sees one of the three
    // known texts.
    if (from == to || !known(from) || !known(to))
        return false;
    fromUnit = ESUnitConverter::depthEnumFromString(from);
    toUnit = ESUnitConverter::depthEnumFromString(to);
    return true;
}

// A depth range must be a positive number.
bool readRange(const QString &text, double &range)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    // On refusal the range is left as it was, so callers keep their previous or default value.
    // Text that is not a number, zero, a negative number or an infinite value all fail.
    if (!ok || !std::isfinite(value) || value <= 0.0)
        return false;
    range = value;
    return true;
}

QPen curvePen(const QColor &colour)
{
    QPen pen(QBrush(colour, Qt::SolidPattern), 3, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    pen.setCosmetic(true);
    return pen;
}

EnumPropertyInfo *sharedEnumInfo(const char *name, const char *className)
{
    // Null when the registry has no setup info or no such property; every caller checks before
    // use.
    SetupDataInfo *info = ESDataInfoClass::instance()->getSetupDataInfo();
    return info ? info->getEnumPropertyInfo(QLatin1String(name), QLatin1String(className))
                : nullptr;
}

EnumPropertyInfo *localEnumInfo(const char *name, const char *className)
{
    SetupDataInfo *info = ESDataInfoClass::instance()->getLocalSetupDataInfo();
    return info ? info->getEnumPropertyInfo(QLatin1String(name), QLatin1String(className))
                : nullptr;
}

} // namespace

ESHistoryWidget::ESHistoryWidget(QWidget *parent) : QWidget(parent)
{
    // The picture label sits at the widget's origin; redraw sizes it to the widget and sets its
    // pixmap.
    image = new QLabel(this);
    image->setAccessibleDescription(excludedFromLayout);
    image->setBaseSize(baseSize());
    image->move(0, 0);
    image->show();

    axisColor = CustomColorDefinitions::getColor(0);
    connect(ThemeColorSingleton::instance(), &ThemeColorSingleton::colorChanged, this,
        &ESHistoryWidget::themeColorChanged);

    // The unit text is taken as it stands; takeIn converts only to m, ft or fm, so with any other
    // text points stay in metres.
    EnumPropertyInfo *unitInfo = sharedEnumInfo("ScalesDepth", "OptionsSetup");
    if (unitInfo)
        unit = unitInfo->currentText();

    scale = new DepthMarks(this, this);

    EnumPropertyInfo *rangeInfo = localEnumInfo("HistoryRange", "OtherLocalSettings");
    // range stays at 500 when the setting is missing or is not a positive number; the scale gets
    // the value either way.
    if (rangeInfo)
        readRange(rangeInfo->currentText(), range);
    scale->setDepthRange(range);
    scale->setLabelsVisible(true);
    scale->resizeDepthMarks();

    if (rangeInfo)
        connect(rangeInfo, &PropertyInfo::valueChanged, this, &ESHistoryWidget::changeRange);
    if (unitInfo)
        connect(unitInfo, &PropertyInfo::valueChanged, this, &ESHistoryWidget::changeUnit);

    // Starts on the full window, so there is nowhere to move yet: maxOffsetHours is 0.
    hoursShown = maxShownHours;
    hoursOffset = 0.0f;
    maxOffsetHours = maxShownHours - hoursShown;

    legendWidget = new PlotLegendWidget(this);
    legendWidget->addEntry(QStringLiteral("Depth Blw Transducer"), transducerColour);
    legendWidget->addEntry(QStringLiteral("Depth Blw Keel"), keelColour);
    legendWidget->addEntry(QStringLiteral("Depth Blw Surface"), surfaceColour);
    legendWidget->setGeometry(10, 10, 200, 100);
    legendWidget->setLineHeight(15);
    legendWidget->show();
    legendWidget->raise();

    // -10 marks a graph that has no channel yet; setChannel and reloadMarks test for it.
    channel = -10;
}

void ESHistoryWidget::setChannel(int channel)
{
    // Any later call returns here, so the overlay and its connections are made only once.
    if (this->channel != -10)
        return;
    this->channel = channel;
    const int overlayChannel = SystemInformation::instance().isVgr100 ? -1 : channel;
    // The overlay's canvas size is replaced by the widget's size on each resize.
    overlay = new MarksWidget(overlayChannel, 86400, QSize(508, 380), 200, this);
    overlay->setUtcTime(true);

    ESOtherLocalSettings *local = ESDataClass::instance()->getLocalSetup()->OtherLocalSettings();
    // Both mark settings change what the overlay paints, so each one redraws at once.
    connect(local, &ESOtherLocalSettings::ShowMarksOnHistoryScreenChanged, this, [this](int v) {
        overlay->changeMarkVisibility(v);
        redraw();
    });
    connect(
        local, &ESOtherLocalSettings::MarkTypeToShowOnHistoryScreenChanged, this, [this](int v) {
            overlay->changeShownMarkType(v);
            redraw();
        });
    ESHistorySetup *history = ESDataClass::instance()->getSetup()->HistorySetup();
    connect(history, &ESHistorySetup::RecordingChanged, this, [this](int v) {
        // 1 is "off": marks stop moving until the history is reloaded.
        if (v == 1)
            overlay->setLiveMarksEnabled(false);
    });
}

void ESHistoryWidget::setHistoryLogger(HistoryLogger *logger)
{
    // Points of another logger must not mix into this graph.
    if (historyLogger)
        disconnect(historyLogger, nullptr, this, nullptr);
    historyLogger = logger;
    if (!logger) {
        // With no logger the lists are cleared and the graph is redrawn empty; reloadMarks returns
        // early.
        initializeData();
        return;
    }
    connect(logger, &HistoryLogger::newHistoryPointSig, this, &ESHistoryWidget::addDataPoint);
    initializeData();
    // A replaced full history rebuilds all three lists from scratch instead of appending to them.
    connect(logger, &HistoryLogger::completeHistoryChanged, this, &ESHistoryWidget::initializeData);
}

bool ESHistoryWidget::canZoomIn() const
{
    return hoursShown > minShownHours;
}

bool ESHistoryWidget::canZoomOut() const
{
    return hoursShown < maxShownHours;
}

bool ESHistoryWidget::canMoveLeft() const
{
    // Moving left shows older data. The window's right edge lies hoursOffset hours before the
    // newest entry, at most 24 minus hoursShown.
    return maxOffsetHours > hoursOffset;
}

bool ESHistoryWidget::canMoveRight() const
{
    return hoursOffset > 0.0f;
}

void ESHistoryWidget::zoomIn()
{
    if (!canZoomIn())
        return;
    // Halves and truncates: 24, 12, 6, 3, then 1 (1.5 truncated).
    hoursShown = std::max(minShownHours, int(hoursShown * 0.5));
    windowChanged();
}

void ESHistoryWidget::zoomOut()
{
    if (!canZoomOut())
        return;
    // Doubles up to the limit: 1, 2, 4, 8, 16, then 24.
    hoursShown = std::min(hoursShown * 2, maxShownHours);
    windowChanged();
}

void ESHistoryWidget::windowChanged()
{
    maxOffsetHours = maxShownHours - hoursShown;
    // Zooming out shrinks the allowed offset. With 6 hours shown 18 back, zooming to 12 makes
    // maxOffsetHours 12 and pulls the offset down to 12.
    hoursOffset = std::min(hoursOffset, float(maxOffsetHours));
    redraw();
}

void ESHistoryWidget::moveLeft()
{
    if (!canMoveLeft())
        return;
    // Steps a whole window back, stopping at the oldest: with 6 hours shown the offsets go 0, 6,
    // 12, 18.
    hoursOffset = std::min(hoursOffset + hoursShown, float(maxOffsetHours));
    redraw();
}

void ESHistoryWidget::moveRight()
{
    if (!canMoveRight())
        return;
    // Steps a whole window forward, never past the newest entry.
    hoursOffset = std::max(0.0f, hoursOffset - hoursShown);
    redraw();
}

void ESHistoryWidget::takeIn(const BasicHistoryPoint &point)
{
    // The keel is the reference: both offsets are differences to the keel depth, so drawCurves can
    // move the transducer curve onto the other two. Transducer 100, keel 98 and surface 105 are
    // stored as 100, 2 and 7.
    float transducer = point.depthTransducer;
    float transducerOffset = point.depthTransducer - point.depthKeel;
    float surfaceOffset = point.depthSurface - point.depthKeel;
    enum_ScalesDepth from;
    enum_ScalesDepth to;
    // Logger depths are taken as metres and are converted only when the display unit is ft or fm.
    if (conversionUnits(QStringLiteral("m"), unit, from, to)) {
        transducer = ESUnitConverter::convertDepth(transducer, from, to);
        transducerOffset = ESUnitConverter::convertDepth(transducerOffset, from, to);
        surfaceOffset = ESUnitConverter::convertDepth(surfaceOffset, from, to);
    }
    // All three lists grow together; drawCurves reads them with the same index.
    depthsTransducer.append(transducer);
    offsetsTransducer.append(transducerOffset);
    offsetsSurface.append(surfaceOffset);
}

void ESHistoryWidget::initializeData()
{
    depthsTransducer.clear();
    offsetsTransducer.clear();
    offsetsSurface.clear();
    if (historyLogger) {
        const QList<BasicHistoryPoint> points = historyLogger->historyPoints();
        for (const BasicHistoryPoint &point : points) {
            // Points with mark text are left out of the curves; reloadMarks still picks them up.
            if (point.markText.isEmpty())
                takeIn(point);
        }
        if (!points.isEmpty())
            lastPointTime = historyLogger->lastDataPoint().time;
    }
    // Marks are reloaded before the redraw so that the new picture carries them.
    reloadMarks();
    redraw();
}

void ESHistoryWidget::addDataPoint(BasicHistoryPoint point)
{
    lastPointTime = point.time;
    // At maxEntries (8640) the oldest entry of every list is dropped before the new one goes in,
    // so live intake alone never grows the lists past 8640.
    if (depthsTransducer.size() > maxEntries - 1) {
        depthsTransducer.removeFirst();
        offsetsTransducer.removeFirst();
        offsetsSurface.removeFirst();
    }
    takeIn(point);
    redraw();
}

void ESHistoryWidget::reloadMarks()
{
    // Needs setChannel first, since the overlay does not exist without it.
    if (channel == -10 || !overlay) {
        qDebug() << "Mark widget not initialized!";
        return;
    }
    if (!historyLogger)
        return;
    QDateTime newest;
    // The overlay's time base is the newest history point, or the current UTC time when there is
    // none or its time is invalid.
    if (historyLogger->historyPointCount() > 0)
        newest = historyLogger->lastHistoryPoint().time;
    if (!newest.isValid())
        newest = currentUtcDateTime();

    // The overlay reads only the marked points; pointers into a list of
    // their own copies stay valid while it reads them.
    QList<BasicHistoryPoint> marked;
    const QList<BasicHistoryPoint> points = historyLogger->historyPoints();
    for (const BasicHistoryPoint &point : points) {
        // A point counts as marked by its flag or by any mark text.
        if (point.hasMark || !point.markText.isEmpty())
            marked.append(point);
    }
    QList<BasicHistoryPoint *> pointers;
    pointers.reserve(marked.size());
    for (BasicHistoryPoint &point : marked)
        pointers.append(&point);
    overlay->loadMarksFromHistory(newest, pointers);

    // 0 is "ON".
    if (ESDataClass::instance()->getSetup()->HistorySetup()->Recording() == 0)
        overlay->setLiveMarksEnabled(true);
}

void ESHistoryWidget::changeUnit(QString unit)
{
    enum_ScalesDepth from;
    enum_ScalesDepth to;
    // Stored values are converted in place, through float. When either unit is not m, ft or fm the
    // numbers stay and only the unit text changes.
    if (conversionUnits(this->unit, unit, from, to)) {
        for (QList<double> *list : { &depthsTransducer, &offsetsTransducer, &offsetsSurface }) {
            for (double &value : *list)
                value = ESUnitConverter::convertDepth(float(value), from, to);
        }
    }
    this->unit = unit;
    redraw();
}

void ESHistoryWidget::changeRange(QString range)
{
    // A text that is not a positive number is ignored and the old range stays.
    if (!readRange(range, this->range))
        return;
    scale->setDepthRange(this->range);
    redraw();
}

void ESHistoryWidget::themeColorChanged(enum_ColorPalette color_enum)
{
    // No redraw here; the new axis colour shows on the next redraw.
    axisColor = CustomColorDefinitions::getColor(color_enum);
    scale->setMarksColor(axisColor);
}

void ESHistoryWidget::mouseReleaseEvent(QMouseEvent *)
{
    // Any release on the graph toggles the legend.
    legendWidget->setVisible(!legendWidget->isVisible());
}

void ESHistoryWidget::resizeEvent(QResizeEvent *)
{
    // The depth scale and the overlay follow the new size before the picture is rebuilt.
    scale->resizeDepthMarks();
    if (overlay)
        overlay->setCanvasSize(size());
    redraw();
}

void ESHistoryWidget::showEvent(QShowEvent *)
{
    redraw();
}

void ESHistoryWidget::redraw()
{
    // Hidden graphs skip the work; showEvent redraws them when they appear.
    if (!isVisible())
        return;
    const int w = width();
    const int h = height();
    if (w <= 0 || h <= 0)
        return;

    // The image is fixed at graphWidth (600) columns and follows only the height. It is rebuilt
    // when the height changes, including the first time, when the empty image has height 0.
    if (graphImage.height() != h)
        graphImage = QImage(graphWidth, h, QImage::Format_RGB32);
    graphImage.fill(backgroundColour);
    {
        QPainter painter(&graphImage);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        drawCurves(painter, h);
    }

    canvas = QPixmap(w, h);
    QPainter painter(&canvas);
    // The 600-column image is stretched or squeezed to the widget's width here, so curve x
    // positions are image columns, not widget pixels.
    painter.drawImage(QRect(0, 0, w, h), graphImage);
    if (overlay) {
        // The overlay gets the window in seconds: 6 hours shown 12 hours back gives 21600 and
        // 43200.
        overlay->setTimeScaleAndOffset(hoursShown * 3600, int(3600 * hoursOffset));
        overlay->paintMarks(&painter);
    }
    // The scale lines and the time axis are painted after the marks, so they lie on top.
    scale->drawMarkLines(&painter);
    drawTimeAxis(&painter);
    painter.end();

    image->setBaseSize(baseSize());
    image->resize(w, h);
    image->setPixmap(canvas);
    image->show();
}

void ESHistoryWidget::drawCurves(QPainter &painter, int height)
{
    // Segments and their entry indexes are rebuilt on each redraw; curveSegments returns them.
    segments.clear();
    segmentIndexes.clear();
    // Vertical pixels per depth unit: height 380 and range 500 give 0.76, so a depth of 100 lands
    // on row 76.
    const double pixelsPerUnit = height / range;

    // Each column takes the one entry the walk lands on, newest at the right.
    const float step = float(hoursShown * entriesPerHour) / float(graphWidth);
    // The walk starts at the newest entry less the offset: with 8640 entries and 6 hours back,
    // 8639 - 2160 = 6479.
    float position
        = float(depthsTransducer.size() - 1) - std::trunc(float(entriesPerHour) * hoursOffset);
    int index = int(position);
    // Nothing is drawn with fewer than two entries, or when the window starts before the second
    // entry; entry 0 is never reached.
    if (index > 0 && graphWidth > 0) {
        int previousX = graphWidth;
        // No previous point yet, so the first column only sets the right end of the first segment.
        int previousY = -100;
        for (int column = 0;; ++column) {
            // Column 0 is x = 600, the right edge; the last column drawn is x = 1.
            const int x = graphWidth - column;
            const int y = row(pixelsPerUnit * depthsTransducer.at(index));
            // A depth of 0 or less, or none at all, breaks the curve.
            if (previousY > 0 && y > 0) {
                segments.append(QLine(x, y, previousX, previousY));
                // The index of the segment's left, older end; the keel and surface curves move the
                // whole segment by that entry's offsets.
                segmentIndexes.append(index);
            }
            position -= step;
            index = int(position);
            // Stops before entry 0 or after 600 columns.
            if (index < 1 || column + 1 >= graphWidth)
                break;
            previousX = x;
            previousY = y;
        }
    }
    if (segments.isEmpty())
        return;

    painter.setPen(curvePen(transducerColour));
    painter.drawLines(segments);

    // The keel curve lies the transducer's depth below the keel higher, the
    // surface curve the keel's depth below the surface lower than that.
    movedSegments = segments;
    // With 0.76 pixels per unit, transducer 100, keel offset 2 and surface offset 7 put the curves
    // at rows 76, 75 (row(-1.52) is -1) and 80 (row(5.32) is 5). Each shift is truncated on its
    // own.
    for (int k = 0; k < movedSegments.size(); ++k)
        movedSegments[k].translate(
            0, row(-offsetsTransducer.at(segmentIndexes.at(k)) * pixelsPerUnit));
    painter.setPen(curvePen(keelColour));
    painter.drawLines(movedSegments);

    // Moved on from the keel curve, not from the transducer curve.
    for (int k = 0; k < movedSegments.size(); ++k)
        movedSegments[k].translate(0, row(offsetsSurface.at(segmentIndexes.at(k)) * pixelsPerUnit));
    painter.setPen(curvePen(surfaceColour));
    painter.drawLines(movedSegments);
}

void ESHistoryWidget::drawTimeAxis(QPainter *painter)
{
    // s is the screen scale; the sizes below are design pixels times s.
    const double s = CustomLayout::getScaleMin();
    const int w = width();
    const int h = height();

    // Clock times only once a whole day has been recorded; before that the
    // axis counts hours back from the newest point. Without a logger there
    // is no history to name times for.
    bool clockMode = false;
    QTime t0(0, 0, 0);
    if (historyLogger && !historyLogger->isHistoryShorterThanDay()) {
        QDateTime newest = lastPointTime;
        // lastPointTime is empty until data has come in, so the logger's last data point stands
        // in.
        if (!newest.isValid() && historyLogger->historyPointCount() > 0)
            newest = historyLogger->lastDataPoint().time;
        if (newest.isValid()) {
            clockMode = true;
            t0 = newest.toUTC().time();
        }
    }
    const int offsetSeconds = int(3600 * hoursOffset);
    // In clock mode t is the time at the right edge. Counting back, t holds the offset itself, so
    // t.hour() is how many hours back the right edge lies: 0 with no offset.
    const QTime t = t0.addSecs(clockMode ? -offsetSeconds : offsetSeconds);
    // How far past its hour the right edge lies, as a fraction; the hour ticks stand that much
    // further left.
    const double m = t.minute() / 60.0;

    painter->save();
    painter->setPen(
        QPen(QBrush(axisColor, Qt::SolidPattern), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    QFont font = painter->font();
    font.setPixelSize(std::max(1, int(13 * s)));
    painter->setFont(font);

    const int tickTop = int(h - 6 * s);
    const int boxTop = int(h - 25 * s);
    const int boxWidth = int(70 * s);
    const int boxHeight = int(20 * s);
    auto drawTick = [&](int x, int boxLeft, const QString &text) {
        painter->drawLine(x, tickTop, x, h);
        painter->drawText(QRect(boxLeft, boxTop, boxWidth, boxHeight), Qt::AlignCenter, text);
    };

    // (hoursShown - 1) / 24 + 1 is 1 for every window from 1 to 24 hours, so each hour gets a
    // tick.
    const int step = (hoursShown - 1) / 24 + 1;
    for (int k = 0; k < hoursShown; k += step) {
        // On the clock, ticks run from the right edge's hour backwards. Counting back, k = 0 is
        // the oldest tick at the left. Clock example at width 508 with 24 hours shown: newest
        // 14:20 puts tick 14 at 508 - 0.33 × 21.2 = 500 and tick 13 at 480. Counting-back example
        // with 6 hours shown 12 back: k = 0 gives a = 5, x = 508 - 5 × 84.7 = 85, labelled 17.
        const int a = clockMode ? k : hoursShown - 1 - k;
        const int x = int(w - (a + m) * w / hoursShown);
        // Counting back, n never passes 23, since the offset is at most 24 - hoursShown and a at
        // most hoursShown - 1.
        int n = clockMode ? t.hour() - a : t.hour() + a;
        // Wraps before midnight: one hour back from 00:20 is 23.
        if (clockMode && n < 0)
            n += 24;
        int boxLeft = int(x - 35 * s);
        // The last tick's 70-wide box is moved further left. Counting back, that tick is the right
        // edge (a = 0), where a centred box would hang 35 past the picture.
        if (k == hoursShown - 1)
            boxLeft = int(x - (hoursShown > 10 ? 40 : 50) * s);
        // Bare hour numbers from 12 hours shown upwards, "n:00" below that.
        drawTick(x, boxLeft,
            hoursShown >= 12 ? QString::number(n) : QString::number(n) + QLatin1String(":00"));

        if (hoursShown != 1)
            continue;
        // The half hour of the one-hour window. Counting back from the newest
        // point it lies in the middle. On the clock it stands where that half
        // hour really is: after the hour tick when the window reaches past it,
        // else the half hour before the hour tick, named by its own hour.
        int halfX = w / 2;
        int halfHour = n;
        if (clockMode) {
            if (m >= 0.5) {
                // Newest 14:40: m is 0.67, hour tick 14 stands at w/3, and the half tick at w -
                // 0.17w is labelled 14:30.
                halfX = int(w - (m - 0.5) * w);
            } else {
                // Newest 14:20: m is 0.33, so the half tick goes to w - 0.83w and is labelled
                // 13:30.
                halfX = int(w - (m + 0.5) * w);
                halfHour = n == 0 ? 23 : n - 1;
            }
        }
        drawTick(halfX, int(halfX - 35 * s), QString::number(halfHour) + QLatin1String(":30"));
    }
    painter->restore();
}
