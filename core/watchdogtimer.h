#ifndef WATCHDOGTIMER_H
#define WATCHDOGTIMER_H

#include <QTimer>

class QThread;

// The kick timer of one supervised thread. It is moved into that thread, so
// it fires only while the thread's event loop turns, and each firing names
// the thread it fired in.
class WatchdogTimer : public QTimer
{
    Q_OBJECT

public:
    WatchdogTimer();

signals:
    void timeoutFromThread(QThread *thread);
};

#endif // WATCHDOGTIMER_H
