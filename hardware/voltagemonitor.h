#ifndef VOLTAGEMONITOR_H
#define VOLTAGEMONITOR_H

#include <QObject>

class ESRuntime;
class SimpleConditionEvaluator;
class SupplyReadings;
class QTimer;

// Measures the board's three supply voltages every two seconds from ten
// seconds after construction, publishes them as runtime values and drives
// the low-voltage alert: three samples below 11.5 V turn the supply low,
// three above 12.0 V turn it normal again; samples in between change
// nothing. Nothing in the display unit's start-up creates a monitor.
class VoltageMonitor : public QObject
{
    Q_OBJECT

public:
    VoltageMonitor(
        int id, ESRuntime *runtime, SimpleConditionEvaluator *evaluator, QObject *parent = nullptr);

    float getVoltage24V() const { return voltage24V; }
    float getVoltage5V() const { return voltage5V; }
    float getVoltage3V3() const { return voltage3V3; }
    bool isNormal() const { return normal; }

    // The readings to measure; the board's fixed readings unless replaced.
    void setSupplyReadings(SupplyReadings *readings);

protected:
    virtual void report();
    virtual void afterMeasure() { }
    virtual void afterCheck() { }

private slots:
    void measureReportAndCheck();

private:
    void check();

    QTimer *measureTimer;
    [[maybe_unused]] const int id;
    ESRuntime *const runtime;
    SimpleConditionEvaluator *const evaluator;
    float voltage24V = 24.0f;
    float voltage5V = 5.0f;
    float voltage3V3 = 3.3f;
    int lowCount = 0;
    int normalCount = 0;
    const int sampleThreshold = 3;
    bool normal = true;
    SupplyReadings *readings;
};

#endif // VOLTAGEMONITOR_H
