#include "core/watchdogtimer.h"

#include <QThread>

WatchdogTimer::WatchdogTimer() : QTimer(nullptr)
{
    connect(
        this, &QTimer::timeout, this, [this] { emit timeoutFromThread(QThread::currentThread()); });
}
