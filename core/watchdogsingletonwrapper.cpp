#include "core/watchdogsingletonwrapper.h"

#include "core/watchdog.h"

#include <QDebug>
#include <QMetaObject>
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
    if (watchdog.loadAcquire() || ended.loadAcquire())
        exitOnMisuse(
            "WatchdogSingletonWrapper::setWatchdog() called multiple times! Exiting app...");
    watchdog.storeRelease(newWatchdog);
}

void WatchdogSingletonWrapper::forgetWatchdog()
{
    // In this order, whoever finds no watchdog after this finds it ended too.
    ended.storeRelease(1);
    watchdog.storeRelease(nullptr);
}

Watchdog *WatchdogSingletonWrapper::watchdogFor(const char *operation) const
{
    Watchdog *target = watchdog.loadAcquire();
    if (target)
        return target;
    if (ended.loadAcquire()) {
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

void WatchdogSingletonWrapper::registerThread(
    QThread *thread, uint kickIntervalMsecs, uint timeoutMsecs, const QString &threadName)
{
    Watchdog *target = watchdogFor("registerThread");
    if (!target)
        return;
    QMetaObject::invokeMethod(target, "registerThread", Qt::QueuedConnection,
        Q_ARG(QThread *, thread), Q_ARG(uint, kickIntervalMsecs), Q_ARG(uint, timeoutMsecs),
        Q_ARG(QString, threadName));
}

void WatchdogSingletonWrapper::unregisterThread(QThread *thread)
{
    Watchdog *target = watchdogFor("unregisterThread");
    if (!target)
        return;
    // Waits until the watchdog has let the thread go: its owner may free the
    // thread object as soon as the thread has finished, and a check running
    // in the watchdog's thread must never find it in the books by then. The
    // watchdog's own thread cannot wait for itself, and a watchdog whose
    // thread has already ended (shut-down) would never answer: there nothing
    // else runs in it, so the call is made here.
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
