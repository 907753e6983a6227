/*
 * Tests CentralBaseClass through RecordingSystem, a subclass that stubs the virtual hooks and
 * answers alert scans from a settable AlertScan. It also records network interface selections and
 * makes the protected buzzer and watchdog members visible to the tests. A single system made in
 * initTestCase serves every case, and resetBuzzer returns the buzzer to idle between cases. The
 * cases cover command-line parsing into StartOptions, the buzzer's choice between the alarm and
 * warning patterns, the touch click, the warning spacing timer, and a shut-down that waits for its
 * threads. Order matters: shutDownWaitsForThreads deletes the system, and the last case deletes it
 * itself when it runs alone.
 */
#include "core/centralbaseclass.h"

#include "core/beepgenerator.h"
#include "core/watchdog.h"
#include "core/watchdogsingletonwrapper.h"
#include "datamodel/cu_r207_setup.h"
#include "datamodel/esdataclass.h"
#include "datamodel/eslocalsetup.h"
#include "logcapture.h"
#include "recordinggpiocontainer.h"
#include "vgrtestmain.h"

#include <QMutex>
#include <QPointer>
#include <QSemaphore>
#include <QThread>

namespace {

// One scan of the alert states as the hook reports it.
struct AlertScan
{
    // result is what the hook returns; the other three are written through its out-parameters.
    bool result = false;
    bool audible = false;
    bool alarmActive = false;
    int newWarningEvents = 0;
};

// Records what the command line hands to the hooks, answers the alert scans
// with chosen states and lets the buzzer switch a recording GPIO container.
// The watchdog of a process is set once, so one object serves every case.
class RecordingSystem : public CentralBaseClass
{
public:
    RecordingSystem()
    {
        // The hardware is parented to the system. gpioRecord() casts it back to RecordingHardware,
        // so this member must keep that type.
        hardware = new RecordingHardware(this);
        hardware->init("lo");
    }

    void parseExtraArgument(QString &argument) override { extraArguments.append(argument); }
    QList<int> getInvalidGroupIndexes() override { return {}; }
    int getBeepMode() override { return 0; }
    void reservedHook() override { }
    void epvCommandReceived(int, QString) override { }
    void connectAlertSignals() override { }
    // All three pointers are written without a null check, so callers must pass valid ones.
    bool getAlertBuzzerState(bool *audible, bool *alarmActive, int *newWarningEvents) override
    {
        *audible = scan.audible;
        *alarmActive = scan.alarmActive;
        *newWarningEvents = scan.newWarningEvents;
        return scan.result;
    }

    // Mode 2 makes neither a generator nor a thread, as noBuzzerThreadInModeTwo checks; mode 0
    // makes both.
    void createBuzzer(int beepMode)
    {
        createAlertBeepTimer();
        createBeepThread(beepMode);
    }
    // The buzzer thread the cases play on, made by the first that needs it.
    void ensureBuzzer()
    {
        if (!beepGenerator)
            createBuzzer(0);
    }
    // Ends every pattern and waits until the buzzer thread is idle.
    void resetBuzzer()
    {
        // ensureBuzzer comes first because the calls below dereference beepGenerator.
        ensureBuzzer();
        beepGenerator->startBeepFuction(false);
        beepGenerator->stopBeepFuction();
        // Waits until the buzzer thread has handled the end of any pattern. The fields below are
        // then reset and the GPIO record is cleared, so the next case starts with no recorded
        // calls.
        QMetaObject::invokeMethod(
            beepGenerator, [] {}, Qt::BlockingQueuedConnection);
        alertBeepTimer->stop();
        pendingWarningBeeps = 0;
        warningBeepActive = false;
        alarmPatternActive = false;
        gpioRecord()->clear();
    }
    RecordingGpioContainer *gpioRecord() const
    {
        return static_cast<RecordingHardware *>(hardware)->recordingGpio();
    }

    using CentralBaseClass::alertBeepTimer;
    using CentralBaseClass::beepGenerator;
    using CentralBaseClass::beepThread;
    using CentralBaseClass::pendingWarningBeeps;
    using CentralBaseClass::warningBeepActive;
    using CentralBaseClass::watchdog;
    using CentralBaseClass::watchdogThread;

    AlertScan scan;
    QStringList extraArguments;
    int selectCalls = 0;
    QString selectedName;
    QString selectedMessage;

protected:
    void selectNetworkInterface(
        QString interfaceName, QString &loadingMessage, bool, bool, bool, bool) override
    {
        // Only the call count, the name and the message are kept; the four flags are ignored.
        ++selectCalls;
        selectedName = interfaceName;
        selectedMessage = loadingMessage;
    }
};

} // namespace

class TstCentralBaseClass : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void options_data();
    void options();
    void startHandsOptionsToSelection();
    void noBuzzerThreadInModeTwo();
    void buzzer_data();
    void buzzer();
    void touchClick_data();
    void touchClick();
    void warningSpacing();
    void shutDownWaitsForThreads();
    void watchdogCallsAfterShutDownAreIgnored();

private:
    RecordingSystem *system = nullptr;
};

void TstCentralBaseClass::initTestCase()
{
    system = new RecordingSystem;
    // Waits until the system's first QThread child is running before any case uses it.
    QTRY_VERIFY(system->findChild<QThread *>()->isRunning());
}

// A function run alone leaves the system and its threads running: they end
// here, before the process exits.
void TstCentralBaseClass::cleanupTestCase()
{
    // shutDownWaitsForThreads may already have deleted the system and set the pointer to null;
    // deleting a null pointer does nothing.
    delete system;
    system = nullptr;
}

void TstCentralBaseClass::options_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("flags"); // save, load, maximize, frameless as "0"/"1"
    QTest::addColumn<QStringList>("extra");

    QTest::newRow("program only") << QStringList { "vgr" } << ""
                                  << ""
                                  << "0000" << QStringList();
    QTest::newRow("no arguments at all") << QStringList() << ""
                                         << ""
                                         << "0000" << QStringList();
    // Every argument after the program is visited, and the values count too. So "eth0" and "hello"
    // are both taken as values and also handed to parseExtraArgument, because neither matches an
    // option.
    QTest::newRow("name and message")
        << QStringList { "vgr", "spec-net-interface", "eth0", "load-msg", "hello" } << "eth0"
        << "hello"
        << "0000" << QStringList { "eth0", "hello" };
    QTest::newRow("value option last goes to the hook")
        << QStringList { "vgr", "spec-net-interface" } << ""
        << ""
        << "0000" << QStringList { "spec-net-interface" };
    // "load-msg" becomes the interface name but is then visited as an option itself and takes "x"
    // as the message. Only "x" reaches the hook, since "load-msg" matched an option.
    QTest::newRow("value visited as option")
        << QStringList { "vgr", "spec-net-interface", "load-msg", "x" } << "load-msg"
        << "x"
        << "0000" << QStringList { "x" };
    // Each spec-net-interface overwrites the name, so "b" wins; both values still go to the hook.
    QTest::newRow("later value wins")
        << QStringList { "vgr", "spec-net-interface", "a", "spec-net-interface", "b" } << "b"
        << ""
        << "0000" << QStringList { "a", "b" };
    // Options are found by substring, so the leading dashes do not matter; flag order is save,
    // load, maximize, frameless.
    QTest::newRow("flags by substring") << QStringList { "vgr", "--maximize-window",
        "-frameless-window", "save-net-interface", "load-net-interface" }
                                        << ""
                                        << ""
                                        << "1111" << QStringList();
    QTest::newRow("case-sensitive") << QStringList { "vgr", "--MAXIMIZE-WINDOW" } << ""
                                    << ""
                                    << "0000" << QStringList { "--MAXIMIZE-WINDOW" };
    // The message value itself contains "maximize-window", so it also sets the maximize flag and
    // is not handed to the hook.
    QTest::newRow("value holding an option text")
        << QStringList { "vgr", "load-msg", "maximize-window now" } << ""
        << "maximize-window now"
        << "0010" << QStringList();
}

void TstCentralBaseClass::options()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, name);
    QFETCH(QString, message);
    QFETCH(QString, flags);
    QFETCH(QStringList, extra);

    system->extraArguments.clear();
    // parseOptions is called directly, without start, so no interface is selected here.
    const CentralBaseClass::StartOptions options = system->parseOptions(arguments);
    QCOMPARE(options.interfaceName, name);
    QCOMPARE(options.loadingMessage, message);
    const QString actualFlags = QString::number(options.saveInterface)
        + QString::number(options.loadInterface) + QString::number(options.maximizeWindow)
        + QString::number(options.framelessWindow);
    QCOMPARE(actualFlags, flags);
    QCOMPARE(system->extraArguments, extra);
}

void TstCentralBaseClass::startHandsOptionsToSelection()
{
    // The QByteArrays own the char buffers that argv points into. selectCalls is expected to be 1,
    // which assumes no earlier case has called start.
    QByteArray program("vgr"), option("spec-net-interface"), name("enp0s3");
    char *argv[] = { program.data(), option.data(), name.data() };
    system->start(3, argv);
    QCOMPARE(system->selectCalls, 1);
    QCOMPARE(system->selectedName, QString("enp0s3"));
    QCOMPARE(system->selectedMessage, QString());
}

void TstCentralBaseClass::noBuzzerThreadInModeTwo()
{
    // Counts the threads beforehand, to show that mode 2 adds none.
    const int threads = system->findChildren<QThread *>().size();
    system->createBuzzer(2);
    QVERIFY(!system->beepGenerator);
    QVERIFY(!system->beepThread);
    QCOMPARE(system->findChildren<QThread *>().size(), threads);
    // Without a generator the buzzer logic has nothing to drive.
    system->scan = { true, true, true, 0 };
    system->setAlarmBuzzerRequiredState();
    system->generateAlertBeep();
    QCOMPARE(system->gpioRecord()->allCalls(), QStringList());

    // The cases below play on a buzzer thread.
    system->createBuzzer(0);
    QVERIFY(system->beepThread);
    QTRY_VERIFY(system->beepThread->isRunning());
    QCOMPARE(system->beepGenerator->thread(), system->beepThread);
}

void TstCentralBaseClass::buzzer_data()
{
    // Steps: "alarm" audible alarm, "silent alarm" alarm with audible clear,
    // "warn N" N new audible warning events, "quiet" alerts but nothing
    // audible, "none" no alert needs the buzzer, "sounder off" the sounder
    // setting switched off, "timer" the spacing timer's timeout.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("mainThreadCalls");
    QTest::addColumn<QList<int>>("segments");
    QTest::addColumn<bool>("inProgress");
    QTest::addColumn<int>("pending");
    QTest::addColumn<bool>("warningActive");
    QTest::addColumn<bool>("timerActive");

    // These two lists are the segment lists the rows expect to find in the generator afterwards.
    // mainThreadCalls lists only the GPIO switches made directly from the main thread.
    const QList<int> alarm { 400, 400, 400, 400, 400, 8000 };
    const QList<int> warning { 500, 500, 500 };
    QTest::newRow("alarm sounds its repeating pattern")
        << QStringList { "alarm" } << QStringList { "on" } << alarm << true << 0 << false << false;
    QTest::newRow("alarm reported again does not restart")
        << QStringList { "alarm", "alarm", "alarm" } << QStringList { "on" } << alarm << true << 0
        << false << false;
    QTest::newRow("alarm with audible clear is silent")
        << QStringList { "silent alarm" } << QStringList() << alarm << false << 0 << false << false;
    QTest::newRow("running alarm silenced")
        << QStringList { "alarm", "silent alarm" } << QStringList { "on", "off" } << alarm << false
        << 0 << false << false;
    // Two new events: one pattern starts at once, one stays pending, and the spacing timer runs
    // for it.
    QTest::newRow("two warnings: one at once, one waits")
        << QStringList { "warn 2" } << QStringList { "on" } << warning << true << 1 << true << true;
    // The first scan starts a pattern with nothing pending. The second scan's two events queue
    // behind it, so pending is 2.
    QTest::newRow("warnings added while the sequence runs")
        << QStringList { "warn 1", "warn 2" } << QStringList { "on" } << warning << true << 2
        << true << true;
    // The quiet scan switches the alarm off, and the segment list left afterwards is the warning
    // list, with nothing playing.
    QTest::newRow("leftover alarm ended by a quiet scan")
        << QStringList { "alarm", "quiet" } << QStringList { "on", "off" } << warning << false << 0
        << false << false;
    QTest::newRow("sounder off stops the alarm at once")
        << QStringList { "alarm", "sounder off" } << QStringList { "on", "off" } << alarm << false
        << 0 << false << false;
    // The sounder setting switches the buzzer off but leaves the two pending warnings and the
    // timer as they were.
    QTest::newRow("sounder off while warnings wait")
        << QStringList { "warn 3", "sounder off" } << QStringList { "on", "off" } << warning
        << false << 2 << true << true;
    // A scan with no alert switches off twice, drops the pending warnings and stops the timer.
    QTest::newRow("no audible alert drops pending warnings")
        << QStringList { "warn 3", "none" } << QStringList { "on", "off", "off" } << warning
        << false << 0 << false << false;
    // The segment list stays empty, as the case set it at the start; only one "off" is recorded.
    QTest::newRow("no alert at all switches the buzzer off")
        << QStringList { "none" } << QStringList { "off" } << QList<int>() << false << 0 << false
        << false;
    // The alarm replaces the warning pattern and drops pending to 0. warningBeepActive stays true
    // while the timer is stopped.
    QTest::newRow("alarm stops the warning sequence")
        << QStringList { "warn 2", "alarm" } << QStringList { "on", "on" } << alarm << true << 0
        << true << false;
}

void TstCentralBaseClass::buzzer()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, mainThreadCalls);
    QFETCH(QList<int>, segments);
    QFETCH(bool, inProgress);
    QFETCH(int, pending);
    QFETCH(bool, warningActive);
    QFETCH(bool, timerActive);

    CU_R207_Setup *display = ESDataClass::instance()->getLocalSetup()->DisplaySetup();
    display->setAlarmSounder(0);
    system->resetBuzzer();
    // The list is emptied so a row where nothing is set can show an empty list.
    system->beepGenerator->setBeepSegments({});
    for (const QString &step : steps) {
        if (step == "alarm")
            system->scan = { true, true, true, 0 };
        else if (step == "silent alarm")
            system->scan = { true, false, true, 0 };
        else if (step.startsWith("warn "))
            system->scan = { true, true, false, step.mid(5).toInt() };
        else if (step == "quiet")
            system->scan = { true, false, false, 0 };
        else if (step == "none")
            system->scan = {};
        else if (step == "sounder off")
            display->setAlarmSounder(1);
        // Each step changes one input and then runs one decision.
        system->setAlarmBuzzerRequiredState();
    }
    // Only main-thread calls are compared, because the buzzer thread's switches depend on timing.
    QCOMPARE(system->gpioRecord()->mainThreadCalls(), mainThreadCalls);
    QCOMPARE(system->beepGenerator->beepSegments(), segments);
    QCOMPARE(system->beepGenerator->isBeepInProgress(), inProgress);
    QCOMPARE(system->pendingWarningBeeps, pending);
    QCOMPARE(system->warningBeepActive, warningActive);
    QCOMPARE(system->alertBeepTimer->isActive(), timerActive);
    display->setAlarmSounder(0);
}

void TstCentralBaseClass::touchClick_data()
{
    QTest::addColumn<int>("buttonBeep");
    QTest::addColumn<QStringList>("calls");
    // ButtonBeep 0 makes one click and 1 makes none.
    QTest::newRow("button beep on") << 0 << QStringList { "click" };
    QTest::newRow("button beep off") << 1 << QStringList();
}

void TstCentralBaseClass::touchClick()
{
    QFETCH(int, buttonBeep);
    QFETCH(QStringList, calls);
    system->gpioRecord()->clear();
    ESDataClass::instance()->getLocalSetup()->DisplaySetup()->setButtonBeep(buttonBeep);
    system->buzzerTouchBeep();
    QCOMPARE(system->gpioRecord()->allCalls(), calls);
}

void TstCentralBaseClass::warningSpacing()
{
    system->resetBuzzer();
    // The case expects a single-shot spacing timer of 13500 ms.
    QCOMPARE(system->alertBeepTimer->interval(), 13500);
    QVERIFY(system->alertBeepTimer->isSingleShot());

    // Two new warning events: one pattern at once, the second at the timer's
    // timeout, none at the next; the sequence then ends.
    system->scan = { true, true, false, 2 };
    system->setAlarmBuzzerRequiredState();
    QCOMPARE(system->gpioRecord()->mainThreadCalls(), QStringList { "on" });
    // The pattern plays its segments in the buzzer thread and ends off.
    QTRY_COMPARE(system->gpioRecord()->allCalls(), QStringList({ "on", "off", "on", "off" }));
    QVERIFY(!system->beepGenerator->isBeepInProgress());

    // With no new events, the scan starts nothing; the pending warning waits for the timer.
    system->scan = { true, true, false, 0 };
    system->setAlarmBuzzerRequiredState();
    QCOMPARE(system->gpioRecord()->mainThreadCalls(), QStringList { "on" });
    // generateAlertBeep stands in for the timer's timeout: it plays the pending pattern and starts
    // the timer again.
    system->generateAlertBeep();
    QCOMPARE(system->gpioRecord()->mainThreadCalls(), QStringList({ "on", "on" }));
    QVERIFY(system->warningBeepActive);
    QVERIFY(system->alertBeepTimer->isActive());
    QTRY_VERIFY(!system->beepGenerator->isBeepInProgress());

    // With nothing pending, the next timeout ends the sequence and leaves the timer stopped.
    system->generateAlertBeep();
    QVERIFY(!system->warningBeepActive);
    QVERIFY(!system->alertBeepTimer->isActive());
    // Two patterns of three 500 ms segments give on, off, on, off each.
    QCOMPARE(system->gpioRecord()->allCalls(),
        QStringList({ "on", "off", "on", "off", "on", "off", "on", "off" }));
}

void TstCentralBaseClass::shutDownWaitsForThreads()
{
    system->ensureBuzzer();
    QTRY_VERIFY(system->beepThread->isRunning());
    // The QPointer becomes null when the shut-down deletes the generator.
    QPointer<BeepGenerator> generator = system->beepGenerator;
    bool buzzerThreadFinished = false;
    // The direct connection sets the flag in the buzzer thread as it finishes, with no need for
    // the test's event loop.
    connect(
        system->beepThread, &QThread::finished, this,
        [&buzzerThreadFinished] { buzzerThreadFinished = true; }, Qt::DirectConnection);
    // The watchdog thread is busy beyond the 1000 ms the shut-down waits.
    QThread *watchdogThread = system->watchdogThread;
    QSemaphore busy;
    // The lambda is queued to the watchdog's thread. Releasing the semaphore shows that it has
    // started, and the 1600 ms sleep then keeps that thread busy.
    QVERIFY(QMetaObject::invokeMethod(system->watchdog, [&busy] {
        busy.release();
        QThread::msleep(1600);
    }));
    // A task still queued when the shut-down quits the thread would never run.
    QVERIFY(busy.tryAcquire(1, 10000));

    QElapsedTimer clock;
    clock.start();
    // A thread destroyed while running would abort the process here.
    delete system;
    system = nullptr;
    // At least 1000 ms shows that the shut-down waited its full limit for the busy watchdog
    // thread.
    QVERIFY(clock.elapsed() >= 1000);
    QVERIFY(buzzerThreadFinished);
    QVERIFY(generator.isNull());
    // The watchdog thread has no parent left, so deleting the system did not delete it while it
    // ran; the test deletes it once it has finished.
    QVERIFY(!watchdogThread->parent());
    QTRY_VERIFY_WITH_TIMEOUT(watchdogThread->isFinished(), 10000);
    delete watchdogThread;
}

// A thread that registers or ends after the shut-down must not reach the
// deleted watchdog (the address sanitizer sees any such access).
void TstCentralBaseClass::watchdogCallsAfterShutDownAreIgnored()
{
    // Only when this case runs alone: the system is deleted here, and the QPointer turning null
    // shows that the watchdog thread has gone.
    if (system) {
        QPointer<QThread> watchdogThread = system->watchdogThread;
        delete system;
        system = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(watchdogThread.isNull(), 10000);
    }
    // Each of the two late calls is expected to log exactly one "ignored" line and do nothing
    // else.
    vgrtest::LogCapture log;
    WatchdogSingletonWrapper *wrapper = WatchdogSingletonWrapper::instance();
    wrapper->unregisterThread(QThread::currentThread());
    wrapper->registerThread(QThread::currentThread(), 100, 500, QStringLiteral("Late thread"));
    QCOMPARE(log.lines(),
        QStringList({ "WatchdogSingletonWrapper::unregisterThread() called after the watchdog "
                      "has ended; ignored",
            "WatchdogSingletonWrapper::registerThread() called after the watchdog has ended; "
            "ignored" }));
}

VGR_TEST_MAIN(TstCentralBaseClass)
#include "tst_centralbaseclass.moc"
