/*
 * Counts time-out steps for each evaluator. The steps come either from abnormal evaluations or
 * from one process-wide 1000 ms timer that every instance connects to.
 */
#include "alerts/timeoutconditionevaluator.h"

#include <QTimer>

namespace {
const int sharedTickMs = 1000;

QTimer *theSharedTimer()
{
    // A function-local static, created on the first call, shared by every evaluator and never
    // given a parent.
    static QTimer *const timer = new QTimer;
    return timer;
}

// Created before the program entry runs and never deleted.
QTimer *const sharedTimerAtStart = theSharedTimer();
} // namespace

TimeoutConditionEvaluator::TimeoutConditionEvaluator(
    const QString &alertName, const QString &source, QObject *parent)
    : AlertConditionEvaluator(alertName, source, true, parent)
{
    QTimer *timer = theSharedTimer();
    // Only the first evaluator starts the timer; later ones just connect to it.
    if (!timer->isActive())
        timer->start(sharedTickMs);
    connect(timer, &QTimer::timeout, this, &TimeoutConditionEvaluator::staticTimerTimeuot);
}

const QTimer *TimeoutConditionEvaluator::sharedTimer()
{
    return theSharedTimer();
}

void TimeoutConditionEvaluator::countStep()
{
    ++timeoutCount;
    // Once the alert is raised, further steps only raise the count; nothing is emitted again until
    // a true evaluation resets it.
    if (!normalState)
        return;
    // An equality test, so the warning comes once per run of steps. With the defaults 5 and 10,
    // the fifth step warns and the tenth raises.
    if (timeoutCount == timeoutWarningLimit) {
        if (enableInternalWarning)
            emit timeoutInternalWarning(source);
        return;
    }
    if (timeoutCount >= timeoutCountLimit) {
        normalState = false;
        emit raiseAlert(source);
    }
}

void TimeoutConditionEvaluator::staticTimerTimeuot()
{
    if (countOnSharedTimer)
        countStep();
}

void TimeoutConditionEvaluator::evaluateCondition(bool normal_state)
{
    if (normal_state) {
        if (!normalState) {
            normalState = true;
            if (!suppressClear)
                emit clearAlert(source);
        }
        timeoutCount = 0;
    } else if (!countOnSharedTimer) {
        countStep();
    }
}

void TimeoutConditionEvaluator::setEnableInternalWarning(bool enableInternalWarning)
{
    this->enableInternalWarning = enableInternalWarning;
}

void TimeoutConditionEvaluator::setTimeoutCountLimit(int timeoutCountLimit)
{
    this->timeoutCountLimit = timeoutCountLimit;
}

void TimeoutConditionEvaluator::setTimeoutWarningLimit(int timeoutWarningLimit)
{
    this->timeoutWarningLimit = timeoutWarningLimit;
}
