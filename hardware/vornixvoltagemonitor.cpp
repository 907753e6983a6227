/*
 * Passes every argument on to the base voltage monitor unchanged.
 */
#include "hardware/vornixvoltagemonitor.h"

VornixVoltageMonitor::VornixVoltageMonitor(
    int id, ESRuntime *runtime, SimpleConditionEvaluator *evaluator, QObject *parent)
    : VoltageMonitor(id, runtime, evaluator, parent)
{ }
