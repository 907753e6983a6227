#ifndef VALUEWITHINRANGECONDITIONEVALUATOR_H
#define VALUEWITHINRANGECONDITIONEVALUATOR_H

#include "alerts/delayedalertconditionevaluator.h"

// A measured value against a range: normal strictly inside it (or, with
// normalInsideRange cleared, strictly outside it). A value on a limit, or not
// a number, is abnormal either way.
class ValueWithinRangeConditionEvaluator : public DelayedAlertConditionEvaluator
{
    Q_OBJECT

public:
    ValueWithinRangeConditionEvaluator(
        const QString &alertName, const QString &source, bool autoConnect, QObject *parent);

    bool getNormalInsideRange() const { return normalInsideRange; }
    void setNormalInsideRange(bool inside) { normalInsideRange = inside; }

public slots:
    void evaluateCondition(float new_value);
    void setRangeLowerLimit(float rangeLowerLimit);
    void setRangeUpperLimit(float rangeUpperLimit);

private:
    float rangeLowerLimit = 0.0f;
    float rangeUpperLimit = 5.0f;
    bool normalInsideRange = true;
};

#endif // VALUEWITHINRANGECONDITIONEVALUATOR_H
