/*
 * Tests VoltageMonitor and VornixVoltageMonitor by giving them a PreparedReadings source and
 * running measureReportAndCheck by hand, one cycle at a time. PreparedReadings hands out the next
 * prepared 24 V sample at each update, while the 3.3 V and 5 V rails stay fixed at 3.25 and 4.75.
 * The hysteresis test follows the normal state cycle by cycle and counts the signals of a
 * SimpleConditionEvaluator. The other tests check what is published to ESRuntime without an
 * evaluator, and the values and timer the monitor has before its first cycle.
 */
#include "alerts/simpleconditionevaluator.h"
#include "datamodel/esruntime.h"
#include "hardware/supplyreadings.h"
#include "hardware/voltagemonitor.h"
#include "hardware/vornixvoltagemonitor.h"

#include "vgrtestmain.h"

#include <QTimer>

#include <memory>

namespace {

// Supply readings that return the next prepared 24 V sample at each update.
class PreparedReadings : public SupplyReadings
{
public:
    void updateSupplyReadings() override
    {
        // Once the list is used up every update reads 0.0 V.
        current = samples.isEmpty() ? 0.0 : samples.takeFirst();
    }
    double supply3V3() const override { return 3.25; }
    double supply5V() const override { return 4.75; }
    double supply24V() const override { return current; }

    QList<double> samples;
    double current = 0.0;
};

void runCycle(VoltageMonitor *monitor)
{
    // invokeMethod reaches the slot by name; with AutoConnection on the same thread it runs before
    // returning, so the state can be read right after.
    QVERIFY(QMetaObject::invokeMethod(monitor, "measureReportAndCheck"));
}

} // namespace

// The supply monitor over prepared readings: what it publishes and how the
// three-sample hysteresis drives the alert condition.
class TstVoltageMonitor : public QObject
{
    Q_OBJECT

private slots:
    void hysteresis_data();
    void hysteresis();
    void publishesWithoutEvaluator();
    void cyclesStartAfterTheDelay();
};

void TstVoltageMonitor::hysteresis_data()
{
    QTest::addColumn<QList<double>>("samples");
    // The state after each cycle: true while normal.
    QTest::addColumn<QList<bool>>("normal");
    // Samples below 11.5 count as low, and 12.5 counts as high; 11.5 and 12.0 themselves fall in
    // the band. Three low samples make the state abnormal. Band samples neither count nor reset
    // the low count, so 11.0, 11.8, 11.0, 11.0 turns abnormal on the fourth cycle, while a high
    // sample resets it.
    QTest::newRow("three low") << QList<double> { 11.0, 11.0, 11.0 }
                               << QList<bool> { true, true, false };
    QTest::newRow("band does not reset")
        << QList<double> { 11.0, 11.8, 11.0, 11.0 } << QList<bool> { true, true, true, false };
    QTest::newRow("high resets") << QList<double> { 11.0, 12.5, 11.0, 11.0, 11.0 }
                                 << QList<bool> { true, true, true, true, false };
    QTest::newRow("limits are in the band")
        << QList<double> { 11.5, 11.5, 11.5, 12.0 } << QList<bool> { true, true, true, true };
    // A return to normal needs three high samples: the band sample 11.9 does not reset the high
    // count, but the low 11.0 does, so normal comes back only on the tenth cycle.
    QTest::newRow("back to normal after three high")
        << QList<double> { 11.0, 11.0, 11.0, 12.5, 11.9, 12.5, 11.0, 12.5, 12.5, 12.5 }
        << QList<bool> { true, true, false, false, false, false, false, false, false, true };
}

void TstVoltageMonitor::hysteresis()
{
    QFETCH(QList<double>, samples);
    QFETCH(QList<bool>, normal);

    ESRuntime runtime;
    SimpleConditionEvaluator evaluator("AlertCX40Voltage", "CX40", nullptr);
    PreparedReadings readings;
    readings.samples = samples;
    VoltageMonitor monitor(0, &runtime, &evaluator);
    monitor.setSupplyReadings(&readings);
    QSignalSpy raised(&evaluator, &AlertConditionEvaluator::raiseAlert);
    QSignalSpy cleared(&evaluator, &AlertConditionEvaluator::clearAlert);
    QSignalSpy reported(&evaluator, &AlertConditionEvaluator::reportState);
    QSignalSpy text(&evaluator, &AlertConditionEvaluator::setAlertText);

    QList<bool> states;
    for (int cycle = 0; cycle < samples.size(); ++cycle) {
        runCycle(&monitor);
        states << monitor.isNormal();
    }
    QCOMPARE(states, normal);
    QCOMPARE(monitor.getVoltage24V(), float(samples.last()));
    QCOMPARE(evaluator.getNormalState(), normal.last());

    // One report each cycle: a change raises or clears, else the state.
    int changes = 0;
    // A change is each cycle whose state differs from the one before, plus one if the first cycle
    // is already not normal; for "three low" that is one change, so one raise and two state
    // reports.
    for (int cycle = 1; cycle < normal.size(); ++cycle)
        changes += normal.at(cycle) != normal.at(cycle - 1) ? 1 : 0;
    changes += normal.first() ? 0 : 1;
    // Each cycle emits exactly one of raise, clear or report.
    QCOMPARE(raised.size() + cleared.size() + reported.size(), samples.size());
    QCOMPARE(raised.size() + cleared.size(), changes);
    if (!raised.isEmpty())
        QCOMPARE(raised.first().first().toString(), QString("CX40"));
    // The alert text is set once, before the first low report.
    QCOMPARE(text.size(), normal.contains(false) ? 1 : 0);
    if (!text.isEmpty())
        QCOMPARE(text.first().first().toString(), QString("CX40 Voltage"));
}

void TstVoltageMonitor::publishesWithoutEvaluator()
{
    ESRuntime runtime;
    for (const char *name : { "Cu3V3", "Cu5V", "Cu24V" })
        runtime.setPropertyValid(name, false);
    PreparedReadings readings;
    readings.samples = { 10.0, 10.0, 10.0 };
    VornixVoltageMonitor monitor(1, &runtime, nullptr);
    monitor.setSupplyReadings(&readings);
    QSignalSpy v24(&runtime, &ESRuntime::Cu24VChanged);
    QSignalSpy v5(&runtime, &ESRuntime::Cu5VChanged);
    QSignalSpy v3(&runtime, &ESRuntime::Cu3V3Changed);
    for (int cycle = 0; cycle < 3; ++cycle)
        runCycle(&monitor);

    // Each of the three cycles emits every Changed signal, even though the 24 V value stays 10.0
    // throughout.
    QCOMPARE(v24.size(), 3);
    QCOMPARE(v5.size(), 3);
    QCOMPARE(v3.size(), 3);
    QCOMPARE(runtime.Cu24V(), 10.0);
    QCOMPARE(runtime.Cu5V(), 4.75);
    QCOMPARE(runtime.Cu3V3(), 3.25);
    for (const char *name : { "Cu3V3", "Cu5V", "Cu24V" })
        QVERIFY2(runtime.isPropertyValid(name), name);
    // Without an evaluator the state is not judged.
    QVERIFY(monitor.isNormal());

    // The board's own readings of this build are 0.0 V.
    monitor.setSupplyReadings(nullptr);
    runCycle(&monitor);
    QCOMPARE(runtime.Cu24V(), 0.0);
    QCOMPARE(monitor.getVoltage5V(), 0.0f);
}

void TstVoltageMonitor::cyclesStartAfterTheDelay()
{
    ESRuntime runtime;
    VoltageMonitor monitor(0, &runtime, nullptr);
    // Before any cycle the monitor holds the nominal 24, 5 and 3.3 V.
    QCOMPARE(monitor.getVoltage24V(), 24.0f);
    QCOMPARE(monitor.getVoltage5V(), 5.0f);
    QCOMPARE(monitor.getVoltage3V3(), 3.3f);
    auto *measureTimer = monitor.findChild<QTimer *>();
    QVERIFY(measureTimer);
    // The first QTimer child repeats every 2000 ms.
    QCOMPARE(measureTimer->interval(), 2000);
    QVERIFY(!measureTimer->isSingleShot());
    // Ten seconds pass before the first cycle is timed.
    QTest::qWait(50);
    QVERIFY(!measureTimer->isActive());
}

VGR_TEST_MAIN(TstVoltageMonitor)
#include "tst_voltagemonitor.moc"
