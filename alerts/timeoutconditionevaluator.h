#ifndef TIMEOUTCONDITIONEVALUATOR_H
#define TIMEOUTCONDITIONEVALUATOR_H

#include "alerts/alertconditionevaluator.h"

class QTimer;

// Raises its alert when timeoutCountLimit count steps pass without a reset.
// The steps are either false evaluations or, with countOnSharedTimer, the
// ticks of one 1000 ms timer shared by all time-out evaluators; the step that
// reaches timeoutWarningLimit only gives the internal warning.
class TimeoutConditionEvaluator : public AlertConditionEvaluator
{
    Q_OBJECT

public:
    TimeoutConditionEvaluator(const QString &alertName, const QString &source, QObject *parent);

    // Exists before the program entry runs; started by the first time-out
    // evaluator and never stopped.
    static const QTimer *sharedTimer();

    int getTimeoutCount() const { return timeoutCount; }
    int getTimeoutCountLimit() const { return timeoutCountLimit; }
    int getTimeoutWarningLimit() const { return timeoutWarningLimit; }
    bool getEnableInternalWarning() const { return enableInternalWarning; }
    bool getCountOnSharedTimer() const { return countOnSharedTimer; }
    void setCountOnSharedTimer(bool onSharedTimer) { countOnSharedTimer = onSharedTimer; }

signals:
    void timeoutInternalWarning(QString source);

private slots:
    void staticTimerTimeuot();

public slots:
    // true resets the count (and ends an abnormal state); false is a count
    // step unless the shared timer counts.
    void evaluateCondition(bool normal_state);
    void setEnableInternalWarning(bool enableInternalWarning);
    void setTimeoutCountLimit(int timeoutCountLimit);
    void setTimeoutWarningLimit(int timeoutWarningLimit);

private:
    void countStep();

    int timeoutCount = 0;
    bool enableInternalWarning = false;
    int timeoutCountLimit = 10;
    int timeoutWarningLimit = 5;
    bool countOnSharedTimer = false;
};

#endif // TIMEOUTCONDITIONEVALUATOR_H
