#include "core/watchdogtimer.h"

#include <QMutexLocker>
#include <QThread>

WatchdogTimer::WatchdogTimer() : QTimer(nullptr), handle(QSharedPointer<Handle>::create())
{
    handle->timer = this;
    connect(
        this, &QTimer::timeout, this, [this] { emit timeoutFromThread(QThread::currentThread()); });
}

WatchdogTimer::~WatchdogTimer()
{
    QMutexLocker lock(&handle->mutex);
    handle->timer = nullptr;
}

QSharedPointer<WatchdogTimer::Handle> WatchdogTimer::startIn(QThread *thread, int interval_msecs)
{
    // A thread that has ended runs no timer and could never delete one.
    if (thread->isFinished())
        return QSharedPointer<Handle>::create();
    auto *timer = new WatchdogTimer;
    const QSharedPointer<Handle> handle = timer->handle;
    timer->setInterval(interval_msecs);
    // Not started before the move: an active timer would leave Qt a list of
    // timers to re-register in the thread, lost when the thread never runs.
    timer->moveToThread(thread);
    QMetaObject::invokeMethod(timer, qOverload<>(&QTimer::start), Qt::QueuedConnection);
    // Emitted in the finishing thread itself, which then carries out its
    // deferred deletes. From here on the timer may be gone at any moment:
    // only the handle is used.
    connect(thread, &QThread::finished, timer, &QObject::deleteLater);
    return handle;
}

void WatchdogTimer::release(const QSharedPointer<Handle> &handle)
{
    // The thread object itself may be gone by now: only the timer's own
    // thread deletes it.
    QMutexLocker lock(&handle->mutex);
    if (handle->timer)
        handle->timer->deleteLater();
}
