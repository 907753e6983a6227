// Shuts a system down while worker threads register and unregister
// themselves with the watchdog in a loop, as threads that end on their own
// during a shut-down do. The workers run at idle priority beside a busy
// thread of normal priority on every core, so that they are often
// interrupted, also between finding the watchdog and calling it. Exits with 0
// when every call either reached a live watchdog or found it forgotten; a
// call that reaches the freed watchdog crashes the run or hangs it.
//
// With VGR_HELPER_MODE "stuck-unregistration" a worker's unregistration
// holds the watchdog's thread instead (its log line is held there) while
// the system is deleted. Exits with 0 when the deletion returned after
// waiting for the call, with the watchdog and its thread left running, and
// the unregistration then ended; an exit code above 0 says what failed.
#include "core/watchdog.h"
#include "core/watchdogsingletonwrapper.h"
#include "quietsystem.h"

#include <QApplication>
#include <QAtomicInt>
#include <QElapsedTimer>
#include <QPointer>
#include <QSemaphore>
#include <QThread>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

class LoopingWorker : public QThread
{
public:
    LoopingWorker(QSemaphore &started, QAtomicInt &stop) : started(started), stop(stop) { }

protected:
    void run() override
    {
        WatchdogSingletonWrapper *wrapper = WatchdogSingletonWrapper::instance();
        int rounds = 0;
        while (!stop.loadAcquire()) {
            wrapper->registerThread(this, 1000, 600000, QStringLiteral("Looping worker"));
            wrapper->unregisterThread(this);
            if (++rounds == roundsBeforeShutDown)
                started.release();
        }
    }

private:
    // Past the first rounds, which find everything new, the workers keep a
    // steady pace.
    static constexpr int roundsBeforeShutDown = 20;
    QSemaphore &started;
    QAtomicInt &stop;
};

// Busy until the given time on the clock, once one is set: through the
// moment the watchdog is deleted, but not so long that it starves the
// workers the shut-down waits for.
class BusyThread : public QThread
{
public:
    BusyThread(const QElapsedTimer &clock, QAtomicInteger<qint64> &endMsecs)
        : clock(clock), endMsecs(endMsecs)
    {
    }

protected:
    void run() override
    {
        for (;;) {
            const qint64 end = endMsecs.loadAcquire();
            if (end && clock.elapsed() >= end)
                return;
        }
    }

private:
    const QElapsedTimer &clock;
    QAtomicInteger<qint64> &endMsecs;
};

// The system with its watchdog in reach.
class ExposedSystem : public QuietSystem
{
public:
    using CentralBaseClass::watchdog;
    using CentralBaseClass::watchdogThread;
};

const QString heldWorkerName = QStringLiteral("Held worker");
QAtomicPointer<QThread> heldIn;
QSemaphore held;
QSemaphore heldReleased;

// Prints every line, and holds the thread that logs the unregistration of
// the held worker: the watchdog's thread, inside that very unregistration.
void holdUnregistration(QtMsgType, const QMessageLogContext &, const QString &text)
{
    std::fprintf(stderr, "%s\n", qPrintable(text));
    if (QThread::currentThread() == heldIn.loadAcquire()
        && text.endsWith(QStringLiteral("UNREGISTER thread: ") + heldWorkerName)) {
        held.release();
        heldReleased.acquire();
    }
}

int shutDownAmidAStuckUnregistration()
{
    qInstallMessageHandler(holdUnregistration);
    auto *system = new ExposedSystem;
    QThread *watchdogThread = system->watchdogThread;
    const QPointer<Watchdog> watchdog = system->watchdog;
    heldIn.storeRelease(watchdogThread);
    std::unique_ptr<QThread> worker(QThread::create([] {
        WatchdogSingletonWrapper *wrapper = WatchdogSingletonWrapper::instance();
        wrapper->registerThread(QThread::currentThread(), 1000, 600000, heldWorkerName);
        wrapper->unregisterThread(QThread::currentThread());
    }));
    worker->start();
    if (!held.tryAcquire(1, 60000))
        return 2;

    QElapsedTimer clock;
    clock.start();
    delete system;
    const qint64 took = clock.elapsed();
    std::fprintf(stderr, "deleted in %lld ms\n", static_cast<long long>(took));
    int code = 0;
    if (took < 1000)
        code = 3;
    else if (watchdogThread->parent() || !watchdogThread->isRunning() || worker->isFinished())
        code = 4;

    heldReleased.release();
    if (!worker->wait(60000))
        return 5;
    // Not asked to quit: the watchdog's thread still turns its event loop,
    // and the watchdog, not asked to go either, is still there after it.
    auto *probe = new QObject;
    probe->moveToThread(watchdogThread);
    QSemaphore answered;
    QMetaObject::invokeMethod(probe, [&answered] { answered.release(); });
    if (!answered.tryAcquire(1, 60000))
        return 6;
    if (!watchdog && code == 0)
        code = 7;

    probe->deleteLater();
    if (watchdog)
        watchdog->deleteLater();
    watchdogThread->quit();
    watchdogThread->wait();
    delete watchdogThread;
    return code;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    if (qgetenv("VGR_HELPER_MODE") == "stuck-unregistration")
        return shutDownAmidAStuckUnregistration();
    // Each call after the shut-down says that it was ignored; thousands of
    // such lines would only slow the loop.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});

    auto *system = new QuietSystem;
    QSemaphore started;
    QAtomicInt stop;
    QElapsedTimer clock;
    clock.start();
    QAtomicInteger<qint64> busyEndMsecs;
    std::vector<std::unique_ptr<QThread>> threads;
    const int cores = QThread::idealThreadCount();
    const int count = 2 * cores + 2;
    for (int i = 0; i < count; ++i) {
        threads.push_back(std::make_unique<LoopingWorker>(started, stop));
        threads.back()->start(QThread::IdlePriority);
    }
    for (int i = 0; i < cores; ++i) {
        threads.push_back(std::make_unique<BusyThread>(clock, busyEndMsecs));
        threads.back()->start();
    }
    // Every worker is well under way with the live watchdog before the
    // shut-down begins.
    started.acquire(count);
    busyEndMsecs.storeRelease(clock.elapsed() + 100);
    delete system;
    // Some go on after the watchdog is gone.
    QThread::msleep(20);
    stop.storeRelease(1);
    for (auto &thread : threads)
        thread->wait();
    return 0;
}
