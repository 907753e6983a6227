/*
 * Checks that communication logging follows the chosen logging device and the availability that
 * the test storage controller reports. initTestCase creates one logging instance, and every test
 * function shares its state in declared order. Each function therefore starts with setDevice and,
 * where counts matter, restartWriteCycle to put the loggers in a known place. The fixture helpers
 * tick, flush, recorderPaths, recorderTexts and logFiles drive the loggers and list their files.
 * Saves are observed by taking fileIds before a run of ticks and passing them with the files to
 * replacedFiles afterwards.
 */
#include "logging/comms/communicationslogging.h"

#include "commsloggingfixture.h"
#include "datamodel/commsloggingsetup.h"
#include "teststoragedevicecontroller.h"
#include "vgrtestmain.h"

using namespace commslog;
using namespace commsloggingfixture;

// The communication logs when they follow the logging device setting and
// the presence of the devices.
class TstCommunicationsLoggingDevice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void changeOfDeviceMovesLogs();
    void usbStickNeverSavesAtomically();
    void sdCardSavesEveryEleventhTick();
    void deviceThatWentAwayIsPlacedAgain();
    void presenceOfOtherDeviceIsIgnored();
    void unavailableDeviceIsChosenButNotUsed();

private:
    QString root(enum_LogToDevice device) const { return storage->getDevicePath(device); }
    void setDevice(enum_LogToDevice device);
    // Starts a new count to the next atomic save with every file on disk.
    void restartWriteCycle(enum_LogToDevice device);

    // Both objects are parented to the test object in initTestCase and handed to
    // CommunicationsLogging::create, so they live for the whole run.
    CommsLoggingSetup *settings = nullptr;
    TestStorageDeviceController *storage = nullptr;
};

// Creates the one logging instance that all later functions use, with the SD card chosen, so the
// recorders must start on the SD card log files.
void TstCommunicationsLoggingDevice::initTestCase()
{
    settings = new CommsLoggingSetup(this);
    storage = new TestStorageDeviceController(this);
    settings->CommonLoggingSetup()->setLogToDevice(LogToSd);
    CommunicationsLogging::create(settings, storage, false);
    QCOMPARE(logging()->loggingDevice(), LogToSd);
    QCOMPARE(recorderPaths(), logFiles(root(LogToSd)));
}

// A stray NMEA_1.txt and a leftover with a random suffix are planted on the stick before the
// switch. After the switch the recorders keep the texts they had in memory instead of loading the
// stick file, the three folders exist and the leftover is gone.
void TstCommunicationsLoggingDevice::changeOfDeviceMovesLogs()
{
    logging()->inputMessagesLogger()->logMessageToFile(Serial_1, QStringLiteral("on the card"));
    const QStringList texts = recorderTexts();
    const QString usbLogs = root(LogToUsb) + "/Communication_Logs/";
    QVERIFY(QDir().mkpath(usbLogs + "Input_Messages"));
    QVERIFY(writeFile(usbLogs + "Input_Messages/NMEA_1.txt", "left on the stick\r\n"));
    QVERIFY(writeFile(usbLogs + "Input_Messages/NMEA_1.txt.Xy12ab", "leftover"));

    setDevice(LogToUsb);
    QCOMPARE(logging()->loggingDevice(), LogToUsb);
    QCOMPARE(recorderPaths(), logFiles(root(LogToUsb)));
    QCOMPARE(recorderTexts(), texts); // the texts move, nothing is loaded
    for (const char *folder : { "Input_Messages", "Output_Messages", "Input_Errors" })
        QVERIFY(QFileInfo(usbLogs + folder).isDir());
    QVERIFY(!QFileInfo::exists(usbLogs + "Input_Messages/NMEA_1.txt.Xy12ab"));

    tick(); // the next write replaces the file there
    // The stick file now holds exactly the in-memory text, so the planted line was overwritten,
    // not appended to.
    QCOMPARE(readFile(usbLogs + "Input_Messages/NMEA_1.txt"), texts.first().toLatin1());
    QCOMPARE(messages(texts.first()), QStringList("on the card"));
}

// Twenty-two ticks cover two full counts of eleven, yet no file on the stick may be replaced. The
// output messages still reach the eighth log file, whose last entry must be the 22nd message.
void TstCommunicationsLoggingDevice::usbStickNeverSavesAtomically()
{
    setDevice(LogToUsb);
    restartWriteCycle(LogToUsb);
    const QStringList files = logFiles(root(LogToUsb));
    const QList<quint64> ids = fileIds(files);
    for (int count = 1; count <= 22; ++count) {
        logging()->outputMessagesLogger()->logMessageToFile(UDP, QString::number(count));
        tick();
    }
    QCOMPARE(replacedFiles(ids, files), 0);
    QCOMPARE(messages(QString::fromLatin1(readFile(files.at(7)))).constLast(), QString("22"));
}

// After restartWriteCycle, ten ticks replace no file and the eleventh replaces every one. Taking
// fresh ids and repeating shows that the count starts again after each atomic save.
void TstCommunicationsLoggingDevice::sdCardSavesEveryEleventhTick()
{
    setDevice(LogToSd);
    restartWriteCycle(LogToSd);
    const QStringList files = logFiles(root(LogToSd));
    QList<quint64> ids = fileIds(files);
    for (int count = 1; count <= 10; ++count)
        tick();
    QCOMPARE(replacedFiles(ids, files), 0);
    tick();
    QCOMPARE(replacedFiles(ids, files), files.size());
    ids = fileIds(files);
    for (int count = 1; count <= 10; ++count)
        tick();
    QCOMPARE(replacedFiles(ids, files), 0);
    tick();
    QCOMPARE(replacedFiles(ids, files), files.size());
}

void TstCommunicationsLoggingDevice::deviceThatWentAwayIsPlacedAgain()
{
    setDevice(LogToSd);
    restartWriteCycle(LogToSd);
    const QStringList files = logFiles(root(LogToSd));
    for (int count = 1; count <= 5; ++count)
        tick();

    // The card goes away five ticks into a cycle; its folder is deleted so that any write made
    // while it is away would show up as a recreated folder.
    storage->setDeviceAvailable(LogToSd, false);
    QCOMPARE(recorderPaths(), files); // nothing moves
    QVERIFY(QDir(root(LogToSd) + "/Communication_Logs").removeRecursively());
    logging()->inputErrorLogger()->logNmeaMessageErrorToFile(
        NmeaSentenceTooLong, Serial_3, QStringLiteral("while away"));
    tick();
    flush();
    QVERIFY(!QFileInfo::exists(root(LogToSd) + "/Communication_Logs")); // no write while away

    // On return the recorders stay on the same paths, and the folders are created again under
    // them.
    storage->setDeviceAvailable(LogToSd, true);
    QCOMPARE(recorderPaths(), files);
    QVERIFY(QFileInfo(root(LogToSd) + "/Communication_Logs/Input_Errors").isDir());
    tick();
    // The error logged while away is written once the card is back, prefixed with its code and a
    // colon.
    QCOMPARE(messages(QString::fromLatin1(readFile(files.at(10)))), QStringList("7: while away"));

    // The count started again when the card went away: the eleventh tick
    // after its return saves every file.
    flush();
    // The tick right after the return counts as the first of the new cycle, so nine more leave
    // every file in place and the next one replaces them all.
    const QList<quint64> ids = fileIds(files);
    for (int count = 2; count <= 10; ++count)
        tick();
    QCOMPARE(replacedFiles(ids, files), 0);
    tick();
    QCOMPARE(replacedFiles(ids, files), files.size());
}

// Availability changes of the stick must not move the SD card logs or recreate the stick folder
// that was just removed.
void TstCommunicationsLoggingDevice::presenceOfOtherDeviceIsIgnored()
{
    setDevice(LogToSd);
    const QStringList paths = recorderPaths();
    QVERIFY(QDir(root(LogToUsb) + "/Communication_Logs").removeRecursively());
    storage->setDeviceAvailable(LogToUsb, false);
    storage->setDeviceAvailable(LogToUsb, true);
    QCOMPARE(logging()->loggingDevice(), LogToSd);
    QCOMPARE(recorderPaths(), paths);
    QVERIFY(!QFileInfo::exists(root(LogToUsb) + "/Communication_Logs"));
}

// Choosing an absent device changes loggingDevice but leaves the recorders on their old folders,
// and nothing is written, not even on the eleventh tick. Once the device appears, the recorders
// move there and the kept message is written.
void TstCommunicationsLoggingDevice::unavailableDeviceIsChosenButNotUsed()
{
    setDevice(LogToSd);
    const QStringList paths = recorderPaths();
    storage->setDeviceAvailable(LogToInternal, false);
    setDevice(LogToInternal);
    QCOMPARE(logging()->loggingDevice(), LogToInternal);
    QCOMPARE(recorderPaths(), paths); // the loggers keep their folders

    const QList<quint64> ids = fileIds(paths);
    const QByteArray before = readFile(paths.first());
    logging()->inputMessagesLogger()->logMessageToFile(Serial_1, QStringLiteral("kept"));
    for (int count = 1; count <= 11; ++count)
        tick();
    QCOMPARE(readFile(paths.first()), before);
    QCOMPARE(replacedFiles(ids, paths), 0);

    storage->setDeviceAvailable(LogToInternal, true);
    QCOMPARE(recorderPaths(), logFiles(root(LogToInternal)));
    tick();
    QCOMPARE(messages(QString::fromLatin1(readFile(recorderPaths().first()))).constLast(),
        QString("kept"));
}

void TstCommunicationsLoggingDevice::setDevice(enum_LogToDevice device)
{
    // The setting goes through the common logging setup and must reach the logging instance at
    // once, as the check right after shows.
    settings->CommonLoggingSetup()->setLogToDevice(device);
    QCOMPARE(logging()->loggingDevice(), device);
}

void TstCommunicationsLoggingDevice::restartWriteCycle(enum_LogToDevice device)
{
    storage->setDeviceAvailable(device, false);
    // The tick has to fall while the device is away; deviceThatWentAwayIsPlacedAgain shows that an
    // absence makes the count begin again.
    tick();
    storage->setDeviceAvailable(device, true);
    flush(); // every file on disk
}

VGR_TEST_MAIN(TstCommunicationsLoggingDevice)
#include "tst_communicationsloggingdevice.moc"
