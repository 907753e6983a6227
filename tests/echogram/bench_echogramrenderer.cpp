#include "datamodel/esdataclass.h"
#include "datamodel/markclass.h"
#include "echogram/echogramrenderer.h"
#include "echogram/echosounderdatabuffer.h"
#include "echogram/markswidget.h"
#include "echogram/multiplees_transducersbuffer.h"

#include "vgrtestmain.h"

#include <QElapsedTimer>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <memory>
#include <vector>

// Costs of the echogram renderer: one line append at the size of a full
// runtime page, split into its parts, as the unit pays for it (the renderer
// draws the line and hands out the changed columns, the widget moves its
// shown picture by them; the widget's paint is timed apart in
// bench_singlees_transducerruntimewidget); one full redraw of a varied
// store; and how long the intake waits to write a line while redraws run.
class BenchEchogramRenderer : public QObject
{
    Q_OBJECT

private slots:
    void lineAppend_data();
    void lineAppend();
    void scaleToPage_data();
    void scaleToPage();
    void fullRender_data();
    void fullRender();
    void writerWaitDuringRedraws_data();
    void writerWaitDuringRedraws();
};

namespace {

QString record(double depth, int range)
{
    return QStringLiteral("21-03-2019,14-05-33-120,%1,10.9,13.1,%2,3,0,18.2,7.5,112,1.0,6.0,"
                          "2.3,40,205,12")
        .arg(depth)
        .arg(range);
}

QVector<QRgb> greyTable()
{
    QVector<QRgb> table;
    for (int i = 0; i < 256; ++i)
        table.append(qRgb(i, i, i));
    return table;
}

// 600 lines whose ranges alternate, so that every run is one line, with a
// sloping bottom.
void fillVaried(EchosounderDataBuffer &store, int firstRange = 100)
{
    QByteArray line(500, 0);
    for (int k = 0; k < line.size(); ++k)
        line[k] = char((k * 7) % 250);
    for (int i = 0; i < store.capacity(); ++i) {
        QString info = record(40.0 + (i % 50) * 0.5, i % 2 ? firstRange : firstRange * 2);
        store.addLine(line.constData(), info);
    }
}

// The renderer's slots called in the benchmark's own thread. It keeps the
// shown picture as the runtime widget does: a full picture replaces it, the
// columns of a line append move it.
class DirectRenderer : public EchogramRenderer
{
public:
    explicit DirectRenderer(MarksWidget *marks, QSize widgetSize) : EchogramRenderer(marks)
    {
        connect(this, &EchogramRenderer::renderedImage, [this](const QImage &image) {
            shown = image;
        });
        connect(this, &EchogramRenderer::renderedColumns,
            [this](const QImage &columns, int shift, int pictureWidth) {
                if (applyColumns(shown, columns, shift, pictureWidth))
                    ++appliedLines;
            });
        setCanvasWidth(600);
        setCanvasHeight(500);
        setDepthRangeInDefaultUnit(150.0f);
        setTimeScaleInMinutes(10);
        setPixelOffset(10);
        setDepthLineWidth(3);
        setAdjacentDepthDistLimit(300);
        setInactiveColor(QColor(20, 20, 90));
        setDepthLineColor(QColor(Qt::black));
        setColorTable(greyTable());
        setWidgetSize(widgetSize);
    }

    void fullRender(EchosounderDataBuffer *store)
    {
        requestFullImage(store, true);
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    }

    void appendLine(EchosounderDataBuffer *store) { addVerticalLineToImage(store); }

    QImage shown;
    int appliedLines = 0;
};

// A live mark overlay holding 60 marks spread over the ten minutes shown.
std::unique_ptr<MarksWidget> sixtyMarks()
{
    auto marks = std::make_unique<MarksWidget>(0, 600, QSize(600, 500), 60);
    marks->setLiveMarksEnabled(true);
    marks->changeShownMarkType(MarksWidget::AllView);
    MarkClass *markObject = ESDataClass::instance()->getMarkObject();
    MultipleES_TransducersBuffer *intake = ESDataClass::instance()->getTransducersBuffer();
    const QDateTime time(QDate(2026, 3, 4), QTime(12, 0, 0), Qt::UTC);
    for (int i = 0; i < 60; ++i) {
        emit markObject->markReceived(0,
            i % 3 ? QStringLiteral("Manual mark %1").arg(i) : QStringLiteral("Alarm shallow"),
            time.addSecs(i * 10), QStringLiteral("12.3"));
        for (int s = 0; s < 10; ++s)
            emit intake->sigES_NewData(0, 10);
    }
    return marks;
}

} // namespace

void BenchEchogramRenderer::lineAppend_data()
{
    QTest::addColumn<QSize>("widgetSize");
    QTest::addColumn<bool>("marksShown");
    QTest::addColumn<int>("range");
    QTest::addColumn<int>("timeScale");

    // Before the widget has a size no picture is made: the append alone, a
    // blank line only shifts, fills and tests the depths.
    QTest::newRow("shift (blank line, no picture)") << QSize(-1, -1) << false << 0 << 10;
    QTest::newRow("shift + draw (no picture)") << QSize(-1, -1) << false << 100 << 10;
    QTest::newRow("shift + draw, 5 minutes (no picture)") << QSize(-1, -1) << false << 100 << 5;
    QTest::newRow("whole, canvas size (copy)") << QSize(600, 500) << false << 100 << 10;
    QTest::newRow("whole, page 800x420, fast scale") << QSize(800, 420) << false << 100 << 10;
    QTest::newRow("whole, page 800x420, smooth scale (marks shown)")
        << QSize(800, 420) << true << 100 << 10;
}

void BenchEchogramRenderer::lineAppend()
{
    QFETCH(QSize, widgetSize);
    QFETCH(bool, marksShown);
    QFETCH(int, range);
    QFETCH(int, timeScale);

    EchosounderDataBuffer store(600, 500);
    fillVaried(store);
    QByteArray line(500, char(120));
    QString info = record(45.0, range);
    store.addLine(line.constData(), info);

    MarksWidget marks(0, 600, QSize(600, 500), 60);
    marks.changeMarkVisibility(marksShown ? 3 : 0);
    DirectRenderer renderer(&marks, widgetSize);
    renderer.setTimeScaleInMinutes(timeScale);
    renderer.fullRender(&store);
    QBENCHMARK
    {
        renderer.appendLine(&store);
    }
    // Without a size there is no picture to move.
    QCOMPARE(renderer.appliedLines > 0, widgetSize.isValid());
}

void BenchEchogramRenderer::scaleToPage_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("fast") << int(Qt::FastTransformation);
    QTest::newRow("smooth") << int(Qt::SmoothTransformation);
}

// The scale of the handed-out picture alone, as the append does it.
void BenchEchogramRenderer::scaleToPage()
{
    QFETCH(int, mode);
    QImage canvas(600, 500, QImage::Format_RGB32);
    canvas.fill(QColor(20, 20, 90));
    QImage picture;
    QBENCHMARK
    {
        picture
            = canvas.scaled(QSize(800, 420), Qt::IgnoreAspectRatio, Qt::TransformationMode(mode));
    }
    QCOMPARE(picture.size(), QSize(800, 420));
}

void BenchEchogramRenderer::fullRender_data()
{
    QTest::addColumn<QSize>("widgetSize");
    QTest::addColumn<int>("firstRange");
    QTest::addColumn<bool>("withMarks");
    QTest::addColumn<bool>("withDepths");

    QTest::newRow("600 one-line runs, depth line, 60 marks, canvas size")
        << QSize(600, 500) << 100 << true << true;
    QTest::newRow("same, stretched (range 150 of 200/400)")
        << QSize(600, 500) << 200 << true << true;
    QTest::newRow("same, page 800x420 (smooth scale)") << QSize(800, 420) << 100 << true << true;
    QTest::newRow("lines and depth line only") << QSize(600, 500) << 100 << false << true;
    QTest::newRow("lines only") << QSize(600, 500) << 100 << false << false;
}

void BenchEchogramRenderer::fullRender()
{
    QFETCH(QSize, widgetSize);
    QFETCH(int, firstRange);
    QFETCH(bool, withMarks);
    QFETCH(bool, withDepths);

    EchosounderDataBuffer store(600, 500);
    fillVaried(store, firstRange);
    const std::unique_ptr<MarksWidget> marks = sixtyMarks();
    marks->changeMarkVisibility(withMarks ? 3 : 0);
    DirectRenderer renderer(marks.get(), widgetSize);
    // With a limit of 0 no two depths are joined.
    if (!withDepths)
        renderer.setAdjacentDepthDistLimit(0);
    int pictures = 0;
    connect(&renderer, &EchogramRenderer::renderedImage, this, [&pictures] { ++pictures; });
    QBENCHMARK
    {
        renderer.fullRender(&store);
    }
    QVERIFY(pictures > 0);
}

void BenchEchogramRenderer::writerWaitDuringRedraws_data()
{
    QTest::addColumn<bool>("resetStartedCount");
    // A redraw gives way to the waiting writer; with the started count kept,
    // every fourth redraw in a row runs to its end while the writer waits.
    QTest::newRow("redraws give way") << true;
    QTest::newRow("every fourth redraw runs through") << false;
}

void BenchEchogramRenderer::writerWaitDuringRedraws()
{
    QFETCH(bool, resetStartedCount);

    EchosounderDataBuffer store(600, 500);
    fillVaried(store);
    QThread renderThread;
    auto *renderer = new DirectRenderer(nullptr, QSize(600, 500));
    renderer->moveToThread(&renderThread);
    renderThread.start(QThread::LowPriority);

    // Another thread keeps the renderer redrawing.
    std::atomic<bool> stop { false };
    std::unique_ptr<QThread> requester(QThread::create([&] {
        while (!stop) {
            renderer->requestFullImage(&store, resetStartedCount);
            QMetaObject::invokeMethod(
                renderer, [] {}, Qt::BlockingQueuedConnection);
        }
    }));
    requester->start();

    const QByteArray line(500, char(60));
    const QString text = record(45.0, 100);
    std::vector<qint64> waits;
    QElapsedTimer clock;
    // 3000 lines about 100 us apart, so the renderer gets the store between
    // them; the figure is the whole loop, the waits follow as a spread.
    QBENCHMARK_ONCE
    {
        waits.clear();
        for (int i = 0; i < 3000; ++i) {
            QString info = text;
            clock.start();
            store.addLine(line.constData(), info);
            waits.push_back(clock.nsecsElapsed());
            QThread::usleep(100);
        }
    }
    stop = true;
    requester->wait();
    renderThread.quit();
    renderThread.wait();
    delete renderer;

    std::sort(waits.begin(), waits.end());
    const auto at = [&waits](double share) {
        return waits[std::min(waits.size() - 1, size_t(share * waits.size()))] / 1000.0;
    };
    qInfo("addLine over %zu lines: median %.1f us, 99%% %.1f us, 99.9%% %.1f us, max %.1f us",
        waits.size(), at(0.5), at(0.99), at(0.999), waits.back() / 1000.0);
}

VGR_TEST_MAIN(BenchEchogramRenderer)
#include "bench_echogramrenderer.moc"
