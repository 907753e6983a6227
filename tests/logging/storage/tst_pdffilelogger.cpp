/*
 * Checks PdfFileLogger, which sorts finished PDF files into the log folder by kind and channel,
 * and the FileLogger underneath it. init builds a fresh set for every test: a temporary directory,
 * a test storage controller, a meter fixed at 2000 MB, a USB loop-mode logging controller, history
 * settings with both PDF kinds at 3, and the PdfFileLogger over the controller and history. Each
 * test writes a source file relative to the working directory and calls logFile. It then checks
 * what lands under the log folder, the captured log lines and whether the source was removed.
 * cleanup destroys the objects so that each goes before what it depends on.
 */
#include "datamodel/eshistorysetup.h"
#include "logging/storage/esloggingdevicecontroller.h"
#include "logging/storage/filelogger.h"
#include "logging/storage/pdffilelogger.h"

#include "logcapture.h"
#include "storagefixture.h"
#include "teststoragedevicecontroller.h"
#include "vgrtestmain.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

using namespace storagefixture;
using vgrtest::LogCapture;

namespace {
// Relative path, so the file is created under the working directory; the kind word appears both in
// the folder name and in the file name.
const QString echogramCh2
    = "Tmp_Pdf_Echogram_Files/Ch2/VGR200_Echogram_n000012_ch2_utc2024_Mar_05-14_03_59.pdf";
const QString marksCh1
    = "Tmp_Pdf_Marks_Files/Ch1/VGR200_Marks_n000003_ch1_utc2024_Mar_05-14_03_59.pdf";

// Creates any missing parent folders first. Returns false when the file cannot be opened or fewer
// bytes than given were written, so a QVERIFY around it stops the test before logFile runs.
bool makeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// Returns the marker text "missing" when the file cannot be opened, so a comparison with expected
// content fails instead of matching an empty array.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing");
}
} // namespace

// Finished PDF files copied from the temporary folders into the current log
// folder of a temporary logging device, by kind, channel and settings.
class TstPdfFileLogger : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void copiesByKindAndChannel_data();
    void copiesByKindAndChannel();
    void existingCopyIsNotOverwritten();
    void fileAlreadyGone();
    void withoutLoggingSpaceNothingIsCopied();
    void targetFolderIsMadeEvenWithoutACopy();
    void followsTheControllersVerdicts();
    void plainFileLogger_data();
    void plainFileLogger();

private:
    // Asked from the controller on every call, so it follows a folder change made during a test.
    QString logFolder() const { return controller->currentLogFolderPath(); }

    // Recreated in init for every test function, so each test starts with an empty log folder and
    // its own ordinal number file.
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<TestStorageDeviceController> storage;
    std::shared_ptr<FixedStorageMeter> meter;
    std::unique_ptr<ESLoggingDeviceController> controller;
    std::unique_ptr<ESHistorySetup> history;
    std::unique_ptr<PdfFileLogger> pdf;
};

void TstPdfFileLogger::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    storage = std::make_unique<TestStorageDeviceController>();
    meter = std::make_shared<FixedStorageMeter>();
    meter->setFigures(2000 * MB);
    // The ordinal number file lives inside the temporary directory, so the test writes nothing
    // outside it.
    controller = std::make_unique<ESLoggingDeviceController>(storage.get(), LogToUsb,
        LoggingModeLoop, nullptr, dir->filePath("opt/Logging_Ordinal_Number"), meter);
    history = std::make_unique<ESHistorySetup>();
    // Both settings start at 3; tests that do not set them, such as the one that copies the
    // channel 1 mark list, rely on this to get a copy.
    history->setEchogramPdfLogging(3);
    history->setMarksPdfLogging(3);
    pdf = std::make_unique<PdfFileLogger>(controller.get(), history.get());
}

void TstPdfFileLogger::cleanup()
{
    // PdfFileLogger was given raw pointers to the controller and history, so it goes first; the
    // temporary directory goes last, after everything that writes into it.
    pdf.reset();
    history.reset();
    controller.reset();
    storage.reset();
    dir.reset();
}

void TstPdfFileLogger::copiesByKindAndChannel_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("echogramSetting");
    QTest::addColumn<int>("marksSetting");
    // An empty destination means no file at all may appear under the log folder; an empty log line
    // means the captured log is not checked.
    QTest::addColumn<QString>("destination");
    QTest::addColumn<QString>("logLine");

    // By the row names, setting 1 means channel 1 only, so a channel 2 echogram is not copied and
    // the log line ends in false; with setting 2 the next row copies it and logs true.
    QTest::newRow("echogram of channel 2, channel 1 only")
        << echogramCh2 << 1 << 3 << QString()
        << "LOG FILE (from CU app): " + echogramCh2 + " false";
    QTest::newRow("echogram of channel 2, channel 2 only")
        << echogramCh2 << 2 << 0 << "/VGR_Echogram_Files/Ch2/" + QFileInfo(echogramCh2).fileName()
        << "LOG FILE (from CU app): " + echogramCh2 + " true";
    QTest::newRow("mark list of channel 1, both channels")
        << marksCh1 << 0 << 3 << "/VGR_Marks_Files/Ch1/" + QFileInfo(marksCh1).fileName()
        << QString();
    QTest::newRow("mark list, setting none") << marksCh1 << 3 << 0 << QString() << QString();
    // The name holds both "mark" and "echo" and the row expects the echogram kind; likewise "ch2"
    // and "ch1" together are expected to yield channel 1 below.
    QTest::newRow("echo and mark make an echogram")
        << "tmp/marked_echo_ch2.pdf" << 3 << 0 << "/VGR_Echogram_Files/Ch2/marked_echo_ch2.pdf"
        << QString();
    QTest::newRow("ch1 and ch2 make channel 1")
        << "tmp/echo_ch2_ch1.pdf" << 1 << 0 << "/VGR_Echogram_Files/Ch1/echo_ch2_ch1.pdf"
        << QString();
    // The kind and channel words are matched in any case, while the copy keeps the original
    // spelling of the name.
    QTest::newRow("words in any case")
        << "tmp/ECHO_CH1.PDF" << 1 << 0 << "/VGR_Echogram_Files/Ch1/ECHO_CH1.PDF" << QString();
    // x_ch1.pdf names no kind, so the kind must come from the folder name in the source path.
    QTest::newRow("kind only in a folder name") << "Tmp_Pdf_Echogram_Files/Ch1/x_ch1.pdf" << 3 << 0
                                                << "/VGR_Echogram_Files/Ch1/x_ch1.pdf" << QString();
    // These two rows fail the sort: nothing is copied, the file still goes, and the log names the
    // missing part.
    QTest::newRow("neither word") << "tmp/VGR200_n1_ch1.pdf" << 3 << 3 << QString()
                                  << "PdfFileLogger::logFile(): Unknown File!";
    QTest::newRow("no channel") << "tmp/VGR200_Echogram.pdf" << 3 << 3 << QString()
                                << "PdfFileLogger::logFile(): Unknown Channel!";
    QTest::newRow("name without a folder")
        << "VGR200_Echogram_ch1.pdf" << 3 << 3 << "/VGR_Echogram_Files/Ch1/VGR200_Echogram_ch1.pdf"
        << QString();
}

void TstPdfFileLogger::copiesByKindAndChannel()
{
    QFETCH(QString, source);
    QFETCH(int, echogramSetting);
    QFETCH(int, marksSetting);
    QFETCH(QString, destination);
    QFETCH(QString, logLine);

    history->setEchogramPdfLogging(echogramSetting);
    history->setMarksPdfLogging(marksSetting);
    // The content carries the source path, so each row's copy can be told apart from any other
    // file.
    QVERIFY(makeFile(source, "%PDF " + source.toLatin1()));
    LogCapture log;
    pdf->logFile(source);
    // On failure the whole capture is printed, which shows what was logged instead.
    if (!logLine.isEmpty())
        QVERIFY2(log.lines().contains(logLine), qPrintable(log.lines().join('\n')));
    // The temporary file goes in every case.
    QTRY_VERIFY(!QFile::exists(source));
    // Collects every file below the log folder as a path relative to it, each starting with "/". A
    // row with a destination then demands exactly that one file, and no row allows a stray file.
    QStringList everything;
    QDirIterator it(logFolder(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        everything.append(it.next().mid(logFolder().size()));
    QCOMPARE(everything, destination.isEmpty() ? QStringList() : QStringList { destination });
    if (!destination.isEmpty())
        QCOMPARE(readFile(logFolder() + destination), "%PDF " + source.toLatin1());
}

void TstPdfFileLogger::existingCopyIsNotOverwritten()
{
    const QString target = logFolder() + "/VGR_Marks_Files/Ch1/" + QFileInfo(marksCh1).fileName();
    QVERIFY(makeFile(target, "first"));
    QVERIFY(makeFile(marksCh1, "second"));
    LogCapture log;
    pdf->logFile(marksCh1);
    // The existing copy keeps its content and the refusal names both paths; the source is still
    // removed afterwards.
    QCOMPARE(readFile(target), QByteArray("first"));
    QVERIFY(log.lines().contains(
        "File not logged! Source path: " + marksCh1 + "    Destination path: " + target));
    QTRY_VERIFY(!QFile::exists(marksCh1));
}

void TstPdfFileLogger::fileAlreadyGone()
{
    LogCapture log;
    // No source file is made here; the logger must log exactly one refusal and still reach its
    // delete step for the path.
    pdf->logFile(marksCh1);
    QTRY_VERIFY(log.lines().contains("Deleted after processFile: " + marksCh1));
    QVERIFY(log.lines().filter("File not logged!").size() == 1);
}

void TstPdfFileLogger::withoutLoggingSpaceNothingIsCopied()
{
    const QString otherDevice = dir->filePath("other");
    // With both flags false the controller points at a folder that the logger must not create; the
    // source is still removed.
    emit controller->deviceInfoChanged(false, false, otherDevice);
    QVERIFY(makeFile(marksCh1, "pdf"));
    pdf->logFile(marksCh1);
    QTRY_VERIFY(!QFile::exists(marksCh1));
    QVERIFY(!QFileInfo::exists(otherDevice));
}

void TstPdfFileLogger::targetFolderIsMadeEvenWithoutACopy()
{
    // Setting 0 copies nothing, yet the channel folder must still exist, with rwx for owner and
    // group and r-x for others.
    history->setEchogramPdfLogging(0);
    QVERIFY(makeFile(echogramCh2, "pdf"));
    pdf->logFile(echogramCh2);
    const QFileInfo folder(logFolder() + "/VGR_Echogram_Files/Ch2");
    QVERIFY(folder.isDir());
    const QFileDevice::Permissions wanted = QFileDevice::ReadOwner | QFileDevice::WriteOwner
        | QFileDevice::ExeOwner | QFileDevice::ReadGroup | QFileDevice::WriteGroup
        | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
    // The User flags describe the running user's own access and depend on who runs the test, so
    // they are masked out before the comparison.
    QCOMPARE(folder.permissions()
            & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser),
        wanted);
    QVERIFY(QDir(folder.filePath()).isEmpty());
}

void TstPdfFileLogger::followsTheControllersVerdicts()
{
    const QString newFolder = dir->filePath("sd/Logs/Log_n00002");
    // The signal alone must retarget the inner FileLogger at once, and the next copy must land in
    // the new folder.
    emit controller->deviceInfoChanged(true, true, newFolder);
    QCOMPARE(pdf->fileLogger()->targetDirectory(), newFolder);
    QVERIFY(makeFile(marksCh1, "pdf"));
    pdf->logFile(marksCh1);
    QVERIFY(QFile::exists(newFolder + "/VGR_Marks_Files/Ch1/" + QFileInfo(marksCh1).fileName()));
}

void TstPdfFileLogger::plainFileLogger_data()
{
    // copied and kept are the expected outcomes: a copy in the subfolder, and the source still
    // present after the wait.
    QTest::addColumn<bool>("loggingOn");
    QTest::addColumn<bool>("deleteAfter");
    QTest::addColumn<bool>("copied");
    QTest::addColumn<bool>("kept");

    QTest::newRow("copied and removed later") << true << true << true << false;
    QTest::newRow("logging off, removed") << false << true << false << false;
    QTest::newRow("copied and kept") << true << false << true << true;
}

void TstPdfFileLogger::plainFileLogger()
{
    QFETCH(bool, loggingOn);
    QFETCH(bool, deleteAfter);
    QFETCH(bool, copied);
    QFETCH(bool, kept);

    const QString device = dir->filePath("device");
    // In every row the subfolder must exist as soon as the logger is constructed, even with
    // logging off.
    FileLogger logger(true, device, "/Sub", loggingOn, deleteAfter, 80);
    QVERIFY(QFileInfo(device + "/Sub").isDir());
    QVERIFY(makeFile("source.txt", "text"));
    logger.processFile("source.txt");
    QCOMPARE(QFile::exists(device + "/Sub/source.txt"), copied);
    // The source stays until the delay has passed.
    QVERIFY(QFile::exists("source.txt"));
    // Waits out the logger's delay, so the source is gone unless deleteAfter is false.
    QTest::qWait(200);
    QCOMPARE(QFile::exists("source.txt"), kept);
}

VGR_TEST_MAIN(TstPdfFileLogger)
#include "tst_pdffilelogger.moc"
