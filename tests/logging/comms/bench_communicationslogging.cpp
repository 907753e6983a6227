#include "logging/comms/bufferedrecorder.h"
#include "logging/comms/inputerrorlogger.h"
#include "logging/comms/messagelogger.h"

#include "vgrtestmain.h"

#include <QDir>

#include <memory>

namespace {

// A position sentence of 80 characters with its CR LF.
const QString sentence = QStringLiteral(
    "$GPGGA,104707.00,5957.12345,N,01043.56789,E,1,08,0.9,12.3,M,39.8,M,1.0,0001*5C\r\n");

constexpr int entryLimit = 500;

} // namespace

// Every received and sent sentence and every rejected datagram is one entry
// on a full log, which cuts its oldest entry each time; the files are
// written once a minute and saved atomically every eleventh minute.
class BenchCommunicationsLogging : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void addEntryOnFullRecorder();
    void writeCycleOfAllFiles();
    void atomicSaveOfAllFiles();

private:
    // The 14 files of the received, sent and input-error logs, all full.
    void fillLoggers();

    std::unique_ptr<MessageLogger> input;
    std::unique_ptr<MessageLogger> output;
    std::unique_ptr<InputErrorLogger> errors;
};

void BenchCommunicationsLogging::initTestCase()
{
    QCOMPARE(sentence.size(), 80);
    for (const char *folder : { "in", "out", "err" })
        QVERIFY(QDir().mkpath(folder));
    input = std::make_unique<MessageLogger>(QStringLiteral("in/"), entryLimit, nullptr);
    output = std::make_unique<MessageLogger>(QStringLiteral("out/"), entryLimit, nullptr);
    errors = std::make_unique<InputErrorLogger>(QStringLiteral("err/"), entryLimit, nullptr);
    errors->setUdpNmeaDatagramLogging(true);
    errors->setUdpBinaryDatagramLogging(true);
    fillLoggers();
}

void BenchCommunicationsLogging::addEntryOnFullRecorder()
{
    BufferedRecorder recorder(QStringLiteral("single.txt"), entryLimit);
    for (int index = 0; index < entryLimit; ++index)
        recorder.addEntry(sentence);
    QCOMPARE(recorder.entryCount(), entryLimit);
    QBENCHMARK
    {
        recorder.addEntry(sentence);
    }
    QCOMPARE(recorder.entryCount(), entryLimit);
}

void BenchCommunicationsLogging::writeCycleOfAllFiles()
{
    // One new entry in each file (a few microseconds in all) so that every
    // file is written.
    QBENCHMARK
    {
        fillLoggers();
        input->writeToFiles();
        output->writeToFiles();
        errors->writeToFiles();
    }
    QCOMPARE(QDir(QStringLiteral("err")).entryList(QDir::Files).size(), 6);
}

void BenchCommunicationsLogging::atomicSaveOfAllFiles()
{
    QBENCHMARK
    {
        input->flushToFiles();
        output->flushToFiles();
        errors->flushToFiles();
    }
    QCOMPARE(QDir(QStringLiteral("in")).entryList(QDir::Files).size(), 4);
}

void BenchCommunicationsLogging::fillLoggers()
{
    const int entries = input->recorder(Serial_1)->entryCount() < entryLimit ? entryLimit : 1;
    for (int index = 0; index < entries; ++index) {
        for (Port port : { Serial_1, Serial_2, Serial_3, UDP }) {
            input->logMessageToFile(port, sentence);
            output->logMessageToFile(port, sentence);
            errors->logNmeaMessageErrorToFile(NmeaChecksumError, port, sentence);
        }
        errors->logUdpDatagramErrorToFile(TagBlockChecksumError, sentence);
        errors->logUdpDatagramErrorToFile(WrongBinaryHeader, sentence);
    }
}

VGR_TEST_MAIN(BenchCommunicationsLogging)
#include "bench_communicationslogging.moc"
