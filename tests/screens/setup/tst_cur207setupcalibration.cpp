// test-constants: PLATFORM=LINUX
#include "datamodel/cu_r207_setup.h"
#include "datamodel/esdataclass.h"
#include "datamodel/eslocalsetup.h"
#include "datamodel/esotherlocalsettings.h"
#include "screens/basescreen.h"
#include "screens/setup/cur207setup.h"
#include "widgets/dialogs/customdialog.h"

#include "logcapture.h"
#include "recordingcommandrunner.h"
#include "settingsfiles.h"
#include "vgrtestmain.h"
#include "widgettesting.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>

namespace {

// Display setup object held by the data singleton's local setup; its CalibrateTouchScreen value
// drives the calibration question in every test here.
CU_R207_Setup *displaySetup()
{
    return ESDataClass::instance()->getLocalSetup()->DisplaySetup();
}

// Exact texts the shared dialog must show, compared whole against its label: the start question
// and, after the tool ends, the reboot question.
const QString question = QStringLiteral("Are you sure you want to start touchscreen calibration?");
const QString rebootQuestion = QStringLiteral("System has to be rebooted in order for calibration "
                                              "to have effect. Do you want to reboot now?");

} // namespace

// Touch-screen calibration on the board platform, inside the real main
// window: the start question, the hidden window while a "ts_calibrate" of
// our own runs (first on PATH; it notes its start and exits with the code
// the test chooses), the reboot question after any end of the tool, and a
// tool that cannot be started. "reboot" goes to a recording runner.
class TstCuR207SetupCalibration : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void startUpValueAsksNothing();
    void loopTestButtonLockedWhileRunning();
    void noKeepsWindowAndSaves();
    void calibrationThenRebootQuestion_data();
    void calibrationThenRebootQuestion();
    void repeatedQuestionConnectsOnce();
    void missingToolBringsWindowBack();

private:
    CustomDialog *dialog() const { return screen->getCustomDialog(); }
    QString dialogText() const
    {
        return dialog()->findChild<QLabel *>(QStringLiteral("label"))->text();
    }
    // Clicks "ok_btn" for yes or "cancel_btn" for no, and fails the test at once if the dialog is
    // not visible.
    void answer(bool yes);
    void askToCalibrate();
    // Runs of the fake tool so far: one non-empty line per start, or an empty list when the log
    // file does not exist.
    QStringList toolStarts() const;

    BaseScreen *screen = nullptr;
    CuR207Setup *page = nullptr;
    // Receives the reboot command in place of running it, so calls() lists each program and its
    // arguments.
    RecordingCommandRunner runner;
    QString toolDirectory;
    QString emptyDirectory;
    QString toolLog;
    QByteArray originalPath;
};

void TstCuR207SetupCalibration::initTestCase()
{
    // A unit that was switched off while calibrating.
    vgrtest::writeSettingsFile(
        QStringLiteral("CU_DisplaySetup"), QByteArrayLiteral("CalibrateTouchScreen=1"));

    toolDirectory = QDir::current().absoluteFilePath(QStringLiteral("tools"));
    emptyDirectory = QDir::current().absoluteFilePath(QStringLiteral("empty"));
    toolLog = QDir::current().absoluteFilePath(QStringLiteral("tool.log"));
    QVERIFY(QDir().mkpath(toolDirectory));
    QVERIFY(QDir().mkpath(emptyDirectory));
    QFile tool(toolDirectory + QStringLiteral("/ts_calibrate"));
    QVERIFY(tool.open(QIODevice::WriteOnly));
    // The script appends "started" to the file named by TS_CALIBRATE_LOG and exits with
    // TS_CALIBRATE_EXIT. It reads both from the environment the child process inherits, so a test
    // can change them with qputenv before the tool runs.
    tool.write("#!/bin/sh\necho started >> \"$TS_CALIBRATE_LOG\"\nexit \"$TS_CALIBRATE_EXIT\"\n");
    tool.close();
    // Without the owner execute bit the tool could not be started from PATH.
    QVERIFY(tool.setPermissions(tool.permissions() | QFileDevice::ExeOwner));
    originalPath = qgetenv("PATH");
    qputenv("PATH", toolDirectory.toLocal8Bit() + ':' + originalPath);
    qputenv("TS_CALIBRATE_LOG", toolLog.toLocal8Bit());
    qputenv("TS_CALIBRATE_EXIT", "0");

    // The window is shown only after the settings file exists, so the start-up read finds
    // CalibrateTouchScreen=1.
    screen = vgrtest::showMainWindow();
    QVERIFY(screen);
    screen->initialize();
    page = screen->findChild<CuR207Setup *>();
    QVERIFY(page);
    // From here on the page hands its commands, such as reboot, to the recording runner.
    page->setCommandRunner(&runner);
}

void TstCuR207SetupCalibration::cleanupTestCase()
{
    delete screen;
    qputenv("PATH", originalPath);
}

void TstCuR207SetupCalibration::init()
{
    // Each test starts with no recorded commands, no tool log and no leftover dialog. The window
    // is shown again because calibration hides it, and the setup sub-page is open.
    runner.clear();
    QFile::remove(toolLog);
    dialog()->hide();
    screen->show();
    QVERIFY(vgrtest::openSetupPage(screen, QStringLiteral("cur207_setup_screens_btn")));
    QTest::mouseClick(
        page->findChild<QWidget *>(QStringLiteral("cu_setup_setup_btn")), Qt::LeftButton);
    QVERIFY(page->isVisible());
}

void TstCuR207SetupCalibration::answer(bool yes)
{
    QVERIFY(dialog()->isVisible());
    auto *button = dialog()->findChild<QPushButton *>(
        yes ? QStringLiteral("ok_btn") : QStringLiteral("cancel_btn"));
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
}

// What the password-protected press of the calibration button does.
void TstCuR207SetupCalibration::askToCalibrate()
{
    // Setting the value to 1 while the page is visible is what raises the start question.
    displaySetup()->setCalibrateTouchScreen(1);
    QVERIFY(dialog()->isVisible());
    QCOMPARE(dialogText(), question);
}

QStringList TstCuR207SetupCalibration::toolStarts() const
{
    QFile log(toolLog);
    if (!log.open(QIODevice::ReadOnly))
        return {};
    // The log is read as Latin-1 and split on newlines with empty parts dropped, so the trailing
    // newline of each "started" adds no extra entry.
    return QString::fromLatin1(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void TstCuR207SetupCalibration::startUpValueAsksNothing()
{
    // Read at start-up while the page was not shown: no question.
    QVERIFY(!dialog()->isVisible());
    // Leave the setup page for the runtime screen, so the page is hidden when the value changes.
    QVERIFY(QMetaObject::invokeMethod(page, "navigateBackToNavigationPage"));
    QVERIFY(QMetaObject::invokeMethod(screen, "goDirectlyToRuntimeScreen"));
    QVERIFY(!page->isVisible());
    displaySetup()->setCalibrateTouchScreen(1);
    QVERIFY(!dialog()->isVisible());
    displaySetup()->setCalibrateTouchScreen(0);
    QVERIFY(!dialog()->isVisible());
    QCOMPARE(runner.calls().size(), 0);
}

void TstCuR207SetupCalibration::loopTestButtonLockedWhileRunning()
{
    auto *loopTest = page->findChild<QPushButton *>(
        QStringLiteral("ls_st_NMEALoopTest_OtherLocalSettings_btn"));
    auto *calibrate = page->findChild<QPushButton *>(
        QStringLiteral("ls_st_CalibrateTouchScreen_DisplaySetup_btn"));
    QVERIFY(loopTest);
    QVERIFY(calibrate->isEnabled());
    ESOtherLocalSettings *local = ESDataClass::instance()->getLocalSetup()->OtherLocalSettings();
    // The local NMEA loop test at 1 disables its own button on this page, and 0 enables it again.
    local->setNMEALoopTest(1);
    QVERIFY(!loopTest->isEnabled());
    local->setNMEALoopTest(0);
    QVERIFY(loopTest->isEnabled());
}

void TstCuR207SetupCalibration::noKeepsWindowAndSaves()
{
    askToCalibrate();
    // Removed after the question is up, so the file found below can only come from saving the No
    // answer.
    QFile::remove(vgrtest::settingsDirectory() + QStringLiteral("CU_DisplaySetup.txt"));
    answer(false);
    QCOMPARE(displaySetup()->CalibrateTouchScreen(), 0);
    QVERIFY(vgrtest::readSettingsFile(QStringLiteral("CU_DisplaySetup"))
                .contains(QLatin1String("CalibrateTouchScreen=0")));
    QVERIFY(screen->isVisible());
    QVERIFY(!dialog()->isVisible());
    // 700 ms is longer than the at least 500 ms that pass between a Yes and the tool's start, so a
    // late start would show in the log.
    QTest::qWait(700);
    QVERIFY(toolStarts().isEmpty());
    QVERIFY(!page->findChild<QProcess *>());
    // A later "Yes" to another question is not taken for this one.
    dialog()->showDialog(QStringLiteral("Another question?"), QStringLiteral("q"), 0);
    answer(true);
    QTest::qWait(700);
    QVERIFY(screen->isVisible());
    QVERIFY(toolStarts().isEmpty());
}

void TstCuR207SetupCalibration::calibrationThenRebootQuestion_data()
{
    QTest::addColumn<QByteArray>("exitCode");
    QTest::addColumn<bool>("reboot");
    QTest::newRow("tool ends well, reboot") << QByteArray("0") << true;
    // An error exit code leads to the same reboot question as a clean end.
    QTest::newRow("tool ends with an error, reboot") << QByteArray("3") << true;
    QTest::newRow("tool ends well, no reboot") << QByteArray("0") << false;
}

void TstCuR207SetupCalibration::calibrationThenRebootQuestion()
{
    QFETCH(QByteArray, exitCode);
    QFETCH(bool, reboot);
    // The fake tool reads this when it starts, so it must be set before the Yes.
    qputenv("TS_CALIBRATE_EXIT", exitCode);
    askToCalibrate();
    QFile::remove(vgrtest::settingsDirectory() + QStringLiteral("CU_DisplaySetup.txt"));
    // The timer starts right after the click, so elapsed() measures from the Yes to the tool's
    // start.
    QElapsedTimer answered;
    answer(true);
    answered.start();
    // At once the window hides and the value is reset and saved, before any process exists; the
    // tool starts later.
    QVERIFY(!screen->isVisible());
    QCOMPARE(displaySetup()->CalibrateTouchScreen(), 0);
    QVERIFY(vgrtest::readSettingsFile(QStringLiteral("CU_DisplaySetup"))
                .contains(QLatin1String("CalibrateTouchScreen=0")));
    QVERIFY(!page->findChild<QProcess *>());

    // The tool may run and end between two looks, so its own note tells.
    QTRY_VERIFY(!toolStarts().isEmpty());
    // The tool starts no sooner than 500 ms after the answer.
    QVERIFY2(answered.elapsed() >= 500, qPrintable(QString::number(answered.elapsed())));
    QTRY_VERIFY(screen->isVisible());
    QCOMPARE(toolStarts().size(), 1);
    QVERIFY(dialog()->isVisible());
    QCOMPARE(dialogText(), rebootQuestion);
    QCOMPARE(runner.calls().size(), 0);

    answer(reboot);
    // Yes sends one call, program "reboot" with no arguments; No sends none.
    QCOMPARE(runner.calls().size(), reboot ? 1 : 0);
    if (reboot) {
        QCOMPARE(runner.calls().first().program, QStringLiteral("reboot"));
        QCOMPARE(runner.calls().first().arguments, QStringList());
    }
    // The ended process is no longer a child of the page.
    QTRY_VERIFY(!page->findChild<QProcess *>());

    // Either answer ends the question: a later "Yes" elsewhere reboots
    // nothing.
    dialog()->showDialog(QStringLiteral("Another question?"), QStringLiteral("q"), 0);
    answer(true);
    QCOMPARE(runner.calls().size(), reboot ? 1 : 0);
    QCOMPARE(toolStarts().size(), 1);
    qputenv("TS_CALIBRATE_EXIT", "0");
}

void TstCuR207SetupCalibration::repeatedQuestionConnectsOnce()
{
    // Setting the value to 1 a second time while the question is open must not queue a second
    // start: one Yes gives one run, even after 700 ms.
    askToCalibrate();
    displaySetup()->setCalibrateTouchScreen(1);
    answer(true);
    QTRY_VERIFY(screen->isVisible());
    QTest::qWait(700);
    QCOMPARE(toolStarts().size(), 1);
    answer(false);
}

void TstCuR207SetupCalibration::missingToolBringsWindowBack()
{
    vgrtest::LogCapture log;
    // PATH holds only the empty directory, so the tool cannot be started at all.
    qputenv("PATH", emptyDirectory.toLocal8Bit());
    askToCalibrate();
    answer(true);
    QVERIFY(!screen->isVisible());
    // The window still hides on Yes and comes back when the start fails.
    QTRY_VERIFY(screen->isVisible());
    qputenv("PATH", toolDirectory.toLocal8Bit() + ':' + originalPath);
    // A failed start asks no reboot question and logs a message naming ts_calibrate. It leaves no
    // process, records no reboot and keeps the value at 0.
    QVERIFY(!dialog()->isVisible());
    QVERIFY(!log.lines().filter(QStringLiteral("ts_calibrate")).isEmpty());
    QTRY_VERIFY(!page->findChild<QProcess *>());
    QCOMPARE(runner.calls().size(), 0);
    QCOMPARE(displaySetup()->CalibrateTouchScreen(), 0);
}

VGR_TEST_MAIN(TstCuR207SetupCalibration)
#include "tst_cur207setupcalibration.moc"
