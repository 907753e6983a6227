#ifndef VORNIXVOLTAGEMONITOR_H
#define VORNIXVOLTAGEMONITOR_H

#include "hardware/voltagemonitor.h"

// The supply voltage monitor of the speed-log products; it measures and
// reports as the echo sounder's does.
class VornixVoltageMonitor : public VoltageMonitor
{
    Q_OBJECT

public:
    VornixVoltageMonitor(
        int id, ESRuntime *runtime, SimpleConditionEvaluator *evaluator, QObject *parent = nullptr);

protected:
    void afterMeasure() override { }

private:
    [[maybe_unused]] int measureCount = 0;
};

#endif // VORNIXVOLTAGEMONITOR_H
