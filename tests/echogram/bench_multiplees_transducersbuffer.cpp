#include "echogram/multiplees_transducersbuffer.h"

#include "allocationcounter.h"
#include "echolinefixture.h"
#include "vgrtestmain.h"

#include <QElapsedTimer>

using namespace echoline;

// The cost of one echo line through the intake: the average over the
// 144-line cycle of the range table, the line that reaches all seven stores,
// and the allocations of the intake beside those of the stores.
class BenchMultipleEsTransducersBuffer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void addDataEchoLine();
    void lineReachingAllSevenStores();
    void allocationsPerLine();
};

namespace {
const int cycle = 144;

// An intake fed at 75 lines a second, with nothing listening to it.
struct QuietIntake
{
    QuietIntake()
    {
        buffer.setElapsedClock([this] { return now; });
    }
    void add(int channel)
    {
        now += 13;
        buffer.addData(line, info, channel);
    }
    int storeWrites(int channel) const
    {
        int writes = 0;
        for (const QString &name : MultipleES_TransducersBuffer::rangeNames())
            writes += buffer.dataBuffer(channel, name)->writeIndex();
        return writes;
    }

    qint64 now = 0;
    MultipleES_TransducersBuffer buffer;
    const QByteArray line = samples();
    const QString info = information(QStringLiteral("Eco"), record());
};
} // namespace

void BenchMultipleEsTransducersBuffer::initTestCase()
{
    setSimulationSpeed(1.0);
}

void BenchMultipleEsTransducersBuffer::addDataEchoLine()
{
    QuietIntake intake;
    QBENCHMARK
    {
        intake.add(0);
    }
}

void BenchMultipleEsTransducersBuffer::lineReachingAllSevenStores()
{
    QuietIntake intake;
    QElapsedTimer timer;
    qint64 nanoseconds = 0;
    const int rounds = 200;
    for (int round = 0; round < rounds; ++round) {
        for (int n = 1; n < cycle; ++n)
            intake.add(1);
        timer.start();
        intake.add(1);
        nanoseconds += timer.nsecsElapsed();
    }
    qInfo("line through all seven stores: %.2f us", nanoseconds / 1000.0 / rounds);
}

void BenchMultipleEsTransducersBuffer::allocationsPerLine()
{
    QuietIntake intake;
    for (int i = 0; i < cycle; ++i)
        intake.add(0);
    long before = allocationCount.load();
    for (int i = 0; i < cycle; ++i)
        intake.add(0);
    const double perLine = double(allocationCount.load() - before) / cycle;

    // The store writes of one of the two cycles made directly, each with its
    // shared copy of the record, as the intake makes them.
    const int writes = intake.storeWrites(0) / 2;
    EchosounderDataBuffer *store = intake.buffer.dataBuffer(1, QStringLiteral("5 min"));
    const QString text = record();
    before = allocationCount.load();
    for (int i = 0; i < writes; ++i) {
        QString copy = text;
        store->addLine(intake.line.constData(), copy);
    }
    const double storesPerLine = double(allocationCount.load() - before) / cycle;
    qInfo("allocations per echo line: %.2f through the intake, %.2f in its %.2f store writes",
        perLine, storesPerLine, double(writes) / cycle);
}

VGR_TEST_MAIN(BenchMultipleEsTransducersBuffer)
#include "bench_multiplees_transducersbuffer.moc"
