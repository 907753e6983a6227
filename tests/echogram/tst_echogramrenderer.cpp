#include "datamodel/esdataclass.h"
#include "datamodel/markclass.h"
#include "echogram/echogramcolorscales.h"
#include "echogram/echogramrenderer.h"
#include "echogram/echosounderdatabuffer.h"
#include "echogram/markswidget.h"
#include "echogram/multiplees_transducersbuffer.h"

#include "vgrtestmain.h"
#include "widgettesting.h"

#include <QPainter>
#include <QSemaphore>
#include <QThread>
#include <QTransform>

#include <atomic>
#include <cmath>
#include <limits>
#include <memory>

namespace {

const QRgb inactive = qRgb(0, 0, 160);
const QRgb depthRed = qRgb(255, 0, 0);

// Every sample drawn as the grey of its own value.
QVector<QRgb> greyTable()
{
    QVector<QRgb> table;
    for (int i = 0; i < 256; ++i)
        table.append(qRgb(i, i, i));
    return table;
}

// A line record as the junction box sends it; an empty depth is no valid
// depth.
QString record(const QString &depth, const QString &range)
{
    return QStringLiteral("21-03-2019,14-05-33-120,%1,10.9,13.1,%2,3,0,18.2,7.5,112,1.0,6.0,"
                          "2.3,40,205,12")
        .arg(depth, range);
}

QByteArray flatLine(int value)
{
    return QByteArray(500, char(value));
}

// Sample k holds k / 2.
QByteArray halfRamp()
{
    QByteArray line(500, 0);
    for (int k = 0; k < line.size(); ++k)
        line[k] = char(k / 2);
    return line;
}

void addLine(EchosounderDataBuffer &store, const QByteArray &samples, const QString &depth = {},
    const QString &range = QStringLiteral("100"))
{
    QString info = record(depth, range);
    store.addLine(samples.constData(), info);
}

void fill(EchosounderDataBuffer &store, const QByteArray &samples, const QString &depth = {},
    const QString &range = QStringLiteral("100"))
{
    for (int i = 0; i < store.capacity(); ++i)
        addLine(store, samples, depth, range);
}

bool near(QRgb pixel, QRgb expected, int tolerance = 1)
{
    return qAbs(qRed(pixel) - qRed(expected)) <= tolerance
        && qAbs(qGreen(pixel) - qGreen(expected)) <= tolerance
        && qAbs(qBlue(pixel) - qBlue(expected)) <= tolerance;
}

QString describe(QRgb pixel)
{
    return QStringLiteral("(%1, %2, %3)").arg(qRed(pixel)).arg(qGreen(pixel)).arg(qBlue(pixel));
}

int countPixels(const QImage &image, QRgb colour, QRect area = QRect())
{
    if (area.isNull())
        area = image.rect();
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixel(x, y) == colour;
    return count;
}

// The renderer with its canvas and the picture's place on it in view.
class InspectedRenderer : public EchogramRenderer
{
public:
    using EchogramRenderer::canvasImage;
    using EchogramRenderer::EchogramRenderer;
    using EchogramRenderer::pictureOriginOnCanvas;
};

// A renderer as a runtime echogram sets it up, in a render thread of its
// own at low priority; the pictures come back to the test's thread by a
// queued connection, at the canvas size unless a test changes it. The
// columns of a line append are put into the picture before as the widget
// does, so that every hand-out gives a whole picture here.
struct RenderThread
{
    explicit RenderThread(MarksWidget *marks = nullptr) : renderer(new InspectedRenderer(marks))
    {
        renderer->setCanvasWidth(600);
        renderer->setCanvasHeight(500);
        renderer->setDepthRangeInDefaultUnit(100.0f);
        renderer->setTimeScaleInMinutes(10);
        renderer->setPixelOffset(0);
        renderer->setDepthLineWidth(3);
        renderer->setAdjacentDepthDistLimit(300);
        renderer->setInactiveColor(QColor(inactive));
        renderer->setDepthLineColor(QColor(depthRed));
        renderer->setColorTable(greyTable());
        renderer->setWidgetSize(QSize(600, 500));
        QObject::connect(renderer, &EchogramRenderer::renderedImage, &receiver,
            [this](const QImage &image) { pictures.append(image); });
        QObject::connect(renderer, &EchogramRenderer::renderedColumns, &receiver,
            [this](const QImage &columns, int shift, int pictureWidth) {
                QImage picture = pictures.isEmpty() ? QImage() : pictures.last();
                if (!EchogramRenderer::applyColumns(picture, columns, shift, pictureWidth))
                    picture = QImage(QSize(1, 1), QImage::Format_RGB32);
                pictures.append(picture);
                ++columnPictures;
            });
        renderer->moveToThread(&thread);
        if (marks)
            marks->moveToThread(&thread);
    }

    ~RenderThread()
    {
        thread.quit();
        thread.wait();
        delete renderer;
    }

    void start() { thread.start(QThread::LowPriority); }

    // Returns once everything queued to the renderer before has run and
    // the pictures it handed out have arrived.
    void settle()
    {
        QMetaObject::invokeMethod(
            renderer, [] {}, Qt::BlockingQueuedConnection);
        QCoreApplication::processEvents();
    }

    // A call queued to the render thread, run there in turn.
    template <typename Function> void queue(Function function)
    {
        QMetaObject::invokeMethod(renderer, function, Qt::QueuedConnection);
    }

    // The render thread waits on the test until release().
    void hold()
    {
        queue([this] { gate.acquire(); });
    }
    void release() { gate.release(); }

    // Sets a value through its setter slot in the render thread, by name as
    // the widget's connections do.
    template <typename T> void set(const char *setter, const char *type, T value)
    {
        QMetaObject::invokeMethod(renderer, setter, Qt::BlockingQueuedConnection,
            QGenericArgument(type, static_cast<const void *>(&value)));
    }

    bool waitForPictures(int count)
    {
        QElapsedTimer clock;
        clock.start();
        while (pictures.size() < count && clock.elapsed() < 10000)
            QTest::qWait(2);
        return pictures.size() >= count;
    }

    // The picture of a full render of the store; a 1 x 1 picture when none
    // came.
    QImage fullPicture(EchosounderDataBuffer *store)
    {
        const int before = pictures.size();
        renderer->requestFullImage(store, true);
        return nextPicture(before);
    }

    QImage appendedPicture(EchosounderDataBuffer *store)
    {
        const int before = pictures.size();
        renderer->requestNewLines(store);
        return nextPicture(before);
    }

    QImage nextPicture(int before)
    {
        if (!waitForPictures(before + 1))
            return QImage(QSize(1, 1), QImage::Format_RGB32);
        return pictures.at(before);
    }

    // The canvas and the picture's origin on it, as the render thread has
    // them now.
    QImage canvas(qint64 *origin)
    {
        QImage copy;
        QMetaObject::invokeMethod(
            renderer,
            [&] {
                copy = renderer->canvasImage().copy();
                *origin = renderer->pictureOriginOnCanvas();
            },
            Qt::BlockingQueuedConnection);
        return copy;
    }

    QObject receiver;
    QList<QImage> pictures;
    // How many of them came as columns after a line append.
    int columnPictures = 0;
    QThread thread;
    InspectedRenderer *renderer;
    QSemaphore gate;
};

} // namespace

class TstEchogramRenderer : public QObject
{
    Q_OBJECT

private slots:
    void depthRangeStretchesOrShortensLines_data();
    void depthRangeStretchesOrShortensLines();
    void linesAsThePaintEngineDrawsThem_data();
    void linesAsThePaintEngineDrawsThem();
    void lineAppendShiftsTheCanvas_data();
    void lineAppendShiftsTheCanvas();
    void depthSegments_data();
    void depthSegments();
    void appendedDepthSegmentsAdvanceOneColumn_data();
    void appendedDepthSegmentsAdvanceOneColumn();
    void badStoreContentDrawsNothing_data();
    void badStoreContentDrawsNothing();
    void pictureFollowsWidgetSize_data();
    void pictureFollowsWidgetSize();
    void burstOfFullRequestsDrawsOnce();
    void newLinesWhileAppendQueuedGoInWithIt();
    void appendBeforeFirstFullRenderDrawsTheStore();
    void fullRenderLeavesBusyStore();
    void lineAppendOnBusyStoreAsksForFullRender();
    void fourthRedrawDoesNotGiveWay();
    void shouldAbort_data();
    void shouldAbort();
    void picture();
    void movedPictureMatchesFullScale_data();
    void movedPictureMatchesFullScale();
};

void TstEchogramRenderer::depthRangeStretchesOrShortensLines_data()
{
    QTest::addColumn<float>("depthRange");
    QTest::addColumn<int>("pixelOffset");
    // Pixels of column 599 and 0: row and the grey expected there, or -1 for
    // the inactive colour.
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QList<int>>("greys");

    QTest::newRow("range 50 of 100: top 250 samples over 500 rows")
        << 50.0f << 0 << QList<int>({ 0, 250, 499 }) << QList<int>({ 0, 62, 124 });
    QTest::newRow("range 100 of 100: one sample per row")
        << 100.0f << 0 << QList<int>({ 0, 250, 499 }) << QList<int>({ 0, 125, 249 });
    QTest::newRow("range 200 of 100: whole line in 250 rows, then inactive")
        << 200.0f << 0 << QList<int>({ 0, 249, 250, 499 }) << QList<int>({ 0, 249, -1, -1 });
    QTest::newRow("offset down: rows above inactive")
        << 100.0f << 40 << QList<int>({ 39, 40, 499 }) << QList<int>({ -1, 0, 229 });
    QTest::newRow("offset up: top samples outside the canvas")
        << 100.0f << -40 << QList<int>({ 0, 459, 460, 499 }) << QList<int>({ 20, 249, -1, -1 });
    // A huge draft or offset gives a shift at an int's limits.
    QTest::newRow("offset down beyond the canvas: all inactive")
        << 100.0f << std::numeric_limits<int>::max() << QList<int>({ 0, 250, 499 })
        << QList<int>({ -1, -1, -1 });
    QTest::newRow("offset up beyond the line: all inactive")
        << 100.0f << std::numeric_limits<int>::min() << QList<int>({ 0, 250, 499 })
        << QList<int>({ -1, -1, -1 });
}

void TstEchogramRenderer::depthRangeStretchesOrShortensLines()
{
    QFETCH(float, depthRange);
    QFETCH(int, pixelOffset);
    QFETCH(QList<int>, rows);
    QFETCH(QList<int>, greys);

    EchosounderDataBuffer store(600, 500);
    fill(store, halfRamp());
    RenderThread render;
    render.renderer->setDepthRangeInDefaultUnit(depthRange);
    render.renderer->setPixelOffset(pixelOffset);
    render.start();

    const QImage full = render.fullPicture(&store);
    QCOMPARE(full.size(), QSize(600, 500));
    // The full render's columns and the appended one alike.
    const QImage appended = render.appendedPicture(&store);
    for (const QImage &image : { full, appended }) {
        for (int x : { 0, 300, 599 }) {
            for (int i = 0; i < rows.size(); ++i) {
                const QRgb expected
                    = greys.at(i) < 0 ? inactive : qRgb(greys[i], greys[i], greys[i]);
                const QRgb pixel = image.pixel(x, rows.at(i));
                QVERIFY2(near(pixel, expected),
                    qPrintable(QStringLiteral("(%1, %2) is %3")
                                   .arg(x)
                                   .arg(rows.at(i))
                                   .arg(describe(pixel))));
            }
        }
    }
}

void TstEchogramRenderer::linesAsThePaintEngineDrawsThem_data()
{
    QTest::addColumn<float>("depthRange");
    QTest::addColumn<int>("pixelOffset");

    QTest::newRow("range 50") << 50.0f << 0;
    QTest::newRow("range 100, down 37") << 100.0f << 37;
    QTest::newRow("range 150, up 23") << 150.0f << -23;
    QTest::newRow("range 333.3") << 333.3f << 0;
    QTest::newRow("range 7") << 7.0f << 12;
}

// The lines are written into the canvas directly; they must look as the
// paint engine draws each line's samples, as a turned one-column indexed
// picture stretched with smooth pixmap transformation.
void TstEchogramRenderer::linesAsThePaintEngineDrawsThem()
{
    QFETCH(float, depthRange);
    QFETCH(int, pixelOffset);

    // Neighbouring samples and indexes far apart in colour, three ranges.
    QVector<QRgb> table;
    for (int i = 0; i < 256; ++i)
        table.append(qRgb((i * 37) % 256, (i * 91) % 256, (i * 53) % 256));
    const QList<int> ranges({ 50, 100, 200 });
    EchosounderDataBuffer store(600, 500);
    QList<QByteArray> lines;
    for (int i = 0; i < 600; ++i) {
        QByteArray line(500, 0);
        for (int k = 0; k < 500; ++k)
            line[k] = char((k * 7 + i * 13 + (k * k) % 11) % 256);
        lines.append(line);
        addLine(store, line, {}, QString::number(ranges.at(i % 3)));
    }
    RenderThread render;
    render.renderer->setDepthRangeInDefaultUnit(depthRange);
    render.renderer->setPixelOffset(pixelOffset);
    render.renderer->setColorTable(table);
    render.start();
    const QImage picture = render.fullPicture(&store);

    QImage expected(600, 500, QImage::Format_RGB32);
    expected.fill(inactive);
    QPainter painter(&expected);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QTransform turn;
    turn.rotate(90);
    for (int i = 0; i < 600; ++i) {
        const float range = ranges.at(i % 3);
        QImage line(reinterpret_cast<const uchar *>(lines.at(i).constData()), 500, 1, 500,
            QImage::Format_Indexed8);
        line.setColorTable(table);
        const QImage turned = line.transformed(turn, Qt::FastTransformation);
        const int samples = int(500 * (depthRange / range));
        if (samples < 500) {
            painter.drawImage(QRect(i, pixelOffset, 1, 500), turned.copy(0, 0, 1, samples));
        } else {
            const int height = int(500 * range / depthRange);
            painter.drawImage(QRect(i, pixelOffset, 1, height), turned);
        }
    }
    painter.end();

    // The picture ends with the newest line appended once more. The paint
    // engine rounds some mixed channels one step differently.
    for (int x = 0; x < 599; ++x) {
        for (int y = 0; y < 500; ++y) {
            const QRgb pixel = picture.pixel(x, y);
            const QRgb drawn = expected.pixel(x + 1, y);
            if (!near(pixel, drawn))
                QFAIL(qPrintable(QStringLiteral("(%1, %2) is %3, drawn %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(describe(pixel), describe(drawn))));
        }
    }
}

void TstEchogramRenderer::lineAppendShiftsTheCanvas_data()
{
    QTest::addColumn<int>("timeScale");
    QTest::addColumn<QString>("newRange");
    QTest::addColumn<int>("width");

    QTest::newRow("10 minutes: one column per line") << 10 << QStringLiteral("100") << 1;
    QTest::newRow("5 minutes: two columns per line") << 5 << QStringLiteral("100") << 2;
    QTest::newRow("blank line") << 10 << QStringLiteral("0") << 1;
    // The time axis stays even when a line has nothing to show.
    QTest::newRow("5 minutes, blank line still two columns") << 5 << QStringLiteral("0") << 2;
}

void TstEchogramRenderer::lineAppendShiftsTheCanvas()
{
    QFETCH(int, timeScale);
    QFETCH(QString, newRange);
    QFETCH(int, width);

    // Line i of the store is flat grey i / 3: 0 the oldest, 199 the newest.
    EchosounderDataBuffer store(600, 500);
    for (int i = 0; i < 600; ++i)
        addLine(store, flatLine(i / 3));
    RenderThread render;
    render.renderer->setTimeScaleInMinutes(timeScale);
    render.start();

    const QImage full = render.fullPicture(&store);
    // One line per column, whatever the time scale; the newest line is added
    // once more at the right edge, `width` columns wide.
    for (int x = 0; x < 600 - width; ++x)
        QCOMPARE(qRed(full.pixel(x, 100)), (x + width) / 3);
    for (int x = 600 - width; x < 600; ++x)
        QCOMPARE(qRed(full.pixel(x, 100)), 199);

    addLine(store, flatLine(250), {}, newRange);
    const QImage appended = render.appendedPicture(&store);
    for (int x = 0; x < 600 - width; ++x)
        QCOMPARE(appended.pixel(x, 100), full.pixel(x + width, 100));
    const QRgb newColumn = newRange == QLatin1String("0") ? inactive : qRgb(250, 250, 250);
    for (int x = 600 - width; x < 600; ++x)
        for (int y : { 0, 250, 499 })
            QCOMPARE(appended.pixel(x, y), newColumn);
}

void TstEchogramRenderer::depthSegments_data()
{
    QTest::addColumn<int>("pixelOffset");
    QTest::addColumn<QString>("older");
    QTest::addColumn<QString>("newer");
    QTest::addColumn<bool>("joined");

    // Depth range 500 over 500 rows: one metre is one row.
    QTest::newRow("close depths") << 0 << QStringLiteral("100") << QStringLiteral("150") << true;
    QTest::newRow("299 rows apart") << 0 << QStringLiteral("100") << QStringLiteral("399") << true;
    QTest::newRow("300 rows apart") << 0 << QStringLiteral("100") << QStringLiteral("400") << false;
    QTest::newRow("no valid depth") << 0 << QStringLiteral("100") << QString() << false;
    QTest::newRow("-100") << 0 << QStringLiteral("-100") << QStringLiteral("100") << false;
    QTest::newRow("-1000") << 0 << QStringLiteral("100") << QStringLiteral("-1000") << false;
    QTest::newRow("zero") << 0 << QStringLiteral("0") << QStringLiteral("1") << false;
    QTest::newRow("below the offset") << 50 << QStringLiteral("10") << QStringLiteral("20") << true;
    QTest::newRow("at the keel with an offset")
        << 50 << QStringLiteral("0") << QStringLiteral("10") << false;
}

void TstEchogramRenderer::depthSegments()
{
    QFETCH(int, pixelOffset);
    QFETCH(QString, older);
    QFETCH(QString, newer);
    QFETCH(bool, joined);

    // Lines without depth, except two neighbours in the middle of the store:
    // lines 299 and 300 of 600 show at columns 300 and 301.
    EchosounderDataBuffer store(600, 500);
    for (int i = 0; i < 600; ++i) {
        const QString depth = i == 299 ? older : i == 300 ? newer : QString();
        addLine(store, flatLine(30), depth);
    }
    RenderThread render;
    render.renderer->setDepthRangeInDefaultUnit(500.0f);
    render.renderer->setPixelOffset(pixelOffset);
    render.start();

    const QImage full = render.fullPicture(&store);
    const int red = countPixels(full, depthRed);
    // Columns 299 to 300 after the append's shift, with the pen's caps.
    const int redNearColumns = countPixels(full, depthRed, QRect(296, 0, 8, 500));
    QCOMPARE(redNearColumns, red);
    QCOMPARE(red > 0, joined);
}

void TstEchogramRenderer::appendedDepthSegmentsAdvanceOneColumn_data()
{
    QTest::addColumn<int>("timeScale");
    QTest::addColumn<QStringList>("depths");
    QTest::addColumn<int>("limit");
    QTest::addColumn<bool>("olderSegment");
    QTest::addColumn<bool>("newerSegment");

    // The depths of the third newest, second newest and newest line; one
    // metre is one row.
    const QStringList steps({ "100", "200", "300" });
    QTest::newRow("10 minutes") << 10 << steps << 300 << true << true;
    QTest::newRow("5 minutes") << 5 << steps << 300 << true << true;
    QTest::newRow("99 rows apart")
        << 10 << QStringList({ "100", "199", "298" }) << 100 << true << true;
    QTest::newRow("100 rows apart") << 10 << steps << 100 << false << false;
    QTest::newRow("newest without depth")
        << 10 << QStringList({ "100", "200", "" }) << 300 << true << false;
    QTest::newRow("third newest at -1000")
        << 10 << QStringList({ "-1000", "200", "300" }) << 300 << false << true;
}

void TstEchogramRenderer::appendedDepthSegmentsAdvanceOneColumn()
{
    QFETCH(int, timeScale);
    QFETCH(QStringList, depths);
    QFETCH(int, limit);
    QFETCH(bool, olderSegment);
    QFETCH(bool, newerSegment);

    EchosounderDataBuffer store(600, 500);
    fill(store, flatLine(30));
    RenderThread render;
    render.renderer->setDepthRangeInDefaultUnit(500.0f);
    render.renderer->setTimeScaleInMinutes(timeScale);
    render.renderer->setDepthLineWidth(1);
    render.renderer->setAdjacentDepthDistLimit(limit);
    render.start();
    QCOMPARE(countPixels(render.fullPicture(&store), depthRed), 0);

    for (const QString &depth : depths)
        addLine(store, flatLine(30), depth);
    const QImage appended = render.appendedPicture(&store);
    // The segments run from column 598 to 599 and from 599 to the edge, at
    // both time scales; nothing further left.
    QCOMPARE(countPixels(appended, depthRed, QRect(0, 0, 597, 500)), 0);
    QCOMPARE(countPixels(appended, depthRed, QRect(598, 105, 1, 40)) > 0, olderSegment);
    QCOMPARE(countPixels(appended, depthRed, QRect(599, 205, 1, 40)) > 0, newerSegment);
}

void TstEchogramRenderer::badStoreContentDrawsNothing_data()
{
    QTest::addColumn<QString>("depth");
    QTest::addColumn<QString>("range");
    QTest::addColumn<bool>("written");

    QTest::newRow("range 0") << QString() << QStringLiteral("0") << true;
    QTest::newRow("range -50") << QString() << QStringLiteral("-50") << true;
    QTest::newRow("range 99999999") << QString() << QStringLiteral("99999999") << true;
    QTest::newRow("depth 1e9") << QStringLiteral("1000000000") << QStringLiteral("0") << true;
    QTest::newRow("depth -1e9") << QStringLiteral("-1000000000") << QStringLiteral("0") << true;
    QTest::newRow("depth 0") << QStringLiteral("0") << QStringLiteral("0") << true;
    QTest::newRow("store never written") << QString() << QString() << false;
}

void TstEchogramRenderer::badStoreContentDrawsNothing()
{
    QFETCH(QString, depth);
    QFETCH(QString, range);
    QFETCH(bool, written);

    EchosounderDataBuffer store(600, 500);
    if (written)
        fill(store, flatLine(30), depth, range);
    RenderThread render;
    // Five metres: a depth of 1e9 m is 1e11 rows down.
    render.renderer->setDepthRangeInDefaultUnit(5.0f);
    render.start();

    const QImage full = render.fullPicture(&store);
    QCOMPARE(countPixels(full, inactive), 600 * 500);
    if (written)
        addLine(store, flatLine(30), depth, range);
    QCOMPARE(countPixels(render.appendedPicture(&store), inactive), 600 * 500);
}

void TstEchogramRenderer::pictureFollowsWidgetSize_data()
{
    QTest::addColumn<QSize>("widgetSize");
    QTest::addColumn<bool>("marksShown");

    QTest::newRow("not sized yet") << QSize(-1, -1) << false;
    QTest::newRow("canvas size") << QSize(600, 500) << false;
    QTest::newRow("runtime page") << QSize(800, 420) << false;
    QTest::newRow("runtime page with marks") << QSize(800, 420) << true;
}

void TstEchogramRenderer::pictureFollowsWidgetSize()
{
    QFETCH(QSize, widgetSize);
    QFETCH(bool, marksShown);

    // Top half grey 40, bottom half grey 200.
    QByteArray line = flatLine(40);
    line.replace(250, 250, flatLine(200).left(250));
    EchosounderDataBuffer store(600, 500);
    fill(store, line);
    MarksWidget marks(0, 600, QSize(600, 500), 60);
    marks.changeMarkVisibility(marksShown ? 1 : 0);
    QCOMPARE(marks.marksVisible(), marksShown);
    RenderThread render(&marks);
    render.start();
    render.set("setWidgetSize", "QSize", widgetSize);

    for (const QImage &image : { render.fullPicture(&store), render.appendedPicture(&store) }) {
        if (widgetSize.isValid()) {
            QCOMPARE(image.size(), widgetSize);
            QCOMPARE(image.pixel(0, 0), qRgb(40, 40, 40));
            QCOMPARE(image.pixel(0, widgetSize.height() - 1), qRgb(200, 200, 200));
            // Only a smooth scale blends the two halves.
            const int edge = widgetSize.height() / 2;
            bool blended = false;
            for (int y = edge - 2; y <= edge + 2; ++y)
                blended |= qRed(image.pixel(10, y)) != 40 && qRed(image.pixel(10, y)) != 200;
            QCOMPARE(blended, marksShown);
        } else {
            QVERIFY(image.isNull());
        }
    }
}

void TstEchogramRenderer::burstOfFullRequestsDrawsOnce()
{
    EchosounderDataBuffer store(600, 500);
    fill(store, flatLine(80));
    RenderThread render;
    for (int i = 0; i < 3; ++i)
        render.renderer->requestFullImage(&store, true);
    render.start();
    QVERIFY(render.waitForPictures(1));
    render.settle();
    QCOMPARE(render.pictures.size(), 1);
    QCOMPARE(render.pictures.at(0).pixel(0, 0), qRgb(80, 80, 80));
}

void TstEchogramRenderer::newLinesWhileAppendQueuedGoInWithIt()
{
    EchosounderDataBuffer store(600, 500);
    fill(store, flatLine(40));
    RenderThread render;
    render.start();
    const QImage full = render.fullPicture(&store);

    // Line A asks for an append that has to wait; lines B and C then ask
    // again while it waits.
    render.hold();
    addLine(store, flatLine(100));
    render.renderer->requestNewLines(&store);
    addLine(store, flatLine(200));
    render.renderer->requestNewLines(&store);
    addLine(store, flatLine(220));
    render.renderer->requestNewLines(&store);
    render.release();
    render.settle();

    // One append draws all three lines, each in a column of its own, and
    // moves the picture by three columns: no full redraw.
    QCOMPARE(render.pictures.size(), 2);
    const QImage last = render.pictures.at(1);
    QCOMPARE(last.pixel(596, 0), full.pixel(599, 0));
    QCOMPARE(last.pixel(597, 0), qRgb(100, 100, 100));
    QCOMPARE(last.pixel(598, 0), qRgb(200, 200, 200));
    QCOMPARE(last.pixel(599, 0), qRgb(220, 220, 220));
    QCOMPARE(render.columnPictures, 1);
}

void TstEchogramRenderer::appendBeforeFirstFullRenderDrawsTheStore()
{
    EchosounderDataBuffer store(600, 500);
    fill(store, flatLine(40));
    RenderThread render;
    render.start();
    // A new line before any picture exists has no canvas to go on.
    const QImage image = render.appendedPicture(&store);
    QCOMPARE(countPixels(image, qRgb(40, 40, 40)), 600 * 500);
    render.settle();
    QCOMPARE(render.pictures.size(), 1);
}

void TstEchogramRenderer::fullRenderLeavesBusyStore()
{
    EchosounderDataBuffer store(600, 500);
    fill(store, flatLine(40));
    RenderThread render;
    render.start();
    render.fullPicture(&store);

    fill(store, flatLine(70));
    store.lock();
    render.renderer->requestFullImage(&store, true);
    render.settle();
    store.unlock();
    render.settle();
    QCOMPARE(render.pictures.size(), 1);

    // The full render it gave up on is still unfinished: a new line asks for
    // another one instead of an append.
    QCOMPARE(countPixels(render.appendedPicture(&store), qRgb(70, 70, 70)), 600 * 500);
}

void TstEchogramRenderer::lineAppendOnBusyStoreAsksForFullRender()
{
    EchosounderDataBuffer store(600, 500);
    fill(store, flatLine(40));
    RenderThread render;
    render.start();
    render.fullPicture(&store);

    // The store is held while the append runs and free when the full render
    // it asks for runs.
    render.hold();
    render.queue([&store] { store.lock(); });
    addLine(store, flatLine(100));
    addLine(store, flatLine(200));
    render.renderer->requestNewLines(&store);
    render.queue([&store] { store.unlock(); });
    render.release();

    QVERIFY(render.waitForPictures(2));
    const QImage redrawn = render.pictures.at(1);
    QCOMPARE(redrawn.pixel(597, 0), qRgb(100, 100, 100));
    QCOMPARE(redrawn.pixel(598, 0), qRgb(200, 200, 200));
}

void TstEchogramRenderer::fourthRedrawDoesNotGiveWay()
{
    EchosounderDataBuffer store(600, 500);
    fill(store, flatLine(40));
    RenderThread render;
    render.start();

    // A writer that adds lines as fast as it can: whenever the renderer holds
    // the store, the writer waits for it.
    std::atomic<bool> stop { false };
    std::atomic<int> written { 0 };
    std::unique_ptr<QThread> writer(QThread::create([&store, &stop, &written] {
        while (!stop) {
            addLine(store, flatLine(90));
            ++written;
        }
    }));
    writer->start();
    QTRY_VERIFY(written > 10);

    render.renderer->requestFullImage(&store, true);
    render.settle();
    for (int i = 0; i < 2; ++i) {
        render.renderer->requestFullImage(&store, false);
        render.settle();
    }
    const int afterThree = render.pictures.size();

    // From the fourth on a redraw that gets the store runs to the end, while
    // the writer waits.
    QElapsedTimer clock;
    clock.start();
    while (render.pictures.size() == 0 && clock.elapsed() < 20000) {
        render.renderer->requestFullImage(&store, false);
        render.settle();
    }
    stop = true;
    writer->wait();
    QCOMPARE(afterThree, 0);
    QCOMPARE(render.pictures.size(), 1);
    QCOMPARE(render.pictures.at(0).pixel(599, 0), qRgb(90, 90, 90));
}

void TstEchogramRenderer::shouldAbort_data()
{
    QTest::addColumn<int>("started");
    QTest::addColumn<bool>("pending");
    QTest::addColumn<bool>("writerWaits");
    QTest::addColumn<bool>("aborts");

    QTest::newRow("nothing waits") << 1 << false << false << false;
    QTest::newRow("newer request") << 1 << true << false << true;
    QTest::newRow("writer waits") << 1 << false << true << true;
    QTest::newRow("third in a row, writer waits") << 3 << false << true << true;
    QTest::newRow("third in a row, newer request") << 3 << true << false << true;
    QTest::newRow("fourth in a row, writer waits") << 4 << false << true << false;
    QTest::newRow("fourth in a row, newer request") << 4 << true << false << false;
    QTest::newRow("fifth in a row, both") << 5 << true << true << false;
}

void TstEchogramRenderer::shouldAbort()
{
    QFETCH(int, started);
    QFETCH(bool, pending);
    QFETCH(bool, writerWaits);
    QFETCH(bool, aborts);

    EchosounderDataBuffer store(600, 500);
    EchogramRenderer renderer(nullptr);
    // Redraws that find the store held count as started and draw nothing.
    store.lock();
    for (int i = 0; i < started; ++i) {
        renderer.requestFullImage(&store, false);
        QMetaObject::invokeMethod(&renderer, "getImageFromInternalBuffer", Qt::DirectConnection,
            Q_ARG(EchosounderDataBuffer *, &store));
    }
    if (pending)
        renderer.requestFullImage(&store, false);
    QCoreApplication::removePostedEvents(&renderer, QEvent::MetaCall);

    std::unique_ptr<QThread> writer;
    if (writerWaits) {
        writer.reset(QThread::create([&store] { addLine(store, flatLine(1)); }));
        writer->start();
        QTRY_VERIFY(store.isWritePending());
    }
    QCOMPARE(renderer.shouldAbort(&store), aborts);
    store.unlock();
    if (writer)
        QVERIFY(writer->wait(5000));
}

void TstEchogramRenderer::picture()
{
    // A varied store: ranges switched now and then, a sloping bottom with a
    // gap and a jump, marks of the last ten minutes.
    EchosounderDataBuffer store(600, 500);
    MarksWidget marks(0, 600, QSize(600, 500), 60);
    marks.setLiveMarksEnabled(true);
    marks.changeShownMarkType(MarksWidget::AllView);
    MultipleES_TransducersBuffer *intake = ESDataClass::instance()->getTransducersBuffer();
    MarkClass *markObject = ESDataClass::instance()->getMarkObject();
    const QDateTime start(QDate(2026, 3, 4), QTime(12, 0, 0), Qt::UTC);
    for (int i = 0; i < 600; ++i) {
        const int range = i < 150 ? 50 : i < 420 ? 100 : 200;
        double bottom = 38.0 + 12.0 * std::sin(i / 60.0) + (i > 480 ? 25.0 : 0.0);
        QByteArray line(500, 0);
        const int bottomSample = int(bottom / range * 500);
        for (int k = 0; k < 500; ++k) {
            int value = 20 + (k * 7 + i * 3) % 25;
            if (k < 12)
                value = 230 - k * 8;
            else if (k >= bottomSample && k < bottomSample + 30)
                value = 240 - (k - bottomSample) * 3;
            else if (k >= bottomSample + 30)
                value = 90 + (k * 13 + i) % 30;
            line[k] = char(qBound(0, value, 254));
        }
        const bool gap = i >= 300 && i < 330;
        addLine(
            store, line, gap ? QString() : QString::number(bottom, 'f', 1), QString::number(range));
        if (i % 130 == 20) {
            emit markObject->markReceived(0,
                i == 280 ? QStringLiteral("Alarm shallow")
                         : QStringLiteral("Manual mark %1").arg(i),
                start.addSecs(i), QStringLiteral("12.3"));
        }
        emit intake->sigES_NewData(0, 10);
    }

    EchogramColorScales *scales = ESDataClass::instance()->getColorScales();
    RenderThread render(&marks);
    render.renderer->setDepthRangeInDefaultUnit(100.0f);
    render.renderer->setColorTable(scales->colorTable(0));
    render.renderer->setInactiveColor(scales->inactiveColor(0));
    render.renderer->setDepthLineColor(QColor(Qt::black));
    render.renderer->setPixelOffset(20);
    render.start();
    const QImage image = render.fullPicture(&store);
    QCOMPARE(image.size(), QSize(600, 500));
    QVERIFY(!vgrtest::saveScreenshot(image, QStringLiteral("echogramrenderer_full")).isEmpty());
}

namespace {

// Line n of a lively sea: a sloping bottom with its tail, speckles that
// change from line to line, now and then another range and no bottom.
void addLivelyLine(EchosounderDataBuffer &store, int n)
{
    const int range = (n / 17) % 3 == 0 ? 50 : (n / 17) % 3 == 1 ? 100 : 200;
    const double bottom = 30.0 + 10.0 * std::sin(n / 23.0) + (n % 97 < 5 ? 12.0 : 0.0);
    const int bottomSample = int(bottom / range * 500);
    QByteArray line(500, 0);
    for (int k = 0; k < 500; ++k) {
        int value = 15 + (k * 7 + n * 13) % 40;
        if (k < 10)
            value = 240 - k * 10;
        else if (k >= bottomSample && k < bottomSample + 25)
            value = 250 - (k - bottomSample) * 4;
        else if (k >= bottomSample + 25)
            value = 80 + (k * 11 + n * 5) % 60;
        line[k] = char(qBound(0, value, 254));
    }
    const bool noBottom = n % 61 < 3;
    addLine(store, line, noBottom ? QString() : QString::number(bottom, 'f', 1),
        QString::number(range));
}

QRgb mixed(QRgb a, QRgb b, double weight)
{
    const auto channel = [weight](int x, int y) { return int(x + (y - x) * weight + 0.5); };
    return qRgb(channel(qRed(a), qRed(b)), channel(qGreen(a), qGreen(b)),
        channel(qBlue(a), qBlue(b)));
}

// The whole canvas scaled to the picture, as a full redraw does: down the
// columns by the paint engine, across with the picture's origin on the
// canvas (in 1/(2 * picture width) canvas columns): the nearest column, or
// smoothly the two nearest when widened and every covered column by its
// share when narrowed.
QImage fullScale(const QImage &canvas, QSize size, qint64 origin, bool smooth)
{
    const QImage down = canvas
                            .scaled(canvas.width(), size.height(), Qt::IgnoreAspectRatio,
                                smooth ? Qt::SmoothTransformation : Qt::FastTransformation)
                            .convertToFormat(QImage::Format_RGB32);
    const int columns = canvas.width();
    const double scale = double(columns) / size.width();
    const double shift = double(origin) / (2.0 * size.width());
    const auto held = [columns](int c) { return qBound(0, c, columns - 1); };
    QImage picture(size, QImage::Format_RGB32);
    for (int x = 0; x < size.width(); ++x) {
        const double centre = (x + 0.5) * scale + shift;
        for (int y = 0; y < size.height(); ++y) {
            QRgb pixel = 0;
            if (!smooth) {
                // Whole numbers, since a centre may fall right on a column's
                // edge.
                const qint64 nearest
                    = ((2 * x + 1) * qint64(columns) + origin) / (2 * qint64(size.width()));
                pixel = down.pixel(held(int(nearest)), y);
            } else if (scale <= 1.0) {
                const double position = centre - 0.5;
                const int left = int(std::floor(position));
                pixel = mixed(down.pixel(held(left), y), down.pixel(held(left + 1), y),
                    position - left);
            } else {
                const double from = x * scale + shift;
                const double to = from + scale;
                double red = 0.0;
                double green = 0.0;
                double blue = 0.0;
                for (int c = int(std::floor(from)); c < to; ++c) {
                    const double share = (qMin(to, c + 1.0) - qMax(from, double(c))) / scale;
                    const QRgb source = down.pixel(held(c), y);
                    red += qRed(source) * share;
                    green += qGreen(source) * share;
                    blue += qBlue(source) * share;
                }
                pixel = qRgb(int(red + 0.5), int(green + 0.5), int(blue + 0.5));
            }
            picture.setPixel(x, y, pixel);
        }
    }
    return picture;
}

} // namespace

void TstEchogramRenderer::movedPictureMatchesFullScale_data()
{
    QTest::addColumn<int>("appends");
    QTest::addColumn<bool>("marksShown");
    QTest::addColumn<int>("timeScale");
    QTest::addColumn<QSize>("widgetSize");
    QTest::addColumn<bool>("rangeChange");

    const QSize page(800, 220);
    for (int appends : { 1, 37, 600 }) {
        for (bool marksShown : { false, true }) {
            for (int timeScale : { 10, 5 }) {
                QTest::addRow("%d lines, %s, %d minutes", appends,
                    marksShown ? "marks shown" : "no marks", timeScale)
                    << appends << marksShown << timeScale << page << false;
            }
        }
    }
    QTest::newRow("range change after 20 of 37 lines, no marks")
        << 37 << false << 10 << page << true;
    QTest::newRow("range change after 20 of 37 lines, marks shown, 5 minutes")
        << 37 << true << 5 << page << true;
    QTest::newRow("narrower than the canvas, marks shown") << 37 << true << 10 << QSize(450, 300)
                                                           << false;
    QTest::newRow("narrower than the canvas, no marks") << 37 << false << 10 << QSize(450, 300)
                                                        << false;
}

// A picture moved along line by line shows what a full scale of the same
// canvas shows.
void TstEchogramRenderer::movedPictureMatchesFullScale()
{
    QFETCH(int, appends);
    QFETCH(bool, marksShown);
    QFETCH(int, timeScale);
    QFETCH(QSize, widgetSize);
    QFETCH(bool, rangeChange);

    EchosounderDataBuffer store(600, 500);
    int n = 0;
    for (; n < 600; ++n)
        addLivelyLine(store, n);
    MarksWidget marks(0, 600, QSize(600, 500), 60);
    marks.changeMarkVisibility(marksShown ? 3 : 0);
    EchogramColorScales *scales = ESDataClass::instance()->getColorScales();
    RenderThread render(&marks);
    render.renderer->setColorTable(scales->colorTable(0));
    render.renderer->setInactiveColor(scales->inactiveColor(0));
    render.renderer->setDepthLineColor(QColor(Qt::black));
    render.renderer->setPixelOffset(12);
    render.renderer->setTimeScaleInMinutes(timeScale);
    render.renderer->setWidgetSize(widgetSize);
    render.start();
    QCOMPARE(render.fullPicture(&store).size(), widgetSize);

    for (int i = 0; i < appends; ++i) {
        if (rangeChange && i == 20) {
            render.set("setDepthRangeInDefaultUnit", "float", 60.0f);
            QCOMPARE(render.fullPicture(&store).size(), widgetSize);
        }
        addLivelyLine(store, n++);
        QCOMPARE(render.appendedPicture(&store).size(), widgetSize);
    }
    const QImage moved = render.pictures.last();
    qint64 origin = 0;
    const QImage canvas = render.canvas(&origin);
    // The picture keeps within one canvas column of where a scale of the
    // whole canvas from its left edge puts it.
    const qint64 lowest = qMax(0, widgetSize.width() - canvas.width());
    QVERIFY2(origin >= lowest && origin < lowest + 2 * canvas.width(),
        qPrintable(QString::number(origin)));
    const QImage full = fullScale(canvas, widgetSize, origin, marksShown);

    const QString name = QStringLiteral("echogramrenderer_moved_%1_%2_%3_%4")
                             .arg(appends)
                             .arg(marksShown ? QStringLiteral("marks") : QStringLiteral("nomarks"))
                             .arg(timeScale)
                             .arg(QString::fromLatin1(QTest::currentDataTag())
                                      .contains(QLatin1String("range"))
                                     ? QStringLiteral("range")
                                     : QString::number(widgetSize.width()));
    QVERIFY(!vgrtest::saveScreenshot(moved, name).isEmpty());
    QVERIFY(!vgrtest::saveScreenshot(full, name + QStringLiteral("_full")).isEmpty());
    int worst = 0;
    QPoint where;
    for (int y = 0; y < full.height(); ++y) {
        for (int x = 0; x < full.width(); ++x) {
            const QRgb a = moved.pixel(x, y);
            const QRgb b = full.pixel(x, y);
            const int difference = qMax(qAbs(qRed(a) - qRed(b)),
                qMax(qAbs(qGreen(a) - qGreen(b)), qAbs(qBlue(a) - qBlue(b))));
            if (difference > worst) {
                worst = difference;
                where = QPoint(x, y);
            }
        }
    }
    QVERIFY2(worst <= 2,
        qPrintable(QStringLiteral("%1 at (%2, %3): %4 instead of %5")
                       .arg(worst)
                       .arg(where.x())
                       .arg(where.y())
                       .arg(describe(moved.pixel(where)), describe(full.pixel(where)))));
}

VGR_TEST_MAIN(TstEchogramRenderer)
#include "tst_echogramrenderer.moc"
