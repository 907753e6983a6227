#include "echogram/multiplees_transducersbuffer.h"

#include "echolinefixture.h"
#include "vgrtestmain.h"

#include <QElapsedTimer>

#include <atomic>
#include <cstddef>

// Every allocation of the process is counted, so that the intake's own
// allocations per line can be told apart from those of the stores.
extern "C" {
void *__libc_malloc(size_t size);
void *__libc_calloc(size_t count, size_t size);
void *__libc_realloc(void *pointer, size_t size);
}

namespace {
std::atomic<long> allocationCount { 0 };
} // namespace

extern "C" void *malloc(size_t size)
{
    allocationCount.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}

extern "C" void *calloc(size_t count, size_t size)
{
    allocationCount.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}

extern "C" void *realloc(void *pointer, size_t size)
{
    allocationCount.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(pointer, size);
}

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
}

void BenchMultipleEsTransducersBuffer::initTestCase()
{
    // Lines at 75 Hz: nothing is repeated.
    setSimulationSpeed(1.0);
}

void BenchMultipleEsTransducersBuffer::addDataEchoLine()
{
    Intake intake;
    const QByteArray line = samples();
    const QString info = information(QStringLiteral("Eco"), record());
    QBENCHMARK
    {
        intake.now += 13;
        intake.buffer->addData(line, info, 0);
    }
}

void BenchMultipleEsTransducersBuffer::lineReachingAllSevenStores()
{
    Intake intake;
    const QByteArray line = samples();
    const QString info = information(QStringLiteral("Eco"), record());
    QElapsedTimer timer;
    qint64 nanoseconds = 0;
    const int rounds = 200;
    for (int round = 0; round < rounds; ++round) {
        for (int n = 1; n < cycle; ++n) {
            intake.now += 13;
            intake.buffer->addData(line, info, 1);
        }
        intake.now += 13;
        timer.start();
        intake.buffer->addData(line, info, 1);
        nanoseconds += timer.nsecsElapsed();
    }
    qInfo("line through all seven stores: %.2f us", nanoseconds / 1000.0 / rounds);
}

void BenchMultipleEsTransducersBuffer::allocationsPerLine()
{
    Intake intake;
    const QByteArray line = samples();
    const QString info = information(QStringLiteral("Eco"), record());
    for (int i = 0; i < cycle; ++i)
        intake.buffer->addData(line, info, 0);

    long before = allocationCount.load();
    for (int i = 0; i < cycle; ++i) {
        intake.now += 13;
        intake.buffer->addData(line, info, 0);
    }
    const double perLine = double(allocationCount.load() - before) / cycle;

    // The same store writes made directly, each with its shared copy of the
    // record, as the intake makes them.
    Intake stores;
    for (int i = 0; i < cycle; ++i)
        stores.buffer->addData(line, info, 1);
    int writes = 0;
    for (const QString &name : MultipleES_TransducersBuffer::rangeNames())
        writes += stores.linesIn(1, name);
    EchosounderDataBuffer *store = stores.store(1);
    const QString text = record();
    before = allocationCount.load();
    for (int i = 0; i < writes; ++i) {
        QString copy = text;
        store->addLine(line.constData(), copy);
    }
    const double storesPerCycle = double(allocationCount.load() - before) / cycle;
    qInfo("allocations per echo line: %.2f through the intake, %.2f in its %.2f store writes",
        perLine, storesPerCycle, double(writes) / cycle);
}

VGR_TEST_MAIN(BenchMultipleEsTransducersBuffer)
#include "bench_multiplees_transducersbuffer.moc"
