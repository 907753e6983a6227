#include "echogram/echogramrenderer.h"

#include "echogram/markswidget.h"

#include <QLine>
#include <QMutexLocker>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Rows further from the canvas than this are off any canvas and any pen:
// depth points are clamped to it before they become whole pixels, so a wild
// depth from the junction box never overflows an int.
constexpr double farRow = 1.0e6;

int toPixel(double row)
{
    return int(qBound(-farRow, std::trunc(row), farRow));
}

// Two colours mixed in 256 steps, channel by channel, the way the paint
// engine's smooth image drawing mixes neighbouring pixels.
inline QRgb mix(QRgb upper, QRgb lower, uint weight)
{
    const uint keep = 256 - weight;
    const uint redBlue
        = (((upper & 0xff00ff) * keep + (lower & 0xff00ff) * weight) >> 8) & 0xff00ff;
    const uint alphaGreen
        = (((upper >> 8) & 0xff00ff) * keep + ((lower >> 8) & 0xff00ff) * weight) & 0xff00ff00;
    return alphaGreen | redBlue;
}

} // namespace

EchogramRenderer::EchogramRenderer(MarksWidget *marks, QObject *parent)
    : QObject(parent), marks(marks)
{
    qRegisterMetaType<EchosounderDataBuffer *>();
    // QRgb is a typedef: the setter's signature carries this spelling.
    qRegisterMetaType<QVector<QRgb>>("QVector<QRgb>");
}

void EchogramRenderer::requestFullImage(EchosounderDataBuffer *buffer, bool resetStartedCount)
{
    pendingFullRenders.ref();
    if (resetStartedCount)
        startedFullRenders.storeRelease(0);
    // A call by name would look the slot up by its text every time.
    QMetaObject::invokeMethod(
        this, [this, buffer] { getImageFromInternalBuffer(buffer); }, Qt::QueuedConnection);
}

void EchogramRenderer::requestNewLines(EchosounderDataBuffer *buffer)
{
    QMutexLocker locker(&mutex);
    // The coming full render takes the new line along; a line append still
    // on its way draws this line too, so that a busy renderer never turns
    // lines into full redraws.
    if (pendingFullRenders.loadAcquire() != 0)
        return;
    // A redraw under way may or may not have the line already.
    if (fullRenderInProgress) {
        locker.unlock();
        requestFullImage(buffer, false);
        return;
    }
    if (linePending) {
        ++waitingLines;
        return;
    }
    linePending = true;
    locker.unlock();
    QMetaObject::invokeMethod(
        this, [this, buffer] { addVerticalLineToImage(buffer, false); }, Qt::QueuedConnection);
}

bool EchogramRenderer::shouldAbort(EchosounderDataBuffer *buffer) const
{
    if (startedFullRenders.loadAcquire() > 3)
        return false;
    return pendingFullRenders.loadAcquire() != 0 || buffer->isWritePending();
}

void EchogramRenderer::getImageFromInternalBuffer(EchosounderDataBuffer *data_buffer)
{
    {
        QMutexLocker locker(&mutex);
        // Only the last of a burst of requests draws.
        if (pendingFullRenders.deref())
            return;
        if (!data_buffer)
            return;
        startedFullRenders.ref();
        fullRenderInProgress = true;
    }
    if (!data_buffer->tryLock(0))
        return;

    const auto abort = [data_buffer] {
        data_buffer->resetRunIterator();
        data_buffer->unlock();
    };

    newCanvas();
    pictureStale = true;
    trimRowMaps();
    lineColumns.assign(size_t(canvas.image.width()), LineColumn());

    // Each line is written straight from the store into its canvas column,
    // so no image is wrapped, turned or converted per line: the runs only
    // say which line goes where; the newest line of a run is its first, and
    // it belongs at the right of the run.
    const int lineLength = data_buffer->lineLength();
    int x = canvasWidth;
    int more = 1;
    while (more == 1) {
        if (shouldAbort(data_buffer))
            return abort();
        uchar *data = nullptr;
        int count = 0;
        float range = 0.0f;
        more = data_buffer->nextRunOfEqualRange(&data, &count, &range, canvasWidth, -1);
        x -= count;
        if (shouldAbort(data_buffer))
            return abort();
        const Placement placement = placeLine(lineLength, range);
        if (placement.isEmpty())
            continue;
        const std::vector<RowSource> &rows = rowSources(placement);
        for (int i = 0; i < count; ++i) {
            const int column = x + count - 1 - i;
            if (column >= 0 && column < int(lineColumns.size()))
                lineColumns[size_t(column)]
                    = { data + size_t(i) * size_t(lineLength), rows.data(), int(rows.size()) };
        }
    }
    if (shouldAbort(data_buffer))
        return abort();
    drawLineColumns();

    QPainter painter(&canvas.image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);

    // The depth line over every stored depth, in ring order from the newest
    // line, drawn in one call.
    const int depthCount = data_buffer->depthList()->size();
    QVector<QLine> segments;
    segments.reserve(depthCount);
    double previous = std::trunc(depthToRow(data_buffer->depthAt(0)));
    for (int i = 0; i + 1 < depthCount; ++i) {
        const double next = std::trunc(depthToRow(data_buffer->depthAt(i + 1)));
        if (previous > pixelOffset && next > pixelOffset
            && std::abs(previous - next) < adjacentDepthDistLimit)
            segments.append(QLine(i, toPixel(previous), i + 1, toPixel(next)));
        previous = next;
    }
    painter.setPen(depthPen());
    painter.drawLines(segments);

    data_buffer->resetRunIterator();
    if (shouldAbort(data_buffer)) {
        painter.end();
        data_buffer->unlock();
        return;
    }
    if (marksShown())
        marks->paintMarks(&painter);
    painter.end();
    if (shouldAbort(data_buffer)) {
        data_buffer->unlock();
        return;
    }
    addVerticalLineToImage(data_buffer, true);
}

void EchogramRenderer::addVerticalLineToImage(
    EchosounderDataBuffer *data_buffer, bool called_after_image_rendering)
{
    // Lines asked for while this append waited go in with it, oldest first.
    int lines = 1;
    if (!called_after_image_rendering) {
        QMutexLocker locker(&mutex);
        linePending = false;
        lines += waitingLines;
        waitingLines = 0;
    }
    if (!called_after_image_rendering) {
        if (!data_buffer)
            return;
        if (!data_buffer->tryLock(0)) {
            requestFullImage(data_buffer, false);
            return;
        }
        // A line has nothing to go on before the first full render, nor
        // after one that gave way; nor do more lines than the canvas or
        // the store holds.
        const int w = timeScaleInMinutes == 5 ? 2 : 1;
        if (canvas.image.isNull() || fullRenderInProgress || lines * w > canvas.image.width()
            || lines > data_buffer->capacity()) {
            data_buffer->unlock();
            requestFullImage(data_buffer, false);
            return;
        }
    }

    // At the 5-minute scale every line is two columns wide, also a blank one,
    // so the picture keeps its time axis.
    const int w = timeScaleInMinutes == 5 ? 2 : 1;
    trimRowMaps();
    for (int back = lines - 1; back >= 0; --back)
        appendLine(data_buffer, back, w);

    data_buffer->resetRunIterator();
    if (shouldAbort(data_buffer)) {
        // The canvas moved without the picture.
        pictureStale = true;
        data_buffer->unlock();
        return;
    }
    startedFullRenders.storeRelease(0);
    fullRenderInProgress = false;
    data_buffer->unlock();
    // The depth segments reach back from the new columns by a pen's width
    // and a column more.
    handOutPicture(lines * w, lines * w + 3 + (qMax(0, depthLineWidth) + 1) / 2);
}

void EchogramRenderer::appendLine(EchosounderDataBuffer *data_buffer, int back, int w)
{
    const Placement placement = placeLine(data_buffer->lineLength(), data_buffer->rangeAt(-back));

    canvas.scrollLeft(w);
    const int width = canvas.image.width();
    const int height = canvas.image.height();
    // The new columns: inactive where the echo does not reach (the band
    // that pixelOffset uncovers and below a short line), then the line.
    const QRect band = pixelOffset > 0 ? QRect(width - w, 0, w, pixelOffset)
                                       : QRect(width - w, height + pixelOffset, w, -pixelOffset);
    fillColumns(band);
    fillColumns(QRect(width - w, pixelOffset, w, canvasHeight));
    if (!placement.isEmpty()) {
        drawLine(width - w, w, reinterpret_cast<const uchar *>(data_buffer->samplesAt(-back)),
            rowSources(placement));
    }

    QPainter painter(&canvas.image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The depth segments advance one column per line, also at the 5-minute
    // scale.
    const float depth3 = data_buffer->depthAt(-back - 2);
    const float depth2 = data_buffer->depthAt(-back - 1);
    const float depth1 = data_buffer->depthAt(-back);
    const double y3 = depthToRow(depth3);
    const double y2 = depthToRow(depth2);
    const double y1 = depthToRow(depth1);
    painter.setPen(depthPen());
    if (y2 > pixelOffset && y3 > pixelOffset && std::abs(y3 - y2) < adjacentDepthDistLimit)
        painter.drawLine(width - 2, toPixel(y3), width - 1, toPixel(y2));
    if (std::abs(y1 - y2) < adjacentDepthDistLimit && y1 > pixelOffset && y2 > pixelOffset)
        painter.drawLine(width - 1, toPixel(y2), width, toPixel(y1));
    painter.end();
}

void EchogramRenderer::addVerticalLineToImage(EchosounderDataBuffer *data_buffer)
{
    addVerticalLineToImage(data_buffer, false);
}

void EchogramRenderer::setCanvasWidth(int v)
{
    canvasWidth = v;
}

void EchogramRenderer::setCanvasHeight(int v)
{
    canvasHeight = v;
}

void EchogramRenderer::setDepthRangeInDefaultUnit(float v)
{
    depthRangeInDefaultUnit = v;
}

void EchogramRenderer::setTimeScaleInMinutes(int v)
{
    timeScaleInMinutes = v;
    if (marks)
        marks->setTimeScaleInSeconds(v * 60);
}

void EchogramRenderer::setPixelOffset(int v)
{
    // A shift from a wild draft or offset, up to an int's limits, leaves
    // nothing of the echo in view long before farRow; held there, the rows
    // it moves add up without overflow.
    pixelOffset = qBound(-int(farRow), v, int(farRow));
}

void EchogramRenderer::setDepthLineWidth(int v)
{
    depthLineWidth = v;
}

void EchogramRenderer::setAdjacentDepthDistLimit(int v)
{
    adjacentDepthDistLimit = v;
}

void EchogramRenderer::setInactiveColor(QColor v)
{
    inactiveColor = v;
}

void EchogramRenderer::setDepthLineColor(QColor v)
{
    depthLineColor = v;
}

void EchogramRenderer::setColorTable(QVector<QRgb> v)
{
    colorTable = v;
}

void EchogramRenderer::setWidgetSize(QSize v)
{
    widgetSize = v;
}

EchogramRenderer::Placement EchogramRenderer::placeLine(int lineLength, float range) const
{
    // Written so that NaN fails too.
    if (!(range > 0.0f) || !(depthRangeInDefaultUnit > 0.0f))
        return {};
    const float shown = lineLength * (depthRangeInDefaultUnit / range);
    if (shown < lineLength) {
        // The display range is shallower than the line's: the samples it
        // covers fill the canvas height.
        return { int(shown), canvasHeight };
    }
    // The line covers less than the display range: drawn to scale, the
    // canvas below it stays inactive. Here range <= depth range, so the
    // height is at most the line length.
    return { lineLength, int(lineLength * range / depthRangeInDefaultUnit) };
}

const std::vector<EchogramRenderer::RowSource> &EchogramRenderer::rowSources(Placement placement)
{
    const int height = canvas.image.height();
    for (const RowMap &map : rowMaps) {
        if (map.placement.samples == placement.samples && map.placement.height == placement.height
            && map.pixelOffset == pixelOffset && map.canvasHeight == height)
            return map.rows;
    }
    rowMaps.push_back({ placement, pixelOffset, height, {} });
    std::vector<RowSource> &rows = rowMaps.back().rows;
    // A smooth stretch of a one-column picture of `samples` rows over
    // `height` rows from pixelOffset: each canvas row takes the two samples
    // nearest to its centre, mixed by distance in 16.16 fixed point and 256
    // steps; rows beyond either end take the end sample.
    const double step = double(placement.samples) / placement.height;
    const int first = qMax(0, pixelOffset);
    const int last = qMin(height, pixelOffset + placement.height);
    rows.reserve(size_t(qMax(0, last - first)));
    for (int y = first; y < last; ++y) {
        const int fixed = int((y + 0.5 - pixelOffset) * step * 65536.0) - 32768;
        int upper = fixed >> 16;
        int lower = upper + 1;
        if (upper < 0) {
            upper = lower = 0;
        } else if (upper >= placement.samples - 1) {
            upper = lower = placement.samples - 1;
        }
        rows.push_back({ y, upper, lower, uint((fixed & 0xffff) >> 8) });
    }
    return rows;
}

void EchogramRenderer::trimRowMaps()
{
    // A few ranges at a time are usual; ever new ones start over. Only
    // between drawings, since the line columns point into the maps.
    if (rowMaps.size() > 16)
        rowMaps.clear();
}

void EchogramRenderer::drawLineColumns()
{
    const int width = canvas.image.width();
    const int height = canvas.image.height();
    const QRgb blank = inactiveColor.rgb();
    const bool drawable = colorTable.size() >= 256;
    const QRgb *table = colorTable.constData();
    uchar *bits = canvas.image.bits();
    const qsizetype stride = canvas.image.bytesPerLine();
    // Row by row through blocks of columns, so that the canvas is written
    // in order; every pixel once, inactive where no line reaches.
    constexpr int block = 16;
    for (int left = 0; left < width; left += block) {
        const int right = qMin(width, left + block);
        for (int y = 0; y < height; ++y) {
            auto *target = reinterpret_cast<QRgb *>(bits + y * stride);
            for (int x = left; x < right; ++x) {
                const LineColumn &column = lineColumns[size_t(x)];
                const int index = column.count > 0 ? y - column.rows[0].y : -1;
                if (!drawable || index < 0 || index >= column.count) {
                    target[x] = blank;
                    continue;
                }
                const RowSource &row = column.rows[index];
                target[x] = mix(table[column.samples[row.upper]], table[column.samples[row.lower]],
                                row.weight)
                    | 0xff000000;
            }
        }
    }
}

void EchogramRenderer::drawLine(
    int x, int columns, const uchar *samples, const std::vector<RowSource> &sources)
{
    if (x < 0 || x + columns > canvas.image.width() || colorTable.size() < 256)
        return;
    uchar *bits = canvas.image.bits();
    const qsizetype stride = canvas.image.bytesPerLine();
    const QRgb *table = colorTable.constData();
    for (const RowSource &row : sources) {
        const QRgb pixel
            = mix(table[samples[row.upper]], table[samples[row.lower]], row.weight) | 0xff000000;
        auto *target = reinterpret_cast<QRgb *>(bits + row.y * stride) + x;
        for (int c = 0; c < columns; ++c)
            target[c] = pixel;
    }
}

void EchogramRenderer::fillColumns(QRect area)
{
    area &= canvas.image.rect();
    const QRgb pixel = inactiveColor.rgb();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(canvas.image.scanLine(y));
        std::fill(row + area.left(), row + area.right() + 1, pixel);
    }
}

double EchogramRenderer::depthToRow(float depth) const
{
    return double(depth) * canvasHeight / double(depthRangeInDefaultUnit) + pixelOffset;
}

QPen EchogramRenderer::depthPen() const
{
    return QPen(QBrush(depthLineColor, Qt::SolidPattern), depthLineWidth, Qt::SolidLine,
        Qt::SquareCap, Qt::BevelJoin);
}

void EchogramRenderer::newCanvas()
{
    canvas.reset(qMax(0, canvasWidth), qMax(0, canvasHeight));
}

void EchogramRenderer::ScrollingImage::reset(int width, int height)
{
    image = QImage();
    start = 0;
    // Every user draws all of the image anew: only new memory is cleared.
    const size_t size = size_t(2 * width) * size_t(height);
    if (backing.size() != size)
        backing.assign(size, 0);
    if (width > 0 && height > 0) {
        image = QImage(reinterpret_cast<uchar *>(backing.data()), width, height,
            2 * width * int(sizeof(QRgb)), QImage::Format_RGB32);
    }
}

void EchogramRenderer::ScrollingImage::scrollLeft(int columns)
{
    const int width = image.width();
    const int height = image.height();
    const int stride = 2 * width;
    const int kept = qMax(0, width - columns);
    const int fresh = width - kept;
    if (start + fresh > width) {
        // The end of the backing is reached: the kept columns move back to
        // its start.
        for (int y = 0; y < height; ++y) {
            QRgb *row = backing.data() + size_t(y) * size_t(stride);
            std::memmove(row, row + start + fresh, size_t(kept) * sizeof(QRgb));
        }
        start = 0;
    } else {
        start += fresh;
    }
    image = QImage(reinterpret_cast<uchar *>(backing.data() + start), width, height,
        stride * int(sizeof(QRgb)), QImage::Format_RGB32);
}

bool EchogramRenderer::marksShown() const
{
    return marks && marks->marksVisible();
}

bool EchogramRenderer::applyColumns(
    QImage &picture, const QImage &columns, int shift, int pictureWidth)
{
    const int width = picture.width();
    const int height = picture.height();
    if (width != pictureWidth || columns.height() != height || columns.width() > width || shift < 0
        || picture.format() != QImage::Format_RGB32 || columns.format() != QImage::Format_RGB32)
        return false;
    const int moved = qMin(shift, width);
    const int fresh = columns.width();
    // Columns moved in must all be given.
    if (fresh < moved)
        return false;
    for (int y = 0; y < height; ++y) {
        auto *row = reinterpret_cast<QRgb *>(picture.scanLine(y));
        std::memmove(row, row + moved, size_t(width - moved) * sizeof(QRgb));
        const auto *source = reinterpret_cast<const QRgb *>(columns.constScanLine(y));
        std::copy(source, source + fresh, row + width - fresh);
    }
    return true;
}

namespace {

qint64 floorDivision(qint64 numerator, qint64 denominator)
{
    const qint64 quotient = numerator / denominator;
    return quotient * denominator > numerator ? quotient - 1 : quotient;
}

} // namespace

void EchogramRenderer::handOutPicture(int shifted, int changed)
{
    if (widgetSize.isEmpty() || canvas.image.isNull()) {
        pictureStale = true;
        emit renderedImage(QImage());
        return;
    }
    const bool smooth = marksShown();
    const int width = widgetSize.width();
    const int height = widgetSize.height();
    const int canvasColumns = canvas.image.width();
    if (pictureStale || smooth != pictureSmooth || picture.image.size() != widgetSize
        || heightScaled.image.size() != QSize(canvasColumns, height)) {
        scaleWholePicture(smooth);
        // The picture lies in the renderer's own memory and changes with
        // the next line: what leaves the thread is a picture of its own.
        emit renderedImage(picture.image.copy());
        return;
    }

    // The canvas moved by whole columns, the picture moves by the whole
    // columns that keep its origin on the canvas in one band; the picture
    // columns that take colour from changed canvas columns are scaled anew.
    changed = qBound(0, changed, canvasColumns);
    heightScaled.scrollLeft(shifted);
    scaleCanvasColumns(canvasColumns - changed, changed, smooth);
    pictureOrigin -= 2 * qint64(width) * shifted;
    const qint64 lowest = smallestPictureOrigin();
    const qint64 step = 2 * qint64(canvasColumns);
    qint64 moved = 0;
    if (pictureOrigin < lowest) {
        moved = (lowest - pictureOrigin + step - 1) / step;
        pictureOrigin += moved * step;
    }
    const int shift = int(qMin<qint64>(moved, width));
    picture.scrollLeft(shift);
    int first = width;
    while (first > 0 && lastCanvasColumnOf(first - 1) >= canvasColumns - changed)
        --first;
    first = qMin(first, width - shift);
    for (int x = first; x < width; ++x)
        scalePictureColumn(x);
    emit renderedColumns(picture.image.copy(QRect(first, 0, width - first, height)), shift, width);
}

qint64 EchogramRenderer::smallestPictureOrigin() const
{
    // Picture columns never take colour from left of the canvas, where a
    // picture moved along with the lines would still show the line that
    // has just left it.
    return qMax<qint64>(0, qint64(widgetSize.width()) - canvas.image.width());
}

void EchogramRenderer::scaleWholePicture(bool smooth)
{
    pictureSmooth = smooth;
    pictureStale = false;
    pictureOrigin = smallestPictureOrigin();
    const int width = widgetSize.width();
    const int height = widgetSize.height();
    heightScaled.reset(canvas.image.width(), height);
    scaleCanvasColumns(0, canvas.image.width(), smooth);
    picture.reset(width, height);
    for (int x = 0; x < width; ++x)
        scalePictureColumn(x);
}

void EchogramRenderer::prepareRowTaps(int from, int to, bool smooth)
{
    const int kind = !smooth ? 0 : to >= from ? 1 : 2;
    if (from == rowTapsFrom && to == rowTapsTo && kind == rowTapKind)
        return;
    rowTapsFrom = from;
    rowTapsTo = to;
    rowTapKind = kind;
    rowTaps.clear();
    rowTapStart.assign(size_t(to) + 1, 0);
    const auto held = [from](qint64 row) { return int(qBound<qint64>(0, row, from - 1)); };
    const qint64 step = (qint64(from) << 16) / to;
    for (int y = 0; y < to; ++y) {
        rowTapStart[size_t(y)] = int(rowTaps.size());
        if (kind == 0) {
            // The row under the centre of the picture row.
            rowTaps.push_back({ held((2 * qint64(y) + 1) * from / (2 * qint64(to))), 256 });
        } else if (kind == 1) {
            // Widened: the row above the centre and the one below, mixed
            // in 256 steps, in 16.16 fixed point from half a row back.
            const qint64 position = 0x8000 * qint64(from) / to - 0x8000 + y * step;
            const qint64 row = position >> 16;
            const uint weight = row < 0 || row >= from - 1 ? 0u : uint((position >> 8) & 0xff);
            rowTaps.push_back({ held(row), 256 - weight });
            rowTaps.push_back({ held(row + 1), weight });
        } else {
            // Narrowed: every row under the picture row by its share, in
            // 16384ths: the first by how much of it lies under, the rest
            // whole, the last what is left.
            const qint64 position = y * step;
            const uint whole = uint(((qint64(to) << 14) + from - 1) / from);
            const uint first = uint(((0x10000 - (position & 0xffff)) * whole) >> 16);
            qint64 row = position >> 16;
            rowTaps.push_back({ held(row), first });
            int left = (1 << 14) - int(first);
            for (; left > int(whole); left -= int(whole))
                rowTaps.push_back({ held(++row), whole });
            rowTaps.push_back({ held(++row), uint(left) });
        }
    }
    rowTapStart[size_t(to)] = int(rowTaps.size());
}

void EchogramRenderer::scaleCanvasColumns(int first, int count, bool smooth)
{
    const int height = heightScaled.image.height();
    if (count <= 0 || height <= 0 || canvas.image.isNull())
        return;
    prepareRowTaps(canvas.image.height(), height, smooth);
    // Each column on its own, so a few new ones give the same pixels as the
    // whole canvas.
    const uchar *source = canvas.image.constBits();
    const qsizetype sourceStride = canvas.image.bytesPerLine();
    const auto rowAt = [&](int row) {
        return reinterpret_cast<const QRgb *>(source + row * sourceStride) + first;
    };
    for (int y = 0; y < height; ++y) {
        auto *target = reinterpret_cast<QRgb *>(heightScaled.image.scanLine(y)) + first;
        const RowTap *tap = rowTaps.data() + rowTapStart[size_t(y)];
        const RowTap *end = rowTaps.data() + rowTapStart[size_t(y) + 1];
        if (rowTapKind == 0) {
            std::copy(rowAt(tap->row), rowAt(tap->row) + count, target);
        } else if (rowTapKind == 1) {
            const QRgb *upper = rowAt(tap[0].row);
            const QRgb *lower = rowAt(tap[1].row);
            const uint weight = tap[1].weight;
            for (int c = 0; c < count; ++c)
                target[c] = weight ? mix(upper[c], lower[c], weight) | 0xff000000 : upper[c];
        } else {
            for (int c = 0; c < count; ++c) {
                uint red = 0;
                uint green = 0;
                uint blue = 0;
                for (const RowTap *t = tap; t != end; ++t) {
                    const QRgb pixel = rowAt(t->row)[c];
                    red += uint(qRed(pixel)) * t->weight;
                    green += uint(qGreen(pixel)) * t->weight;
                    blue += uint(qBlue(pixel)) * t->weight;
                }
                target[c] = qRgb(int(red >> 14), int(green >> 14), int(blue >> 14));
            }
        }
    }
}

qint64 EchogramRenderer::lastCanvasColumnOf(int x) const
{
    const qint64 width = picture.image.width();
    const qint64 columns = canvas.image.width();
    const qint64 span = 2 * width;
    if (!pictureSmooth)
        return floorDivision((2 * x + 1) * columns + pictureOrigin, span);
    if (width >= columns)
        return floorDivision((2 * x + 1) * columns + pictureOrigin - width, span) + 1;
    return floorDivision((2 * x + 2) * columns + pictureOrigin - 1, span);
}

void EchogramRenderer::scalePictureColumn(int x)
{
    // In units of a (2 * picture width)th of a canvas column, picture column
    // x covers the canvas from `left` to `left + 2 * canvas width`.
    const int width = picture.image.width();
    const int height = picture.image.height();
    const int columns = heightScaled.image.width();
    if (columns <= 0 || height <= 0)
        return;
    const qint64 span = 2 * qint64(width);
    const qint64 left = 2 * qint64(x) * columns + pictureOrigin;
    const auto held
        = [columns](qint64 column) { return int(qBound<qint64>(0, column, columns - 1)); };
    const uchar *source = heightScaled.image.constBits();
    const qsizetype sourceStride = heightScaled.image.bytesPerLine();
    uchar *target = picture.image.bits();
    const qsizetype targetStride = picture.image.bytesPerLine();
    const auto pixelAt = [&](int y, int column) {
        return reinterpret_cast<const QRgb *>(source + y * sourceStride)[column];
    };
    const auto put = [&](int y, QRgb pixel) {
        reinterpret_cast<QRgb *>(target + y * targetStride)[x] = pixel | 0xff000000;
    };

    if (!pictureSmooth) {
        // The nearest canvas column to the column's centre.
        const int column = held(floorDivision(left + columns, span));
        for (int y = 0; y < height; ++y)
            put(y, pixelAt(y, column));
        return;
    }
    if (width >= columns) {
        // Widened: the two canvas columns either side of the column's
        // centre, mixed by distance.
        const qint64 fromCentres = left + columns - width;
        const qint64 upper = floorDivision(fromCentres, span);
        const uint weight = uint((fromCentres - upper * span) * 256 / span);
        const int a = held(upper);
        const int b = held(upper + 1);
        for (int y = 0; y < height; ++y)
            put(y, mix(pixelAt(y, a), pixelAt(y, b), weight));
        return;
    }
    // Narrowed: every canvas column under the picture column, by how much of
    // it lies under.
    const qint64 right = left + 2 * qint64(columns);
    columnSums.assign(size_t(height) * 3, 0);
    for (qint64 column = floorDivision(left, span); column * span < right; ++column) {
        const qint64 cover = qMin(right, (column + 1) * span) - qMax(left, column * span);
        if (cover <= 0)
            continue;
        const int c = held(column);
        // A share in 1/4096ths keeps the sums of a row inside 32 bits.
        const quint32 share = quint32(cover * 4096 / (2 * qint64(columns)));
        for (int y = 0; y < height; ++y) {
            const QRgb pixel = pixelAt(y, c);
            quint32 *sum = columnSums.data() + size_t(y) * 3;
            sum[0] += quint32(qRed(pixel)) * share;
            sum[1] += quint32(qGreen(pixel)) * share;
            sum[2] += quint32(qBlue(pixel)) * share;
        }
    }
    for (int y = 0; y < height; ++y) {
        const quint32 *sum = columnSums.data() + size_t(y) * 3;
        put(y,
            qRgb(int(qMin<quint32>(255, (sum[0] + 2048) >> 12)),
                int(qMin<quint32>(255, (sum[1] + 2048) >> 12)),
                int(qMin<quint32>(255, (sum[2] + 2048) >> 12))));
    }
}
