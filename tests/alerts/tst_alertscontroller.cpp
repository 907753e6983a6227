/*
 * Exercises AlertsController through Qt Test. Each slot builds a parentless controller from
 * comma-separated definition lines, taken either from the shared system set or written inline. It
 * then checks how per-type controllers are built, looked up, driven by group commands and linked
 * to heartbeat monitors. Slots with a _data companion run once per row of that table. The
 * escalation test reads BasicAlert's escalation time through a static getter, so the value is
 * shared by every controller built here.
 */
#include "alerts/alertscontroller.h"
#include "alerts/basicalert.h"
#include "alerts/heartbeatmonitorslist.h"
#include "alerts/signalextender.h"
#include "alerts/singlealerttypecontroller.h"

#include "alertengine.h"
#include "vgrtestmain.h"

namespace {
// Collects each controller's alert name in list order, so lookup results can be compared as plain
// string lists; an empty input gives an empty list.
QStringList names(const QList<SingleAlertTypeController *> &controllers)
{
    QStringList result;
    for (const SingleAlertTypeController *controller : controllers)
        result << controller->getAlertName();
    return result;
}
} // namespace

class TstAlertsController : public QObject
{
    Q_OBJECT

private slots:
    void definitionLines_data();
    void definitionLines();
    void lookups();
    void groupCommands_data();
    void groupCommands();
    void acknowledgeByTextTakesTheFirst();
    void escalationTime();
    void monitorsFollowTheAlertTypes();
};

void TstAlertsController::definitionLines_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("built");

    QTest::newRow("system") << vgrtest::systemAlertDefinitions()
                            << QStringList { "AlarmShallow", "AlertDeep", "AlertBottomLost",
                                   "AlertSystemFailure", "AlertSystemInternalFailure",
                                   "AlertPowerFailure", "AlertPowerReduction",
                                   "AlertPowerFailureAC", "AlertPowerReductionAC",
                                   "AlertUnsynchronizedClock", "AlertDisplayError" };
    QTest::newRow("none") << QStringList() << QStringList();
    // Lines with fewer than three fields are dropped, so "", "OnlyName" and "Name,Text" build
    // nothing. "Kept,Text,12" and the four-field "Also" line each yield one controller, kept in
    // input order.
    QTest::newRow("short lines skipped")
        << QStringList { "", "OnlyName", "Name,Text", "Kept,Text,12", "Also,Text,13,Alarm" }
        << QStringList { "Kept", "Also" };
}

void TstAlertsController::definitionLines()
{
    QFETCH(QStringList, lines);
    QFETCH(QStringList, built);

    AlertsController controller(lines, nullptr);
    QStringList found;
    for (int position = 0; position < controller.count(); ++position)
        found << controller.controllerAt(position)->getAlertName();
    QCOMPARE(found, built);
    // Positions out of range, whether negative or equal to count(), return null instead of
    // failing.
    QVERIFY(!controller.controllerAt(-1));
    QVERIFY(!controller.controllerAt(controller.count()));
    // Constructing a controller registers it with SignalExtender under the name
    // "AlertsController", so each case's fresh controller is the one found there.
    QCOMPARE(SignalExtender::instance()->objectByName("AlertsController"), &controller);
    QVERIFY(controller.monitorsList());
}

void TstAlertsController::lookups()
{
    AlertsController controller(vgrtest::systemAlertDefinitions(), nullptr);
    const QStringList power { "AlertPowerFailure", "AlertPowerReduction", "AlertPowerFailureAC",
        "AlertPowerReductionAC" };
    // Identifier 3022 matches all four power types. Instance 0 returns the same four, so instance
    // 0 does not narrow the match here. An unknown identifier gives an empty list.
    QCOMPARE(names(controller.controllersByIdentifier(3022)), power);
    QCOMPARE(names(controller.controllersByIdentifierAndInstance(3022, 0)), power);
    QCOMPARE(names(controller.controllersByIdentifier(4711)), QStringList());

    SingleAlertTypeController *reduction = controller.controllerByName("AlertPowerReduction");
    QVERIFY(reduction);
    // Passing the instance of one power type narrows the match to that single type. AlertDeep's
    // instance or -1 find nothing under 3022.
    const int instance = reduction->getAlert()->getInstanceNumber();
    QCOMPARE(names(controller.controllersByIdentifierAndInstance(3022, instance)),
        QStringList { "AlertPowerReduction" });
    const int deepInstance
        = controller.controllerByName("AlertDeep")->getAlert()->getInstanceNumber();
    QCOMPARE(
        names(controller.controllersByIdentifierAndInstance(3022, deepInstance)), QStringList());
    QCOMPARE(names(controller.controllersByIdentifierAndInstance(3022, -1)), QStringList());
    // Name lookup is case-sensitive, and a null name finds nothing.
    QVERIFY(!controller.controllerByName("alertdeep"));
    QVERIFY(!controller.controllerByName(QString()));
}

void TstAlertsController::groupCommands_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QList<int>>("states");

    // AlarmShallow (CatA alarm), AlertDeep (CatB warning), AlertUnsynchronizedClock (caution).
    QTest::newRow("acknowledge all")
        << "ackAllAlerts"
        << QList<int> { ActiveAcknowledged, ActiveAcknowledged, ActiveUnacknowledged };
    // With the category filter only the CatA alarm stays unacknowledged. The caution-level clock
    // alert stays unacknowledged under every command in this table.
    QTest::newRow("acknowledge categories B and C")
        << "ackCatB_and_CatC_Alerts"
        << QList<int> { ActiveUnacknowledged, ActiveAcknowledged, ActiveUnacknowledged };
    QTest::newRow("silence all") << "silenceAllAlerts"
                                 << QList<int> { ActiveSilenced, ActiveSilenced,
                                        ActiveUnacknowledged };
}

void TstAlertsController::groupCommands()
{
    QFETCH(QString, command);
    QFETCH(QList<int>, states);

    AlertsController controller(vgrtest::systemAlertDefinitions(), nullptr);
    const QStringList raised { "AlarmShallow", "AlertDeep", "AlertUnsynchronizedClock" };
    for (const QString &name : raised)
        controller.controllerByName(name)->raiseAlert(QStringLiteral("test"));
    // The command is called by name through the meta-object system, so each command must be an
    // invokable member taking the source string; otherwise invokeMethod returns false and the
    // check fails.
    QVERIFY(QMetaObject::invokeMethod(
        &controller, command.toLatin1().constData(), Q_ARG(QString, QStringLiteral("Serial_1"))));
    for (int index = 0; index < raised.size(); ++index) {
        const SingleAlertTypeController *type = controller.controllerByName(raised.at(index));
        QCOMPARE(int(type->getAlert()->getState()), states.at(index));
    }
    // The source passed with the command is recorded on the affected type.
    QCOMPARE(controller.controllerByName("AlertDeep")->getLastSource(), QStringLiteral("Serial_1"));
    // AlertBottomLost was never raised and stays Normal, so group commands leave inactive alerts
    // untouched.
    QCOMPARE(
        int(controller.controllerByName("AlertBottomLost")->getAlert()->getState()), int(Normal));
}

void TstAlertsController::acknowledgeByTextTakesTheFirst()
{
    AlertsController controller(
        { "First,Same Text,100", "Second,Same Text,101", "Third,Other Text,102" }, nullptr);
    for (int position = 0; position < controller.count(); ++position)
        controller.controllerAt(position)->raiseAlert(QString());

    // Text matching is case-sensitive: the lower-case "same text" and the unknown "Nothing" both
    // leave all three alerts unacknowledged.
    controller.ackAlertByText(QStringLiteral("Serial_2"), QStringLiteral("same text"));
    controller.ackAlertByText(QStringLiteral("Serial_2"), QStringLiteral("Nothing"));
    for (int position = 0; position < controller.count(); ++position)
        QCOMPARE(controller.controllerAt(position)->getAlert()->getState(), ActiveUnacknowledged);

    // The exact text is shared by First and Second, but only the first one in list order is
    // acknowledged.
    controller.ackAlertByText(QStringLiteral("Serial_2"), QStringLiteral("Same Text"));
    QCOMPARE(controller.controllerAt(0)->getAlert()->getState(), ActiveAcknowledged);
    QCOMPARE(controller.controllerAt(1)->getAlert()->getState(), ActiveUnacknowledged);
}

void TstAlertsController::escalationTime()
{
    // The ninth field, 45, sets the escalation time as soon as the controller is built.
    AlertsController controller({ "A,Text,100,Warning,CatB,None,,true,45" }, nullptr);
    QCOMPARE(BasicAlert::getEscalationTimeSeconds(), 45);
    controller.setEscalationTime(120);
    QCOMPARE(BasicAlert::getEscalationTimeSeconds(), 120);

    // A controller with no alert types leaves the earlier 120 in place when told 300.
    AlertsController empty({}, nullptr);
    empty.setEscalationTime(300);
    QCOMPARE(BasicAlert::getEscalationTimeSeconds(), 120);
}

void TstAlertsController::monitorsFollowTheAlertTypes()
{
    AlertsController controller(vgrtest::systemAlertDefinitions(), nullptr);
    SingleAlertTypeController *deep = controller.controllerByName("AlertDeep");
    // Emitting addMonitor on the type registers one heartbeat monitor under the alert's name, and
    // clearing the alert removes it again.
    emit deep->addMonitor(QStringLiteral("AlertDeep"), QStringLiteral("II"));
    HeartbeatMonitorsList *monitors = controller.monitorsList();
    QCOMPARE(monitors->count(), 1);
    QVERIFY(monitors->monitor("AlertDeep"));
    deep->clearAlert(QString());
    QCOMPARE(monitors->count(), 0);
    // Processes pending deleteLater requests before the controller goes out of scope.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

VGR_TEST_MAIN(TstAlertsController)
#include "tst_alertscontroller.moc"
