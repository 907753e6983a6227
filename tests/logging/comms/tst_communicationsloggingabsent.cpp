#include "logging/comms/communicationslogging.h"

#include "commsloggingfixture.h"
#include "datamodel/commsloggingsetup.h"
#include "teststoragedevicecontroller.h"
#include "vgrtestmain.h"

using namespace commslog;
using namespace commsloggingfixture;

// The communication logs when the chosen logging device is missing at
// start-up and comes later.
class TstCommunicationsLoggingAbsent : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void nothingWrittenWhileMissing();
    void arrivalPlacesLogsAndStartsCount();

private:
    QString root() const { return storage->getDevicePath(LogToSd); }

    CommsLoggingSetup *settings = nullptr;
    TestStorageDeviceController *storage = nullptr;
    QStringList workingFiles;
};

void TstCommunicationsLoggingAbsent::initTestCase()
{
    settings = new CommsLoggingSetup(this);
    storage = new TestStorageDeviceController(this);
    settings->CommonLoggingSetup()->setLogToDevice(LogToSd);
    storage->setDeviceAvailable(LogToSd, false);
    workingFiles = QDir::current().entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    CommunicationsLogging::create(settings, storage, false);
    // While the card is missing an entry comes and the write timer runs past
    // the eleventh write.
    logging()->inputMessagesLogger()->logMessageToFile(UDP, QStringLiteral("early"));
    for (int count = 1; count <= 11; ++count)
        tick();
}

void TstCommunicationsLoggingAbsent::nothingWrittenWhileMissing()
{
    QCOMPARE(logging()->loggingDevice(), LogToSd);
    QStringList bare;
    for (const QString &path : logFiles(QString()))
        bare.append(QFileInfo(path).fileName());
    QCOMPARE(recorderPaths(), bare); // no folder until the card comes

    flush();
    QCOMPARE(QDir::current().entryList(QDir::AllEntries | QDir::NoDotAndDotDot), workingFiles);
    QVERIFY(!QFileInfo::exists(root() + "/Communication_Logs"));
}

void TstCommunicationsLoggingAbsent::arrivalPlacesLogsAndStartsCount()
{
    storage->setDeviceAvailable(LogToSd, true);
    const QStringList files = logFiles(root());
    QCOMPARE(recorderPaths(), files);

    tick(); // the first of ten plain writes: only what changed
    QCOMPARE(messages(QString::fromLatin1(readFile(files.at(3)))), QStringList("early"));
    QVERIFY(!QFileInfo::exists(files.at(0)));
    for (int count = 2; count <= 10; ++count)
        tick();
    QVERIFY(!QFileInfo::exists(files.at(0)));
    tick(); // the eleventh: every file
    for (const QString &file : files)
        QVERIFY2(QFileInfo::exists(file), qPrintable(file));
}

VGR_TEST_MAIN(TstCommunicationsLoggingAbsent)
#include "tst_communicationsloggingabsent.moc"
