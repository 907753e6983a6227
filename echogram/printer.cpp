/*
 * Collects the images and marks of one job through queued slot calls and turns them into PDF files
 * only when destroyed. appendImage stores a vertical scale factor and a trailing gap for each
 * image. It also tracks how far the current page is filled, so that the owner can size its next
 * image from remainingPageSpace. The append slots change the lists and pageFill under the shared
 * mutex. The destructor lays all images out again in writeEchogramPdf and lists the marks in
 * writeMarksPdf. It then quits the thread this object lives in.
 */
#include "echogram/printer.h"

#include "echogram/depthmarks.h"
#include "echogram/scaleoverlaystyle.h"

#include <QDebug>
#include <QFileInfo>
#include <QLocale>
#include <QMutexLocker>
#include <QPageLayout>
#include <QPainter>
#include <QTextOption>
#include <QThread>
#include <QTransform>

#include <cmath>

using ScaleOverlayStyle::truncToInt;

namespace {

// Runs spanning more than 7200 seconds, two hours, get no time axis at all.
constexpr qint64 longestTimeAxisSeconds = 7200;

QPen axisPen()
{
    return QPen(
        QBrush(Qt::black, Qt::SolidPattern), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

void switchRenderHintsOff(QPainter &painter)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setRenderHint(ScaleOverlayStyle::highQualityAntialiasing, false);
}

// The printable area in device pixels; its height is the length along which images are laid.
QRect paintRect(const QPrinter &device)
{
    return device.pageLayout().paintRectPixels(device.resolution());
}

} // namespace

Printer::Printer(int channel, QString echogram_path, QString marks_path, int page_reserve,
    QMutex *mutex, QObject *parent)
    : QObject(parent)
    , title(QStringLiteral("VGR200 Quelmar EchoSounder, Channel ") + QString::number(channel + 1))
    , channel(channel)
    , echogramPath(echogram_path)
    , marksPath(marks_path)
    , printer(QPrinter::ScreenResolution)
    , mutex(mutex)
    , pageReserve(page_reserve)
    , depthScale(new DepthMarks(nullptr, this))
{
    printer.setOutputFileName(echogramPath);
}

Printer::~Printer()
{
    // Nothing is written while images arrive; both files come from the lists as they stand now.
    writeEchogramPdf();
    writeMarksPdf();
    images.clear();
    scaleFactors.clear();
    gaps.clear();
    marks.clear();
    pageFill = 0;
    // Ends the event loop of this object's thread, so a wait on that thread can return.
    thread()->quit();
}

int Printer::pageHeight() const
{
    return paintRect(printer).height();
}

int Printer::remainingPageSpace() const
{
    // Two gaps are held back. Example: a 1000-pixel page filled to 400 leaves 1000 - 400 - 120 =
    // 480.
    return pageHeight() - pageFill - 2 * gap;
}

bool Printer::isPageFinished() const
{
    // pageFill is also 0 before the first image, so this holds at the start of a job.
    return pageFill == 0;
}

void Printer::appendImage(ImageData image_data)
{
    QMutexLocker locker(mutex);
    // On a range change within a page, a continuation image with a nonzero range gives the
    // previous image a factor of old range over new range; for example, 100 then 50 gives 2.0.
    // Otherwise the previous image gets a trailing gap, which counts toward the fill.
    if (pageFill != 0 && !images.isEmpty() && image_data.depthRange != images.last().depthRange) {
        if (image_data.continuation && image_data.depthRange != 0) {
            scaleFactors.last() = float(images.last().depthRange) / float(image_data.depthRange);
        } else {
            gaps.last() = gap;
            pageFill += gap;
        }
    }
    // An image's length along the page is its echo recording's width, since the page is drawn
    // turned.
    const int length = image_data.echoPicture.boundingRect().width();
    images.append(image_data);
    gaps.append(0);
    scaleFactors.append(1.0f);
    pageFill += length;
    // The page is full once the fill reaches the page height less the reserve and one gap. The
    // closing image then gets a trailing gap, and pageFill returns to 0. Example: height 1000 and
    // reserve 100 give 840, so a fill of 850 closes the page.
    const int pageEnd = pageHeight() - pageReserve - gap;
    if (pageFill >= pageEnd) {
        gaps.last() = gap;
        pageFill += gap;
    }
    if (pageFill >= pageEnd)
        pageFill = 0;
}

void Printer::appendMark(MarkData mark_data)
{
    QMutexLocker locker(mutex);
    marks.append(mark_data);
}

bool Printer::beginPainter(QPainter &painter, QPrinter &device, const QString &path)
{
    if (!painter.begin(&device)) {
        qWarning().noquote() << "Printer: cannot write" << path;
        return false;
    }
    switchRenderHintsOff(painter);
    return true;
}

QFont Printer::normalFont(const QPainter &painter) const
{
    QFont font = painter.font();
    font.setPixelSize(fontSize);
    font.setWeight(QFont::Normal);
    return font;
}

QFont Printer::boldFont(const QPainter &painter) const
{
    QFont font = normalFont(painter);
    font.setWeight(QFont::Bold);
    return font;
}

QFont Printer::titleFont(const QPainter &painter) const
{
    QFont font = boldFont(painter);
    // 17 times 1.2 is 20.4, truncated to 20 pixels.
    font.setPixelSize(truncToInt(fontSize * 1.2));
    return font;
}

void Printer::writeEchogramPdf()
{
    QPainter painter;
    if (!beginPainter(painter, printer, echogramPath))
        return;
    const QRect page = paintRect(printer);
    const double leftMargin = printer.pageLayout().margins(QPageLayout::Millimeter).left();
    // Turns the page 90 degrees about a point shifted right by the device width less the left
    // margin, so image widths run down the page.
    painter.translate(printer.width() - leftMargin, 0);
    painter.rotate(90);
    painter.setFont(normalFont(painter));

    // u is the position along the page; runLength and runStart cover the images since the last
    // depth scale, and runStartTime and runStartPoint cover the pending time axis.
    int u = 0;
    int runLength = 0;
    int runStart = 0;
    QDateTime runStartTime;
    QPoint runStartPoint(0, 0);
    for (int i = 0; i < images.size(); ++i) {
        const ImageData &image = images.at(i);
        const QRect r = image.echoPicture.boundingRect();
        const int w = r.width();
        const int h = r.height();
        const int gapAfter = gaps.at(i);
        // An image that would run past the page together with its gap starts a new page, and the
        // run restarts there.
        if (u + w + gapAfter > page.height()) {
            printer.newPage();
            u = 0;
            runLength = 0;
            runStart = 0;
        }
        painter.save();
        // Shifts the recording's left edge to u and stretches it across the page by the factor
        // from appendImage; echo runs go first, so the trace and alarm line lie over them.
        painter.translate(u - r.left(), 0);
        painter.scale(1.0, double(scaleFactors.at(i)));
        drawEchoRuns(painter, image);
        painter.drawPicture(0, 0, image.echoPicture);
        painter.restore();
        // A vertical axis line just before the first image of each run.
        if (runLength == 0) {
            painter.setPen(axisPen());
            painter.drawLine(u - 2, 2, u - 2, h);
        }
        if (!runStartTime.isValid()) {
            runStartTime = image.startTime;
            runStartPoint = QPoint(u, h + 5);
        }
        // Only the first image on each page gets the header.
        if (u == 0)
            drawHeader(painter, QPoint(0, h + 75), image);
        runLength += w;
        const bool last = i + 1 == images.size();
        // A run ends at a gap, at the last image or where the next depth unit differs. Its time
        // axis then spans from the run's first image to this image's end time, and its depth scale
        // is drawn. runStart becomes -1 so that it is taken from u after this image.
        if (gapAfter != 0 || last || images.at(i + 1).depthUnit != image.depthUnit) {
            drawTimeAxis(painter, runStartPoint, QPoint(u + w, h + 5), runStartTime, image.endTime);
            runStartTime = QDateTime();
            depthScale->setDrawingRect(QRect(0, 0, page.width(), page.height()));
            depthScale->drawLinesAndLabelsForPrinting(
                &painter, image.depthRange, runStart, runLength + 3, h, fontSize, image.depthUnit);
            runLength = 0;
            runStart = -1;
        }
        // The bar and mark labels are drawn unscaled and over the axis lines.
        painter.save();
        painter.translate(u - r.left(), 0);
        painter.drawPicture(0, 0, image.barPicture);
        painter.drawPicture(0, 0, image.marksPicture);
        painter.restore();
        u += w + gapAfter;
        if (runStart < 0)
            runStart = u;
    }
}

void Printer::drawEchoRuns(QPainter &painter, const ImageData &image)
{
    if (image.echoRuns.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Limits the runs to echoClip within whatever clip is already set.
    painter.setClipRect(image.echoClip, Qt::IntersectClip);
    // The lines turned so that the newest is at the right, sample 0 at the
    // top.
    for (const EchoRun &run : image.echoRuns) {
        painter.drawImage(run.target,
            run.lines.transformed(QTransform().rotate(90), Qt::FastTransformation), run.source);
    }
    painter.restore();
}

void Printer::drawHeader(QPainter &painter, QPoint at, const ImageData &image)
{
    int x = at.x();
    int y = at.y();
    painter.save();
    painter.setPen(Qt::black);
    painter.setFont(titleFont(painter));
    // The title moves y down by its measured height plus one font size.
    y += fontSize + drawTextColumns(painter, QPoint(x, y), title, QString()).height();
    painter.setFont(normalFont(painter));

    const QLocale english(QLocale::English);
    const NavigationData &n = image.navigation;
    const TransducerData &t = image.transducer;
    // Four label and value columns, one label line for each value line.
    const QString blocks[4][2] = {
        { QStringLiteral("Date:\nTime:"),
            english.toString(image.startTime, QStringLiteral("dd MMM yyyy")) + QLatin1Char('\n')
                + english.toString(image.startTime, QStringLiteral("hh:mm:ss"))
                + QStringLiteral(" (UTC)") },
        { QStringLiteral("Latitude:\nLongitude:\nHeading:\nROT:"),
            QStringList { n.latitude, n.longitude, n.heading, n.rot }.join(QLatin1Char('\n')) },
        { QStringLiteral("SOG GPS:\nSOG LOG:\nSTW LOG:"),
            QStringList { n.sogGps, n.sogLog, n.stwLog }.join(QLatin1Char('\n')) },
        { QStringLiteral("Transducer:\nFrequency:\nPower:\nGain:\nTVG:"),
            QStringList { t.transducerType, t.frequency, t.power, t.gain, t.tvg }.join(
                QLatin1Char('\n')) },
    };
    // Blocks sit side by side, separated by three font sizes, which is 51 pixels.
    for (const auto &block : blocks)
        x += drawTextColumns(painter, QPoint(x, y), block[0], block[1]).width() + 3 * fontSize;
    painter.restore();
}

QSize Printer::drawTextColumns(
    QPainter &painter, QPoint at, const QString &labels, const QString &values)
{
    // Text is measured in a 500 by 500 box from the given corner, and values start 5 pixels right
    // of the labels. The returned size adds both widths and both heights.
    const QRect labelRect
        = painter.boundingRect(QRectF(at.x(), at.y(), 500, 500), labels, QTextOption()).toRect();
    painter.drawText(labelRect, Qt::AlignLeft, labels);
    const int valuesLeft = at.x() + labelRect.width() + 5;
    const QRect valueRect
        = painter.boundingRect(QRectF(valuesLeft, at.y(), 500, 500), values, QTextOption())
              .toRect();
    painter.drawText(valueRect, Qt::AlignLeft, values);
    return QSize(labelRect.width() + valueRect.width(), labelRect.height() + valueRect.height());
}

void Printer::drawTimeAxis(
    QPainter &painter, QPoint from, QPoint to, const QDateTime &t0, const QDateTime &t1)
{
    const qint64 span = t0.secsTo(t1);
    if (span > longestTimeAxisSeconds)
        return;
    painter.save();
    painter.setPen(axisPen());
    // A run shorter than a second has no time scale to place ticks on.
    if (span > 0) {
        const double pixelsPerSecond = double(to.x() - from.x()) / double(span);
        // The first tick falls on the next whole minute; for example, 10:03:20 gives 10:04:00, and
        // 10:03:00 gives 10:04:00 too. Ticks then follow every 60 seconds while before t1.
        QDateTime tick = t0.addSecs(60 - t0.time().second());
        // Minute ticks are drawn only when more than a second lies between the first tick and t1.
        if (tick.secsTo(t1) > 1) {
            double x = std::trunc(from.x() + pixelsPerSecond * double(t0.secsTo(tick)));
            painter.setFont(normalFont(painter));
            while (tick < t1) {
                int length = 5;
                // Every fifth minute gets an 8-pixel tick and an hh:mm label centred in a 49-pixel
                // box under it.
                if (tick.time().minute() % 5 == 0) {
                    const int xi = truncToInt(x);
                    painter.drawText(
                        QRect(QPoint(xi - 25, from.y() + 13), QPoint(xi + 24, from.y() + 32)),
                        Qt::AlignCenter, tick.time().toString(QStringLiteral("hh:mm")));
                    length = 8;
                }
                const int xi = truncToInt(x);
                painter.drawLine(xi, from.y(), xi, from.y() + length);
                x = std::trunc(x + pixelsPerSecond * 60.0);
                tick = tick.addSecs(60);
            }
        }
    }
    // The axis line and its 10-pixel end ticks are drawn for any run within the limit, with or
    // without minute ticks.
    painter.drawLine(from, to);
    painter.drawLine(from.x(), from.y(), from.x(), from.y() + 10);
    painter.drawLine(to.x(), to.y(), to.x(), to.y() + 10);
    painter.restore();
}

void Printer::writeMarksPdf()
{
    // The marks file gets its own device, created only when it is written.
    QPrinter marksPrinter(QPrinter::ScreenResolution);
    marksPrinter.setOutputFileName(marksPath);
    QPainter painter;
    if (!beginPainter(painter, marksPrinter, marksPath))
        return;
    painter.setFont(normalFont(painter));
    const QRect page = paintRect(marksPrinter);
    const int left = 0;
    const int w = page.width();
    const int h = page.height();
    // t is the height of one line in the normal font, measured on a sample that has both tall and
    // descending letters.
    const int t = truncToInt(painter
                                 .boundingRect(QRectF(left, 0, w, truncToInt(fontSize * 1.5)),
                                     QStringLiteral("Jj"), QTextOption())
                                 .height());
    // Column layout: date from 0 for 40 percent, depth from 40 percent for 20 percent, message
    // from 70 percent for 30 percent. For example, w = 700 gives 0 to 280, 280 to 420 and 490 to
    // 700.
    const int dateLeft = left;
    const int dateWidth = truncToInt(0.4 * w);
    const int depthLeft = truncToInt(left + 0.4 * w);
    const int depthWidth = truncToInt(0.2 * w);
    const int messageLeft = truncToInt(left + 0.7 * w);
    const int messageWidth = truncToInt(0.3 * w);

    auto drawCell = [&](int x, int y, int width, const QString &text) {
        painter.drawText(QRect(x, y, width, t), Qt::AlignLeft, text);
    };
    auto drawPageHead = [&]() {
        painter.setPen(Qt::black);
        painter.setFont(titleFont(painter));
        painter.drawText(QRect(QPoint(left, 0), QPoint(left + w - 1, truncToInt(1.2 * t) - 1)),
            Qt::AlignLeft, title);
        painter.setFont(boldFont(painter));
        drawCell(dateLeft, t + 14, dateWidth, QStringLiteral("Date and Time"));
        drawCell(depthLeft, t + 14, depthWidth, QStringLiteral("Depth"));
        drawCell(messageLeft, t + 14, messageWidth, QStringLiteral("Message"));
        painter.setFont(normalFont(painter));
        // Returns the first row position; for example, t = 20 gives 20 + 14 + 32 = 66.
        return truncToInt(t + 14 + 1.6 * t);
    };

    int y = drawPageHead();
    for (const MarkData &mark : qAsConst(marks)) {
        // A row that would start within one line of the page bottom moves to a new page with its
        // head repeated.
        if (y > h - t) {
            marksPrinter.newPage();
            y = drawPageHead();
        }
        // Alarm is checked first, so a message containing both words turns red rather than orange.
        if (mark.message.contains(QLatin1String("Alarm"))
            || mark.message.contains(QLatin1String("Alr")))
            painter.setPen(QColor(255, 0, 0));
        else if (mark.message.contains(QLatin1String("Warn")))
            painter.setPen(QColor(255, 128, 0));
        else
            painter.setPen(Qt::black);
        drawCell(dateLeft, y, dateWidth, mark.dateTime);
        drawCell(depthLeft, y, depthWidth, mark.depth);
        drawCell(messageLeft, y, messageWidth, mark.message);
        // Rows are spaced one line height plus 7 pixels apart.
        y += t + 7;
    }
}
