/*
 * Checks the binary files the echo sounder data logger writes, by driving it on its own thread and
 * reading back what lands on disk. Each test builds a LoggerThread on a folder of its own, turns
 * logging on and allows the device, sends lines per channel and closes the scope before reading
 * files. The record layout the tests expect is 30 header bytes, then a two-byte length with the
 * low byte first, then the line bytes. The header takes shared state from the NMEA singleton and
 * the options setup, which the test sets before each test and changes between lines.
 */
#include "logging/storage/echosounderdatalogger.h"

#include "core/clockservices.h"
#include "datamodel/esdataclass.h"
#include "datamodel/esoptionssetup.h"
#include "datamodel/essetup.h"
#include "datamodel/essetupsetup.h"
#include "nmea/nmeadata.h"
#include "vgrtestmain.h"

#include <QRegularExpression>
#include <QThread>

namespace {

// An info line of 15 comma-separated elements, in the same order the info lambda in
// headerFromInfo_data builds; most tests use it when the header contents don't matter.
const QString doneInfo
    = QStringLiteral("07-03-2024,10-47-07-123,12.5,0,0,0,57,0,0,0,0,0,-3.7,0,200");

// The options setup of the data class singleton; its auto functions setting changes the header
// bytes the record tests compare.
ESOptionsSetup *optionsSetup()
{
    return ESDataClass::instance()->getSetup()->SetupSetup()->OptionsSetup();
}

// Which of the four NMEA fields setNavigation marks invalid; a default-built value leaves all of
// them valid.
struct Navigation
{
    bool latitudeValid = true;
    bool longitudeValid = true;
    bool speedValid = true;
    bool rotValid = true;
};

// Validity is only cleared here, never set; a valid field is left as setValue leaves it.
void setField(ValidatedFloatProperty *field, double value, bool valid)
{
    field->setValue(value);
    if (!valid)
        field->setValid(false);
}

// Always writes the same four values, so the header bytes expected in the tests depend only on
// which fields are flagged invalid.
void setNavigation(const Navigation &navigation)
{
    NmeaData *nmea = NmeaData::instance();
    setField(nmea->Latitude(), 5912.5, navigation.latitudeValid);
    setField(nmea->Longitude(), -1130.25, navigation.longitudeValid);
    setField(nmea->SpeedOverGroundKnots(), 12.5, navigation.speedValid);
    setField(nmea->ROT(), -2.5, navigation.rotValid);
}

// Reads a string of hex digits as bytes, which keeps the expected records short in the test data.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// The files of a folder in name order.
QStringList files(const QString &folder)
{
    // Only files, in name order, so the tests can check a pair's files by position.
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

// An unreadable or missing file gives an empty array, so the comparisons fail instead of the test
// stopping.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The logger in its own thread, reached only by queued calls by name, as the
// system reaches it; each call blocks until the logger has handled it.
class LoggerThread
{
public:
    // The logger has no parent, as moveToThread requires; linesPerFile is passed straight to its
    // constructor.
    explicit LoggerThread(const QString &folder, int linesPerFile = 1800)
        : logger(new EchosounderDataLogger(folder, 0, linesPerFile))
    {
        thread.setObjectName(QStringLiteral("Raw data logging thread"));
        logger->moveToThread(&thread);
        // The logger is deleted on its own thread after the loop ends, and the destructor waits
        // for that, so files are read only once the logger is gone.
        QObject::connect(&thread, &QThread::finished, logger, &QObject::deleteLater);
        thread.start();
    }
    // Quit and then wait, so the thread has stopped before the test reads any file.
    ~LoggerThread()
    {
        thread.quit();
        thread.wait();
    }
    LoggerThread(const LoggerThread &) = delete;
    LoggerThread &operator=(const LoggerThread &) = delete;

    // invokeMethod returns false if the logger has no invokable method with that name and those
    // argument types, which the QVERIFY around each call catches; a blocking queued call must
    // never be made from the logger's own thread.
    bool line(const QByteArray &bytes, const QString &info, int channel)
    {
        return QMetaObject::invokeMethod(logger, "receivedDataForLogging",
            Qt::BlockingQueuedConnection, Q_ARG(QByteArray, bytes), Q_ARG(QString, info),
            Q_ARG(int, channel));
    }
    bool startStop(bool on)
    {
        return QMetaObject::invokeMethod(
            logger, "startStopLogging", Qt::BlockingQueuedConnection, Q_ARG(bool, on));
    }
    bool deviceInfo(bool possible, const QString &path)
    {
        return QMetaObject::invokeMethod(logger, "setDeviceInfo", Qt::BlockingQueuedConnection,
            Q_ARG(bool, possible), Q_ARG(QString, path));
    }
    // Logging on and allowed in the folder.
    bool writing(const QString &folder) { return startStop(true) && deviceInfo(true, folder); }

private:
    QThread thread;
    EchosounderDataLogger *logger;
};

} // namespace

// Lets QTest::addColumn and QFETCH carry a Navigation in data rows.
Q_DECLARE_METATYPE(Navigation)

// The raw echo data files: the record bytes, the file pairs and their names,
// the file size limit and the on, waiting and writing states.
class TstEchosounderDataLogger : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void record_data();
    void record();
    void headerFromInfo_data();
    void headerFromInfo();
    void lineLengths_data();
    void lineLengths();
    void headerFollowsNavigationBetweenLines();
    void nextPairAfterNewestFile_data();
    void nextPairAfterNewestFile();
    void pairStartsWhenEitherFileIsFull();
    void fileHoldsRecordsUpToLimit();
    void offAndOnStartsNewPair();
    void deviceVerdictClosesAndReopens();
    void offOrWaitingWritesNothing_data();
    void offOrWaitingWritesNothing();

private:
    // Each data row gets a folder named after its tag, under the current directory.
    QString folder(const QString &name) const
    {
        return QDir::current().filePath(QStringLiteral("Raw_") + name);
    }
};

void TstEchosounderDataLogger::initTestCase()
{
    // An English month whatever the locale of the process.
    QLocale::setDefault(QLocale(QLocale::German));
    // A fixed UTC time, so file names carry a known date; nextPairAfterNewestFile expects it in
    // the 09:05 to 09:09 range.
    setUtcTimeReceived(true);
    setUtcDateTime(QDateTime(QDate(2024, 3, 7), QTime(9, 5, 0), Qt::UTC), true);
}

// Runs before each test and resets the globals that record and headerFollowsNavigationBetweenLines
// change, so tests don't depend on their order.
void TstEchosounderDataLogger::init()
{
    setNavigation({});
    optionsSetup()->setAutoFunctions(0);
}

void TstEchosounderDataLogger::record_data()
{
    QTest::addColumn<Navigation>("navigation");
    QTest::addColumn<int>("autoFunctions");
    QTest::addColumn<QByteArray>("expected");

    // head is 14 bytes and ends before byte 14; line is the two-byte length, low byte first,
    // followed by the three bytes the test sends. The rows differ only in bytes 14 to 29.
    const QByteArray head = hex("1c00ab9700007d003900c800fdff");
    const QByteArray line = hex("0300010203");
    QTest::newRow("all valid, auto on")
        << Navigation {} << 0 << head + hex("b4375a00f6c0eeff7d000000e7ff3200") + line;
    QTest::newRow("speed not valid") << Navigation { true, true, false, true } << 0
                                     << head + hex("b4375a00f6c0eeffecffffffe7ff3200") + line;
    QTest::newRow("auto off") << Navigation {} << 1
                              << head + hex("b4375a00f6c0eeff7d000000e7ff2800") + line;
    QTest::newRow("nothing valid") << Navigation { false, false, false, false } << 0
                                   << head + hex("0000000000000000ecffffff00003200") + line;
}

void TstEchosounderDataLogger::record()
{
    QFETCH(Navigation, navigation);
    QFETCH(int, autoFunctions);
    QFETCH(QByteArray, expected);
    setNavigation(navigation);
    optionsSetup()->setAutoFunctions(autoFunctions);

    const QString path = folder(QTest::currentDataTag());
    {
        // The inner scope ends the logger's thread before the folder is read.
        LoggerThread logger(path);
        QVERIFY(logger.writing(path));
        QVERIFY(logger.line(hex("010203"), doneInfo, 0));
    }
    const QStringList names = files(path);
    QCOMPARE(names.size(), 1);
    // Comparing as spaced hex makes a failure show which byte differs.
    QCOMPARE(contents(path + '/' + names.first()).toHex(' '), expected.toHex(' '));
}

void TstEchosounderDataLogger::headerFromInfo_data()
{
    // Bytes 2 to 13: time of day, depth, noise level, starting index and
    // minimum SNR.
    QTest::addColumn<QString>("info");
    QTest::addColumn<QByteArray>("fields");

    // Builds an info line with the date fixed and every element not given set to 0.
    const auto info = [](const QString &time, const QString &depth, const QString &noise,
                          const QString &snr, const QString &index) {
        return QStringList { "07-03-2024", time, depth, "0", "0", "0", noise, "0", "0", "0", "0",
            "0", snr, "0", index }
            .join(',');
    };
    QTest::newRow("empty") << QString() << hex("000000000000000000000000");
    QTest::newRow("no commas") << "10-47-07-123" << hex("000000000000000000000000");
    QTest::newRow("fewer than 15 elements")
        << "07-03-2024,10-47-07-123,12.5,0,0,0,57" << hex("ab9700007d00390000000000");
    QTest::newRow("not numbers") << info("a-b-c-d", "deep", "loud", "snr", "x")
                                 << hex("000000000000000000000000");
    QTest::newRow("empty elements") << ",,,,,,,,,,,,,,,," << hex("000000000000000000000000");
    QTest::newRow("midnight and last second") << info("23-59-59-999", "0", "65535", "0", "65535")
                                              << hex("7f510100"
                                                     "0000ffffffff0000");
    QTest::newRow("unsigned above range")
        << info("00-00-00-000", "0", "65536", "0", "70000") << hex("000000000000000000000000");
    QTest::newRow("unsigned negative")
        << info("00-00-01-000", "0", "-1", "0", "-1") << hex("010000000000000000000000");
    QTest::newRow("hour 25") << info("25-61-00-000", "0", "0", "0", "0")
                             << hex("000000000000000000000000");
    QTest::newRow("time x") << info("x", "0", "0", "0", "0") << hex("000000000000000000000000");
    QTest::newRow("negative values truncated toward zero")
        << info("00-00-00-999", "-0.79", "0", "-0.9", "0") << hex("00000000f9ff000000000000");
    QTest::newRow("single precision depth")
        << info("00-00-00-000", "0.7", "0", "0", "0") << hex("000000000700000000000000");
    QTest::newRow("beyond 16 bits keeps low bits")
        << info("00-00-00-000", "3276.8", "0", "-40000", "0")
        << hex("0000000000800000"
               "0000c063");
    QTest::newRow("huge and not finite")
        << info("00-00-00-000", "1e30", "0", "nan", "0") << hex("000000000000000000000000");
}

void TstEchosounderDataLogger::headerFromInfo()
{
    QFETCH(QString, info);
    QFETCH(QByteArray, fields);

    const QString path = folder(QTest::currentDataTag());
    {
        LoggerThread logger(path);
        QVERIFY(logger.writing(path));
        // Channel index 1 writes to a file named ch2; index 0 writes to ch1.
        QVERIFY(logger.line(hex("aa"), info, 1));
    }
    const QStringList names = files(path);
    QCOMPARE(names.size(), 1);
    QVERIFY(names.first().startsWith("EchoData_ch2_"));
    const QByteArray bytes = contents(path + '/' + names.first());
    // 33 bytes: 30 header bytes, the two length bytes and the single line byte.
    QCOMPARE(bytes.size(), 33);
    QCOMPARE(bytes.left(2), hex("1c00"));
    // Only the first 12 expected bytes are compared, the ones at offsets 2 to 13.
    QCOMPARE(bytes.mid(2, 12).toHex(' '), fields.left(12).toHex(' '));
    // The length 1, low byte first, then the line byte itself.
    QCOMPARE(bytes.right(3), hex("0100aa"));
}

void TstEchosounderDataLogger::lineLengths_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("written");

    QTest::newRow("empty line") << 0 << true;
    QTest::newRow("longest line") << 65535 << true;
    QTest::newRow("one byte too long") << 65536 << false;
    QTest::newRow("far too long") << 200000 << false;
}

void TstEchosounderDataLogger::lineLengths()
{
    QFETCH(int, size);
    QFETCH(bool, written);

    const QString path = folder(QTest::currentDataTag());
    QByteArray line(size, '\0');
    // A changing byte pattern makes a shifted or cut-off line show up in the comparison.
    for (int i = 0; i < size; ++i)
        line[i] = char(i * 7);
    // QTest fails the test if this ignored debug message never arrives, so a rejected line must be
    // reported.
    if (!written)
        QTest::ignoreMessage(QtDebugMsg,
            qPrintable(QStringLiteral("Echo line of %1 bytes too long for a raw data record, "
                                      "not logged")
                           .arg(size)));
    {
        LoggerThread logger(path);
        QVERIFY(logger.writing(path));
        QVERIFY(logger.line(line, doneInfo, 0));
        // A line after it is read from where it starts.
        QVERIFY(logger.line(hex("0102"), doneInfo, 0));
    }
    const QStringList names = files(path);
    QCOMPARE(names.size(), 1);
    const QByteArray bytes = contents(path + '/' + names.first());
    QByteArray expected;
    // The header is copied from the file itself since only the length and line are under test;
    // when the line is rejected, expected stays empty and the second record must start at offset
    // 0.
    if (written) {
        expected += bytes.left(30);
        expected += char(size & 0xFF);
        expected += char(size >> 8);
        expected += line;
    }
    const QByteArray second = bytes.mid(expected.size());
    QCOMPARE(bytes.left(expected.size()), expected);
    // 34 bytes: 30 header bytes, two length bytes and the two line bytes.
    QCOMPARE(second.size(), 34);
    QCOMPARE(second.right(4), hex("02000102"));
}

void TstEchosounderDataLogger::headerFollowsNavigationBetweenLines()
{
    const QString path = folder("navigation");
    {
        LoggerThread logger(path);
        QVERIFY(logger.writing(path));
        // Empty lines make each record exactly 32 bytes, so the second header starts at offset 32.
        QVERIFY(logger.line(QByteArray(), doneInfo, 0));
        // Changed between the two lines, so the second header must carry the new latitude, the
        // invalid ROT and auto functions 1, while the first keeps the old values.
        NmeaData::instance()->Latitude()->setValue(-100.0009);
        NmeaData::instance()->ROT()->setValid(false);
        optionsSetup()->setAutoFunctions(1);
        QVERIFY(logger.line(QByteArray(), doneInfo, 0));
    }
    const QByteArray bytes = contents(path + '/' + files(path).first());
    // Two records of 32 bytes each.
    QCOMPARE(bytes.size(), 64);
    QCOMPARE(bytes.mid(14, 4), hex("b4375a00"));
    QCOMPARE(bytes.mid(26, 4), hex("e7ff3200"));
    QCOMPARE(bytes.mid(32 + 14, 4), hex("6079feff"));
    QCOMPARE(bytes.mid(32 + 26, 4), hex("00002800"));
}

void TstEchosounderDataLogger::nextPairAfterNewestFile_data()
{
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QString>("index");

    QTest::newRow("empty folder") << QStringList() << "0000000";
    // Only ch1 names count: the ch1 file with index 40 has a later date, yet the next pair follows
    // 41, and ch2 77 and notes.txt are ignored.
    QTest::newRow("newest is 41") << QStringList {
        "EchoData_ch1_n0000009_utc2024_Mar_07-09_05_31.bin",
        "EchoData_ch1_n0000041_utc2024_Mar_07-09_05_31.bin",
        "EchoData_ch1_n0000040_utc2024_Mar_08-09_05_31.bin",
        "EchoData_ch2_n0000077_utc2024_Mar_07-09_05_31.bin", "notes.txt"
    } << "0000042";
    QTest::newRow("channel 2 files only")
        << QStringList { "EchoData_ch2_n0000077_utc2024_Mar_07-09_05_31.bin" } << "0000000";
    // After index 0 comes 1; after 9999998 the rows expect 0000000.
    QTest::newRow("index zero") << QStringList {
        "EchoData_ch1_n0000000_utc2024_Mar_07-09_05_31.bin"
    } << "0000001";
    QTest::newRow("highest index wraps")
        << QStringList { "EchoData_ch1_n9999998_utc2024_Mar_07-09_05_31.bin" } << "0000000";
    // Capitals sort before small letters.
    QTest::newRow("case-sensitive order")
        << QStringList { "EchoData_ch1_n0000005_utc2024_Mar_07-09_05_31.bin",
               "aEchoData_ch1_n0000003_utc2024_Mar_07-09_05_31.bin" }
        << "0000004";
}

void TstEchosounderDataLogger::nextPairAfterNewestFile()
{
    QFETCH(QStringList, present);
    QFETCH(QString, index);

    const QString path = folder(QTest::currentDataTag());
    // Empty files with the given names are enough; only their names matter.
    QVERIFY(QDir().mkpath(path));
    for (const QString &name : present) {
        QFile file(path + '/' + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    {
        LoggerThread logger(path);
        QVERIFY(logger.writing(path));
        // One line per channel, so both files of the new pair appear.
        QVERIFY(logger.line(hex("01"), doneInfo, 0));
        QVERIFY(logger.line(hex("02"), doneInfo, 1));
    }
    QStringList added = files(path);
    // Leaves only the two files the logger made, still in name order with ch1 before ch2.
    for (const QString &name : present)
        added.removeOne(name);
    QCOMPARE(added.size(), 2);
    // Both files must share the index and the timestamp, so a pair is named at one moment.
    const QRegularExpression pattern(
        QStringLiteral("^EchoData_ch([12])_n(\\d{7})_utc(2024_Mar_07-09_0[5-9]_\\d\\d)\\.bin$"));
    const QRegularExpressionMatch first = pattern.match(added.at(0));
    const QRegularExpressionMatch second = pattern.match(added.at(1));
    QVERIFY2(first.hasMatch(), qPrintable(added.at(0)));
    QVERIFY2(second.hasMatch(), qPrintable(added.at(1)));
    QCOMPARE(first.captured(1), QStringLiteral("1"));
    QCOMPARE(second.captured(1), QStringLiteral("2"));
    QCOMPARE(first.captured(2), index);
    QCOMPARE(second.captured(2), index);
    QCOMPARE(first.captured(3), second.captured(3));
}

void TstEchosounderDataLogger::pairStartsWhenEitherFileIsFull()
{
    // A limit of 5069 bytes: one 5040-byte record fills a file.
    const QString path = folder("either");
    {
        LoggerThread logger(path, 1);
        QVERIFY(logger.writing(path));
        // A record of 30 + 2 + 5040 = 5072 bytes, which fills the ch1 file.
        QVERIFY(logger.line(QByteArray(5040, 'a'), doneInfo, 0));
        // With ch1 full, this ch2 line already starts pair 1; no ch2 file for pair 0 ever appears.
        QVERIFY(logger.line(QByteArray(10, 'b'), doneInfo, 1));
        QVERIFY(logger.line(QByteArray(10, 'c'), doneInfo, 0));
    }
    const QStringList names = files(path);
    QCOMPARE(names.size(), 3);
    QVERIFY(names.at(0).startsWith("EchoData_ch1_n0000000_"));
    QVERIFY(names.at(1).startsWith("EchoData_ch1_n0000001_"));
    QVERIFY(names.at(2).startsWith("EchoData_ch2_n0000001_"));
    QCOMPARE(QFileInfo(path + '/' + names.at(0)).size(), 5072);
    // 42 bytes: 30 header, two length and ten line bytes.
    QCOMPARE(QFileInfo(path + '/' + names.at(1)).size(), 42);
    QCOMPARE(QFileInfo(path + '/' + names.at(2)).size(), 42);
}

void TstEchosounderDataLogger::fileHoldsRecordsUpToLimit()
{
    const QString path = folder("limit");
    const QByteArray line(500, 'e');
    {
        LoggerThread logger(path);
        QVERIFY(logger.writing(path));
        // 17151 records of 30 + 2 + 500 = 532 bytes give 9124332 bytes, all in one file.
        for (int i = 0; i < 17151; ++i)
            QVERIFY(logger.line(line, doneInfo, 0));
        // Checked before the next line, so the limit is shown to hold exactly up to this count.
        QCOMPARE(files(path).size(), 1);
        // The 17152nd record goes to a new file with index 1.
        QVERIFY(logger.line(line, doneInfo, 0));
    }
    const QStringList names = files(path);
    QCOMPARE(names.size(), 2);
    QVERIFY(names.at(1).startsWith("EchoData_ch1_n0000001_"));
    QCOMPARE(QFileInfo(path + '/' + names.at(0)).size(), 9124332);
    QCOMPARE(QFileInfo(path + '/' + names.at(1)).size(), 532);
}

void TstEchosounderDataLogger::offAndOnStartsNewPair()
{
    const QString path = folder("offon");
    {
        LoggerThread logger(path);
        QVERIFY(logger.writing(path));
        QVERIFY(logger.line(hex("01"), doneInfo, 0));
        // While off, the 02 line is dropped.
        QVERIFY(logger.startStop(false));
        QVERIFY(logger.line(hex("02"), doneInfo, 0));
        // Switching on again starts pair 1 for the next line.
        QVERIFY(logger.startStop(true));
        // Switching on again changes nothing by itself.
        QVERIFY(logger.startStop(true));
        QVERIFY(logger.line(hex("03"), doneInfo, 0));
        QVERIFY(logger.line(hex("04"), doneInfo, 0));
    }
    const QStringList names = files(path);
    QCOMPARE(names.size(), 2);
    QVERIFY(names.at(0).startsWith("EchoData_ch1_n0000000_"));
    QVERIFY(names.at(1).startsWith("EchoData_ch1_n0000001_"));
    // The first file ends with 01, so the 02 line sent while off was not added.
    QCOMPARE(contents(path + '/' + names.at(0)).right(1), hex("01"));
    // Two 33-byte records, 03 and 04, both in the one file of pair 1.
    QCOMPARE(contents(path + '/' + names.at(1)).size(), 66);
}

void TstEchosounderDataLogger::deviceVerdictClosesAndReopens()
{
    const QString path = folder("verdict");
    const QString other = folder("verdict_other");
    {
        LoggerThread logger(path);
        QVERIFY(logger.writing(path));
        QVERIFY(logger.line(hex("01"), doneInfo, 0));
        // Device not possible: the pair is closed and lines on both channels are dropped.
        QVERIFY(logger.deviceInfo(false, path));
        QVERIFY(logger.line(hex("02"), doneInfo, 0));
        QVERIFY(logger.line(hex("02"), doneInfo, 1));
        QCOMPARE(files(path).size(), 1);
        // Allowed again, the next line starts pair 1 in the same folder.
        QVERIFY(logger.deviceInfo(true, path));
        QVERIFY(logger.line(hex("03"), doneInfo, 0));
        // Another device: its folder continues its own numbering.
        QVERIFY(logger.deviceInfo(true, other));
        QVERIFY(logger.line(hex("04"), doneInfo, 1));
        // The same verdict again keeps the pair.
        QVERIFY(logger.deviceInfo(true, other));
        QVERIFY(logger.line(hex("05"), doneInfo, 1));
    }
    const QStringList names = files(path);
    QCOMPARE(names.size(), 2);
    QVERIFY(names.at(0).startsWith("EchoData_ch1_n0000000_"));
    QVERIFY(names.at(1).startsWith("EchoData_ch1_n0000001_"));
    // Only the 01 record; both 02 lines were dropped.
    QCOMPARE(contents(path + '/' + names.at(0)).size(), 33);
    QCOMPARE(contents(path + '/' + names.at(1)).right(1), hex("03"));
    const QStringList otherNames = files(other);
    QCOMPARE(otherNames.size(), 1);
    QVERIFY(otherNames.at(0).startsWith("EchoData_ch2_n0000000_"));
    // Two 33-byte records, 04 and 05, in one file, so the repeated verdict did not start a new
    // pair.
    QCOMPARE(contents(other + '/' + otherNames.at(0)).size(), 66);
}

void TstEchosounderDataLogger::offOrWaitingWritesNothing_data()
{
    QTest::addColumn<bool>("on");
    QTest::addColumn<bool>("possible");

    QTest::newRow("off, device ready") << false << true;
    QTest::newRow("on, waiting for device") << true << false;
    QTest::newRow("off and waiting") << false << false;
}

void TstEchosounderDataLogger::offOrWaitingWritesNothing()
{
    QFETCH(bool, on);
    QFETCH(bool, possible);

    const QString path = folder(QTest::currentDataTag());
    {
        LoggerThread logger(path);
        // Writing needs both on and the device allowed; each row leaves at least one unset.
        QVERIFY(logger.startStop(on));
        QVERIFY(logger.deviceInfo(possible, path));
        QVERIFY(logger.line(hex("01"), doneInfo, 0));
        QVERIFY(logger.line(hex("01"), doneInfo, 1));
    }
    // Not even an empty file may be made while off or waiting.
    QVERIFY(files(path).isEmpty());
}

VGR_TEST_MAIN(TstEchosounderDataLogger)
#include "tst_echosounderdatalogger.moc"
