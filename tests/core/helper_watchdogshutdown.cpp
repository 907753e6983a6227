// Shuts a system down while worker threads register and unregister
// themselves with the watchdog in a loop, as threads that end on their own
// during a shut-down do. The workers run at idle priority and outnumber the
// cores, so that they are often interrupted between finding the watchdog and
// calling it. Exits with 0 when every call either reached a live watchdog or
// found it forgotten; a call that reaches the freed watchdog is what the
// address sanitizer reports.
#include "core/watchdogsingletonwrapper.h"
#include "quietsystem.h"

#include <QApplication>
#include <QAtomicInt>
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
        bool first = true;
        while (!stop.loadAcquire()) {
            wrapper->registerThread(this, 1000, 600000, QStringLiteral("Looping worker"));
            wrapper->unregisterThread(this);
            if (first)
                started.release();
            first = false;
        }
    }

private:
    QSemaphore &started;
    QAtomicInt &stop;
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
    std::vector<std::unique_ptr<LoopingWorker>> workers;
    const int count = 2 * QThread::idealThreadCount() + 2;
    for (int i = 0; i < count; ++i) {
        workers.push_back(std::make_unique<LoopingWorker>(started, stop));
        workers.back()->start(QThread::IdlePriority);
    }
    // Every worker has made a whole round with the live watchdog before the
    // shut-down begins.
    started.acquire(count);
    delete system;
    // Some go on after the watchdog is gone.
    QThread::msleep(20);
    stop.storeRelease(1);
    for (auto &worker : workers)
        worker->wait();
    return 0;
}
