/*
 * Tests BasicAlert's state machine by building alerts on the stack and driving them through
 * comma-separated command strings with run. The expiry of the escalation timer and of the silence
 * period is simulated by invoking the private slots escalationTimeout and silenceTimeout by name,
 * so most tests never wait. Announcements records every alrStateChanged and stateChanged emission
 * as an "identifier state" string, so whole sequences of announcements compare as string lists.
 * Escalation time and silence period are static and shared by all alerts. A test that shortens the
 * silence period restores it with a scope guard so that later slots see 30000 ms again.
 */
#include "alerts/basicalert.h"

#include "vgrtestmain.h"

#include <QScopeGuard>
#include <QTimer>

namespace {
// Records the alert's announcements as "identifier state" in order.
struct Announcements
{
    // Fills alr from alrStateChanged and states from stateChanged, and ignores the middle int
    // argument. The lambdas capture this, so an Announcements must not be copied or moved once
    // connected.
    explicit Announcements(BasicAlert *alert)
    {
        QObject::connect(alert, &BasicAlert::alrStateChanged,
            [this](int identifier, int, AlertState state) { alr << entry(identifier, state); });
        QObject::connect(alert, &BasicAlert::stateChanged,
            [this](int identifier, int, AlertState state) { states << entry(identifier, state); });
    }
    // Formats identifier 203 with ActiveUnacknowledged as "203 ActiveUnacknowledged", the form the
    // expected lists in the tests use.
    static QString entry(int identifier, AlertState state)
    {
        return QString::number(identifier) + ' ' + alertStateToString(state);
    }
    QStringList alr;
    QStringList states;
};

// Runs the commands of a comma-separated list: the operator commands, and
// "escalate" / "silenceEnds" for the expiry of the escalation timer and of
// the silence period.
void run(BasicAlert *alert, const QString &commands)
{
    // SkipEmptyParts makes an empty string run nothing, which data rows use for "no commands".
    // QVERIFY and QFAIL here return only from run, not from the calling test; the failure is still
    // recorded, but the caller's remaining checks keep running.
    for (const QString &command : commands.split(',', Qt::SkipEmptyParts)) {
        if (command == "raise")
            alert->raiseAlert();
        else if (command == "clear")
            alert->clearAlert();
        else if (command == "ack")
            alert->acknowledgeAlert();
        else if (command == "silence")
            alert->silenceAlert();
        else if (command == "transfer")
            alert->transferResponsibility();
        else if (command == "test")
            alert->testAlert();
        else if (command == "stopTest")
            alert->stopTestAlert();
        else if (command == "escalate")
            QVERIFY(QMetaObject::invokeMethod(alert, "escalationTimeout"));
        else if (command == "silenceEnds")
            QVERIFY(QMetaObject::invokeMethod(alert, "silenceTimeout"));
        else
            QFAIL(qPrintable("unknown command " + command));
    }
}

// True when any QTimer child of the alert is active. It cannot tell which timer runs, only that at
// least one does.
bool escalationTimerRunning(BasicAlert *alert)
{
    const QList<QTimer *> timers = alert->findChildren<QTimer *>();
    return std::any_of(timers.begin(), timers.end(), [](QTimer *t) { return t->isActive(); });
}
} // namespace

// QtTest runs these slots in declaration order. Constructing a BasicAlert overwrites the static
// escalation time, so each test sets its own value through its constructors.
class TstBasicAlert : public QObject
{
    Q_OBJECT

private slots:
    void constructionSetsEscalationTimeAndNumbers();
    void commands_data();
    void commands();
    void revisionCounterRunsTo99ThenStartsAgain();
    void escalationCounterRunsTo9AndRestartsOnNewRaise();
    void newRaiseReportsStateThreeSecondsLater_data();
    void newRaiseReportsStateThreeSecondsLater();
    void warningToAlarmLowersIdentifierWhileAlarm();
    void escalationTimerFollowsEscalationTime();
    void silenceExpiry_data();
    void silenceExpiry();
    void everySilenceLastsItsWholePeriod_data();
    void everySilenceLastsItsWholePeriod();
    void escalationComesOnceTheSilenceIsOver();
    void silenceRunningOutDuringATestEnds();
    void identifierZeroKeepsRaisePending_data();
    void identifierZeroKeepsRaisePending();
    void identifierZeroAnnouncesNormalUnderOldIdentifier();
    void deactivationEndsInNormalAndBlocksRaises();
    void testAlertAnnouncesNewRaiseAndRestores_data();
    void testAlertAnnouncesNewRaiseAndRestores();
};

// The escalation time is shared: each construction overwrites it (45, then 60), and
// setEscaltionTime on one instance changes what another reports (90). Instance numbers rise by one
// per construction, and a new alert starts Normal with revision 1 and escalation counter 0.
void TstBasicAlert::constructionSetsEscalationTimeAndNumbers()
{
    BasicAlert first(nullptr, 10, Warning, CatB, WarningToWarning, true, 45);
    QCOMPARE(BasicAlert::getEscalationTimeSeconds(), 45);
    BasicAlert second(nullptr, 11, Alarm, CatA, None, false, 60);
    QCOMPARE(BasicAlert::getEscalationTimeSeconds(), 60);
    QCOMPARE(second.getInstanceNumber(), first.getInstanceNumber() + 1);
    QCOMPARE(first.getState(), Normal);
    QCOMPARE(first.getRevisionCounter(), 1);
    QCOMPARE(first.getEscalationCounter(), 0);
    first.setEscaltionTime(90);
    QCOMPARE(second.getEscalationTimeSeconds(), 90);
}

// Each row gives a priority, whether a rectified alert still needs an acknowledgement, the
// commands, and the expected final state. The priority is stored as int so that rows can also pass
// a value with no enum name.
void TstBasicAlert::commands_data()
{
    QTest::addColumn<int>("priority");
    QTest::addColumn<bool>("rectifiedNeedsAck");
    QTest::addColumn<QString>("commands");
    QTest::addColumn<int>("state");

    QTest::newRow("raise") << int(Warning) << true << "raise" << int(ActiveUnacknowledged);
    QTest::newRow("clear needing ack")
        << int(Warning) << true << "raise,clear" << int(RectifiedUnacknowledged);
    // With rectifiedNeedsAck false, a clear goes straight to Normal instead of
    // RectifiedUnacknowledged.
    QTest::newRow("clear without ack") << int(Alarm) << false << "raise,clear" << int(Normal);
    QTest::newRow("ack") << int(Alarm) << true << "raise,ack" << int(ActiveAcknowledged);
    // An ack of a rectified, unacknowledged alert completes it, so RectifiedUnacknowledged becomes
    // Normal.
    QTest::newRow("ack rectified") << int(Warning) << true << "raise,clear,ack" << int(Normal);
    QTest::newRow("ack in Normal") << int(Warning) << true << "ack" << int(Normal);
    QTest::newRow("silence") << int(Warning) << true << "raise,silence" << int(ActiveSilenced);
    QTest::newRow("silenced cleared")
        << int(Warning) << true << "raise,silence,clear" << int(RectifiedUnacknowledged);
    QTest::newRow("silenced ack") << int(Warning) << true << "raise,silence,ack"
                                  << int(ActiveAcknowledged);
    QTest::newRow("silence acknowledged")
        << int(Warning) << true << "raise,ack,silence" << int(ActiveAcknowledged);
    QTest::newRow("acknowledged cleared")
        << int(Warning) << true << "raise,ack,clear" << int(Normal);
    QTest::newRow("raise acknowledged")
        << int(Warning) << true << "raise,ack,raise" << int(ActiveAcknowledged);
    QTest::newRow("transfer") << int(Warning) << true << "raise,transfer"
                              << int(ActiveResponsibilityTransferred);
    QTest::newRow("transfer acknowledged")
        << int(Warning) << true << "raise,ack,transfer" << int(ActiveResponsibilityTransferred);
    // A transfer of a rectified alert also ends in Normal, like an ack would.
    QTest::newRow("transfer rectified")
        << int(Warning) << true << "raise,clear,transfer" << int(Normal);
    QTest::newRow("ack transferred")
        << int(Warning) << true << "raise,transfer,ack" << int(ActiveAcknowledged);
    QTest::newRow("raise transferred")
        << int(Warning) << true << "raise,transfer,raise" << int(ActiveUnacknowledged);
    QTest::newRow("raise rectified")
        << int(Warning) << true << "raise,clear,raise" << int(ActiveUnacknowledged);
    // For Caution, ack, silence and transfer leave the alert ActiveUnacknowledged; only a clear
    // changes it.
    QTest::newRow("caution ack") << int(Caution) << true << "raise,ack"
                                 << int(ActiveUnacknowledged);
    QTest::newRow("caution silence")
        << int(Caution) << true << "raise,silence" << int(ActiveUnacknowledged);
    QTest::newRow("caution transfer")
        << int(Caution) << true << "raise,transfer" << int(ActiveUnacknowledged);
    QTest::newRow("caution clear") << int(Caution) << true << "raise,clear" << int(Normal);
    QTest::newRow("emergency ack")
        << int(EmergencyAlarm) << true << "raise,ack" << int(ActiveUnacknowledged);
    // Priority 4 is given as a raw number; the alert still takes raise and clear and ends in
    // Normal.
    QTest::newRow("unknown priority clear") << 4 << true << "raise,clear" << int(Normal);
}

void TstBasicAlert::commands()
{
    QFETCH(int, priority);
    QFETCH(bool, rectifiedNeedsAck);
    QFETCH(QString, commands);
    QFETCH(int, state);
    BasicAlert alert(nullptr, 200, priority, CatB, None, rectifiedNeedsAck, 60);
    run(&alert, commands);
    // Comparing the state names instead of the ints makes a failure print, say, ActiveSilenced
    // instead of a bare number.
    QCOMPARE(alertStateToString(alert.getState()), alertStateToString(state));
}

// A raise sets the revision to 1 and sets both the new and the change flag. Each renotify adds one
// up to 99 and then wraps to 1, never 0. Starting at 1, the 97th call gives 98, the 98th gives 99
// and the 99th gives 1, so the last three entries are 98, 99, 1.
void TstBasicAlert::revisionCounterRunsTo99ThenStartsAgain()
{
    BasicAlert alert(nullptr, 201, Warning, CatB, None, true, 60);
    alert.raiseAlert();
    QCOMPARE(alert.getRevisionCounter(), 1);
    QVERIFY(alert.getNewFlag() && alert.getChangeFlag());
    alert.clearNewChangePresentFlags();
    QVERIFY(!alert.getNewFlag() && !alert.getChangeFlag());
    QList<int> revisions;
    for (int i = 0; i < 99; ++i) {
        alert.renotify();
        revisions << alert.getRevisionCounter();
    }
    QCOMPARE(revisions.mid(96), QList<int>({ 98, 99, 1 }));
    QVERIFY(alert.getNewFlag());
    // Without a transition since the flags were cleared no ALR is due.
    QVERIFY(!alert.getChangeFlag());
}

// With WarningToWarning, each escalation counts 1 to 9 and the tenth wraps to 1, not 0. The 11
// announcements are one from the raise plus one per escalation. A clear followed by a raise resets
// the escalation counter to 0 and the revision to 1.
void TstBasicAlert::escalationCounterRunsTo9AndRestartsOnNewRaise()
{
    BasicAlert alert(nullptr, 202, Warning, CatB, WarningToWarning, false, 60);
    Announcements seen(&alert);
    alert.raiseAlert();
    QList<int> counters;
    for (int i = 0; i < 10; ++i) {
        run(&alert, "escalate");
        counters << alert.getEscalationCounter();
    }
    QCOMPARE(counters, QList<int>({ 1, 2, 3, 4, 5, 6, 7, 8, 9, 1 }));
    // Each escalation announces the alert again and restarts the timer.
    QCOMPARE(seen.alr.size(), 11);
    QVERIFY(escalationTimerRunning(&alert));
    run(&alert, "clear,raise");
    QCOMPARE(alert.getEscalationCounter(), 0);
    QCOMPARE(alert.getRevisionCounter(), 1);
}

void TstBasicAlert::newRaiseReportsStateThreeSecondsLater_data()
{
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<QString>("lateState");
    QTest::newRow("still raised") << ""
                                  << "203 ActiveUnacknowledged";
    QTest::newRow("cleared meanwhile") << "clear"
                                       << "203 Normal";
}

// A raise announces alrStateChanged at once but emits stateChanged only about three seconds later.
// The late signal carries the state at that moment, which is Normal if the alert was cleared
// meanwhile (rectifiedNeedsAck is false here).
void TstBasicAlert::newRaiseReportsStateThreeSecondsLater()
{
    QFETCH(QString, meanwhile);
    QFETCH(QString, lateState);
    BasicAlert alert(nullptr, 203, Alarm, CatA, None, false, 60);
    Announcements seen(&alert);
    QElapsedTimer clock;
    clock.start();
    alert.raiseAlert();
    QCOMPARE(seen.alr, QStringList({ "203 ActiveUnacknowledged" }));
    QVERIFY(seen.states.isEmpty());
    run(&alert, meanwhile);
    // Any stateChanged emitted by the meanwhile commands is counted here, so the later check
    // admits exactly one delayed emission.
    const int before = seen.states.size();

    // The spy is created after the meanwhile commands, so wait returns on the next emission, the
    // delayed one, within five seconds. Checking for at least 2800 ms rather than 3000 leaves room
    // for a timer that fires slightly early.
    QSignalSpy late(&alert, &BasicAlert::stateChanged);
    QVERIFY(late.wait(5000));
    QVERIFY(clock.elapsed() >= 2800);
    QCOMPARE(seen.states.size(), before + 1);
    QCOMPARE(seen.states.last(), lateState);
}

// With WarningToAlarm, escalation announces Normal under 3015 and then ActiveUnacknowledged under
// 3014, one lower, as an Alarm. The counters restart and no escalation timer runs. A clear
// announces Normal under 3014 and restores 3015, and the next raise is a Warning again under 3015.
void TstBasicAlert::warningToAlarmLowersIdentifierWhileAlarm()
{
    BasicAlert alert(nullptr, 3015, Warning, CatB, WarningToAlarm, false, 60);
    Announcements seen(&alert);
    alert.raiseAlert();
    run(&alert, "escalate");

    QCOMPARE(seen.alr,
        QStringList({ "3015 ActiveUnacknowledged", "3015 Normal", "3014 ActiveUnacknowledged" }));
    QCOMPARE(alert.getAlertIdentifier(), 3014);
    QCOMPARE(alert.getPriority(), int(Alarm));
    QCOMPARE(alert.getRevisionCounter(), 1);
    QCOMPARE(alert.getEscalationCounter(), 0);
    QVERIFY(!escalationTimerRunning(&alert));

    seen.alr.clear();
    run(&alert, "clear");
    QCOMPARE(seen.alr, QStringList({ "3014 Normal" }));
    QCOMPARE(alert.getAlertIdentifier(), 3015);
    run(&alert, "raise");
    QCOMPARE(alert.getPriority(), int(Warning));
    QCOMPARE(seen.alr.last(), QString("3015 ActiveUnacknowledged"));
}

void TstBasicAlert::escalationTimerFollowsEscalationTime()
{
    // The escalation timer is the alert's only QTimer child: single-shot, with 45 s turned into
    // 45000 ms.
    BasicAlert alert(nullptr, 204, Warning, CatB, WarningToWarning, false, 45);
    alert.raiseAlert();
    const QList<QTimer *> timers = alert.findChildren<QTimer *>();
    QCOMPARE(timers.size(), 1);
    QVERIFY(timers.first()->isActive() && timers.first()->isSingleShot());
    QCOMPARE(timers.first()->interval(), 45000);

    BasicAlert silent(nullptr, 209, Warning, CatB, WarningToWarning, false, 45);
    // Set to 0 seconds, the escalation time starts no timer on raise. The value is static, so it
    // also applies to the alert above.
    silent.setEscaltionTime(0);
    silent.raiseAlert();
    QVERIFY(!escalationTimerRunning(&silent));

    // A time no timer can hold waits as long as a timer can, instead of
    // turning negative.
    silent.setEscaltionTime(3000000);
    run(&silent, "clear,raise");
    QVERIFY(escalationTimerRunning(&silent));
    QCOMPARE(silent.findChildren<QTimer *>().first()->interval(), std::numeric_limits<int>::max());
}

// An escalate while the alert is silenced leaves the counter at 0, and its effect is decided when
// the silence ends. If the alert is still silenced, the state returns to ActiveUnacknowledged and
// the pending escalation counts. Under WarningToWarning exactly one ActiveUnacknowledged is
// announced, with or without an escalation; under AlarmToAlarm nothing is announced.
void TstBasicAlert::silenceExpiry_data()
{
    QTest::addColumn<int>("escalation");
    QTest::addColumn<QString>("beforeExpiry");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("escalationCounter");
    QTest::addColumn<QStringList>("announcedAtExpiry");

    QTest::newRow("silence ends") << int(WarningToWarning) << "" << int(ActiveUnacknowledged) << 0
                                  << QStringList({ "205 ActiveUnacknowledged" });
    QTest::newRow("still silenced: escalates")
        << int(WarningToWarning) << "escalate" << int(ActiveUnacknowledged) << 1
        << QStringList({ "205 ActiveUnacknowledged" });
    // An escalation pending from the silence is dropped once the operator has
    // dealt with the alert.
    QTest::newRow("acknowledged meanwhile")
        << int(WarningToWarning) << "escalate,ack" << int(ActiveAcknowledged) << 0 << QStringList();
    QTest::newRow("rectified meanwhile") << int(WarningToWarning) << "escalate,clear"
                                         << int(RectifiedUnacknowledged) << 0 << QStringList();
    QTest::newRow("transferred meanwhile")
        << int(WarningToWarning) << "escalate,transfer" << int(ActiveResponsibilityTransferred) << 0
        << QStringList();
    QTest::newRow("alarm acknowledged meanwhile")
        << int(AlarmToAlarm) << "escalate,ack" << int(ActiveAcknowledged) << 0 << QStringList();
    QTest::newRow("alarm still silenced")
        << int(AlarmToAlarm) << "escalate" << int(ActiveUnacknowledged) << 1 << QStringList();
}

void TstBasicAlert::silenceExpiry()
{
    QFETCH(int, escalation);
    QFETCH(QString, beforeExpiry);
    QFETCH(int, state);
    QFETCH(int, escalationCounter);
    QFETCH(QStringList, announcedAtExpiry);
    // rectifiedNeedsAck is true, so a clear before expiry leaves RectifiedUnacknowledged rather
    // than Normal.
    BasicAlert alert(nullptr, 205, Warning, CatB, escalation, true, 60);
    Announcements seen(&alert);
    run(&alert, "raise,silence");
    run(&alert, beforeExpiry);
    QCOMPARE(alert.getEscalationCounter(), 0);
    // Cleared so that only what the silence expiry announces is compared.
    seen.alr.clear();

    run(&alert, "silenceEnds");
    QCOMPARE(alertStateToString(alert.getState()), alertStateToString(state));
    QCOMPARE(alert.getEscalationCounter(), escalationCounter);
    QCOMPARE(seen.alr, announcedAtExpiry);
    // The silence is over: a later expiry of the escalation timer escalates.
    if (state == ActiveUnacknowledged) {
        // Once the silence is over, escalations count again straight away.
        run(&alert, "escalate");
        QCOMPARE(alert.getEscalationCounter(), escalationCounter + 1);
    }
}

void TstBasicAlert::everySilenceLastsItsWholePeriod_data()
{
    QTest::addColumn<QString>("between");
    QTest::newRow("acknowledged, rectified, raised") << "ack,clear,raise";
    QTest::newRow("rectified, raised") << "clear,raise";
    QTest::newRow("transferred, raised") << "transfer,raise";
}

// An alert silenced, dealt with and raised again is silenced anew: the
// second silence lasts its whole period, whatever became of the first.
void TstBasicAlert::everySilenceLastsItsWholePeriod()
{
    // The half-period wait puts the end of the first silence inside the second one. A silence that
    // kept the first one's expiry would show as lasting about 500 ms instead of at least 900 ms
    // (9/10 of 1000). The scope guard restores the static period even when a check returns early.
    QFETCH(QString, between);
    const int period = 1000;
    BasicAlert::setSilencePeriodMs(period);
    const auto restore = qScopeGuard([] { BasicAlert::setSilencePeriodMs(30000); });
    BasicAlert alert(nullptr, 207, Warning, CatB, None, false, 60);
    run(&alert, "raise,silence");
    QTest::qWait(period / 2);
    QCOMPARE(alert.getState(), ActiveSilenced);
    run(&alert, between + ",silence");
    QCOMPARE(alert.getState(), ActiveSilenced);
    QElapsedTimer silence;
    silence.start();

    QTRY_VERIFY_WITH_TIMEOUT(alert.getState() != ActiveSilenced, 5 * period);
    const qint64 lasted = silence.elapsed();
    QCOMPARE(alertStateToString(alert.getState()), alertStateToString(ActiveUnacknowledged));
    // Timers may fire a little early, never by half the period.
    QVERIFY2(lasted >= period * 9 / 10, qPrintable(QString("lasted %1 ms").arg(lasted)));
}

// Transferred and raised again before the silence period ran out: the alert
// is no longer silenced, so its escalation comes when it falls due instead
// of waiting for that period and then being dropped.
void TstBasicAlert::escalationComesOnceTheSilenceIsOver()
{
    // After transfer and raise the alert is ActiveUnacknowledged again, so a single escalate
    // counts 1 and announces once, with no silence to wait for.
    BasicAlert alert(nullptr, 206, Warning, CatB, WarningToWarning, true, 60);
    Announcements seen(&alert);
    run(&alert, "raise,silence,transfer,raise");
    seen.alr.clear();
    run(&alert, "escalate");
    QCOMPARE(alert.getEscalationCounter(), 1);
    QCOMPARE(seen.alr, QStringList({ "206 ActiveUnacknowledged" }));
}

// A test of a silenced alert: the silence keeps its period, and when that
// ran out during the test the alert comes back unacknowledged instead of
// staying silenced for good.
void TstBasicAlert::silenceRunningOutDuringATestEnds()
{
    // The 300 ms wait lets the 100 ms silence run out while the test is active. stopTest must then
    // restore ActiveUnacknowledged rather than the silenced state that held when the test began.
    const int period = 100;
    BasicAlert::setSilencePeriodMs(period);
    const auto restore = qScopeGuard([] { BasicAlert::setSilencePeriodMs(30000); });
    BasicAlert alert(nullptr, 209, Warning, CatB, None, true, 60);
    run(&alert, "raise,silence,test");
    QTest::qWait(3 * period);
    run(&alert, "stopTest");
    QCOMPARE(alertStateToString(alert.getState()), alertStateToString(ActiveUnacknowledged));
}

void TstBasicAlert::identifierZeroKeepsRaisePending_data()
{
    QTest::addColumn<bool>("conditionNormal");
    QTest::addColumn<QStringList>("announced");
    QTest::newRow("condition not normal") << false << QStringList({ "77 ActiveUnacknowledged" });
    QTest::newRow("condition normal") << true << QStringList();
}

// With identifier 0, a raise neither changes the state nor emits anything. markRaisePending keeps
// the condition so that setting identifier 77 raises with revision 1 when the condition is not
// normal, and does nothing when it is.
void TstBasicAlert::identifierZeroKeepsRaisePending()
{
    QFETCH(bool, conditionNormal);
    QFETCH(QStringList, announced);
    BasicAlert alert(nullptr, 0, Warning, CatB, None, true, 60);
    Announcements seen(&alert);
    run(&alert, "raise");
    QCOMPARE(alert.getState(), Normal);
    QVERIFY(seen.alr.isEmpty() && seen.states.isEmpty());

    alert.markRaisePending(conditionNormal);
    alert.setAlertIdentifier(77);
    QCOMPARE(seen.alr, announced);
    if (!announced.isEmpty())
        QCOMPARE(alert.getRevisionCounter(), 1);
}

// Setting identifier 0 on a raised alert announces Normal under the old identifier 206 first.
// Afterwards raises are ignored, as for any alert without an identifier.
void TstBasicAlert::identifierZeroAnnouncesNormalUnderOldIdentifier()
{
    BasicAlert alert(nullptr, 206, Warning, CatB, None, true, 60);
    Announcements seen(&alert);
    run(&alert, "raise");
    alert.setAlertIdentifier(0);
    QCOMPARE(seen.alr, QStringList({ "206 ActiveUnacknowledged", "206 Normal" }));
    QCOMPARE(alert.getAlertIdentifier(), 0);
    run(&alert, "raise");
    QCOMPARE(alert.getState(), Normal);
}

// Deactivating a raised alert with rectifiedNeedsAck announces RectifiedUnacknowledged and then
// Normal, and stops the escalation timer. While deactivated, raise and escalate change neither the
// state nor the counter. Reactivating keeps Normal until the next raise.
void TstBasicAlert::deactivationEndsInNormalAndBlocksRaises()
{
    BasicAlert alert(nullptr, 207, Warning, CatB, WarningToWarning, true, 60);
    Announcements seen(&alert);
    run(&alert, "raise");
    seen.alr.clear();
    alert.setAlertDeactivated(true);
    QCOMPARE(seen.alr, QStringList({ "207 RectifiedUnacknowledged", "207 Normal" }));
    QVERIFY(!escalationTimerRunning(&alert));
    QVERIFY(alert.getAlertDeactivated());
    run(&alert, "raise,escalate");
    QCOMPARE(alert.getState(), Normal);
    QCOMPARE(alert.getEscalationCounter(), 0);

    alert.setAlertDeactivated(false);
    QCOMPARE(alert.getState(), Normal);
    run(&alert, "raise");
    QCOMPARE(alert.getState(), ActiveUnacknowledged);
}

void TstBasicAlert::testAlertAnnouncesNewRaiseAndRestores_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("restored");
    QTest::newRow("from Normal") << "" << int(Normal);
    QTest::newRow("from acknowledged") << "raise,ack" << int(ActiveAcknowledged);
    QTest::newRow("from unacknowledged") << "raise" << int(ActiveUnacknowledged);
    QTest::newRow("from silenced") << "raise,silence" << int(ActiveSilenced);
    QTest::newRow("from transferred") << "raise,transfer" << int(ActiveResponsibilityTransferred);
}

// testAlert announces ActiveUnacknowledged with revision 1 from any state, without emitting
// stateChanged synchronously, and stopTest puts back the state held before the test.
void TstBasicAlert::testAlertAnnouncesNewRaiseAndRestores()
{
    QFETCH(QString, before);
    QFETCH(int, restored);
    BasicAlert alert(nullptr, 208, Warning, CatB, None, true, 60);
    Announcements seen(&alert);
    run(&alert, before);
    seen.alr.clear();
    // Counts the stateChanged emissions so far, so the check after testAlert admits none that it
    // emitted itself.
    const int immediate = seen.states.size();

    run(&alert, "test");
    QCOMPARE(seen.alr, QStringList({ "208 ActiveUnacknowledged" }));
    QCOMPARE(alert.getRevisionCounter(), 1);
    QCOMPARE(seen.states.size(), immediate);

    run(&alert, "stopTest");
    QCOMPARE(alertStateToString(alert.getState()), alertStateToString(restored));
}

VGR_TEST_MAIN(TstBasicAlert)
#include "tst_basicalert.moc"
