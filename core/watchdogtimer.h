#ifndef WATCHDOGTIMER_H
#define WATCHDOGTIMER_H

#include <QMutex>
#include <QSharedPointer>
#include <QTimer>

class QThread;

// The kick timer of one supervised thread. It is moved into that thread, so
// it fires only while the thread's event loop turns, and each firing names
// the thread it fired in. It is started and deleted in that thread only; the
// watchdog reaches it through its handle, which tells whether it still exists.
class WatchdogTimer : public QTimer
{
    Q_OBJECT

public:
    struct Handle
    {
        QMutex mutex;
        WatchdogTimer *timer = nullptr;
    };

    // Moves a new timer into the thread, starts it there once the thread
    // turns its event loop and deletes it there when the thread finishes. A
    // thread that has already ended gets no timer.
    static QSharedPointer<Handle> startIn(QThread *thread, int interval_msecs);
    // Asks the timer's thread to delete it, if it still exists.
    static void release(const QSharedPointer<Handle> &handle);

    ~WatchdogTimer() override;

signals:
    void timeoutFromThread(QThread *thread);

private:
    WatchdogTimer();

    QSharedPointer<Handle> handle;
};

#endif // WATCHDOGTIMER_H
