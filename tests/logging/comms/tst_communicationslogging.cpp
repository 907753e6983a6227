/*
 * Checks the one CommunicationsLogging instance as create() sets it up: its 14 files on the
 * internal storage whatever the device setting, per-port files on and UDP datagram files off at
 * the start, each settings property switching only its own file, and the 60000 ms timer whose
 * eleventh tick saves every file anew. The log() helper compares every recorder's text before and
 * after one call, so each check also proves no other file took the entry. Cases share the
 * instance, the settings and the storage in slot order: settings changed in a case are put back
 * before it ends, and the end-and-create case leaves an instance on the first storage.
 */
#include "logging/comms/communicationslogging.h"

#include "commsloggingfixture.h"
#include "core/clockservices.h"
#include "datamodel/commsloggingsetup.h"
#include "teststoragedevicecontroller.h"
#include "vgrtestmain.h"

#include <QTimer>

using namespace commslog;
using namespace commsloggingfixture;

namespace {

const QString sentence = QStringLiteral("$SDDPT,12.5,0.8,100.0*7A\r\n");

// One value per logging call path; the two datagram calls never use the port.
enum class Call { Input, Output, Error, NmeaDatagram, BinaryDatagram };

const QList<Call> calls
    = { Call::Input, Call::Output, Call::Error, Call::NmeaDatagram, Call::BinaryDatagram };

// The recorder that a call for the port writes to; null for a port without
// a file.
BufferedRecorder *recorderOf(Call call, Port port)
{
    InputErrorLogger *errors = logging()->inputErrorLogger();
    switch (call) {
    case Call::Input:
        return logging()->inputMessagesLogger()->recorder(port);
    case Call::Output:
        return logging()->outputMessagesLogger()->recorder(port);
    case Call::Error:
        return errors->recorder(port);
    case Call::NmeaDatagram:
        return errors->nmeaDatagramRecorder();
    case Call::BinaryDatagram:
        return errors->binaryDatagramRecorder();
    }
    return nullptr;
}

// Logs the text as the callers do; returns whether its file took an entry.
bool log(Call call, Port port, const QString &text)
{
    // Every file's text is read before and after, so a call that reaches the wrong file, or more
    // than one, fails even if its own file also changed.
    const QStringList before = recorderTexts();
    InputErrorLogger *errors = logging()->inputErrorLogger();
    switch (call) {
    case Call::Input:
        logging()->inputMessagesLogger()->logMessageToFile(port, text);
        break;
    case Call::Output:
        logging()->outputMessagesLogger()->logMessageToFile(port, text);
        break;
    case Call::Error:
        errors->logNmeaMessageErrorToFile(NmeaChecksumError, port, text);
        break;
    case Call::NmeaDatagram:
        errors->logUdpDatagramErrorToFile(TagBlockChecksumError, text);
        break;
    case Call::BinaryDatagram:
        errors->logUdpDatagramErrorToFile(WrongBinaryHeader, text);
        break;
    }
    const QStringList after = recorderTexts();
    int changed = 0;
    for (int index = 0; index < after.size(); ++index)
        changed += after.at(index) != before.at(index) ? 1 : 0;
    // One file took the entry, and it is the call's file.
    BufferedRecorder *file = recorderOf(call, port);
    // The last message only has to end with the text, since an error entry puts its code and ": "
    // in front; with no messages, value(-1) gives an empty string and the check fails for any
    // non-empty text.
    return changed == 1 && file && messages(file).value(messages(file).size() - 1).endsWith(text);
}

} // namespace

// Needed for the Call column that settingSwitchesItsFileOnly_data adds.
Q_DECLARE_METATYPE(Call)

// The communication logs as the system creates them: on the internal
// storage only, whatever the logging device setting says.
class TstCommunicationsLogging : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void secondCreateKeepsFirst();
    void endWritesTheFilesAndTheNextLogUsesItsOwnStorage();
    void filesOnInternalStorage();
    void portFilesStartOnDatagramFilesOff();
    void additionalSerialPortsAreNotLogged();
    void settingSwitchesItsFileOnly_data();
    void settingSwitchesItsFileOnly();
    void datagramErrorReachesItsFile();
    void eleventhTickSavesAllFiles();
    void unavailableDeviceResetsCount();
    void deviceSettingAndPresenceNotFollowed();

private:
    // Starts a new count to the next atomic save with every file on disk.
    void restartWriteCycle();
    QString root() const { return storage->getDevicePath(LogToInternal); }

    // Both are children of the test object and shared by every case and by the instance made in
    // initTestCase.
    CommsLoggingSetup *settings = nullptr;
    TestStorageDeviceController *storage = nullptr;
};

void TstCommunicationsLogging::initTestCase()
{
    // No instance may exist before create; the device setting is set to SD first so later checks
    // show the setting is not followed.
    QVERIFY(!CommunicationsLogging::instance());
    settings = new CommsLoggingSetup(this);
    storage = new TestStorageDeviceController(this);
    settings->CommonLoggingSetup()->setLogToDevice(LogToSd);
    CommunicationsLogging::create(settings, storage, true);
    QVERIFY(CommunicationsLogging::instance());
}

void TstCommunicationsLogging::secondCreateKeepsFirst()
{
    CommunicationsLogging *first = CommunicationsLogging::instance();
    MessageLogger *input = first->inputMessagesLogger();
    CommsLoggingSetup otherSettings;
    TestStorageDeviceController otherStorage;
    otherSettings.CommonLoggingSetup()->setLogToDevice(LogToUsb);
    // The second create gets other settings, another storage and a USB setting; the unchanged
    // instance, loggers, device and paths show all of them were ignored.
    CommunicationsLogging::create(&otherSettings, &otherStorage, false);
    QCOMPARE(CommunicationsLogging::instance(), first);
    QCOMPARE(first->inputMessagesLogger(), input);
    QCOMPARE(first->loggingDevice(), LogToInternal);
    QCOMPARE(recorderPaths(), logFiles(root()));
}

void TstCommunicationsLogging::endWritesTheFilesAndTheNextLogUsesItsOwnStorage()
{
    // What the log holds reaches its file as it ends.
    QVERIFY(log(Call::Input, Serial_2, QStringLiteral("before the end")));
    const QString endedFile = recorderOf(Call::Input, Serial_2)->filePath();
    QVERIFY(endedFile.startsWith(root()));
    // end() runs while the entry is still only in memory; reading the file afterwards shows that
    // ending wrote it.
    CommunicationsLogging::end();
    QVERIFY(!CommunicationsLogging::instance());
    QCOMPARE(messages(QString::fromLatin1(readFile(endedFile))).value(0),
        QStringLiteral("before the end"));

    {
        // The next log writes to the storage it is made with.
        TestStorageDeviceController next;
        QVERIFY(CommunicationsLogging::create(settings, &next, true));
        QCOMPARE(recorderPaths(), logFiles(next.getDevicePath(LogToInternal)));
        QVERIFY(log(Call::Input, Serial_2, QStringLiteral("on the next storage")));
        // flush writes the new log's file; the ended file still holds only its own entry.
        flush();
        const QString nextFile = recorderOf(Call::Input, Serial_2)->filePath();
        QCOMPARE(messages(QString::fromLatin1(readFile(nextFile))),
            QStringList { QStringLiteral("on the next storage") });
        QCOMPARE(messages(QString::fromLatin1(readFile(endedFile))),
            QStringList { QStringLiteral("before the end") });
        // Ended inside the block, before next is destroyed, so this log never outlives the storage
        // it was made with.
        CommunicationsLogging::end();
    }
    // The cases after this one find a log on the storage they began with.
    QVERIFY(CommunicationsLogging::create(settings, storage, true));
}

void TstCommunicationsLogging::filesOnInternalStorage()
{
    QCOMPARE(logging()->loggingDevice(), LogToInternal);
    QCOMPARE(recorderPaths(), logFiles(root()));
    for (const char *folder : { "Input_Messages", "Output_Messages", "Input_Errors" })
        QVERIFY(QFileInfo(root() + "/Communication_Logs/" + folder).isDir());
    for (const BufferedRecorder *recorder : recorders())
        QCOMPARE(recorder->entryLimit(), 500);

    const QList<QTimer *> timers = logging()->findChildren<QTimer *>();
    QCOMPARE(timers.size(), 1);
    QCOMPARE(timers.first()->interval(), 60000);
    QVERIFY(timers.first()->isActive());
    QVERIFY(!timers.first()->isSingleShot());
}

void TstCommunicationsLogging::portFilesStartOnDatagramFilesOff()
{
    for (Call call : { Call::Input, Call::Output, Call::Error }) {
        for (Port port : { Serial_1, Serial_2, Serial_3, UDP })
            QVERIFY(log(call, port, sentence));
    }
    // UDP datagram files start off, so these two calls must leave every file as it was.
    QVERIFY(!log(Call::NmeaDatagram, UDP, "datagram"));
    QVERIFY(!log(Call::BinaryDatagram, UDP, "datagram"));
    // NmeaChecksumError shows as code 1 in the error file's entry.
    QCOMPARE(messages(recorderOf(Call::Error, UDP)).constLast(), "1: " + sentence);
}

void TstCommunicationsLogging::additionalSerialPortsAreNotLogged()
{
    const QStringList before = recorderTexts();
    // Ports without a file take nothing from any of the three port calls, and no other file takes
    // the entry instead.
    for (Port port : { Add_Serial_1, Add_Serial_2, Add_Serial_3 }) {
        for (Call call : { Call::Input, Call::Output, Call::Error })
            QVERIFY(!log(call, port, sentence));
    }
    QCOMPARE(recorderTexts(), before);
}

void TstCommunicationsLogging::settingSwitchesItsFileOnly_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("property");
    QTest::addColumn<Call>("call");
    QTest::addColumn<int>("port");

    // ports.at(port) indexes the four names by the Port value, so the loop counts on Serial_1 to
    // UDP being 0 to 3.
    const QStringList ports = { "Nmea1", "Nmea2", "Nmea3", "NmeaUdp" };
    const QList<QPair<const char *, Call>> objects = { { "InputLoggingSetup", Call::Input },
        { "OutputLoggingSetup", Call::Output }, { "ErrorLoggingSetup", Call::Error } };
    for (const auto &object : objects) {
        for (int port = Serial_1; port <= UDP; ++port) {
            QTest::addRow("%s %s", object.first, qPrintable(ports.at(port)))
                << object.first << ports.at(port) << object.second << port;
        }
    }
    // The datagram rows pass UDP, though the datagram calls never use the port.
    QTest::newRow("NMEA datagram") << "ErrorLoggingSetup"
                                   << "UdpNmeaDatagram" << Call::NmeaDatagram << int(UDP);
    QTest::newRow("binary datagram") << "ErrorLoggingSetup"
                                     << "UdpBinaryDatagram" << Call::BinaryDatagram << int(UDP);
}

void TstCommunicationsLogging::settingSwitchesItsFileOnly()
{
    QFETCH(QString, object);
    QFETCH(QString, property);
    QFETCH(Call, call);
    QFETCH(int, port);

    // Both datagram files are switched on so every one of the five calls can take an entry and
    // only the row's own property can block one.
    settings->ErrorLoggingSetup()->setUdpNmeaDatagram(0);
    settings->ErrorLoggingSetup()->setUdpBinaryDatagram(0);
    QObject *switches = settings->findChild<QObject *>(object);
    QVERIFY(switches);

    QVERIFY(switches->setProperty(qPrintable(property), 1)); // "off"
    for (Call each : calls)
        QCOMPARE(log(each, Port(port), QStringLiteral("while off")), each != call);
    QVERIFY(switches->setProperty(qPrintable(property), 0)); // "ON"
    for (Call each : calls)
        QVERIFY(log(each, Port(port), QStringLiteral("while on")));
    QVERIFY(switches->setProperty(qPrintable(property), 7)); // anything else is off
    QVERIFY(!log(call, Port(port), QStringLiteral("off again")));
    QVERIFY(switches->setProperty(qPrintable(property), 0));

    // Datagram files go back to off, the state the other cases start from.
    settings->ErrorLoggingSetup()->setUdpNmeaDatagram(1);
    settings->ErrorLoggingSetup()->setUdpBinaryDatagram(1);
}

void TstCommunicationsLogging::datagramErrorReachesItsFile()
{
    // Switched on only around the call: the entry goes into memory and the tick writes it after
    // the file is switched off again.
    settings->ErrorLoggingSetup()->setUdpNmeaDatagram(0);
    const QString datagram = QStringLiteral("UdPbC\\s:SD0001*7F\\$SDDPT,12.5,0.8,100.0*7A\r\n");
    const QDateTime before = currentUtcDateTime();
    // The code 71 is cast in, so the entry must read "71: " followed by the datagram.
    logging()->inputErrorLogger()->logUdpDatagramErrorToFile(NmeaOverUdpErrorType(71), datagram);
    const QDateTime after = currentUtcDateTime();
    settings->ErrorLoggingSetup()->setUdpNmeaDatagram(1);
    tick();

    const QString file = root() + "/Communication_Logs/Input_Errors/UDP_NMEA_Datagrams.txt";
    const QString text = QString::fromLatin1(readFile(file));
    bool found = false;
    for (const QString &entry : entriesBetween(before, after, "71: " + datagram))
        found = found || text.endsWith(entry);
    QVERIFY2(found, qPrintable(text));
}

void TstCommunicationsLogging::eleventhTickSavesAllFiles()
{
    // A fresh count with every file on disk, so each path has a file id.
    restartWriteCycle();
    const QStringList files = logFiles(root());
    const QList<quint64> ids = fileIds(files);
    for (int count = 1; count <= 10; ++count) {
        QVERIFY(log(Call::Input, Serial_1, QString::number(count)));
        tick();
        // Ticks one to ten write in place: no file's id changes, and the first file, input on
        // Serial_1, holds each new number.
        QCOMPARE(replacedFiles(ids, files), 0); // written in place
        QVERIFY(messages(QString::fromLatin1(readFile(files.first()))).constLast()
            == QString::number(count));
    }
    // files.at(5) is output on Serial_2, untouched here, so its save must keep its bytes.
    const QByteArray unchanged = readFile(files.at(5));
    tick(); // nothing new, still every file saved anew
    // The eleventh tick replaces all 14 files, whether or not they changed.
    QCOMPARE(replacedFiles(ids, files), files.size());
    QCOMPARE(readFile(files.at(5)), unchanged);

    const QList<quint64> saved = fileIds(files);
    QVERIFY(log(Call::Input, Serial_1, QStringLiteral("after the save")));
    tick();
    // After the save the count starts over, so the next tick writes in place again.
    QCOMPARE(replacedFiles(saved, files), 0);
    QCOMPARE(messages(QString::fromLatin1(readFile(files.first()))).constLast(),
        QStringLiteral("after the save"));
}

void TstCommunicationsLogging::unavailableDeviceResetsCount()
{
    // Five ticks into the count the device goes away; files.at(7) is output on UDP, the file of
    // this call.
    restartWriteCycle();
    const QStringList files = logFiles(root());
    for (int count = 1; count <= 5; ++count)
        tick();

    storage->setDeviceAvailable(LogToInternal, false);
    QVERIFY(log(Call::Output, UDP, QStringLiteral("while away")));
    const QByteArray before = readFile(files.at(7));
    tick();
    flush();
    // Neither the tick nor flush reaches the file while the device is away; the entry stays in
    // memory.
    QCOMPARE(readFile(files.at(7)), before); // nothing written while away
    storage->setDeviceAvailable(LogToInternal, true);

    // The count starts again: ten plain writes before the next save.
    const QList<quint64> ids = fileIds(files);
    for (int count = 1; count <= 10; ++count)
        tick();
    QCOMPARE(replacedFiles(ids, files), 0);
    // The held entry reaches the file on a plain write after the device returns.
    QVERIFY(messages(QString::fromLatin1(readFile(files.at(7)))).endsWith("while away"));
    tick();
    QCOMPARE(replacedFiles(ids, files), files.size());
}

void TstCommunicationsLogging::deviceSettingAndPresenceNotFollowed()
{
    const QStringList paths = recorderPaths();
    // Changing the device setting after create moves nothing: same device, same paths.
    settings->CommonLoggingSetup()->setLogToDevice(LogToUsb);
    QCOMPARE(logging()->loggingDevice(), LogToInternal);
    QCOMPARE(recorderPaths(), paths);

    // The folders are removed and the device goes and comes back; nothing makes them again on the
    // internal storage or on USB.
    QVERIFY(QDir(root() + "/Communication_Logs").removeRecursively());
    storage->setDeviceAvailable(LogToInternal, false);
    storage->setDeviceAvailable(LogToInternal, true);
    QVERIFY(!QFileInfo::exists(root() + "/Communication_Logs")); // not placed again
    QCOMPARE(recorderPaths(), paths);
    QVERIFY(!QFileInfo::exists(storage->getDevicePath(LogToUsb) + "/Communication_Logs"));
}

void TstCommunicationsLogging::restartWriteCycle()
{
    // A tick while the device is away resets the count to the next save, as
    // unavailableDeviceResetsCount shows; flush then runs with the device back.
    storage->setDeviceAvailable(LogToInternal, false);
    tick();
    storage->setDeviceAvailable(LogToInternal, true);
    flush(); // every file on disk
}

VGR_TEST_MAIN(TstCommunicationsLogging)
#include "tst_communicationslogging.moc"
