/*
 * Each timer tick samples the readings and copies the three voltages into the runtime, marking
 * them valid. When an evaluator is present, it then updates the low or normal state from the 24 V
 * value and passes that state on. The afterMeasure and afterCheck hooks let subclasses act between
 * these steps.
 */
#include "hardware/voltagemonitor.h"

#include "alerts/simpleconditionevaluator.h"
#include "datamodel/esruntime.h"
#include "hardware/supplyreadings.h"

#include <QTimer>

namespace {
constexpr float lowLimit = 11.5f;
constexpr float normalLimit = 12.0f;
} // namespace

VoltageMonitor::VoltageMonitor(
    int id, ESRuntime *runtime, SimpleConditionEvaluator *evaluator, QObject *parent)
    : QObject(parent)
    , measureTimer(new QTimer(this))
    , id(id)
    , runtime(runtime)
    , evaluator(evaluator)
    , readings(&SupplyReadings::fixedReadings())
{
    measureTimer->setInterval(2000);
    connect(measureTimer, &QTimer::timeout, this, &VoltageMonitor::measureReportAndCheck);
    // The repeating timer starts only after a 10 s delay, so the first sample comes 12 s after
    // construction.
    QTimer::singleShot(10000, Qt::CoarseTimer, measureTimer, qOverload<>(&QTimer::start));
}

void VoltageMonitor::setSupplyReadings(SupplyReadings *newReadings)
{
    // A null pointer brings back the fixed readings, so readings is never null.
    readings = newReadings ? newReadings : &SupplyReadings::fixedReadings();
}

void VoltageMonitor::measureReportAndCheck()
{
    readings->updateSupplyReadings();
    voltage3V3 = float(readings->supply3V3());
    voltage5V = float(readings->supply5V());
    voltage24V = float(readings->supply24V());

    if (runtime) {
        runtime->setCu3V3(double(voltage3V3));
        runtime->setCu5V(double(voltage5V));
        runtime->setCu24V(double(voltage24V));
        runtime->setPropertyValid(QStringLiteral("Cu3V3"), true);
        runtime->setPropertyValid(QStringLiteral("Cu5V"), true);
        runtime->setPropertyValid(QStringLiteral("Cu24V"), true);
    }
    afterMeasure();

    if (evaluator)
        check();
    afterCheck();
    if (evaluator)
        report();
}

void VoltageMonitor::check()
{
    // A low sample clears the high count and a high sample clears the low count, while a sample
    // from 11.5 to 12.0 touches neither. For example 11.0, 11.8, 11.2, 11.4 set normal false on
    // the fourth sample.
    if (voltage24V < lowLimit) {
        normalCount = 0;
        if (++lowCount >= sampleThreshold) {
            normal = false;
            lowCount = 0;
        }
    } else if (voltage24V > normalLimit) {
        lowCount = 0;
        if (++normalCount >= sampleThreshold) {
            normal = true;
            normalCount = 0;
        }
    }
}

void VoltageMonitor::report()
{
    // The alert text is set only on the low path. The normal path just reports the condition as
    // normal.
    if (normal) {
        evaluator->setConditionStateNormal(true);
        return;
    }
    evaluator->updateAlertText(QStringLiteral("CX40 Voltage"));
    evaluator->setConditionStateNormal(false);
}
