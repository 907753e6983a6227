/*
 * Measures one replay tick of the simulation data manager. The test clears the sim_data folder and
 * stops the manager's own timer, so ticks run only when invoked. It records 20 echo lines in write
 * mode and flushes them with one tick, then benchmarks ticks in read mode and counts binaryData
 * emissions.
 */
#include "screens/simulationdatafile.h"
#include "screens/simulationdatamanager.h"

#include "vgrtestmain.h"

#include <QDir>
#include <QTimer>

// One replay tick over a recorded block of 20 echo lines of 2000 bytes.
class BenchSimulationDataFile : public QObject
{
    Q_OBJECT

private slots:
    void replayTick();
};

void BenchSimulationDataFile::replayTick()
{
    QDir(QStringLiteral("sim_data")).removeRecursively();
    SimulationDataManager manager;
    manager.findChild<QTimer *>()->stop();
    SimulationDataFile *file = manager.addFile("bench", true, false, 0);
    manager.setReadMode(false);
    for (int line = 0; line < 20; ++line)
        file->writeBinaryChunk(QByteArray(2000, char(line)),
            QStringLiteral("ES1_Ech2024_03_05,14:03:59,12.5,12.6,,1,20,0,0,0"), 1);
    // The write-mode tick stores the queued lines; without it the read-mode ticks would find
    // nothing to replay.
    QMetaObject::invokeMethod(&manager, "readWriteTimerTimeout");
    manager.setReadMode(true);
    int emitted = 0;
    connect(file, &SimulationDataFile::binaryData, this, [&emitted] { ++emitted; });
    QBENCHMARK
    {
        QMetaObject::invokeMethod(&manager, "readWriteTimerTimeout");
    }
    // Ticks repeat for as many rounds as QBENCHMARK runs, so at least all 20 recorded lines must
    // have been emitted.
    QVERIFY(emitted >= 20);
}

VGR_TEST_MAIN(BenchSimulationDataFile)
#include "bench_simulationdatafile.moc"
