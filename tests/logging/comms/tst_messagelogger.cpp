/*
 * Exercises MessageLogger and its subclass InputErrorLogger directly, each built on a folder named
 * logs that init empties and recreates together with moved. The helpers turn the in-memory
 * recorders into a map from file name to message list. only then builds the expected map, in which
 * one file holds entries and every other file is empty. Each comparison therefore checks both
 * where an entry went and that nothing leaked into another file. Recorder texts are checked in
 * memory first; writeToFiles, flushToFiles and setDirPath are then used to check what reaches
 * disk.
 */
#include "logging/comms/inputerrorlogger.h"
#include "logging/comms/messagelogger.h"

#include "commslogentries.h"
#include "logging/comms/bufferedrecorder.h"
#include "vgrtestmain.h"

#include <QDir>

using namespace commslog;

namespace {

// logged indexes this list by Port value, so Serial_1, Serial_2, Serial_3 and UDP must be 0 to 3
// in this order.
const QStringList portFiles = { "NMEA_1.txt", "NMEA_2.txt", "NMEA_3.txt", "NMEA_UDP.txt" };
// Index 0 is the NMEA datagram file and index 1 the binary one, matching the two recorders of
// InputErrorLogger.
const QStringList datagramFiles = { "UDP_NMEA_Datagrams.txt", "UDP_Binary_Datagrams.txt" };

// Every message each file of the logger holds, by file name.
QMap<QString, QStringList> logged(const MessageLogger &logger)
{
    QMap<QString, QStringList> files;
    for (Port port : { Serial_1, Serial_2, Serial_3, UDP })
        files.insert(portFiles.at(port), messages(logger.recorder(port)));
    // Only an InputErrorLogger adds the two datagram files, so a plain MessageLogger map has four
    // keys and an error logger map has six.
    if (auto errors = qobject_cast<const InputErrorLogger *>(&logger)) {
        files.insert(datagramFiles.at(0), messages(errors->nmeaDatagramRecorder()));
        files.insert(datagramFiles.at(1), messages(errors->binaryDatagramRecorder()));
    }
    return files;
}

// Keeps every key of all but empties each list except the one for file. An empty file name matches
// no key, so the result then expects every file empty, as for ports with no file.
QMap<QString, QStringList> only(
    const QMap<QString, QStringList> &all, const QString &file, const QStringList &entries)
{
    QMap<QString, QStringList> files;
    for (auto entry = all.cbegin(); entry != all.cend(); ++entry)
        files.insert(entry.key(), entry.key() == file ? entries : QStringList());
    return files;
}

} // namespace

// The per-port logs of received and sent sentences, and the log of rejected
// input with its two datagram files.
class TstMessageLogger : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void sentenceGoesToItsPortFile_data();
    void sentenceGoesToItsPortFile();
    void portSwitchedOffIsNotLogged();
    void existingFilesAreLoaded();
    void setDirPathDeletesStrayFiles_data();
    void setDirPathDeletesStrayFiles();
    void datagramFilesStartOff_data();
    void datagramFilesStartOff();
    void sentenceErrorIsCodedInPortFile_data();
    void sentenceErrorIsCodedInPortFile();
    void errorLoggerWritesAndMovesSixFiles();

private:
    // The trailing slash lets callers append a file name directly, and it matches the form in
    // which recorder file paths are compared.
    QString dir(const QString &name) const { return QDir::current().filePath(name) + '/'; }
};

void TstMessageLogger::init()
{
    // A fresh folder for every test function.
    QDir folder(QDir::current());
    // Only subfolders of the working folder are removed; plain files there stay.
    for (const QString &name : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        QDir(folder.filePath(name)).removeRecursively();
    QVERIFY(folder.mkpath("logs") && folder.mkpath("moved"));
}

// Ports with no file of their own, the Add_Serial ports and a value outside the enum, expect an
// empty file name: the entry is dropped and nothing is written.
void TstMessageLogger::sentenceGoesToItsPortFile_data()
{
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("file");

    QTest::newRow("Serial_1") << int(Serial_1) << "NMEA_1.txt";
    QTest::newRow("Serial_2") << int(Serial_2) << "NMEA_2.txt";
    QTest::newRow("Serial_3") << int(Serial_3) << "NMEA_3.txt";
    QTest::newRow("UDP") << int(UDP) << "NMEA_UDP.txt";
    QTest::newRow("Add_Serial_1") << int(Add_Serial_1) << "";
    QTest::newRow("Add_Serial_2") << int(Add_Serial_2) << "";
    QTest::newRow("Add_Serial_3") << int(Add_Serial_3) << "";
    QTest::newRow("no such port") << 17 << "";
}

void TstMessageLogger::sentenceGoesToItsPortFile()
{
    QFETCH(int, port);
    QFETCH(QString, file);

    // 500 is the entry limit given to every recorder, as existingFilesAreLoaded confirms.
    MessageLogger logger(dir("logs"), 500, nullptr);
    const QString sentence = QStringLiteral("$SDDPT,12.5,0.8,100.0*7A\r\n");
    logger.logMessageToFile(Port(port), sentence);
    // The expected map takes its keys from the actual map, so only the contents are compared, not
    // the set of files.
    QCOMPARE(logged(logger), only(logged(logger), file, { sentence }));

    // writeToFiles creates only files that hold something, so the folder shows either one file or
    // none.
    logger.writeToFiles();
    const QStringList written = QDir(dir("logs")).entryList(QDir::Files);
    QCOMPARE(written, file.isEmpty() ? QStringList() : QStringList(file));
    if (!file.isEmpty())
        QCOMPARE(messages(QString::fromLatin1(readFile(dir("logs") + file))), { sentence });
}

// Switching Serial_2 off drops its entry, and switching Add_Serial_1 on gives it no file. The map
// keeps four keys, whose values come back in key order NMEA_1, NMEA_2, NMEA_3, NMEA_UDP.
void TstMessageLogger::portSwitchedOffIsNotLogged()
{
    MessageLogger logger(dir("logs"), 500, nullptr);
    logger.setPortLogging(Serial_2, false);
    logger.setPortLogging(Add_Serial_1, true); // no file: stays unlogged
    for (Port port : { Serial_1, Serial_2, Serial_3, UDP, Add_Serial_1 })
        logger.logMessageToFile(port, portToString(port));
    QCOMPARE(logged(logger).values(),
        QList<QStringList>({ { "Serial_1" }, {}, { "Serial_3" }, { "UDP" } }));

    // Turning the port back on applies to the next message; the dropped one is not recovered.
    logger.setPortLogging(Serial_2, true);
    logger.logMessageToFile(Serial_2, QStringLiteral("again"));
    QCOMPARE(messages(logger.recorder(Serial_2)), QStringList("again"));
}

// Files already in the folder are read in at construction, a datagram file included, while a port
// with no file starts empty.
void TstMessageLogger::existingFilesAreLoaded()
{
    QVERIFY(writeFile(dir("logs") + "NMEA_UDP.txt", "earlier run\r\n"));
    QVERIFY(writeFile(dir("logs") + "UDP_Binary_Datagrams.txt", "83: earlier\r\n"));
    InputErrorLogger logger(dir("logs"), 500, nullptr);
    QCOMPARE(logger.recorder(UDP)->text(), QStringLiteral("earlier run\r\n"));
    QCOMPARE(logger.binaryDatagramRecorder()->text(), QStringLiteral("83: earlier\r\n"));
    QCOMPARE(logger.recorder(Serial_1)->text(), QString());
    QCOMPARE(logger.recorder(Serial_1)->entryLimit(), 500);
}

// The rows set which names setDirPath deletes from the new folder. Kept: a .txt file, a name with
// no suffix, and one ending in txttxt. Deleted: a save leftover, another suffix, and an upper-case
// TXT.
void TstMessageLogger::setDirPathDeletesStrayFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("kept");

    QTest::newRow("log file") << "NMEA_1.txt" << true;
    QTest::newRow("no suffix") << "notes" << true;
    QTest::newRow("leftover of an atomic save") << "NMEA_1.txt.Xy12ab" << false;
    QTest::newRow("other suffix") << "picture.png" << false;
    QTest::newRow("txt twice") << "old.txttxt" << true;
    QTest::newRow("upper-case suffix") << "OLD.TXT" << false;
}

void TstMessageLogger::setDirPathDeletesStrayFiles()
{
    QFETCH(QString, name);
    QFETCH(bool, kept);

    MessageLogger logger(dir("logs"), 500, nullptr);
    logger.logMessageToFile(Serial_1, QStringLiteral("kept in memory"));
    const QString text = logger.recorder(Serial_1)->text();
    QVERIFY(writeFile(dir("moved") + name, "there before"));
    // A folder with a leftover-like name must survive, so the deletion touches files only.
    QVERIFY(QDir().mkpath(dir("moved") + "folder.Xy12ab"));

    // The move changes recorder paths only: it neither loads the files found in moved nor writes
    // the in-memory text there.
    logger.setDirPath(dir("moved"));
    QCOMPARE(QFile::exists(dir("moved") + name), kept);
    QVERIFY(QFileInfo(dir("moved") + "folder.Xy12ab").isDir());
    QCOMPARE(logger.recorder(Serial_1)->filePath(), dir("moved") + "NMEA_1.txt");
    QCOMPARE(logger.recorder(UDP)->filePath(), dir("moved") + "NMEA_UDP.txt");
    QCOMPARE(logger.recorder(Serial_1)->text(), text); // nothing loaded
    if (kept)
        QCOMPARE(readFile(dir("moved") + name), QByteArray("there before")); // nothing written
}

// Each row names the file an error type should reach; the code 70 is passed as given and still
// goes to the NMEA file.
void TstMessageLogger::datagramFilesStartOff_data()
{
    QTest::addColumn<bool>("binary");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("file");

    QTest::newRow("tag block checksum") << false << int(TagBlockChecksumError) << datagramFiles[0];
    QTest::newRow("wrong header") << false << int(WrongDatagramHeader) << datagramFiles[0];
    QTest::newRow("no meaning") << false << 70 << datagramFiles[0];
    QTest::newRow("binary image size") << true << int(WrongBinaryImageSize) << datagramFiles[1];
    QTest::newRow("binary header") << true << int(WrongBinaryHeader) << datagramFiles[1];
}

void TstMessageLogger::datagramFilesStartOff()
{
    QFETCH(bool, binary);
    QFETCH(int, code);
    QFETCH(QString, file);

    InputErrorLogger logger(dir("logs"), 500, nullptr);
    const QString datagram = QStringLiteral("UdPbC\\s:SD0001*00\\$SDDPT,1.0,,*00\r\n");
    // The overload chosen by enum type picks the file, so the int code is cast to the NMEA or
    // binary type by row.
    const auto log = [&] {
        if (binary)
            logger.logUdpDatagramErrorToFile(BinaryOverUdpErrorType(code), datagram);
        else
            logger.logUdpDatagramErrorToFile(NmeaOverUdpErrorType(code), datagram);
    };
    // Both datagram files start switched off, so the first entry is dropped.
    log();
    QCOMPARE(logged(logger), only(logged(logger), file, {}));

    // Only this row's file is switched on, and the other is set off, so a misrouted entry would
    // show.
    logger.setUdpNmeaDatagramLogging(!binary);
    logger.setUdpBinaryDatagramLogging(binary);
    log();
    // An entry is the numeric code, a colon and a space, then the datagram unchanged.
    const QString entry = QString::number(code) + ": " + datagram;
    QCOMPARE(logged(logger), only(logged(logger), file, { entry }));

    // With both switched off, a third entry is dropped and the earlier one stays.
    logger.setUdpNmeaDatagramLogging(false);
    logger.setUdpBinaryDatagramLogging(false);
    log();
    QCOMPARE(logged(logger), only(logged(logger), file, { entry }));
}

// Sentence errors go to the same per-port files as messages and obey the port switch; Add_Serial_2
// has no file.
void TstMessageLogger::sentenceErrorIsCodedInPortFile_data()
{
    QTest::addColumn<int>("port");
    QTest::addColumn<bool>("on");
    QTest::addColumn<QString>("file");

    QTest::newRow("Serial_3") << int(Serial_3) << true << "NMEA_3.txt";
    QTest::newRow("UDP") << int(UDP) << true << "NMEA_UDP.txt";
    QTest::newRow("Serial_3 switched off") << int(Serial_3) << false << "";
    QTest::newRow("Add_Serial_2") << int(Add_Serial_2) << true << "";
}

void TstMessageLogger::sentenceErrorIsCodedInPortFile()
{
    QFETCH(int, port);
    QFETCH(bool, on);
    QFETCH(QString, file);

    InputErrorLogger logger(dir("logs"), 500, nullptr);
    logger.setPortLogging(Port(port), on);
    logger.logNmeaMessageErrorToFile(NmeaChecksumError, Port(port), QStringLiteral("$SDDPT*FF"));
    // A code given as a cast int, 8, is written as its number, the same way as the named checksum
    // error, which the expected entries write as 1.
    logger.logNmeaMessageErrorToFile(NmeaErrorType(8), Port(port), QStringLiteral("x"));
    const QStringList entries
        = file.isEmpty() ? QStringList() : QStringList({ "1: $SDDPT*FF", "8: x" });
    QCOMPARE(logged(logger), only(logged(logger), file, entries));
}

// With both datagram files on, one entry per port and per datagram kind fills all six files, so
// writeToFiles puts all six on disk.
void TstMessageLogger::errorLoggerWritesAndMovesSixFiles()
{
    InputErrorLogger logger(dir("logs"), 500, nullptr);
    logger.setUdpNmeaDatagramLogging(true);
    logger.setUdpBinaryDatagramLogging(true);
    for (Port port : { Serial_1, Serial_2, Serial_3, UDP })
        logger.logNmeaMessageErrorToFile(NmeaFramingError, port, portToString(port));
    logger.logUdpDatagramErrorToFile(TagBlockMissing, QStringLiteral("nmea"));
    logger.logUdpDatagramErrorToFile(BinaryImageIncomplete, QStringLiteral("binary"));

    logger.writeToFiles();
    QStringList all = portFiles + datagramFiles;
    // entryList returns names sorted, so the expected list is sorted too.
    all.sort();
    QCOMPARE(QDir(dir("logs")).entryList(QDir::Files), all);
    QCOMPARE(messages(QString::fromLatin1(readFile(dir("logs") + datagramFiles[1]))),
        QStringList("81: binary"));

    // setDirPath writes nothing, so the six files found in moved afterwards come from the flush;
    // both datagram recorders are repointed as well.
    logger.setDirPath(dir("moved"));
    QCOMPARE(logger.nmeaDatagramRecorder()->filePath(), dir("moved") + datagramFiles[0]);
    QCOMPARE(logger.binaryDatagramRecorder()->filePath(), dir("moved") + datagramFiles[1]);
    logger.flushToFiles(); // every file, changed or not
    QCOMPARE(QDir(dir("moved")).entryList(QDir::Files), all);
    QCOMPARE(messages(QString::fromLatin1(readFile(dir("moved") + "NMEA_2.txt"))),
        QStringList("2: Serial_2"));
}

VGR_TEST_MAIN(TstMessageLogger)
#include "tst_messagelogger.moc"
