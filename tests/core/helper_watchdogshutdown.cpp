// Shuts a system down while worker threads register and unregister
// themselves with the watchdog in a loop, as threads that end on their own
// during a shut-down do. The workers run at idle priority beside a busy
// thread of normal priority on every core, so that they are often
// interrupted, also between finding the watchdog and calling it. Exits with 0
// when every call either reached a live watchdog or found it forgotten; a
// call that reaches the freed watchdog crashes the run or hangs it.
#include "core/watchdogsingletonwrapper.h"
#include "quietsystem.h"

#include <QApplication>
#include <QAtomicInt>
#include <QElapsedTimer>
#include <QSemaphore>
#include <QThread>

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

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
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
