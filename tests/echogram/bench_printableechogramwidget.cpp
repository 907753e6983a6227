#include "datamodel/esdataclass.h"
#include "datamodel/esdiagnosticssetup.h"
#include "datamodel/essetup.h"
#include "echogram/multiplees_transducersbuffer.h"
#include "echogram/printableechogramwidget.h"

#include "vgrtestmain.h"

#include <ctime>

// The main thread's pause for one image of a printable echogram: the 600
// lines of the image counted, then copied from the store under its lock,
// their echo runs placed, the bottom trace, validity bar, alarm line and
// marks recorded, and all handed to the composer with the blocking call.
// The composer, in its low-priority threads, draws the echo runs into the
// page and writes the PDFs; none of that is timed here.
class BenchPrintableEchogramWidget : public QObject
{
    Q_OBJECT

private slots:
    void imageHandOver_data();
    void imageHandOver();
};

namespace {

class Counting : public PrintableEchogramWidget
{
public:
    using PrintableEchogramWidget::newDataReceived;
    Counting() : PrintableEchogramWidget(0) { selectChannel(0); }
    ~Counting() override { finishPrintJobs(); }

    int handOvers = 0;

protected:
    void handOverImage(const ImageData &image) override
    {
        ++handOvers;
        PrintableEchogramWidget::handOverImage(image);
    }
};

// Lines of alternating ranges and a moving bottom, so that the strip has
// several runs and the trace many segments.
void fillStore()
{
    ESDataClass::instance()->getSetup()->DiagnosticsSetup()->setSimulationSpeed(2.0);
    QByteArray samples(500, char(0));
    for (int i = 0; i < samples.size(); ++i)
        samples[i] = char(i % 200);
    for (int line = 0; line < 1400; ++line) {
        const QString info = QStringLiteral("SD0108_C1Eco_21-03-2019,14-05-33-120,%1,10.9,13.1,%2,"
                                            "3,0,18.2,7.5,112,1.0,6.0,2.3,40,205,12")
                                 .arg(5.0 + (line % 37) * 0.2)
                                 .arg((line / 100) % 2 ? 10 : 20);
        ESDataClass::instance()->getTransducersBuffer()->addData(samples, info, 0);
    }
}

} // namespace

void BenchPrintableEchogramWidget::imageHandOver_data()
{
    QTest::addColumn<int>("lines");
    QTest::newRow("600 lines") << 600;
}

void BenchPrintableEchogramWidget::imageHandOver()
{
    QFETCH(int, lines);
    fillStore();
    Counting widget;
    // One iteration: the lines up to the next hand-over, at most one image.
    // Besides the time the processor time of the main thread, which on a
    // busy machine leaves out the wait for the low-priority composer.
    const int handOversBefore = widget.handOvers;
    timespec start {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
    QBENCHMARK
    {
        const int before = widget.handOvers;
        for (int i = 0; i < 2 * lines && widget.handOvers == before; ++i)
            widget.newDataReceived(0);
    }
    timespec end {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &end);
    const int handOvers = widget.handOvers - handOversBefore;
    QVERIFY(handOvers > 0);
    const double cpuMs = (end.tv_sec - start.tv_sec) * 1e3 + (end.tv_nsec - start.tv_nsec) / 1e6;
    qInfo("main thread processor time: %.2f ms per hand-over (%d hand-overs)",
        cpuMs / handOvers, handOvers);
}

VGR_TEST_MAIN(BenchPrintableEchogramWidget)
#include "bench_printableechogramwidget.moc"
