#include "core/watchdog.h"

#include "vgrtestmain.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>

namespace {

// A thread with a running event loop, ended and waited for on destruction.
class RunningThread : public QThread
{
public:
    RunningThread() { start(); }
    ~RunningThread() override
    {
        quit();
        wait();
    }
};

struct HelperRun
{
    int exitCode = -1;
    QString log;
};

} // namespace

class TstWatchdog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void stuckThreadIsReportedAndKilled();
    void blockedLessThanTimeoutSurvives();
    void wrapperMisuseExits_data();
    void wrapperMisuseExits();
    void unregisteringAfterTheWatchdogEndedReturns();
    void shutDownAmidRegistrationsReachesNoFreedWatchdog();
    void shutDownGivesUpOnAStuckUnregistration();
    void registrationCreditsThePassedPeriod();
    void checkAgesRunningThreadsOnly();
    void kicksResetAndLateKicksAreIgnored();
    void deletedWhileKicksFireLeavesNoConnection();

private:
    static HelperRun runHelper(const QString &mode, const QString &directory,
        const QMap<QString, QString> &values = {},
        const QString &program = QStringLiteral("helper_watchdog"));
    static bool invokeCheck(Watchdog &watchdog, int msecs);
};

void TstWatchdog::initTestCase()
{
    qRegisterMetaType<QThread *>("QThread*");
}

HelperRun TstWatchdog::runHelper(const QString &mode, const QString &directory,
    const QMap<QString, QString> &values, const QString &program)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("VGR_HELPER_MODE", mode);
    for (auto value = values.begin(); value != values.end(); ++value)
        environment.insert(value.key(), value.value());
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(directory);
    process.start(QCoreApplication::applicationDirPath() + "/" + program, QStringList());
    HelperRun run;
    const bool ended = process.waitForFinished(60000);
    // Kept for a crash too: it is what tells why.
    run.log = QString::fromLocal8Bit(process.readAllStandardError());
    if (!ended || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    return run;
}

bool TstWatchdog::invokeCheck(Watchdog &watchdog, int msecs)
{
    return QMetaObject::invokeMethod(
        &watchdog, "checkThreads", Qt::DirectConnection, Q_ARG(int, msecs));
}

void TstWatchdog::stuckThreadIsReportedAndKilled()
{
    QVERIFY(QDir().mkpath("kill"));
    const QMap<QString, QString> blocked { { "VGR_KICK", "100" }, { "VGR_TIMEOUT", "2500" },
        { "VGR_BLOCK", "20000" } };
    QByteArray first;
    for (int kill = 1; kill <= 2; ++kill) {
        QElapsedTimer clock;
        clock.start();
        const HelperRun run = runHelper("block", "kill", blocked);
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(clock.elapsed() < 15000, "killed long before the block ends");
        QVERIFY(run.log.contains("Watchdog register thread: Blocked thread"));
        QVERIFY(run.log.contains("THREAD STUCK: Blocked thread"));
        QVERIFY(run.log.indexOf("THREAD STUCK: ") < run.log.indexOf("WATCHDOG: KILL APP!!!"));

        QFile file("kill/Watchdog_Info/Info.txt");
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray report = file.readAll();
        // Each kill appends one entry and keeps the earlier ones as they were.
        QVERIFY(report.startsWith(first));
        const QByteArray entry = report.mid(first.size());
        const QByteArray stars(25, '*');
        const QList<QByteArray> lines = entry.split('\n');
        QCOMPARE(lines.size(), 8);
        QCOMPARE(lines.at(0), QByteArray("\r"));
        QCOMPARE(lines.at(1), QByteArray("\r"));
        QCOMPARE(lines.at(2), stars + "\r");
        QVERIFY(QRegularExpression("^System date-time: \\d\\d [A-Z][a-z]{2} \\d{4} "
                                   "\\(\\d\\d:\\d\\d:\\d\\d\\)\r$")
                    .match(QString::fromLatin1(lines.at(3)))
                    .hasMatch());
        QVERIFY(lines.at(4).startsWith("App date-time (UTC): "));
        QCOMPARE(lines.at(5), QByteArray("Software version: SW-R318_1.1.5.0\r"));
        QCOMPARE(lines.at(6), QByteArray("Thread name: Blocked thread\r"));
        QCOMPARE(lines.at(7), stars);
        QCOMPARE(report.count("\r\n"), kill * 7);
        QCOMPARE(report.count('\n'), kill * 7);
        first = report;
    }
}

void TstWatchdog::blockedLessThanTimeoutSurvives()
{
    QVERIFY(QDir().mkpath("survive"));
    const HelperRun run = runHelper("block", "survive",
        { { "VGR_KICK", "100" }, { "VGR_TIMEOUT", "2500" }, { "VGR_BLOCK", "400" } });
    QCOMPARE(run.exitCode, 0);
    QVERIFY(!run.log.contains("THREAD STUCK"));
    QVERIFY(!QFile::exists("survive/Watchdog_Info/Info.txt"));
}

void TstWatchdog::wrapperMisuseExits_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("text");
    QTest::newRow("second watchdog")
        << "set-twice"
        << "WatchdogSingletonWrapper::setWatchdog() called multiple times! Exiting app...";
    QTest::newRow("register before the watchdog")
        << "register-early"
        << "WatchdogSingletonWrapper::registerThread() called before watchdog is initialized! "
           "Exiting app...";
    QTest::newRow("unregister before the watchdog")
        << "unregister-early"
        << "WatchdogSingletonWrapper::unregisterThread() called before watchdog is initialized! "
           "Exiting app...";
}

void TstWatchdog::wrapperMisuseExits()
{
    QFETCH(QString, mode);
    QFETCH(QString, text);
    const HelperRun run = runHelper(mode, ".");
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.log.contains(text), qPrintable(run.log));
}

void TstWatchdog::unregisteringAfterTheWatchdogEndedReturns()
{
    // A worker thread that finishes after the watchdog's thread has ended
    // must not wait for an answer that never comes.
    const HelperRun run = runHelper("unregister-ended", ".");
    QCOMPARE(run.exitCode, 0);
}

void TstWatchdog::shutDownAmidRegistrationsReachesNoFreedWatchdog()
{
    // Each run is one shut-down; the window, if open, is hit only now and
    // then. A call that reaches the freed watchdog crashes the run or hangs
    // it, in any build; the address sanitizer prints no report of it, so
    // the way the run ends is what shows it.
    for (int run = 1; run <= 10; ++run) {
        const HelperRun result = runHelper({}, ".", {}, "helper_watchdogshutdown");
        QVERIFY2(result.exitCode == 0,
            qPrintable(QString("run %1 ended with %2:\n%3")
                           .arg(run)
                           .arg(result.exitCode)
                           .arg(result.log.right(4000))));
    }
}

void TstWatchdog::shutDownGivesUpOnAStuckUnregistration()
{
    // The watchdog's thread is held inside a worker's unregistration while
    // the system is deleted: the deletion must not wait for it for ever.
    const HelperRun result = runHelper("stuck-unregistration", ".", {}, "helper_watchdogshutdown");
    QVERIFY2(result.exitCode == 0,
        qPrintable(QString("ended with %1:\n%2").arg(result.exitCode).arg(result.log.right(4000))));
    QVERIFY2(result.log.contains("Watchdog calls did not end in time"), qPrintable(result.log));
}

void TstWatchdog::registrationCreditsThePassedPeriod()
{
    // The watchdog lives in this thread; its check timer cannot fire while
    // this test does not turn the event loop.
    Watchdog watchdog;
    auto *checkTimer = watchdog.findChild<QTimer *>();
    QVERIFY(checkTimer);
    RunningThread earlier;
    RunningThread later;
    // The check period restarts somewhere inside the first registration:
    // at most as long ago as its start, at least as long ago as its end.
    QElapsedTimer sinceRegistering;
    sinceRegistering.start();
    watchdog.registerThread(&earlier, 100000, 100000, "Earlier");
    QElapsedTimer sinceCheck;
    sinceCheck.start();
    QCOMPARE(watchdog.elapsedTime(&earlier), 0u);

    QThread::msleep(600);
    const qint64 passedBefore = sinceCheck.elapsed();
    watchdog.registerThread(&later, 100000, 100000, "Later");
    const qint64 passedAfter = sinceRegistering.elapsed();

    const quint32 credit = watchdog.elapsedTime(&earlier);
    QVERIFY2(credit + 2 >= quint32(qMin<qint64>(passedBefore, 1000))
            && credit <= quint32(qMin<qint64>(passedAfter + 20, 1000)),
        qPrintable(
            QString("credit %1, passed %2 to %3").arg(credit).arg(passedBefore).arg(passedAfter)));
    QCOMPARE(watchdog.elapsedTime(&later), 0u);
    // A full period from the registration on.
    QVERIFY(checkTimer->remainingTime() > 900);
}

void TstWatchdog::checkAgesRunningThreadsOnly()
{
    Watchdog watchdog;
    RunningThread running;
    QThread finished;
    finished.start();
    finished.quit();
    QVERIFY(finished.wait(10000));

    // The finished thread's unregistration has not come: it must never be
    // declared stuck, however small its timeout.
    watchdog.registerThread(&finished, 100000, 100, "Finished");
    watchdog.registerThread(&running, 100000, 8000, "Running");
    const quint32 start = watchdog.elapsedTime(&running);
    QVERIFY(invokeCheck(watchdog, 5000));
    QVERIFY(invokeCheck(watchdog, -1));
    QCOMPARE(watchdog.elapsedTime(&finished), 0u);
    QCOMPARE(watchdog.elapsedTime(&running), start + 6000);
    // At the timeout exactly the thread is not yet stuck.
    QVERIFY(invokeCheck(watchdog, int(8000 - watchdog.elapsedTime(&running))));
    QCOMPARE(watchdog.elapsedTime(&running), 8000u);

    QTest::ignoreMessage(QtDebugMsg, "Watchdog UNREGISTER thread: Finished");
    watchdog.unregisterThread(&finished);
}

void TstWatchdog::kicksResetAndLateKicksAreIgnored()
{
    Watchdog watchdog;
    RunningThread kicked;
    watchdog.registerThread(&kicked, 20, 100000, "Kicked");
    QVERIFY(invokeCheck(watchdog, 50000));
    QVERIFY(watchdog.elapsedTime(&kicked) >= 50000);
    QTRY_COMPARE(watchdog.elapsedTime(&kicked), 0u);

    QTest::ignoreMessage(QtDebugMsg, "Watchdog UNREGISTER thread: Kicked");
    watchdog.unregisterThread(&kicked);
    // Unregistering again, and kicks still on their way, change nothing.
    watchdog.unregisterThread(&kicked);
    QVERIFY(QMetaObject::invokeMethod(
        &watchdog, "kickFromThread", Qt::DirectConnection, Q_ARG(QThread *, &kicked)));
    QTest::qWait(100);
    // A kick that brought the thread back without its timeout would be
    // declared stuck here.
    QVERIFY(invokeCheck(watchdog, 1000));
}

void TstWatchdog::deletedWhileKicksFireLeavesNoConnection()
{
    // Kicks fire without pause in their thread while the watchdog is
    // deleted in its own. A kick connection left to the watchdog's deletion
    // leaks when a kick is being queued at that moment, which the leak check
    // of the sanitized build reports at exit.
    RunningThread kicking;
    RunningThread watching;
    auto *inWatchingThread = new QObject;
    inWatchingThread->moveToThread(&watching);
    for (int round = 0; round < 300; ++round) {
        auto *watchdog = new Watchdog;
        watchdog->moveToThread(&watching);
        QVERIFY(QMetaObject::invokeMethod(
            watchdog,
            [watchdog, &kicking] { watchdog->registerThread(&kicking, 0, 600000, "Kicking"); },
            Qt::BlockingQueuedConnection));
        QThread::msleep(1);
        QVERIFY(QMetaObject::invokeMethod(
            inWatchingThread, [watchdog] { delete watchdog; }, Qt::BlockingQueuedConnection));
    }
    inWatchingThread->deleteLater();
}

VGR_TEST_MAIN(TstWatchdog)
#include "tst_watchdog.moc"
