/*
 * Checks the heartbeat monitor that watches an alert whose responsibility has passed to another
 * unit. The monitor must raise the alert again on the 61st timer tick without a heartbeat, and
 * must then drop out of the engine's monitor list. Each test gets a fresh AlertsController in
 * init, with the AlertDeep alert raised and transferred, so every case starts in
 * ActiveResponsibilityTransferred. Monitors come from emitting the controller's addMonitor signal
 * and are looked up by alert name. Ticks and heartbeats are driven by hand, and a removed monitor
 * is deleted through deleteLater, so tests flush deferred deletes before checking that it is gone.
 */
#include "alerts/alertscontroller.h"
#include "alerts/basicalert.h"
#include "alerts/heartbeatmonitorslist.h"
#include "alerts/heartbeatreceiver.h"
#include "alerts/responsibilityownerheartbeatmonitor.h"
#include "alerts/singlealerttypecontroller.h"
#include "alerts/timeoutconditionevaluator.h"

#include "vgrtestmain.h"

#include <QPointer>

namespace {
// Must equal the first field of the definition line in init, because controllerByName and the
// monitor list are both keyed by it.
const QString alertName = QStringLiteral("AlertDeep");

// One tick of the shared 1000 ms timer, as the evaluator sees it.
void tick(ResponsibilityOwnerHeartbeatMonitor *monitor, int count = 1)
{
    // QVERIFY returns only from this helper, so a slot that cannot be invoked fails the test but
    // does not stop the caller's remaining steps.
    for (int step = 0; step < count; ++step)
        QVERIFY(QMetaObject::invokeMethod(monitor->getEvaluator(), "staticTimerTimeuot"));
}

// Goes through the process-wide receiver, the same object that live monitors listen to.
void heartbeat(const QString &talker, const QString &source)
{
    HeartbeatReceiver::instance()->heartbeatReceived(talker, source);
}

void deleteRetired()
{
    // Runs only pending deleteLater requests, without spinning a full event loop; QPointers to the
    // deleted objects read null afterwards.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
} // namespace

class TstHeartbeatMonitoring : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void raisesAtTheSixtyFirstTickAndDisappears();
    void heartbeatResetsItsMonitor_data();
    void heartbeatResetsItsMonitor();
    void secondMonitorReplacesTheFirst();
    void clearedAlertRemovesItsMonitor();
    void receiverAloneChangesNothing();

private:
    ResponsibilityOwnerHeartbeatMonitor *watch(const QString &talker, const QString &sfi);
    AlertsController *engine = nullptr;
    SingleAlertTypeController *deep = nullptr;
};

void TstHeartbeatMonitoring::init()
{
    // Fields in order: name, text, identifier, priority, category and escalation, given as a list
    // holding one definition line.
    engine = new AlertsController(
        { QStringLiteral("AlertDeep,Deep Water-Depth Below Keel >,3033,Warning,CatB,"
                         "WarningToWarning") },
        nullptr);
    deep = engine->controllerByName(alertName);
    QVERIFY(deep);
    // Another unit has the responsibility: the alert stands transferred.
    deep->raiseAlert(QStringLiteral("test"));
    // Every state check in this file starts from the transferred state set here; Serial_2 is the
    // unit that now holds the responsibility.
    deep->transferResponsibility(QStringLiteral("Serial_2"));
    QCOMPARE(deep->getAlert()->getState(), ActiveResponsibilityTransferred);
}

void TstHeartbeatMonitoring::cleanup()
{
    // The engine goes first and the flush comes after, so monitors retired during the test are
    // gone before the next test function starts.
    delete engine;
    engine = nullptr;
    deleteRetired();
}

ResponsibilityOwnerHeartbeatMonitor *TstHeartbeatMonitoring::watch(
    const QString &talker, const QString &sfi)
{
    // Emitted on the controller's behalf; the engine is expected to build and register a monitor
    // for the alert name, and the lookup returns null if it did not.
    emit deep->addMonitor(alertName, talker, sfi);
    return engine->monitorsList()->monitor(alertName);
}

void TstHeartbeatMonitoring::raisesAtTheSixtyFirstTickAndDisappears()
{
    // A QPointer lets the test tell when deferred deletion has destroyed the monitor.
    QPointer<ResponsibilityOwnerHeartbeatMonitor> monitor
        = watch(QStringLiteral("II"), QStringLiteral("Serial_2"));
    QVERIFY(monitor);
    QPointer<TimeoutConditionEvaluator> evaluator = monitor->getEvaluator();
    QVERIFY(evaluator->getSuppressClear());
    // After 60 silent ticks the count sits at its limit: nothing is raised and the same monitor is
    // still registered.
    tick(monitor, 60);
    QCOMPARE(deep->getAlert()->getState(), ActiveResponsibilityTransferred);
    QVERIFY(engine->monitorsList()->monitor(alertName) == monitor);

    // The 61st tick exceeds the limit, raises the alert with source HeartbeatMissing and removes
    // the monitor from the list in the same call.
    tick(monitor);
    QCOMPARE(deep->getAlert()->getState(), ActiveUnacknowledged);
    QCOMPARE(deep->getLastSource(), QStringLiteral("HeartbeatMissing"));
    QVERIFY(!engine->monitorsList()->monitor(alertName));
    QCOMPARE(engine->monitorsList()->count(), 0);
    // Deleted only once the raise has returned, with its evaluator.
    QVERIFY(monitor);
    // Flushing destroys both objects, so the evaluator's lifetime is tied to its monitor.
    deleteRetired();
    QVERIFY(!monitor);
    QVERIFY(!evaluator);

    // The unit is heard again: the alert raised again stays raised.
    heartbeat(QStringLiteral("II"), QStringLiteral("Serial_2"));
    // No monitor is left to reset anything, so a late heartbeat cannot put the alert back into the
    // transferred state.
    QCOMPARE(deep->getAlert()->getState(), ActiveUnacknowledged);
}

// An empty SFI accepts any source, but the talker must match II exactly, case included. With an
// SFI set, only that exact source resets the monitor, and an empty or serial source does not.
void TstHeartbeatMonitoring::heartbeatResetsItsMonitor_data()
{
    QTest::addColumn<QString>("monitorSfi");
    QTest::addColumn<QString>("talker");
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("resets");

    QTest::newRow("any source, serial") << ""
                                        << "II"
                                        << "Serial_2" << true;
    QTest::newRow("any source, network") << ""
                                         << "II"
                                         << "SD0042" << true;
    QTest::newRow("any source, none given") << ""
                                            << "II"
                                            << "" << true;
    QTest::newRow("any source, other talker") << ""
                                              << "GP"
                                              << "Serial_2" << false;
    QTest::newRow("talker in small letters") << ""
                                             << "ii"
                                             << "Serial_2" << false;
    QTest::newRow("empty talker") << ""
                                  << ""
                                  << "Serial_2" << false;
    QTest::newRow("three-letter talker") << ""
                                         << "III"
                                         << "Serial_2" << false;
    QTest::newRow("own source") << "SD0042"
                                << "II"
                                << "SD0042" << true;
    QTest::newRow("other source") << "SD0042"
                                  << "II"
                                  << "SD0043" << false;
    QTest::newRow("serial port for SFI") << "SD0042"
                                         << "II"
                                         << "Serial_1" << false;
    QTest::newRow("no source for SFI") << "SD0042"
                                       << "II"
                                       << "" << false;
    QTest::newRow("own source, other talker") << "SD0042"
                                              << "GP"
                                              << "SD0042" << false;
}

void TstHeartbeatMonitoring::heartbeatResetsItsMonitor()
{
    QFETCH(QString, monitorSfi);
    QFETCH(QString, talker);
    QFETCH(QString, source);
    QFETCH(bool, resets);

    // The talker watched is always II; only the SFI changes between rows.
    ResponsibilityOwnerHeartbeatMonitor *monitor = watch(QStringLiteral("II"), monitorSfi);
    tick(monitor, 60);
    // Comes between tick 60 and tick 61. A resetting heartbeat sets the count to 0, so the next
    // tick gives 1 and nothing is raised. Without a reset the count goes from 60 to 61 and the
    // alert is raised.
    heartbeat(talker, source);
    tick(monitor);
    QCOMPARE(deep->getAlert()->getState(),
        resets ? ActiveResponsibilityTransferred : ActiveUnacknowledged);
    // In the rows that raise, the monitor has already left the list, but deferred deletion keeps
    // the pointer valid until cleanup flushes.
    QCOMPARE(monitor->getEvaluator()->getTimeoutCount(), resets ? 1 : 61);
}

void TstHeartbeatMonitoring::secondMonitorReplacesTheFirst()
{
    // Both monitors watch the same alert name, so the second addMonitor takes the place of the
    // first in the list.
    QPointer<ResponsibilityOwnerHeartbeatMonitor> first
        = watch(QStringLiteral("II"), QStringLiteral("Serial_2"));
    ResponsibilityOwnerHeartbeatMonitor *second
        = watch(QStringLiteral("GP"), QStringLiteral("SD0042"));
    QVERIFY(second != first);
    QCOMPARE(engine->monitorsList()->count(), 1);
    QCOMPARE(second->getSourceTalker(), QStringLiteral("GP"));

    // Until the event loop deletes it, the first one neither listens nor counts.
    heartbeat(QStringLiteral("II"), QStringLiteral("Serial_2"));
    tick(first, 61);
    // 61 ticks would have raised the alert, so an unchanged state shows the replaced monitor no
    // longer counts.
    QCOMPARE(deep->getAlert()->getState(), ActiveResponsibilityTransferred);
    deleteRetired();
    QVERIFY(!first);

    // The second monitor watches GP on SD0042, so the II heartbeat in between does not reset it
    // and the 61st tick raises the alert.
    tick(second, 60);
    heartbeat(QStringLiteral("II"), QStringLiteral("Serial_2"));
    tick(second);
    QCOMPARE(deep->getAlert()->getState(), ActiveUnacknowledged);
}

void TstHeartbeatMonitoring::clearedAlertRemovesItsMonitor()
{
    QPointer<ResponsibilityOwnerHeartbeatMonitor> monitor = watch(QStringLiteral("II"), QString());
    // Removing a name that has no monitor leaves the AlertDeep monitor in place.
    engine->monitorsList()->removeMonitor(QStringLiteral("AlarmShallow"));
    QCOMPARE(engine->monitorsList()->count(), 1);

    // Clearing makes the controller emit removeMonitor for its own name, which empties the list.
    deep->clearAlert(QStringLiteral("test"));
    QCOMPARE(engine->monitorsList()->count(), 0);
    deleteRetired();
    QVERIFY(!monitor);
}

void TstHeartbeatMonitoring::receiverAloneChangesNothing()
{
    QSignalSpy heard(HeartbeatReceiver::instance(), &HeartbeatReceiver::signalHeartbeatReceived);
    heartbeat(QStringLiteral("II"), QStringLiteral("Serial_1"));
    QCOMPARE(heard.size(), 1);
    // The receiver passes on talker and source unchanged, in that order.
    QCOMPARE(heard.first(), (QVariantList { "II", "Serial_1" }));
    QCOMPARE(deep->getAlert()->getState(), ActiveResponsibilityTransferred);
    // No monitor was added here, so a received heartbeat alone neither changes the alert nor
    // creates a monitor.
    QCOMPARE(engine->monitorsList()->count(), 0);
}

VGR_TEST_MAIN(TstHeartbeatMonitoring)
#include "tst_heartbeatmonitoring.moc"
