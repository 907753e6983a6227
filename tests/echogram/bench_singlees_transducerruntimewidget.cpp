/*
 * Measures the CPU cost of showing live echo data in two stacked echograms, each a TimedWidget
 * that adds its paint time and paint count to its own fields. Page builds the 800 x 440 page,
 * selects channels 0 and 1, sets the depth range and precomputes 256 synthetic sample lines.
 * feed() then pushes those lines through the shared transducers buffer. liveFeedCpuShare drives
 * feed() from a precise timer and reports wall time, whole-process CPU and main-thread CPU, split
 * into intake and paint. paintEvent benchmarks one synchronous repaint after 600 lines are stored.
 */
#include "datamodel/esdataclass.h"
#include "datamodel/eslocalsetup.h"
#include "datamodel/esruntimescreensetup.h"
#include "datamodel/essetup.h"
#include "datamodel/essetupsetup.h"
#include "datamodel/estransducerselectsetup.h"
#include "datamodel/estransducersetup.h"
#include "echogram/multiplees_transducersbuffer.h"
#include "echogram/singlees_transducerruntimewidget.h"

#include "echolinefixture.h"
#include "vgrtestmain.h"

#include <QElapsedTimer>
#include <QTimer>

#include <ctime>

namespace {

// Joins the clock's seconds and nanoseconds into one count, e.g. 2 s and 500 ns give 2000000500.
qint64 cpuNanos(clockid_t clock)
{
    timespec now {};
    clock_gettime(clock, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Times its own paint events.
class TimedWidget : public SingleES_TransducerRuntimeWidget
{
public:
    using SingleES_TransducerRuntimeWidget::SingleES_TransducerRuntimeWidget;

    // Accumulated only by paintEvent; liveFeedCpuShare zeroes both fields before feeding, so
    // paints from showing the page are not counted.
    qint64 paintNanos = 0;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        // The thread CPU clock leaves out time spent waiting and time used by other threads, so
        // only this paint's own work is added.
        const qint64 start = cpuNanos(CLOCK_THREAD_CPUTIME_ID);
        SingleES_TransducerRuntimeWidget::paintEvent(event);
        paintNanos += cpuNanos(CLOCK_THREAD_CPUTIME_ID) - start;
        ++paints;
    }
};

// A runtime page of two echograms at the size of the screen's page area.
struct Page
{
    Page()
    {
        echoline::setSimulationSpeed(2.0);
        page.resize(800, 440);
        upper = new TimedWidget(QStringLiteral("A"), 0, &page);
        lower = new TimedWidget(QStringLiteral("A"), 1, &page);
        // The two widgets split the page into upper and lower halves of 220 pixels each.
        upper->setGeometry(0, 0, 800, 220);
        lower->setGeometry(0, 220, 800, 220);
        page.show();
        // The channel numbers here must match the ones feed() is called with, or a widget would
        // show no lines.
        upper->selectChannel(0);
        lower->selectChannel(1);
        ESTransducerSelectSetup *transducers
            = ESDataClass::instance()->getSetup()->SetupSetup()->TransducerSelectSetup();
        transducers->TransducerSetup1()->setRange(3);
        // Each line is 500 samples of 10 with a ramp from index 200 + i % 40 that falls by one per
        // sample from 240 and never goes below 20. For i = 5 the ramp starts at 205 with 235, and
        // from sample 420 on every sample is 20.
        for (int i = 0; i < 256; ++i) {
            QByteArray samples(500, char(10));
            for (int k = 200 + i % 40; k < 500; ++k)
                samples[k] = char(qMax(20, 240 - (k - 200)));
            lines.append(samples);
        }
    }

    void feed(int channel, int n)
    {
        ESDataClass::instance()->getTransducersBuffer()->addData(lines.at(n % lines.size()),
            echoline::information(QStringLiteral("Eco"), echoline::record(22.0 + (n % 40) / 10.0)),
            channel);
    }

    QWidget page;
    TimedWidget *upper;
    TimedWidget *lower;
    QList<QByteArray> lines;
};

} // namespace

class BenchSingleEsTransducerRuntimeWidget : public QObject
{
    Q_OBJECT

private slots:
    void liveFeedCpuShare_data();
    void liveFeedCpuShare();
    void paintEvent();
};

void BenchSingleEsTransducerRuntimeWidget::liveFeedCpuShare_data()
{
    QTest::addColumn<int>("showMarks");
    QTest::newRow("mark lines shown") << 1;
    QTest::newRow("no marks") << 0;
}

// 75 lines a second on each of two channels for 10 s, as the junction box
// sends them at its fastest, into two shown echograms.
void BenchSingleEsTransducerRuntimeWidget::liveFeedCpuShare()
{
    QFETCH(int, showMarks);
    Page page;
    // Set after the Page is built and before the window is exposed, so every paint in the
    // measurement uses this setting.
    ESDataClass::instance()->getLocalSetup()->RuntimeScreenSetupA()->setShowMarks(showMarks);
    QVERIFY(QTest::qWaitForWindowExposed(&page.page));
    // Lets start-up events finish before timing begins.
    QTest::qWait(500);

    // 75 lines a second for 10 s.
    const int linesPerChannel = 750;
    int sent = 0;
    qint64 intakeNanos = 0;
    QTimer feeder;
    feeder.setTimerType(Qt::PreciseTimer);
    // Integer division gives 13 ms, so the feed runs slightly faster than 75 lines a second.
    feeder.setInterval(1000 / 75);
    // Each tick sends the same line index to both channels and adds only that intake's main-thread
    // CPU; the timer stops itself after the last line.
    QObject::connect(&feeder, &QTimer::timeout, [&] {
        const qint64 start = cpuNanos(CLOCK_THREAD_CPUTIME_ID);
        page.feed(0, sent);
        page.feed(1, sent);
        intakeNanos += cpuNanos(CLOCK_THREAD_CPUTIME_ID) - start;
        if (++sent == linesPerChannel)
            feeder.stop();
    });
    page.upper->paintNanos = page.lower->paintNanos = 0;
    page.upper->paints = page.lower->paints = 0;

    QElapsedTimer wall;
    wall.start();
    // The process clock covers every thread, so its excess over the main thread is reported as
    // render threads and the rest.
    const qint64 processStart = cpuNanos(CLOCK_PROCESS_CPUTIME_ID);
    const qint64 mainStart = cpuNanos(CLOCK_THREAD_CPUTIME_ID);
    feeder.start();
    // QTRY keeps the event loop turning, so the timer fires and paints happen while waiting, for
    // at most 30 s.
    QTRY_VERIFY_WITH_TIMEOUT(!feeder.isActive(), 30000);
    // Gives paints queued by the last lines time to land in the totals.
    QTest::qWait(200);
    const double wallMs = wall.nsecsElapsed() / 1e6;
    const double processMs = (cpuNanos(CLOCK_PROCESS_CPUTIME_ID) - processStart) / 1e6;
    const double mainMs = (cpuNanos(CLOCK_THREAD_CPUTIME_ID) - mainStart) / 1e6;
    const int paints = page.upper->paints + page.lower->paints;
    const double paintMs = (page.upper->paintNanos + page.lower->paintNanos) / 1e6;

    // The share of one core is process CPU over wall time, e.g. 500 ms of CPU in 10000 ms is 5.00
    // %.
    qInfo().noquote() << QStringLiteral(
        "live feed: %1 lines per channel in %2 ms; CPU %3 ms = %4 % of one core")
                             .arg(sent)
                             .arg(wallMs, 0, 'f', 0)
                             .arg(processMs, 0, 'f', 1)
                             .arg(100.0 * processMs / wallMs, 0, 'f', 2);
    qInfo().noquote() << QStringLiteral("  main thread %1 ms (intake %2 ms, %3 paint events "
                                        "%4 ms, %5 us each); render threads and rest %6 ms")
                             .arg(mainMs, 0, 'f', 1)
                             .arg(intakeNanos / 1e6, 0, 'f', 1)
                             .arg(paints)
                             .arg(paintMs, 0, 'f', 1)
                             .arg(paints ? 1000.0 * paintMs / paints : 0.0, 0, 'f', 0)
                             .arg(processMs - mainMs, 0, 'f', 1);
}

void BenchSingleEsTransducerRuntimeWidget::paintEvent()
{
    Page page;
    QVERIFY(QTest::qWaitForWindowExposed(&page.page));
    // Only the upper widget's channel is filled, so the benchmark repaints a full picture.
    for (int n = 0; n < 600; ++n)
        page.feed(0, n);
    QTest::qWait(500);
    // repaint() paints at once rather than queueing, so each iteration times one full paint.
    QBENCHMARK
    {
        page.upper->repaint();
    }
}

VGR_TEST_MAIN(BenchSingleEsTransducerRuntimeWidget)
#include "bench_singlees_transducerruntimewidget.moc"
