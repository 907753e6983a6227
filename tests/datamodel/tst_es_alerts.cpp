/*
 * Tests the alert list: eleven alerts built from the AlertsDescriptor class info. They are listed
 * through alertCount and alertAt in an order that depends on state, priority and activation time,
 * with Normal alerts (state 5) behind all others. Helpers in the anonymous namespace set alerts by
 * object name and read the current listing. Further tests feed comma-separated records through
 * deserialize, single property updates and the display error helpers, and watch
 * dataReceivedFromCommunication to see which paths notify.
 */
#include "datamodel/es_alerts.h"

#include "vgrtestmain.h"

#include <QMetaClassInfo>

namespace {
// Descriptor order, which is also the listing order while every alert is Normal. Several tests
// index their settings rows by this list.
const QStringList tableOrder = { "AlarmShallow", "AlertDeep", "AlertBottomLost",
    "AlertSystemFailure", "AlertSystemInternalFailure", "AlertPowerFailure", "AlertPowerReduction",
    "AlertPowerFailureAC", "AlertPowerReductionAC", "AlertUnsynchronizedClock",
    "AlertDisplayError" };

// Reads names in listing order, so the result reflects the latest sort rather than the child
// order.
QStringList listedNames(ES_Alerts &alerts)
{
    QStringList names;
    const int count = alerts.alertCount();
    for (int position = 0; position < count; ++position)
        names.append(alerts.alertAt(position)->objectName());
    return names;
}

// Looks up by object name anywhere below alerts, and returns null when the name is unknown.
SerializableAlertInfo *alert(ES_Alerts &alerts, const QString &name)
{
    return alerts.findChild<SerializableAlertInfo *>(name);
}

// A default QDateTime is null, meaning no activation time. The name must be one of tableOrder.
void setAlert(ES_Alerts &alerts, const QString &name, int state, int priority,
    const QDateTime &time = QDateTime())
{
    SerializableAlertInfo *info = alert(alerts, name);
    info->setAlertState(state);
    info->setAlertPriority(priority);
    info->setTimeOfActiveUnack(time);
}
} // namespace

class TstES_Alerts : public QObject
{
    Q_OBJECT

private slots:
    void startsNormalInTableOrder();
    void descriptorHasElevenLines();
    void priorityOrder_data();
    void priorityOrder();
    void normalAlertsGoLast_data();
    void normalAlertsGoLast();
    void receivedStatesLeaveElevenAlerts();
    void onlyCompleteRecordsNotify();
    void displayErrorAlert_data();
    void displayErrorAlert();
    void raiseAndNormal();
    void commandWritesAlwaysEmit();
};

void TstES_Alerts::startsNormalInTableOrder()
{
    ES_Alerts alerts;
    QCOMPARE(alerts.objectName(), QString("ESAlerts"));
    QCOMPARE(alerts.recordType(), QString("Type_Alert"));
    QVERIFY(alerts.objectNumber() > 5000);
    QCOMPARE(listedNames(alerts), tableOrder);
    for (const QString &name : tableOrder) {
        SerializableAlertInfo *info = alert(alerts, name);
        // Every alert starts Normal, with priority 0 and a null time, so the listing begins in
        // table order.
        QCOMPARE(info->AlertState(), 5);
        QCOMPARE(info->AlertInstanceNumber(), 0);
        QCOMPARE(info->AlertPriority(), 0);
        QVERIFY(info->TimeOfActiveUnack().isNull());
        QCOMPARE(info->recordType(), QString("Type_Alert"));
        // Both properties count as valid from construction, before any data arrives.
        QVERIFY(info->isPropertyValid("AlertState"));
        QVERIFY(info->isPropertyValid("TimeOfActiveUnack"));
    }
}

void TstES_Alerts::descriptorHasElevenLines()
{
    const QMetaObject &meta = ES_Alerts::staticMetaObject;
    const QString descriptor
        = QLatin1String(meta.classInfo(meta.indexOfClassInfo("AlertsDescriptor")).value());
    // The descriptor is one class-info string with one line per alert, separated by '\n'.
    const QStringList lines = descriptor.split('\n');
    QCOMPARE(lines.size(), 11);
    QCOMPARE(lines.first(),
        QString("AlarmShallow,Shallow Water-Depth Below Keel <,230,Alarm,CatA,None"));
    QCOMPARE(lines.last(),
        QString("AlertDisplayError,CX40 Comms Fail,10459,Warning,CatB,WarningToAlarm"));
    // Each line must have exactly six comma-separated fields, so no field may contain a comma. Its
    // first field must be the alert's name in table order, for example AlarmShallow on the first
    // line.
    for (int index = 0; index < lines.size(); ++index) {
        QCOMPARE(lines.at(index).section(',', 0, 0), tableOrder.at(index));
        QCOMPARE(lines.at(index).split(',').size(), 6);
    }
}

// Each row sets (name, state, priority, seconds of activation) on a fresh
// set of all-Normal Alarm alerts and gives names in the order they must
// keep among themselves after the sort.
void TstES_Alerts::priorityOrder_data()
{
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<QStringList>("order");
    // Later activation comes first: at equal state and priority, 20 seconds goes ahead of 10.
    QTest::newRow("later activation first") << QStringList { "AlertDeep,0,1,10",
        "AlertBottomLost,0,1,20" } << QStringList { "AlertBottomLost", "AlertDeep" };
    // The row names read priority 0 as alarm, 1 as warning and 2 as caution, and state 0 as
    // unacknowledged. Either such active alert goes ahead of AlarmShallow, which stays Normal.
    QTest::newRow("unacknowledged warning passes normal alarm")
        << QStringList { "AlertDeep,0,1,10" } << QStringList { "AlertDeep", "AlarmShallow" };
    QTest::newRow("unacknowledged caution goes in front of normal alarm")
        << QStringList { "AlertDeep,0,2,10" } << QStringList { "AlertDeep", "AlarmShallow" };
    QTest::newRow("caution keeps its place among active alerts")
        << QStringList { "AlarmShallow,0,1,10", "AlertDeep,0,2,10", "AlertBottomLost,3,1,10" }
        << QStringList { "AlarmShallow", "AlertDeep", "AlertBottomLost" };
    // State 1 is the silenced state in these rows. With a zero time it still stays ahead of the
    // unacknowledged alarm.
    QTest::newRow("silenced in front keeps its place") << QStringList { "AlarmShallow,1,1,0",
        "AlertDeep,0,0,10" } << QStringList { "AlarmShallow", "AlertDeep" };
    // Same state and same time, so priority alone decides, and 0 goes ahead of 1.
    QTest::newRow("alarm before warning in one state") << QStringList { "AlarmShallow,0,1,10",
        "AlertDeep,0,0,10" } << QStringList { "AlertDeep", "AlarmShallow" };
}

void TstES_Alerts::priorityOrder()
{
    QFETCH(QStringList, settings);
    QFETCH(QStringList, order);
    ES_Alerts alerts;
    const QDateTime base(QDate(2026, 1, 1), QTime(0, 0));
    for (const QString &setting : settings) {
        const QStringList f = setting.split(',');
        // Zero seconds maps to a null time. Any other value is the base time plus that many
        // seconds, so a larger number is a later activation.
        setAlert(alerts, f.at(0), f.at(1).toInt(), f.at(2).toInt(),
            f.at(3).toInt() ? base.addSecs(f.at(3).toInt()) : QDateTime());
    }
    const QStringList names = listedNames(alerts);
    // Only the relative order of the named alerts is checked. The full listing is printed on
    // failure.
    for (int index = 1; index < order.size(); ++index)
        QVERIFY2(names.indexOf(order.at(index - 1)) < names.indexOf(order.at(index)),
            qPrintable(names.join(' ')));
    QCOMPARE(names.size(), 11);
}

// Every row sets all eleven alerts as "state,priority,seconds" in table
// order; leftover priorities and times on Normal records included.
void TstES_Alerts::normalAlertsGoLast_data()
{
    QTest::addColumn<QStringList>("settings");
    // The Normal records here carry nonzero priorities and times, so the sort must put them last
    // on state alone.
    QTest::newRow("normal caution and silenced in front") << QStringList { "5,2,0", "1,0,5",
        "5,0,9", "2,1,3", "5,3,0", "0,2,8", "5,1,1", "3,0,2", "5,2,7", "4,1,4", "0,0,6" };
    QTest::newRow("normal alarm ahead of active caution") << QStringList { "5,0,0", "5,0,0",
        "0,2,3", "5,1,0", "2,2,1", "5,3,0", "5,0,0", "1,2,2", "5,1,0", "5,2,0", "5,0,0" };
    QTest::newRow("one active alarm at the end") << QStringList { "5,2,9", "5,1,8", "5,0,7",
        "5,3,6", "5,2,5", "5,1,4", "5,0,3", "5,2,2", "5,1,1", "5,2,0", "1,0,10" };
    QTest::newRow("equal priorities, different times") << QStringList { "0,1,1", "5,1,2", "0,1,3",
        "5,1,4", "0,1,5", "5,1,6", "3,1,7", "5,1,8", "3,1,9", "5,1,10", "2,1,11" };
    QTest::newRow("all active") << QStringList { "0,0,1", "1,1,2", "2,2,3", "3,3,4", "4,0,5",
        "0,1,6", "1,2,7", "2,3,8", "3,0,9", "4,1,10", "0,2,11" };
}

void TstES_Alerts::normalAlertsGoLast()
{
    QFETCH(QStringList, settings);
    ES_Alerts alerts;
    const QDateTime base(QDate(2026, 1, 1), QTime(0, 0));
    for (int index = 0; index < tableOrder.size(); ++index) {
        const QStringList f = settings.at(index).split(',');
        setAlert(alerts, tableOrder.at(index), f.at(0).toInt(), f.at(1).toInt(),
            f.at(2).toInt() ? base.addSecs(f.at(2).toInt()) : QDateTime());
    }
    // Sorting again and again: every alert stays once, and no Normal alert
    // ever stands in front of an alert in another state.
    for (int round = 0; round < 3; ++round) {
        QStringList states;
        for (int position = 0; position < alerts.alertCount(); ++position)
            states << QString::number(alerts.alertAt(position)->AlertState());
        // Everything from the first "5" on must also be "5". For example, states 0 3 5 5 give
        // firstNormal 2 and two fives in a tail of length 2. A listing with no Normal alert skips
        // the check.
        const int firstNormal = states.indexOf("5");
        if (firstNormal >= 0)
            QCOMPARE(states.mid(firstNormal).count("5"), states.size() - firstNormal);
        // Sorting both lists compares membership only, so each alert must appear exactly once
        // whatever the order.
        QStringList names = listedNames(alerts);
        names.sort();
        QStringList expected = tableOrder;
        expected.sort();
        QCOMPARE(names, expected);
    }
}

void TstES_Alerts::receivedStatesLeaveElevenAlerts()
{
    ES_Alerts alerts;
    QStringList pieces { "Type_Alert", "AckFromDisplay==T", "SilenceAllFromDisplay=true=T" };
    // The states include negative, non-numeric and maximal values, and the priorities include an
    // empty one. Whatever each field turns into, the listing must still hold all eleven alerts
    // once.
    const QStringList states = { "-3", "9", "1", "0", "77", "2", "1", "x", "4", "0", "2147483647" };
    const QStringList priorities = { "5", "-1", "0", "3", "2", "1", "9", "0", "2", "", "1" };
    const QStringList times = { "2026-01-01T00:00:05", "nonsense", "", "1970-01-01T00:00:00",
        "2026-01-01T00:00:05", "9999-12-31T23:59:59", "2026-13-45T99:99:99", "", "x", "1", "" };
    for (int index = 0; index < tableOrder.size(); ++index) {
        // Each alert block starts with SerializableClass1=<name> followed by its three fields, and
        // all blocks are joined into one record with commas.
        pieces << "SerializableClass1=" + tableOrder.at(index) << "AlertState=" + states.at(index)
               << "AlertPriority=" + priorities.at(index) << "TimeOfActiveUnack=" + times.at(index);
    }
    alerts.deserialize(pieces.join(','));
    // Three rounds, because reading the listing may sort it again, and the set must hold every
    // time.
    for (int round = 0; round < 3; ++round) {
        QStringList names = listedNames(alerts);
        QCOMPARE(names.size(), 11);
        names.sort();
        QStringList expected = tableOrder;
        expected.sort();
        QCOMPARE(names, expected);
    }
}

void TstES_Alerts::onlyCompleteRecordsNotify()
{
    ES_Alerts alerts;
    QSignalSpy notified(&alerts, &ES_Alerts::dataReceivedFromCommunication);
    // A full Type_Alert record applies the state and emits dataReceivedFromCommunication once.
    QVERIFY(alerts.deserialize(
        "Type_Alert,AckFromDisplay==T,SerializableClass1=AlertDeep,AlertState=0,AlertPriority=1"));
    QCOMPARE(notified.count(), 1);
    QCOMPARE(alert(alerts, "AlertDeep")->AlertState(), 0);
    // A single property update applies the state but does not emit again.
    QVERIFY(alerts.deserializeSingleProperty(
        "Type_Alert,SingleProperty,ESAlerts,AlertDeep,AlertState=3"));
    QCOMPARE(alert(alerts, "AlertDeep")->AlertState(), 3);
    QCOMPARE(notified.count(), 1);
}

void TstES_Alerts::displayErrorAlert_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("acknowledged");
    QTest::addColumn<int>("rectified");
    // Columns: the state before, the state after acknowledging, and the state after rectifying.
    // For example, active unacknowledged 0 becomes 3 when acknowledged and 2 when rectified.
    QTest::newRow("active unacknowledged") << 0 << 3 << 2;
    QTest::newRow("rectified unacknowledged") << 2 << 5 << 2;
    QTest::newRow("active acknowledged") << 3 << 3 << 5;
    // Normal stays 5 both ways, yet each call still notifies, as the counts below require.
    QTest::newRow("normal") << 5 << 5 << 5;
}

void TstES_Alerts::displayErrorAlert()
{
    QFETCH(int, before);
    QFETCH(int, acknowledged);
    QFETCH(int, rectified);
    ES_Alerts alerts;
    SerializableAlertInfo *error = alerts.AlertDisplayError();
    QSignalSpy notified(&alerts, &ES_Alerts::dataReceivedFromCommunication);
    error->setAlertState(before);
    alerts.acknowledgeDisplayErrorAlert();
    QCOMPARE(error->AlertState(), acknowledged);
    QCOMPARE(notified.count(), 1);
    // The state is restored so that rectifying starts from the same state that acknowledging did.
    error->setAlertState(before);
    alerts.rectifyDisplayErrorAlert();
    QCOMPARE(error->AlertState(), rectified);
    QCOMPARE(notified.count(), 2);
}

void TstES_Alerts::raiseAndNormal()
{
    ES_Alerts alerts;
    // AlertDeep is made active first, to see the raise put it back to Normal.
    alerts.AlertDeep()->setAlertState(0);
    QSignalSpy notified(&alerts, &ES_Alerts::dataReceivedFromCommunication);
    QSignalSpy shallowState(alerts.AlarmShallow(), &SerializableAlertInfo::AlertStateChanged);
    // The raise writes AlarmShallow's state although it was already Normal, hence one signal. It
    // also resets AlertDeep, and makes the display error active with priority 1 and the
    // descriptor's second field as its text.
    alerts.raiseDisplayErrorAlert();
    QCOMPARE(shallowState.count(), 1);
    QCOMPARE(alerts.AlertDeep()->AlertState(), 5);
    QCOMPARE(alerts.AlertDisplayError()->AlertState(), 0);
    QCOMPARE(alerts.AlertDisplayError()->AlertPriority(), 1);
    QCOMPARE(alerts.AlertDisplayError()->AlertText(), QString("CX40 Comms Fail"));
    QCOMPARE(notified.count(), 1);

    QSignalSpy errorState(alerts.AlertDisplayError(), &SerializableAlertInfo::AlertStateChanged);
    // Setting every alert Normal changes only the display error. AlarmShallow, already Normal,
    // gets no further signal, and no notification is sent.
    alerts.setAllAlertsNormal();
    QCOMPARE(alerts.AlertDisplayError()->AlertState(), 5);
    QCOMPARE(errorState.count(), 1);
    QCOMPARE(shallowState.count(), 1);
    QCOMPARE(notified.count(), 1);
}

void TstES_Alerts::commandWritesAlwaysEmit()
{
    ES_Alerts alerts;
    QSignalSpy ack(&alerts, &ES_Alerts::AckFromDisplayChanged);
    alerts.setAckFromDisplay("Lost Bottom-No Depth Detected");
    // Repeating the same acknowledgement text still emits, so every command reaches listeners.
    alerts.setAckFromDisplay("Lost Bottom-No Depth Detected");
    QCOMPARE(ack.count(), 2);
}

VGR_TEST_MAIN(TstES_Alerts)
#include "tst_es_alerts.moc"
