/*
 * Steps through the segment list with one single-shot timer. Each time-out flips the buzzer state
 * and starts the next segment, wrapping to the first only when repeat is set. Timer starts and
 * stops travel by signal to slots in the generator's own thread and are counted in
 * pendingTimerRequests. Every state change and every emit happens under the recursive lock.
 */
#include "core/beepgenerator.h"

#include <QMutexLocker>
#include <QTimer>

BeepGenerator::BeepGenerator(QObject *parent) : QObject(parent)
{
    beepTimer = new QTimer(this);
    beepTimer->setSingleShot(true);
    // Automatic connections: a request from the main thread reaches the timer
    // queued, in the thread the generator lives in.
    connect(this, SIGNAL(start_timer(int)), this, SLOT(slot_timer_start(int)));
    connect(this, SIGNAL(stop_timer()), this, SLOT(slot_stop_timer()));
    connect(beepTimer, &QTimer::timeout, this, &BeepGenerator::beepTimerTimeout);
}

BeepGenerator::~BeepGenerator()
{
    if (beepTimer->isActive())
        emit stop_timer();
    delete beepTimer;
}

void BeepGenerator::setBeepSegments(const QList<int> &newSegments)
{
    QMutexLocker locker(&mutex);
    // beepSegmentChanged is emitted even when the list is unchanged. segmentsChanged lets the next
    // startBeepFuction restart a running pattern with the new list.
    if (newSegments != segments) {
        segments = newSegments;
        segmentsChanged = true;
    }
    emit beepSegmentChanged(segments);
}

QList<int> BeepGenerator::beepSegments() const
{
    QMutexLocker locker(&mutex);
    return segments;
}

void BeepGenerator::setRepeat(bool newRepeat)
{
    QMutexLocker locker(&mutex);
    repeat = newRepeat;
}

bool BeepGenerator::isRepeat() const
{
    QMutexLocker locker(&mutex);
    return repeat;
}

bool BeepGenerator::isBeepInProgress() const
{
    QMutexLocker locker(&mutex);
    return beepInProgress;
}

void BeepGenerator::startBeepFuction(bool starting_state)
{
    QMutexLocker locker(&mutex);
    if (!starting_state) {
        // The running segment goes on until stopBeepFuction ends it.
        beepInProgress = false;
        return;
    }
    // A running pattern restarts only when its segments were replaced; an empty list never starts.
    if ((beepInProgress && !segmentsChanged) || segments.isEmpty())
        return;
    segmentsChanged = false;
    segmentIndex = 0;
    beepInProgress = true;
    beepState = true;
    requestTimerStart(segments.at(0));
    emit beepStateChanged(true);
}

void BeepGenerator::stopBeepFuction()
{
    QMutexLocker locker(&mutex);
    // Does nothing while a pattern is still in progress, so startBeepFuction(false) has to come
    // first.
    if (beepInProgress || !timerRequested)
        return;
    requestTimerStop();
    beepState = false;
    emit beepStateChanged(false);
}

void BeepGenerator::beepTimerTimeout()
{
    QMutexLocker locker(&mutex);
    if (pendingTimerRequests > 0 || !timerRequested || segments.isEmpty())
        return;
    timerRequested = false;
    beepState = !beepState;
    emit beepStateChanged(beepState);
    // Example: segments {500, 500, 500} play on, off, on. The third time-out sets the state to off
    // and, without repeat, starts no further timer.
    if (++segmentIndex >= segments.size()) {
        segmentIndex = 0;
        beepInProgress = false;
        if (!repeat)
            return;
    }
    requestTimerStart(segments.at(segmentIndex));
    beepInProgress = true;
}

void BeepGenerator::slot_timer_start(int time)
{
    QMutexLocker locker(&mutex);
    // Balances the increment made by the request helpers once the queued request arrives in this
    // thread.
    --pendingTimerRequests;
    beepTimer->start(time);
}

void BeepGenerator::slot_stop_timer()
{
    QMutexLocker locker(&mutex);
    --pendingTimerRequests;
    beepTimer->stop();
}

void BeepGenerator::requestTimerStart(int time)
{
    timerRequested = true;
    ++pendingTimerRequests;
    emit start_timer(time);
}

void BeepGenerator::requestTimerStop()
{
    timerRequested = false;
    ++pendingTimerRequests;
    emit stop_timer();
}
