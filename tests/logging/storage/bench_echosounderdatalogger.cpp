#include "logging/storage/echosounderdatalogger.h"

#include "vgrtestmain.h"

// One echo line per ping and channel: two channels at 75 Hz make 150 lines a
// second, each an open, an append, a flush, a close and two size queries on
// the logging folder.
class BenchEchosounderDataLogger : public QObject
{
    Q_OBJECT

private slots:
    void lineOf5000BytesAlternatingChannels();
};

void BenchEchosounderDataLogger::lineOf5000BytesAlternatingChannels()
{
    const QString folder = QDir::current().filePath(QStringLiteral("Raw_Echo_Data"));
    EchosounderDataLogger logger(folder, 0, 1800);
    logger.startStopLogging(true);
    logger.setDeviceInfo(true, folder);
    const QByteArray line(5000, 'e');
    const QString info = QStringLiteral(
        "07-03-2024,10-47-07-123,12.5,12.0,13.0,100,57,0,30,1.5,200,0.5,-3.7,2.5,200,400,50");
    int channel = 0;
    QBENCHMARK
    {
        logger.receivedDataForLogging(line, info, channel);
        channel ^= 1;
    }
    QVERIFY(!QDir(folder).entryList(QDir::Files).isEmpty());
}

VGR_TEST_MAIN(BenchEchosounderDataLogger)
#include "bench_echosounderdatalogger.moc"
