#include "core/watchdogsingletonwrapper.h"

#include "core/watchdog.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QMetaObject>
#include <QMutexLocker>
#include <QScopeGuard>
#include <QThread>

#include <cstdlib>

WatchdogSingletonWrapper::WatchdogSingletonWrapper() = default;

WatchdogSingletonWrapper::WatchdogSingletonWrapper(const WatchdogSingletonWrapper &other)
{
    Q_UNUSED(other)
}

WatchdogSingletonWrapper::~WatchdogSingletonWrapper() { }

WatchdogSingletonWrapper *WatchdogSingletonWrapper::instance()
{
    static auto *wrapper = new WatchdogSingletonWrapper;
    return wrapper;
}

void WatchdogSingletonWrapper::setWatchdog(Watchdog *newWatchdog)
{
    QMutexLocker lock(&mutex);
    if (watchdog || ended) {
        lock.unlock();
        exitOnMisuse(
            "WatchdogSingletonWrapper::setWatchdog() called multiple times! Exiting app...");
    }
    watchdog = newWatchdog;
}

bool WatchdogSingletonWrapper::forgetWatchdog(int waitMsecs)
{
    QMutexLocker lock(&mutex);
    ended = true;
    watchdog = nullptr;
    // A thread that found the watchdog just before may still be reaching
    // it; the shut-down deletes it as soon as this returns true.
    const QDeadlineTimer deadline(waitMsecs, Qt::PreciseTimer);
    while (callsUnderway > 0) {
        if (!callsEnded.wait(&mutex, deadline))
            return callsUnderway == 0;
    }
    return true;
}

Watchdog *WatchdogSingletonWrapper::beginCall(const char *operation)
{
    QMutexLocker lock(&mutex);
    if (watchdog) {
        ++callsUnderway;
        return watchdog;
    }
    const bool forgotten = ended;
    lock.unlock();
    if (forgotten) {
        qDebug().noquote() << QStringLiteral(
            "WatchdogSingletonWrapper::%1() called after the watchdog has ended; ignored")
                                  .arg(QLatin1String(operation));
        return nullptr;
    }
    exitOnMisuse(qPrintable(
        QStringLiteral(
            "WatchdogSingletonWrapper::%1() called before watchdog is initialized! Exiting app...")
            .arg(QLatin1String(operation))));
}

void WatchdogSingletonWrapper::endCall()
{
    QMutexLocker lock(&mutex);
    if (--callsUnderway == 0)
        callsEnded.wakeAll();
}

void WatchdogSingletonWrapper::registerThread(
    QThread *thread, uint kickIntervalMsecs, uint timeoutMsecs, const QString &threadName)
{
    Watchdog *target = beginCall("registerThread");
    if (!target)
        return;
    const auto callEnded = qScopeGuard([this] { endCall(); });
    QMetaObject::invokeMethod(target, "registerThread", Qt::QueuedConnection,
        Q_ARG(QThread *, thread), Q_ARG(uint, kickIntervalMsecs), Q_ARG(uint, timeoutMsecs),
        Q_ARG(QString, threadName));
}

void WatchdogSingletonWrapper::unregisterThread(QThread *thread)
{
    Watchdog *target = beginCall("unregisterThread");
    if (!target)
        return;
    const auto callEnded = qScopeGuard([this] { endCall(); });
    // Waits until the watchdog has let the thread go: its owner may free the
    // thread object as soon as the thread has finished, and a check running
    // in the watchdog's thread must never find it in the books by then. The
    // watchdog's own thread cannot wait for itself, and a watchdog whose
    // thread has already ended would never answer: there nothing else runs
    // in it, so the call is made here. Neither waits for forgetting, which
    // waits for this call only.
    QThread *watchdogThread = target->thread();
    const Qt::ConnectionType type =
        QThread::currentThread() == watchdogThread || !watchdogThread->isRunning()
        ? Qt::DirectConnection
        : Qt::BlockingQueuedConnection;
    QMetaObject::invokeMethod(target, "unregisterThread", type, Q_ARG(QThread *, thread));
}

void WatchdogSingletonWrapper::exitOnMisuse(const char *text)
{
    qDebug().noquote() << text;
    std::exit(1);
}
