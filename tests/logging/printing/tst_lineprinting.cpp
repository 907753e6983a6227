/*
 * Drives LinePrinting against a recording command runner, so each test checks what a print would
 * have sent without using a printer. init gives every test a fresh LinePrinting that writes under
 * a temporary folder. Before that, it marks every navigation, GPS and depth value a record reads
 * as invalid, so records show NA unless a test sets values. printedRecord takes the single lp call
 * the runner saw and returns the file content kept at call time, which the tests compare byte for
 * byte. Other tests cover the interval and printer tables, coordinate formatting, the argument
 * list for odd paths, failed writes and the thread's queue cancel.
 */
#include "logging/printing/lineprinting.h"

#include "datamodel/esdataclass.h"
#include "datamodel/esruntime.h"
#include "datamodel/essetup.h"
#include "datamodel/essetupsetup.h"
#include "datamodel/estransducerselectsetup.h"
#include "datamodel/estransducersetup.h"
#include "nmea/dtmdata.h"
#include "nmea/gsadata.h"
#include "nmea/nmeadata.h"
#include "nmea/rmcdata.h"
#include "nmea/zdadata.h"

#include "recordingcommandrunner.h"
#include "vgrtestmain.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cmath>

namespace {

// The single byte expected between degrees and minutes in every printed coordinate; expected
// records are built by concatenating around it.
const QByteArray degree(1, char(0xF8));

// Returns transducer setup 1 for number 1 and setup 2 for any other number.
EsTransducerSetup *transducer(int number)
{
    ESTransducerSelectSetup *transducers
        = ESDataClass::instance()->getSetup()->SetupSetup()->TransducerSelectSetup();
    return number == 1 ? transducers->TransducerSetup1() : transducers->TransducerSetup2();
}

// utc is an hhmmss.ss number, so 123456.78 prints as 12:34:56; both local offsets are zeroed. No
// setValid call follows, yet the header and GPS tests expect these values to print after init
// invalidated them.
void setZda(ZdaData *zda, double utc, int day, int month, int year)
{
    zda->Utc()->setValue(utc);
    zda->Day()->setValue(day);
    zda->Month()->setValue(month);
    zda->Year()->setValue(year);
    zda->LocalHoursOffset()->setValue(0);
    zda->LocalMinutesOffset()->setValue(0);
}

// Every value that a record reads made invalid.
void invalidateEverything()
{
    NmeaData *navigation = NmeaData::instance();
    navigation->getZdaData()->Utc()->setValid(false);
    navigation->Latitude()->setValid(false);
    navigation->Longitude()->setValid(false);
    // Both receiver sources are cleared, so a row that fills one source still finds the other at
    // NA.
    for (int source : { 1, 2 }) {
        navigation->getSourceZdaData(source)->Utc()->setValid(false);
        navigation->getRmcData(source)->Latitude()->setValid(false);
        navigation->getRmcData(source)->Longitude()->setValid(false);
        navigation->getGsaData(source)->GSA_HDOP()->setValid(false);
        navigation->getDtmData(source)->LocalDatum()->setValid(false);
        navigation->getDtmData(source)->AltitudeOffset()->setValid(false);
    }
    // Depth channels are invalidated by property name, so depth lines print NA until a test marks
    // them valid again.
    ESRuntime *runtime = ESDataClass::instance()->getRuntime();
    runtime->setPropertyValid(QStringLiteral("DepthTransducerCh1"), false);
    runtime->setPropertyValid(QStringLiteral("DepthTransducerCh2"), false);
}

} // namespace

// Records go to a work file in a temporary folder and the print command to
// a recording runner, which keeps what the file held when it was called.
class TstLinePrinting : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void intervals_data();
    void intervals();
    void printerChoice_data();
    void printerChoice();
    void formatCoordinate_data();
    void formatCoordinate();
    void header_data();
    void header();
    void depthLineWithNothingValid();
    void depthLineWithValues();
    void gpsLine_data();
    void gpsLine();
    void pathStaysOneArgument();
    void unwrittenRecordIsNotPrinted_data();
    void unwrittenRecordIsNotPrinted();
    void runCancelsQueueAfterFiveSeconds();
    void defaults();

private:
    // Returns the kept content of the one expected print, or a short text on what the runner saw
    // instead, so a failing QCOMPARE shows the cause.
    QByteArray printedRecord() const;

    // One temporary folder for the whole run; each LinePrinting writes its work file inside it.
    QTemporaryDir folder;
    // Collects every command LinePrinting runs; init clears it.
    RecordingCommandRunner runner;
    // Rebuilt in init, so no interval or printer choice carries over between tests.
    std::unique_ptr<LinePrinting> printing;
};

// Drafts are set once for the run: 2.5 and 3.26 metres, which the header rows expect rounded to
// one decimal as 2.5m and 3.3m.
void TstLinePrinting::initTestCase()
{
    QVERIFY(folder.isValid());
    QVERIFY(ESDataClass::instance());
    transducer(1)->setPosition(0);
    transducer(1)->setDraft(2.5);
    transducer(2)->setPosition(4);
    transducer(2)->setDraft(3.26);
}

void TstLinePrinting::init()
{
    // Invalidation comes before construction, so nothing a previous test set is still valid for
    // the new object.
    invalidateEverything();
    runner.clear();
    // The trailing slash matters: the work file path is this folder followed by PrintingLine, as
    // pathStaysOneArgument checks.
    printing = std::make_unique<LinePrinting>(folder.path() + QStringLiteral("/work/"), &runner);
}

QByteArray TstLinePrinting::printedRecord() const
{
    const QList<RecordingCommandRunner::Call> calls = runner.calls();
    // Zero calls or several calls both yield a text such as "calls: 0" instead of a record.
    if (calls.size() != 1)
        return QByteArray("calls: ") + QByteArray::number(calls.size());
    // The file path must follow the printer name as one argument and match exactly, so a split or
    // altered path fails here.
    const QStringList expected = { "-d", "tm-t20III", printing->temporaryFilePath() };
    if (calls.at(0).program != QLatin1String("lp") || calls.at(0).arguments != expected)
        return "command: " + calls.at(0).program.toUtf8() + ' '
            + calls.at(0).arguments.join('|').toUtf8();
    return calls.at(0).lastArgumentFile;
}

void TstLinePrinting::intervals_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("seconds");
    // Entry i is the expected interval in seconds for index i; index 3, for instance, gives 60.
    const int seconds[] = { 0, 1, 10, 60, 600, 1800, 3600 };
    for (int index = 0; index < 7; ++index)
        QTest::addRow("index %d", index) << index << seconds[index];
    // Indices above 6 or below 0 expect 0 seconds.
    QTest::newRow("past the list") << 7 << 0;
    QTest::newRow("far past the list") << 9 << 0;
    QTest::newRow("negative") << -1 << 0;
}

void TstLinePrinting::intervals()
{
    QFETCH(int, index);
    QFETCH(int, seconds);
    // Each interval is first set to index 3 (60 s), so an out-of-range row proves the setter
    // resets to 0 rather than keeping the earlier value.
    printing->setPrintDepth(3);
    printing->setPrintGPS1(3);
    printing->setPrintGPS2(3);
    printing->setPrintDepth(index);
    QCOMPARE(printing->depthInterval(), seconds);
    printing->setPrintGPS1(index);
    QCOMPARE(printing->gps1Interval(), seconds);
    printing->setPrintGPS2(index);
    QCOMPARE(printing->gps2Interval(), seconds);
}

void TstLinePrinting::printerChoice_data()
{
    QTest::addColumn<int>("printer");
    QTest::addColumn<bool>("enabled");
    // Choices 0 to 4 and 6 leave the printer disabled; only 5 enables it.
    for (int printer = 0; printer < 5; ++printer)
        QTest::addRow("printer %d", printer) << printer << false;
    QTest::newRow("receipt printer") << 5 << true;
    QTest::newRow("past the list") << 6 << false;
}

void TstLinePrinting::printerChoice()
{
    QFETCH(int, printer);
    QFETCH(bool, enabled);
    // A fresh object starts with no printer enabled.
    QVERIFY(!printing->isPrinterEnabled());
    // Enabling with 5 first shows that a later disabling choice turns the flag off again; the enum
    // overload is checked the same way from the enabled state.
    printing->setPrinter(5);
    printing->setPrinter(printer);
    QCOMPARE(printing->isPrinterEnabled(), enabled);
    printing->setPrinter(Epson_TM_T20III);
    printing->setPrinter(static_cast<enum_Printer>(printer));
    QCOMPARE(printing->isPrinterEnabled(), enabled);
    // Choosing a printer runs no command.
    QVERIFY(runner.calls().isEmpty());
}

void TstLinePrinting::formatCoordinate_data()
{
    // value is degrees times 100 plus minutes: 5912.34567 is 59 degrees and 12.34567 minutes,
    // printed as 12.346 with three decimals.
    QTest::addColumn<float>("value");
    QTest::addColumn<QByteArray>("printed");
    QTest::newRow("latitude") << 5912.34567f << "59" + degree + "12.346'";
    QTest::newRow("longitude of three degree digits") << 17959.5f << "179" + degree + "59.500'";
    // Below 100 the degree part prints as 00 and the minutes as a whole number without padding:
    // 12.5 gives 12, 7.25 gives 7.
    QTest::newRow("no degrees") << 12.5f << "00" + degree + "12'";
    QTest::newRow("one minute digit") << 7.25f << "00" + degree + "7'";
    QTest::newRow("zero") << 0.0f << "00" + degree + "0'";
    // With a degree part the minutes keep two digits and three decimals, so 100.0 gives 1 degree
    // and 00.000 minutes.
    QTest::newRow("one degree") << 100.0f << "1" + degree + "00.000'";
    QTest::newRow("not a number") << float(std::nan("")) << QByteArray("NA");
}

void TstLinePrinting::formatCoordinate()
{
    QFETCH(float, value);
    QFETCH(QByteArray, printed);
    QCOMPARE(LinePrinting::formatCoordinate(value), printed);
}

void TstLinePrinting::header_data()
{
    QTest::addColumn<int>("depthIndex");
    QTest::addColumn<bool>("dateValid");
    QTest::addColumn<QByteArray>("record");
    // Index 1 turns depth lines on, so the header adds the Fwd and NC draft columns; index 0
    // leaves the draft field empty. The date comes from ZDA day 11, month 12, year 2026.
    QTest::newRow("with depth lines")
        << 1 << true
        << QByteArray("Date:\t\t\tDraft:\tFwd\tNC\n11 Dec.'26 UTC\t\t\t2.5m\t3.3m\n\n");
    QTest::newRow("without depth lines")
        << 0 << true << QByteArray("Date:\t\t\tDraft:\t\n11 Dec.'26 UTC\t\t\t\n\n");
    // Index 4 shows that any non-zero interval adds drafts; the date prints as NA while the UTC
    // label stays.
    QTest::newRow("no date") << 4 << false
                             << QByteArray(
                                    "Date:\t\t\tDraft:\tFwd\tNC\nNA\t UTC\t\t\t2.5m\t3.3m\n\n");
}

void TstLinePrinting::header()
{
    QFETCH(int, depthIndex);
    QFETCH(bool, dateValid);
    QFETCH(QByteArray, record);
    // Only rows with a date fill ZDA; otherwise the invalidation from init leaves the date at NA.
    if (dateValid)
        setZda(NmeaData::instance()->getZdaData(), 235959.5, 11, 12, 2026);
    printing->setPrintDepth(depthIndex);
    printing->printHeader();
    QCOMPARE(printedRecord(), record);
}

void TstLinePrinting::depthLineWithNothingValid()
{
    printing->printDepthLine();
    const QByteArray record = printedRecord();
    const QByteArray titles = "Time DPT \tFwd\tNC\tLAT/LON\n";
    QVERIFY2(record.startsWith(titles), record.constData());
    // The eight characters after the titles hold the time, whose value the test does not fix, so
    // only its hh:mm:ss shape is checked.
    const QByteArray time = record.mid(titles.size(), 8);
    QVERIFY2(
        QRegularExpression("^\\d\\d:\\d\\d:\\d\\d$").match(QString::fromLatin1(time)).hasMatch(),
        time.constData());
    // With nothing valid, both depth columns and the latitude print NA; the longitude prints NA on
    // its own row after four tabs.
    QCOMPARE(record.mid(titles.size() + 8), QByteArray("\tNA\tNA\tNA\n\t\t\t\tNA\n\n"));
}

void TstLinePrinting::depthLineWithValues()
{
    // Each depth is set and then marked valid by property name, undoing invalidateEverything for
    // this test.
    ESRuntime *runtime = ESDataClass::instance()->getRuntime();
    runtime->setDepthTransducerCh1(12.34);
    runtime->setPropertyValid(QStringLiteral("DepthTransducerCh1"), true);
    runtime->setDepthTransducerCh2(150.06);
    runtime->setPropertyValid(QStringLiteral("DepthTransducerCh2"), true);
    NmeaData *navigation = NmeaData::instance();
    // This position comes from the top-level NmeaData values, not from a receiver's RMC block; the
    // hemisphere letter follows each coordinate.
    navigation->Latitude()->setValue(5912.34567);
    navigation->NorthOrSouth()->setValue(QStringLiteral("N"));
    navigation->Longitude()->setValue(1012.5);
    navigation->EastOrWest()->setValue(QStringLiteral("W"));
    printing->printDepthLine();
    const QByteArray record = printedRecord();
    // The offset skips the titles line, its newline and the eight time characters. 12.34 prints as
    // 12.3m and 150.06 as 150.1m.
    QCOMPARE(record.mid(record.indexOf('\n') + 9),
        "\t12.3m\t150.1m\t59" + degree + "12.346'N\n\t\t\t\t10" + degree + "12.500'W\n\n");
}

void TstLinePrinting::gpsLine_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("filledSource");
    QTest::addColumn<QByteArray>("record");
    // The empty record prints NA for time, both coordinates and each of the five fields from HDOP
    // to HT.
    const QByteArray empty = "\tLAT\t\tLON\nNA\t\tNA\t\tNA\t\t\n"
                             "HDOP\tCRS\tSPD\tCode\tHT\nNA\tNA\tNA\tNA\tNA\n\n";
    // Built from the values gpsLine sets: UTC 123456.78 prints 12:34:56, course 123.44 as 123.4
    // and speed 12.06 as 12.1; the altitude offset string -0.5 prints as given.
    const QByteArray filled = "\tLAT\t\tLON\n12:34:56\t59" + degree + "12.346'N\t10" + degree
        + "12.500'E\nHDOP\tCRS\tSPD\tCode\tHT\n1.3\t123.4\t12.1\tW84\t-0.5\n\n";
    QTest::newRow("source 1, nothing valid") << 1 << 0 << "Time GPS1" + empty;
    QTest::newRow("source 1") << 1 << 1 << "Time GPS1" + filled;
    QTest::newRow("source 2") << 2 << 2 << "Time GPS2" + filled;
    // Filling source 1 leaves the source 2 record empty.
    QTest::newRow("source 2 reads only its own") << 2 << 1 << "Time GPS2" + empty;
    // Source 3 is labelled GPS3, but its figures come from source 2.
    QTest::newRow("any other source reads source 2") << 3 << 2 << "Time GPS3" + filled;
}

void TstLinePrinting::gpsLine()
{
    QFETCH(int, source);
    QFETCH(int, filledSource);
    QFETCH(QByteArray, record);
    NmeaData *navigation = NmeaData::instance();
    // filledSource 0 fills nothing, leaving every field invalid.
    if (filledSource != 0) {
        setZda(navigation->getSourceZdaData(filledSource), 123456.78, 1, 2, 2027);
        RmcData *rmc = navigation->getRmcData(filledSource);
        rmc->Latitude()->setValue(5912.34567);
        rmc->NorthOrSouth()->setValue(QStringLiteral("N"));
        rmc->Longitude()->setValue(1012.5);
        rmc->EastOrWest()->setValue(QStringLiteral("E"));
        rmc->CourseOverGroundTrue()->setValue(123.44);
        rmc->SpeedOverGroundKnots()->setValue(12.06);
        navigation->getGsaData(filledSource)->GSA_HDOP()->setValue(1.3);
        navigation->getDtmData(filledSource)->LocalDatum()->setValue(QStringLiteral("W84"));
        navigation->getDtmData(filledSource)->AltitudeOffset()->setValue(QStringLiteral("-0.5"));
    }
    printing->printGpsLine(source);
    QCOMPARE(printedRecord(), record);
}

void TstLinePrinting::pathStaysOneArgument()
{
    // Spaces, a semicolon, a command substitution and quotes in the folder name must still reach
    // lp as one unchanged argument.
    const QString odd = folder.path() + QStringLiteral("/two words; $(touch x) 'q'/");
    LinePrinting oddPrinting(odd, &runner);
    oddPrinting.printDepthLine();
    const QList<RecordingCommandRunner::Call> calls = runner.calls();
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.at(0).program, QStringLiteral("lp"));
    QCOMPARE(calls.at(0).arguments,
        QStringList({ "-d", "tm-t20III", odd + QStringLiteral("PrintingLine") }));
    // The record was written under this new folder, so LinePrinting created the folder before
    // printing.
    QVERIFY(calls.at(0).lastArgumentFile.startsWith("Time DPT"));
}

void TstLinePrinting::unwrittenRecordIsNotPrinted_data()
{
    QTest::addColumn<QString>("blocker");
    QTest::newRow("folder cannot be created") << "folder";
    QTest::newRow("file cannot be opened") << "file";
    QTest::newRow("file cannot be written") << "full";
}

void TstLinePrinting::unwrittenRecordIsNotPrinted()
{
    QFETCH(QString, blocker);
    const QString base = folder.path() + QStringLiteral("/blocked_") + blocker;
    QString work = base + QStringLiteral("/");
    // Each blocker breaks a different step. A file where the folder should be stops the folder's
    // creation, and a folder named PrintingLine stops the file from opening. A link to /dev/full
    // makes every write fail for lack of space.
    if (blocker == QLatin1String("folder")) {
        // A file stands where the folder should be.
        QFile file(base);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("old record");
    } else if (blocker == QLatin1String("file")) {
        QVERIFY(QDir().mkpath(base + QStringLiteral("/PrintingLine")));
    } else {
        if (!QFile::exists(QStringLiteral("/dev/full")))
            QSKIP("no /dev/full on this machine");
        QVERIFY(QDir().mkpath(base));
        QVERIFY(QFile::link(QStringLiteral("/dev/full"), base + QStringLiteral("/PrintingLine")));
    }
    LinePrinting blocked(work, &runner);
    // printBytes reports the failed write, and after it the three record methods must run no print
    // command.
    QVERIFY(!blocked.printBytes("record"));
    blocked.printHeader();
    blocked.printDepthLine();
    blocked.printGpsLine(1);
    QVERIFY(runner.calls().isEmpty());
}

void TstLinePrinting::runCancelsQueueAfterFiveSeconds()
{
    // The thread is expected to run cancel -a once, no sooner than 5000 ms, and to finish within
    // the 20000 ms wait.
    printing->start();
    QVERIFY(printing->wait(20000));
    const QList<RecordingCommandRunner::Call> calls = runner.calls();
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.at(0).program, QStringLiteral("cancel"));
    QCOMPARE(calls.at(0).arguments, QStringList({ "-a" }));
    QVERIFY2(calls.at(0).elapsedMs >= 5000, qPrintable(QString::number(calls.at(0).elapsedMs)));
}

void TstLinePrinting::defaults()
{
    // A default object writes to a fixed folder, has no printer, has all intervals at 0 and has no
    // parent.
    LinePrinting plain;
    QCOMPARE(plain.temporaryFilePath(), QStringLiteral("/opt/Tmp_LinePrinting/PrintingLine"));
    QVERIFY(!plain.isPrinterEnabled());
    QCOMPARE(plain.depthInterval(), 0);
    QCOMPARE(plain.gps1Interval(), 0);
    QCOMPARE(plain.gps2Interval(), 0);
    QVERIFY(!plain.parent());
}

VGR_TEST_MAIN(TstLinePrinting)
#include "tst_lineprinting.moc"
