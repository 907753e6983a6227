/*
 * Tests the condition evaluators, which turn input values into raise, clear, reportState or
 * deactivation requests, and their registration with the SignalExtender that wires evaluators to
 * alert types by name. Each test feeds values to an evaluator and compares the emissions that
 * Emitted records in order. values parses input strings, including nan and infinities. The order
 * of the slots matters: the shared time-out timer is static and starts with the first
 * TimeoutConditionEvaluator, and the registry counter only grows across all evaluators in the
 * process.
 */
#include "alerts/basicalert.h"
#include "alerts/exceedingconditionevaluator.h"
#include "alerts/signalextender.h"
#include "alerts/simpleconditionevaluator.h"
#include "alerts/singlealerttypecontroller.h"
#include "alerts/timeoutconditionevaluator.h"
#include "alerts/valuewithinrangeconditionevaluator.h"

#include "vgrtestmain.h"

#include <QTimer>

#include <cmath>
#include <limits>

namespace {
// Records what an evaluator emits, in order, as "raise", "clear",
// "report true", "deactivate false", "warning".
struct Emitted
{
    // The raise, clear and warning emissions are recorded through add, which checks that each
    // carries the source "Probe" given to every evaluator here. qobject_cast yields null for other
    // evaluator types, so only time-out evaluators get the warning connection.
    explicit Emitted(AlertConditionEvaluator *evaluator)
    {
        QObject::connect(evaluator, &AlertConditionEvaluator::raiseAlert,
            [this](const QString &source) { add("raise", source); });
        QObject::connect(evaluator, &AlertConditionEvaluator::clearAlert,
            [this](const QString &source) { add("clear", source); });
        QObject::connect(evaluator, &AlertConditionEvaluator::reportState,
            [this](bool state) { events << (state ? "report true" : "report false"); });
        QObject::connect(evaluator, &AlertConditionEvaluator::setAlertDeactivated,
            [this](bool off) { events << (off ? "deactivate true" : "deactivate false"); });
        if (auto *timeout = qobject_cast<TimeoutConditionEvaluator *>(evaluator))
            QObject::connect(timeout, &TimeoutConditionEvaluator::timeoutInternalWarning,
                [this](const QString &source) { add("warning", source); });
    }
    // A failed QCOMPARE returns from add before the append, so the missing event also shows up in
    // the test's later list comparison.
    void add(const QString &event, const QString &source)
    {
        QCOMPARE(source, QString("Probe"));
        events << event;
    }
    QStringList events;
};

// "nan", "inf" and "-inf" stand for the values that are not ordinary numbers.
QList<float> values(const QString &list)
{
    // For example, "11 nan -inf" gives 11, NaN and negative infinity. Any token ending in "inf" is
    // an infinity, signed by a leading '-', and other text goes through toFloat, which gives 0 for
    // text it cannot parse.
    QList<float> result;
    for (const QString &text : list.split(' ', Qt::SkipEmptyParts)) {
        if (text == "nan")
            result << std::numeric_limits<float>::quiet_NaN();
        else if (text.endsWith("inf"))
            result << (text.startsWith('-') ? -1.0f : 1.0f)
                    * std::numeric_limits<float>::infinity();
        else
            result << text.toFloat();
    }
    return result;
}

// Finds the name under which evaluator is registered: first the bare base name, then base plus 0
// to 999, such as "ConditionEvaluatorAlertNamed7". Returns an empty string when neither form maps
// to this object.
QString registryNameOf(QObject *evaluator, const QString &alertName)
{
    const QString base = "ConditionEvaluator" + alertName;
    if (SignalExtender::instance()->objectByName(base) == evaluator)
        return base;
    for (int counter = 0; counter < 1000; ++counter) {
        if (SignalExtender::instance()->objectByName(base + QString::number(counter)) == evaluator)
            return base + QString::number(counter);
    }
    return QString();
}
} // namespace

class TstConditionEvaluators : public QObject
{
    Q_OBJECT

private slots:
    // Runs first, before any time-out evaluator exists in this process.
    void sharedTimerStartsWithFirstTimeoutEvaluator();
    void registryNames();
    void autoConnectionDrivesTheAlertType();
    void exceedingLimit_data();
    void exceedingLimit();
    void zeroLimitDeactivates();
    void valueWithinRange_data();
    void valueWithinRange();
    void simpleCondition_data();
    void simpleCondition();
    void timeoutCountsEvaluations_data();
    void timeoutCountsEvaluations();
    void timeoutCountsSharedTimerTicks();
};

// The shared timer exists before any evaluator and is inactive. A SimpleConditionEvaluator leaves
// it idle; the first TimeoutConditionEvaluator starts it at 1000 ms, and it keeps running after
// that evaluator is destroyed. Later evaluators get the same object.
void TstConditionEvaluators::sharedTimerStartsWithFirstTimeoutEvaluator()
{
    const QTimer *timer = TimeoutConditionEvaluator::sharedTimer();
    QVERIFY(timer);
    QVERIFY(!timer->isActive());
    SimpleConditionEvaluator simple("AlertDeep", "Probe", nullptr);
    QVERIFY(!timer->isActive());
    {
        TimeoutConditionEvaluator first("AlertDeep", "Probe", nullptr);
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 1000);
    }
    // Never stopped, also when its evaluators are gone.
    QVERIFY(timer->isActive());
    TimeoutConditionEvaluator second("AlertDeep", "Probe", nullptr);
    QCOMPARE(TimeoutConditionEvaluator::sharedTimer(), timer);
}

// Self-connecting evaluators register as the base name plus a counter that goes up by one per
// evaluator. Non-connecting ones take the bare name, so a later one takes it from an earlier one,
// yet each still uses up a counter value. With first at counter, second takes counter + 1, plain
// and replacing use up counter + 2 and counter + 3, and next gets counter + 4.
void TstConditionEvaluators::registryNames()
{
    ExceedingConditionEvaluator first("AlertNamed", "Probe", true, true, nullptr);
    ExceedingConditionEvaluator second("AlertNamed", "Probe", true, true, nullptr);
    const QString firstName = registryNameOf(&first, "AlertNamed");
    QVERIFY(firstName.startsWith("ConditionEvaluatorAlertNamed"));
    const int counter = firstName.mid(QString("ConditionEvaluatorAlertNamed").size()).toInt();
    QCOMPARE(registryNameOf(&second, "AlertNamed"),
        "ConditionEvaluatorAlertNamed" + QString::number(counter + 1));

    // Without its own connections: the alert name alone, and the counter
    // still moves on.
    ValueWithinRangeConditionEvaluator plain("AlertNamed", "Probe", false, nullptr);
    QCOMPARE(registryNameOf(&plain, "AlertNamed"), QString("ConditionEvaluatorAlertNamed"));
    ValueWithinRangeConditionEvaluator replacing("AlertNamed", "Probe", false, nullptr);
    QCOMPARE(registryNameOf(&replacing, "AlertNamed"), QString("ConditionEvaluatorAlertNamed"));
    QCOMPARE(registryNameOf(&plain, "AlertNamed"), QString());
    SimpleConditionEvaluator next("AlertNamed", "Probe", nullptr);
    QCOMPARE(registryNameOf(&next, "AlertNamed"),
        "ConditionEvaluatorAlertNamed" + QString::number(counter + 4));
}

void TstConditionEvaluators::autoConnectionDrivesTheAlertType()
{
    // The evaluator may exist before its alert type: the requests name it.
    SimpleConditionEvaluator evaluator("AlertWired", "Probe", nullptr);
    SingleAlertTypeController controller(QString("AlertWired,Wired text,0").split(','), nullptr);
    // makeConnections wires every registered evaluator to its alert type by name, which works here
    // although the evaluator was built first.
    SignalExtender::instance()->makeConnections();
    BasicAlert *alert = controller.getAlert();

    // Without an identifier the abnormal condition is kept as a pending raise.
    evaluator.setConditionStateNormal(false);
    evaluator.setConditionStateNormal(false);
    // The abnormal reports are kept as a pending raise, so setting the identifier moves the alert
    // to ActiveUnacknowledged and records "Probe" as the last source.
    QVERIFY(alert->isNormal());
    alert->setAlertIdentifier(3119);
    QCOMPARE(alert->getState(), ActiveUnacknowledged);
    QCOMPARE(controller.getLastSource(), QString("Probe"));

    evaluator.updateAlertText("Wired text 2");
    QCOMPARE(controller.getAlertText(), QString("Wired text 2"));
    evaluator.setConditionStateNormal(true);
    // This alert type needs an acknowledgement when rectified, so a return to normal leaves
    // RectifiedUnacknowledged. After the controller's ack, a new abnormal value raises again.
    QCOMPARE(alert->getState(), RectifiedUnacknowledged);
    controller.acknowledgeAlert("AB0001");
    evaluator.setConditionStateNormal(false);
    QCOMPARE(alert->getState(), ActiveUnacknowledged);
}

// With limit 10 and exceedAbove, 10 does not raise but 10.5 does. After that 9 and 8 do not clear
// and 7.9 does, so a clear needs the value past 8; the below rows mirror this around 10 and 12. A
// delay limit of 2 needs three values in a row, and a value inside the limit or a NaN restarts the
// count. A NaN with no delay keeps an abnormal state, and the infinities behave as ordinary values
// past either side.
void TstConditionEvaluators::exceedingLimit_data()
{
    QTest::addColumn<bool>("exceedAbove");
    QTest::addColumn<bool>("autoConnect");
    QTest::addColumn<int>("delayLimit");
    QTest::addColumn<QString>("inputs");
    QTest::addColumn<QStringList>("events");

    const QStringList raiseClear { "raise", "clear" };
    QTest::newRow("above: strict both ways")
        << true << true << 0 << "10 10.5 9 8 7.9" << raiseClear;
    QTest::newRow("below: mirror image") << false << true << 0 << "10 9.9 11 12 12.1" << raiseClear;
    QTest::newRow("delay 2 needs three") << true << true << 2 << "11 11 11" << QStringList("raise");
    QTest::newRow("value inside restarts the delay")
        << true << true << 2 << "11 11 9 11 11" << QStringList();
    // Delay 1 on the way back: 7 counts once, 8.5 does not pass the clear threshold and restarts
    // the count, and the next two 7s clear.
    QTest::newRow("delay on the way back") << true << true << 1 << "11 11 7 8.5 7 7" << raiseClear;
    QTest::newRow("nan restarts the delay")
        << true << true << 2 << "11 11 nan 11 11" << QStringList();
    QTest::newRow("nan keeps abnormal")
        << true << true << 0 << "11 nan nan" << QStringList("raise");
    QTest::newRow("infinity") << true << true << 0 << "inf -inf" << raiseClear;
    QTest::newRow("minus infinity below") << false << true << 0 << "-inf inf" << raiseClear;
    // Without its own connections this evaluator reports the change through reportState instead:
    // true for the abnormal 11 and false for 7.
    QTest::newRow("without connections: abnormal reported")
        << true << false << 0 << "11 7" << QStringList({ "report true", "report false" });
}

void TstConditionEvaluators::exceedingLimit()
{
    QFETCH(bool, exceedAbove);
    QFETCH(bool, autoConnect);
    QFETCH(int, delayLimit);
    QFETCH(QString, inputs);
    QFETCH(QStringList, events);
    ExceedingConditionEvaluator evaluator("AlertLimit", "Probe", exceedAbove, autoConnect, nullptr);
    evaluator.setConditionLimit(10.0f);
    evaluator.setDelayLimit(delayLimit);
    Emitted emitted(&evaluator);
    for (float value : values(inputs))
        evaluator.evaluateCondition(value);
    QCOMPARE(emitted.events, events);
    // Every row alternates raise and clear (or report true and report false), so an even number of
    // events means the evaluator ended normal.
    QCOMPARE(evaluator.getNormalState(), events.size() % 2 == 0);
}

// With zeroLimitDeactivates and no connections, setting limit 10 emits deactivate false and an
// abnormal 20 reports true. Setting limit 0 emits deactivate true and makes the state normal, and
// while deactivated each evaluation emits a clear. Setting 0 again emits nothing, so the list has
// five entries.
void TstConditionEvaluators::zeroLimitDeactivates()
{
    ExceedingConditionEvaluator evaluator("AlertZero", "Probe", true, false, nullptr);
    evaluator.setZeroLimitDeactivates(true);
    Emitted emitted(&evaluator);
    evaluator.setConditionLimit(10.0f);
    evaluator.evaluateCondition(20.0f);
    evaluator.setConditionLimit(0.0f);
    QVERIFY(evaluator.getNormalState());
    evaluator.evaluateCondition(20.0f);
    evaluator.evaluateCondition(-5.0f);
    evaluator.setConditionLimit(0.0f);
    QCOMPARE(emitted.events,
        QStringList({ "deactivate false", "report true", "deactivate true", "clear", "clear" }));

    // Without the flag a limit of 0 is an ordinary limit.
    ExceedingConditionEvaluator ordinary("AlertZero", "Probe", true, true, nullptr);
    Emitted plain(&ordinary);
    ordinary.setConditionLimit(0.0f);
    ordinary.evaluateCondition(0.5f);
    QCOMPARE(plain.events, QStringList("raise"));
}

// Without range setters the rows show the limits at 0 and 5: in inside mode both limits and NaN
// are abnormal, and 4.99 and 0.1 are normal. In outside mode the limits, the values between them
// and NaN are abnormal, while -0.1, 5.1, 6 and the infinities are normal.
void TstConditionEvaluators::valueWithinRange_data()
{
    QTest::addColumn<bool>("normalInsideRange");
    QTest::addColumn<int>("delayLimit");
    QTest::addColumn<QString>("inputs");
    QTest::addColumn<QStringList>("events");

    const QStringList raiseClear { "raise", "clear" };
    QTest::newRow("inside") << true << 0 << "2.5 4.99" << QStringList();
    QTest::newRow("upper limit is abnormal") << true << 0 << "5 4.9" << raiseClear;
    QTest::newRow("lower limit is abnormal") << true << 0 << "0 0.1" << raiseClear;
    QTest::newRow("nan is abnormal") << true << 0 << "nan 1" << raiseClear;
    QTest::newRow("infinity") << true << 0 << "inf -inf 1" << raiseClear;
    QTest::newRow("outside: inside is abnormal") << false << 0 << "2.5 5.1" << raiseClear;
    QTest::newRow("outside: limits are abnormal") << false << 0 << "5 0 -0.1" << raiseClear;
    QTest::newRow("outside: nan is abnormal") << false << 0 << "nan 6" << raiseClear;
    QTest::newRow("outside: infinity is normal") << false << 0 << "inf -inf" << QStringList();
    // Delay 1: a single 6 only counts, 1 restarts the count, two 6s raise, and two 1s clear.
    QTest::newRow("delay 1") << true << 1 << "6 1 6 6 1 1" << raiseClear;
}

void TstConditionEvaluators::valueWithinRange()
{
    QFETCH(bool, normalInsideRange);
    QFETCH(int, delayLimit);
    QFETCH(QString, inputs);
    QFETCH(QStringList, events);
    // Raises and clears itself whether or not it connects itself.
    ValueWithinRangeConditionEvaluator evaluator("AlertRange", "Probe", false, nullptr);
    evaluator.setNormalInsideRange(normalInsideRange);
    evaluator.setDelayLimit(delayLimit);
    Emitted emitted(&evaluator);
    for (float value : values(inputs))
        evaluator.evaluateCondition(value);
    QCOMPARE(emitted.events, events);
}

void TstConditionEvaluators::simpleCondition_data()
{
    QTest::addColumn<QString>("inputs");
    QTest::addColumn<QStringList>("events");
    QTest::newRow("normal twice") << "1 1" << QStringList({ "report true", "report true" });
    QTest::newRow("normal then not") << "1 0" << QStringList({ "report true", "raise" });
    QTest::newRow("not normal twice") << "0 0" << QStringList({ "raise", "report false" });
    QTest::newRow("back to normal") << "0 1" << QStringList({ "raise", "clear" });
}

// An input of "1" means normal. From the initial normal state, normal again reports true, a change
// to abnormal raises, abnormal again reports false, and a change back clears.
void TstConditionEvaluators::simpleCondition()
{
    QFETCH(QString, inputs);
    QFETCH(QStringList, events);
    SimpleConditionEvaluator evaluator("AlertSimple", "Probe", nullptr);
    Emitted emitted(&evaluator);
    for (const QString &input : inputs.split(' '))
        evaluator.setConditionStateNormal(input == "1");
    QCOMPARE(emitted.events, events);
}

// Each false evaluation counts one and a true resets the count, clearing a raised alert unless
// suppressClear is set. With limit 3, the fourth false in a row raises and further falses do not
// raise again. With warning limit 2 and limit 4, four falses warn and then raise; with
// warningEnabled false the same inputs only raise.
void TstConditionEvaluators::timeoutCountsEvaluations_data()
{
    QTest::addColumn<int>("countLimit");
    QTest::addColumn<int>("warningLimit");
    QTest::addColumn<bool>("warningEnabled");
    QTest::addColumn<bool>("suppressClear");
    QTest::addColumn<QString>("inputs");
    QTest::addColumn<QStringList>("events");

    QTest::newRow("limit reached")
        << 3 << 5 << false << false << "0 0 0 0 0 1" << QStringList({ "raise", "clear" });
    QTest::newRow("reset before the limit")
        << 3 << 5 << false << false << "0 0 1 0 0 1 0" << QStringList();
    QTest::newRow("clear suppressed")
        << 3 << 5 << false << true << "0 0 0 1 0 0" << QStringList("raise");
    QTest::newRow("warning before the limit")
        << 4 << 2 << true << false << "0 0 0 0" << QStringList({ "warning", "raise" });
    QTest::newRow("warning disabled")
        << 4 << 2 << false << false << "0 0 0 0" << QStringList("raise");
    // The step that reaches an equal warning limit only warns; the alert is
    // raised by the next step, since the count is then past its limit.
    QTest::newRow("warning limit equals count limit")
        << 3 << 3 << true << false << "0 0 0" << QStringList("warning");
    QTest::newRow("warning limit equals count limit, next step")
        << 3 << 3 << true << false << "0 0 0 0" << QStringList({ "warning", "raise" });
}

void TstConditionEvaluators::timeoutCountsEvaluations()
{
    QFETCH(int, countLimit);
    QFETCH(int, warningLimit);
    QFETCH(bool, warningEnabled);
    QFETCH(bool, suppressClear);
    QFETCH(QString, inputs);
    QFETCH(QStringList, events);
    TimeoutConditionEvaluator evaluator("AlertTimeout", "Probe", nullptr);
    evaluator.setTimeoutCountLimit(countLimit);
    evaluator.setTimeoutWarningLimit(warningLimit);
    evaluator.setEnableInternalWarning(warningEnabled);
    evaluator.setSuppressClear(suppressClear);
    Emitted emitted(&evaluator);
    for (const QString &input : inputs.split(' '))
        evaluator.evaluateCondition(input == "1");
    QCOMPARE(emitted.events, events);
    // Ticks of the shared timer count only with countOnSharedTimer.
    QVERIFY(QMetaObject::invokeMethod(&evaluator, "staticTimerTimeuot"));
    QCOMPARE(emitted.events, events);
}

// With countOnSharedTimer, false evaluations leave the count at 0, and a true resets whatever the
// invoked tick counted. The real timer ticks every 1000 ms, so three ticks reach limit 3 and raise
// well within the five-second wait.
void TstConditionEvaluators::timeoutCountsSharedTimerTicks()
{
    TimeoutConditionEvaluator evaluator("AlertHeartbeat", "Probe", nullptr);
    evaluator.setCountOnSharedTimer(true);
    evaluator.setTimeoutCountLimit(3);
    Emitted emitted(&evaluator);
    // False evaluations do not count; only the ticks do.
    for (int i = 0; i < 5; ++i)
        evaluator.evaluateCondition(false);
    QCOMPARE(evaluator.getTimeoutCount(), 0);
    QVERIFY(QMetaObject::invokeMethod(&evaluator, "staticTimerTimeuot"));
    evaluator.evaluateCondition(true);
    QCOMPARE(evaluator.getTimeoutCount(), 0);

    // The real shared timer drives it: the third tick after the reset raises.
    QSignalSpy raised(&evaluator, &AlertConditionEvaluator::raiseAlert);
    QVERIFY(raised.wait(5000));
    QCOMPARE(evaluator.getTimeoutCount(), 3);
    QCOMPARE(emitted.events, QStringList("raise"));
}

VGR_TEST_MAIN(TstConditionEvaluators)
#include "tst_conditionevaluators.moc"
