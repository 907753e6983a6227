/*
 * Checks the widget that turns echo lines into printable PDF jobs per channel: one echogram file
 * and one marks file per job, announced through echogramFileReady and marksFileReady. Lines are
 * fed through the data hub's intake buffer, and settings are changed on the hub's setup objects.
 * These are shared singletons, so init resets the number files, depth unit and ranges before each
 * test. Probe records each handed-over image and finishes its jobs when destroyed, and
 * Announcements captures announced paths from the moment it is built. Files are real and live in
 * folders relative to the working directory.
 */
#include "core/clockservices.h"
#include "datamodel/esalertsetup.h"
#include "datamodel/esdataclass.h"
#include "datamodel/esdiagnosticssetup.h"
#include "datamodel/esoptionssetup.h"
#include "datamodel/esruntime.h"
#include "datamodel/essetup.h"
#include "datamodel/essetupsetup.h"
#include "datamodel/estransducerselectsetup.h"
#include "datamodel/estransducersetup.h"
#include "datamodel/markclass.h"
#include "echogram/multiplees_transducersbuffer.h"
#include "echogram/printableechogramwidget.h"

#include "pdffiles.h"
#include "vgrtestmain.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QThread>

#include <cmath>
#include <memory>

namespace {

// Job file names use this time, to the second.
const QDateTime jobTime(QDate(2024, 3, 5), QTime(14, 3, 59), Qt::UTC);
// The image labels below read range index 1 as 10 m, index 3 as 50 m and index 4 as 100 m.
constexpr int range10m = 1;

ESDataClass *hub()
{
    return ESDataClass::instance();
}

EsTransducerSetup *transducer(int channel)
{
    ESTransducerSelectSetup *select = hub()->getSetup()->SetupSetup()->TransducerSelectSetup();
    // Any channel other than 0 maps to the second transducer's setup.
    return channel == 0 ? select->TransducerSetup1() : select->TransducerSetup2();
}

ESOptionsSetup *options()
{
    return hub()->getSetup()->SetupSetup()->OptionsSetup();
}

// An echo line of the channel through the data hub's intake, with the
// given bottom depth and line range.
void feed(int lines, int channel = 0, const QString &depth = QStringLiteral("12.4"),
    const QString &range = QStringLiteral("10"))
{
    // Depth and range are substituted into the third and sixth comma-separated fields.
    const QString info = QStringLiteral("SD0108_C1Eco_21-03-2019,14-05-33-120,%1,10.9,13.1,%2,"
                                        "3,0,18.2,7.5,112,1.0,6.0,2.3,40,205,12")
                             .arg(depth, range);
    // 500 bytes rising by one every second byte, from 0 to 249.
    QByteArray samples(500, char(0));
    for (int i = 0; i < samples.size(); ++i)
        samples[i] = char(i / 2);
    // At the speed set in initTestCase, each call is one stored line.
    for (int i = 0; i < lines; ++i)
        hub()->getTransducersBuffer()->addData(samples, info, channel);
}

void setDepthValid(int channel, bool valid)
{
    ESRuntime *runtime = hub()->getRuntime();
    // Property names count channels from 1.
    const QString name = QStringLiteral("DepthTransducerCh%1").arg(channel + 1);
    runtime->setPropertyValid(name, valid);
    if (channel == 0)
        runtime->setDepthTransducerCh1(12.4);
    else
        runtime->setDepthTransducerCh2(12.4);
}

// The received UTC time, a few milliseconds past the given whole second of
// the past when this returns: the clock keeps whole seconds of offset, cut
// toward zero, so it is set just after the system clock's next second.
void setProgramTime(const QDateTime &time)
{
    setUtcTimeReceived(true);
    // Polls in 5 ms steps until the system clock is within the first 100 ms of a second.
    while (QDateTime::currentDateTimeUtc().time().msec() >= 100)
        QThread::msleep(5);
    // Far away first: a change within the clock's hysteresis is not taken.
    setUtcDateTime(time.addDays(-1000), true);
    setUtcDateTime(time, true);
}

QByteArray fileContent(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened yields a marker text that no expected number matches.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing");
}

// A printable echogram that notes what each image handed over carries.
class Probe : public PrintableEchogramWidget
{
public:
    // Without selectChannel the widget has no store, so it never draws an image (see
    // lineLimitEndsTheJob).
    explicit Probe(int channel, bool withStore = true) : PrintableEchogramWidget(channel)
    {
        if (withStore)
            selectChannel(channel);
    }

    // Finishing in the derived destructor hands over the open job's last image while this class's
    // override can still be called.
    ~Probe() override { finishPrintJobs(); }
    void finish() { finishPrintJobs(); }

    QStringList images;

protected:
    void handOverImage(const ImageData &image) override
    {
        // The picture's width is the image's line count, as the 600-line first page shows.
        images << QStringLiteral("%1 %2 %3 %4")
                      .arg(image.depthRange)
                      .arg(image.depthUnit)
                      .arg(image.echoPicture.boundingRect().width())
                      .arg(image.continuation ? "cont" : "new");
        // Forwarded so the image still goes into the PDF.
        PrintableEchogramWidget::handOverImage(image);
    }
};

// The paths a widget announces, in order.
struct Announcements
{
    // Spies record from construction on; earlier announcements are not seen.
    explicit Announcements(PrintableEchogramWidget *widget)
        : echogram(widget, &PrintableEchogramWidget::echogramFileReady)
        , marks(widget, &PrintableEchogramWidget::marksFileReady)
    { }
    QStringList paths(const QSignalSpy &spy) const
    {
        QStringList list;
        for (const QList<QVariant> &arguments : spy)
            list << arguments.at(0).toString();
        return list;
    }
    QStringList echogramPaths() const { return paths(echogram); }
    QStringList marksPaths() const { return paths(marks); }

    QSignalSpy echogram;
    QSignalSpy marks;
};

} // namespace

class TstPrintableEchogramWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void startUpEmptiesFoldersAndContinuesNumbering_data();
    void startUpEmptiesFoldersAndContinuesNumbering();
    void finishedPageEndsTheJob();
    void lineLimitEndsTheJob();
    void imagesFollowTheRange_data();
    void imagesFollowTheRange();
    void marksGoToTheirChannels();
    void fileThatCannotBeWrittenIsNotAnnounced();
};

void TstPrintableEchogramWidget::initTestCase()
{
    // No repeated lines: every fed line is one line of the store.
    hub()->getSetup()->DiagnosticsSetup()->setSimulationSpeed(2.0);
}

void TstPrintableEchogramWidget::init()
{
    // With no number file, each test's first job is number 1.
    QFile::remove(PrintableEchogramWidget::numberFilePath(0));
    QFile::remove(PrintableEchogramWidget::numberFilePath(1));
    // Unit index 0 gives metres, and both channels start at 10 m.
    options()->setScalesDepth(0);
    transducer(0)->setRange(range10m);
    transducer(1)->setRange(range10m);
}

void TstPrintableEchogramWidget::startUpEmptiesFoldersAndContinuesNumbering_data()
{
    // A stored number N makes the first job N+1. A single byte is too short for the 32-bit number
    // QDataStream reads, so numbering starts at 1.
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("firstJob");
    QTest::newRow("no number file") << QByteArray() << 1;
    QTest::newRow("job 11 stored") << QByteArray::fromHex("0000000b") << 12;
    QTest::newRow("unreadable number") << QByteArray("\x01", 1) << 1;
}

void TstPrintableEchogramWidget::startUpEmptiesFoldersAndContinuesNumbering()
{
    QFETCH(QByteArray, stored);
    QFETCH(int, firstJob);
    // Fixes the time used in the expected file name.
    setProgramTime(jobTime);
    const QString numberFile = PrintableEchogramWidget::numberFilePath(0);
    QDir().mkpath(PrintableEchogramWidget::echogramDirectory(0));
    QDir().mkpath(PrintableEchogramWidget::marksDirectory(1));
    QFile::remove(numberFile);
    if (!stored.isEmpty()) {
        QFile file(numberFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(stored);
    }
    const QString stale = PrintableEchogramWidget::echogramDirectory(0) + "old.pdf";
    const QString staleMarks = PrintableEchogramWidget::marksDirectory(1) + "old.pdf";
    // Stale files go into channel 0's echogram folder and channel 1's marks folder.
    for (const QString &path : { stale, staleMarks }) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    // The job number is zero-padded to six digits, followed by the channel and the program time.
    const QString name = QStringLiteral("_n%1_ch1_utc2024_Mar_05-14_03_59.pdf")
                             .arg(firstJob, 6, 10, QLatin1Char('0'));
    QStringList announced;
    {
        auto widget = std::make_unique<Probe>(0);
        auto other = std::make_unique<Probe>(1);
        // Constructing the widgets has already removed the stale files and created all four
        // folders.
        QVERIFY(!QFile::exists(stale));
        QVERIFY(!QFile::exists(staleMarks));
        for (const char *folder : { "Tmp_Pdf_Echogram_Files/Ch1", "Tmp_Pdf_Marks_Files/Ch1",
                 "Tmp_Pdf_Echogram_Files/Ch2", "Tmp_Pdf_Marks_Files/Ch2" })
            QVERIFY2(QDir(QString::fromLatin1(folder)).exists(), folder);
        QByteArray expected;
        QDataStream(&expected, QIODevice::WriteOnly) << qint32(firstJob);
        // The number file holds the running job's number as a QDataStream qint32.
        QCOMPARE(fileContent(numberFile), expected);

        // Spying starts after construction; destroying the widget ends job firstJob and announces
        // one file of each kind.
        Announcements files(widget.get());
        widget.reset();
        QCOMPARE(files.echogramPaths(),
            QStringList { "Tmp_Pdf_Echogram_Files/Ch1/VGR200_Echogram" + name });
        QCOMPARE(files.marksPaths(), QStringList { "Tmp_Pdf_Marks_Files/Ch1/VGR200_Marks" + name });
        announced = files.echogramPaths() + files.marksPaths();
    }
    // Checked after both widgets are gone, so their files are closed.
    for (const QString &path : announced)
        QVERIFY2(vgrtest::isCompletePdf(path), qPrintable(path));

    // A restart goes on with the next number and starts with empty folders.
    Probe restarted(0);
    // Worked: with firstJob 12, the restart writes 13 and deletes job 12's files.
    QByteArray expected;
    QDataStream(&expected, QIODevice::WriteOnly) << qint32(firstJob + 1);
    QCOMPARE(fileContent(numberFile), expected);
    for (const QString &path : announced)
        QVERIFY(!QFile::exists(path));
}

void TstPrintableEchogramWidget::finishedPageEndsTheJob()
{
    Probe widget(0);
    Announcements files(&widget);
    // The first image takes 600 lines, the second what is left of the page.
    // A moving bottom, lost now and then, a shallow alarm and two marks.
    int lines = 0;
    // Stops at the second handed-over image, with 2000 lines as a bound if it never comes.
    while (widget.images.size() < 2 && lines < 2000) {
        const bool lost = (lines / 40) % 6 == 5;
        // The depth swings between 4 and 8 around 6.
        feed(1, 0, lost ? QString() : QString::number(6.0 + 2.0 * std::sin(lines / 30.0)));
        if (lines == 150)
            hub()->getSetup()->AlertSetup()->setAlarmShallow(4.5);
        if (lines == 400)
            hub()->getSetup()->AlertSetup()->setAlarmShallow(0.0);
        if (lines == 300 || lines == 700)
            emit hub()->getMarkObject()->markReceived(0,
                lines == 300 ? QStringLiteral("Alarm Shallow") : QStringLiteral("Manual Mark 1"),
                jobTime, QStringLiteral("7.5"));
        ++lines;
    }
    // QTRY_COMPARE processes events until the file is announced or the timeout passes.
    QTRY_COMPARE(files.echogram.size(), 1);
    QCOMPARE(widget.images.size(), 2);
    QVERIFY(widget.images.at(0).startsWith(QLatin1String("10 m 600 ")));
    // Still exactly one after waiting: a single job ended.
    QCOMPARE(files.echogram.size(), 1);
    QTRY_COMPARE(files.marks.size(), 1);
    const QString echogram = files.echogramPaths().first();
    const QString marks = files.marksPaths().first();
    // This is the first job of the test, since init removed the number file.
    QVERIFY(echogram.contains(QLatin1String("_n000001_")));
    QVERIFY(vgrtest::isCompletePdf(echogram));
    QVERIFY(vgrtest::isCompletePdf(marks));
    QCOMPARE(vgrtest::pdfPageCount(echogram), 1);
    QCOMPARE(vgrtest::pdfPageCount(marks), 1);
    QVERIFY(!vgrtest::keepPdfWithPicture(echogram, QStringLiteral("printable_echogram")).isEmpty());
    QVERIFY(!vgrtest::keepPdfWithPicture(marks, QStringLiteral("printable_marks")).isEmpty());
    // The next job runs already.
    QByteArray expected;
    // Number 2 is already in the file: the next job opened when the first ended.
    QDataStream(&expected, QIODevice::WriteOnly) << qint32(2);
    QCOMPARE(fileContent(PrintableEchogramWidget::numberFilePath(0)), expected);
}

void TstPrintableEchogramWidget::lineLimitEndsTheJob()
{
    // Without a store no image is ever drawn, so the page never fills.
    Probe widget(0, false);
    // Only the lines counted here: the buffer's filler lines for a silent
    // channel would otherwise end the job early on a slow machine.
    QObject::disconnect(hub()->getTransducersBuffer(), nullptr, &widget, nullptr);
    Announcements files(&widget);
    // One call short of linesPerJob, so after 200 ms of event processing no file may be announced.
    for (int i = 0; i < PrintableEchogramWidget::linesPerJob - 1; ++i)
        QMetaObject::invokeMethod(&widget, "newDataReceived", Q_ARG(int, 0));
    QTest::qWait(200);
    QCOMPARE(files.echogram.size(), 0);
    // The call reaching linesPerJob ends the job.
    QMetaObject::invokeMethod(&widget, "newDataReceived", Q_ARG(int, 0));
    QTRY_COMPARE(files.echogram.size(), 1);
    QTRY_COMPARE(files.marks.size(), 1);
    QVERIFY(vgrtest::isCompletePdf(files.echogramPaths().first()));
    QVERIFY(vgrtest::isCompletePdf(files.marksPaths().first()));
    // No image was ever handed over, yet both files are complete.
    QVERIFY(widget.images.isEmpty());
}

void TstPrintableEchogramWidget::imagesFollowTheRange_data()
{
    // Steps: "lines N [depth range]", "range INDEX", "unit INDEX", "invalid".
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("images");
    QTest::newRow("10 to 50 m inside one image") << QStringList { "lines 100", "range 3",
        "lines 100 12.4 50" } << QStringList { "50 m 200 new" };
    QTest::newRow("10 to 100 m hands the image over first") << QStringList { "lines 100", "range 4",
        "lines 100 12.4 100" } << QStringList { "10 m 100 new", "100 m 100 new" };
    QTest::newRow("shrinking range keeps the image range") << QStringList { "range 3",
        "lines 50 12.4 50", "range 1", "lines 50" } << QStringList { "50 m 100 new" };
    QTest::newRow("range not followed without a valid depth") << QStringList { "invalid",
        "lines 100", "range 3", "lines 100 12.4 50" } << QStringList { "10 m 200 new" };
    QTest::newRow("unit change hands over") << QStringList { "lines 100", "unit 1", "lines 100" }
                                            << QStringList { "10 m 100 new", "30 ft 100 new" };
    QTest::newRow("four lines are not sent") << QStringList { "lines 4" } << QStringList {};
    QTest::newRow("five lines are") << QStringList { "lines 5" } << QStringList { "10 m 5 new" };
    QTest::newRow("silent channel lines and absurd depths") << QStringList { "lines 20 1e9 0",
        "lines 20 -1e9 -5", "lines 20 1e9 10", "lines 20 nan 10" }
                                                            << QStringList { "10 m 80 new" };
}

void TstPrintableEchogramWidget::imagesFollowTheRange()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, images);
    auto widget = std::make_unique<Probe>(0);
    Announcements files(widget.get());
    // The depth of the channel arrives, and with it the range is followed.
    setDepthValid(0, true);
    for (const QString &step : steps) {
        const QStringList words = step.split(QLatin1Char(' '));
        if (words.at(0) == QLatin1String("lines"))
            feed(words.at(1).toInt(), 0, words.value(2, QStringLiteral("12.4")),
                words.value(3, QStringLiteral("10")));
        else if (words.at(0) == QLatin1String("range"))
            transducer(0)->setRange(words.at(1).toInt());
        else if (words.at(0) == QLatin1String("unit"))
            options()->setScalesDepth(words.at(1).toInt());
        else if (words.at(0) == QLatin1String("invalid"))
            setDepthValid(0, false);
    }
    // The last image goes when the widget does.
    widget->finish();
    // finish() hands over the last image while the Probe still records it.
    QCOMPARE(widget->images, images);
    // All of a test's images go into the one echogram file.
    QCOMPARE(files.echogram.size(), 1);
    QVERIFY(vgrtest::isCompletePdf(files.echogramPaths().first()));
}

void TstPrintableEchogramWidget::marksGoToTheirChannels()
{
    setProgramTime(jobTime);
    // Both channels' widgets exist before the marks, so each mark reaches the widgets it is meant
    // for.
    auto first = std::make_unique<Probe>(0);
    auto second = std::make_unique<Probe>(1);
    Announcements firstFiles(first.get());
    Announcements secondFiles(second.get());
    MarkClass *marks = hub()->getMarkObject();
    const QDateTime time = jobTime;
    // Channel -1 goes to both widgets.
    emit marks->markReceived(
        -1, QStringLiteral("Alarm Both Channels"), time, QStringLiteral("12.5"));
    // Texts and depths are written as given, including empty, 10240 characters, markup and
    // non-numbers.
    emit marks->markReceived(1, QStringLiteral("Second Only"), time, QStringLiteral("no number"));
    emit marks->markReceived(0, QString(), time, QString());
    emit marks->markReceived(0, QString(10240, QLatin1Char('y')), time, QStringLiteral("-1e9"));
    emit marks->markReceived(0, QStringLiteral("<b>Warn</b>"), time, QStringLiteral("1e9"));
    first.reset();
    second.reset();
    QCOMPARE(firstFiles.marks.size(), 1);
    QCOMPARE(secondFiles.marks.size(), 1);
    // simplified() collapses whitespace, so line breaks in the PDF text do not split the expected
    // phrases.
    const QString firstText = vgrtest::pdfText(firstFiles.marksPaths().first()).simplified();
    const QString secondText = vgrtest::pdfText(secondFiles.marksPaths().first()).simplified();
    // A numeric depth is printed with the unit m, and the time in UTC with the month name.
    for (const char *expected : { "VGR200 Quelmar EchoSounder, Channel 1", "Date and Time", "Depth",
             "Message", "Alarm Both Channels", "12.5 m", "<b>Warn</b>",
             "05 Mar 2024 14:03:59 (UTC)", "yyyyyyyy" })
        QVERIFY2(firstText.contains(QLatin1String(expected)), expected);
    QVERIFY(!firstText.contains(QLatin1String("Second Only")));
    for (const char *expected : { "VGR200 Quelmar EchoSounder, Channel 2", "Alarm Both Channels",
             "Second Only", "no number" })
        QVERIFY2(secondText.contains(QLatin1String(expected)), expected);
    // Channel 0's marks never reach channel 1's file.
    QVERIFY(!secondText.contains(QLatin1String("Warn")));
}

void TstPrintableEchogramWidget::fileThatCannotBeWrittenIsNotAnnounced()
{
    auto widget = std::make_unique<Probe>(0);
    Announcements files(widget.get());
    // A file where the folder should be: no echogram can be created in it.
    const QString folder = PrintableEchogramWidget::echogramDirectory(0);
    // Removes the folder the widget's construction created.
    QVERIFY(QDir(folder).removeRecursively());
    // The directory path ends with a separator; dropping it names a file standing in the folder's
    // place.
    QFile blocker(folder.chopped(1));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // 50 lines give the job content, so an echogram would be written if the folder allowed it.
    feed(50);
    widget.reset();
    QCOMPARE(files.echogram.size(), 0);
    // The marks file is still written and announced.
    QCOMPARE(files.marks.size(), 1);
    QVERIFY(vgrtest::isCompletePdf(files.marksPaths().first()));
    // Removed so later widgets can create the folder again.
    QVERIFY(QFile::remove(folder.chopped(1)));
}

VGR_TEST_MAIN(TstPrintableEchogramWidget)
#include "tst_printableechogramwidget.moc"
