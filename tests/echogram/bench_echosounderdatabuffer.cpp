#include "echogram/echosounderdatabuffer.h"

#include "vgrtestmain.h"

// Costs of the intake's writes (up to seven per echo line) and of one full
// redraw's walk over a store of 600 lines of 500 samples.
class BenchEchosounderDataBuffer : public QObject
{
    Q_OBJECT

private slots:
    void addLine();
    void runIterationOver600Lines();
};

namespace {
const QString record = QStringLiteral(
    "21-03-2019,14-05-33-120,12.4,10.9,13.1,50,3,0,18.2,7.5,112,1.0,6.0,2.3,40,205,12");
}

void BenchEchosounderDataBuffer::addLine()
{
    EchosounderDataBuffer store(600, 500);
    const QByteArray samples(500, char(17));
    QBENCHMARK
    {
        QString info = record;
        store.addLine(samples.constData(), info);
    }
    QCOMPARE(store.newestDepth(), 12.4f);
}

void BenchEchosounderDataBuffer::runIterationOver600Lines()
{
    EchosounderDataBuffer store(600, 500);
    const QByteArray samples(500, char(17));
    for (int i = 0; i < 600; ++i) {
        // Ranges change every 50 lines, as after a few range switches.
        QString info = record;
        info.replace(QStringLiteral(",50,"), QStringLiteral(",%1,").arg(50 * (1 + i / 50)));
        store.addLine(samples.constData(), info);
    }
    int lines = 0;
    QBENCHMARK
    {
        store.lock();
        lines = 0;
        int result = 1;
        while (result == 1) {
            uchar *data = nullptr;
            int count = 0;
            float range = 0;
            result = store.nextRunOfEqualRange(&data, &count, &range, 0, 600);
            lines += count;
        }
        store.unlock();
    }
    QCOMPARE(lines, 600);
}

VGR_TEST_MAIN(BenchEchosounderDataBuffer)
#include "bench_echosounderdatabuffer.moc"
