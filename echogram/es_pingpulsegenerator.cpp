/*
 * Drives one single-shot timer through two phases. A request arms it for the lead time, the
 * timeout raises the pulse and rearms it for the ping length plus tail, and the next timeout
 * lowers the pulse. A request during a pulse either restarts the timer with a longer run or queues
 * one extra timeout. When the running pulse already lasts long enough, nothing changes.
 */
#include "echogram/es_pingpulsegenerator.h"

#include <QTimer>

ES_pingPulseGenerator::ES_pingPulseGenerator(QObject *parent)
    : QObject(parent), timer(new QTimer(this))
{
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, &ES_pingPulseGenerator::pingTimerTimeout);
}

void ES_pingPulseGenerator::pingTimerTimeout()
{
    if (state) {
        state = false;
        emit pingPulseStateChanged(false);
        return;
    }
    state = true;
    timer->start(pingLengthMs + tailTime);
    emit pingPulseStateChanged(true);
}

void ES_pingPulseGenerator::pingRequestSent(int pingLength)
{
    // Microseconds are truncated to milliseconds: 1500 becomes 1.
    const int ms = pingLength / 1000;
    if (!state) {
        pingLengthMs = ms;
        timer->start(leadTime);
        return;
    }
    const int remaining = timer->remainingTime();
    if (remaining <= leadTime + 19) {
        // Too close to the end of this pulse to stretch it: the pulse
        // changes once more one lead time from now.
        pingLengthMs = ms;
        QTimer::singleShot(leadTime, this, &ES_pingPulseGenerator::pingTimerTimeout);
    } else if (remaining < leadTime + ms + tailTime) {
        pingLengthMs = ms;
        timer->stop();
        timer->start(ms + leadTime + tailTime);
    }
}
