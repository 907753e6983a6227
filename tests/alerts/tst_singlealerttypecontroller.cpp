/*
 * Checks SingleAlertTypeController: how it reads a comma-separated definition into its child
 * BasicAlert, the values it falls back to for missing or malformed fields, and its registration
 * with SignalExtender. It registers under its own name and its alert under that name plus
 * _basic_alert, and raising reaches ALF and ALR controllers through queued connection requests. It
 * emits removeMonitor on some raises and on every clear. Escalation time is read through a static
 * BasicAlert getter, so each test checks it right after building its own controller.
 */
#include "alerts/singlealerttypecontroller.h"

#include "alerts/basicalert.h"
#include "alerts/signalextender.h"

#include "vgrtestmain.h"

#include <QRegularExpression>

// Stands in for the ALF and ALR sentence controllers, which receive the
// identifier and instance of every announced change.
class SentenceControllerProbe : public QObject
{
    Q_OBJECT

public:
    QStringList received;

public slots:
    void createAlfMessage(int identifier, int instance) { add("ALF", identifier, instance); }
    void createAlrMessage(int identifier, int instance) { add("ALR", identifier, instance); }

private:
    void add(const QString &kind, int identifier, int instance)
    {
        // Entries look like "ALF 3015 1": kind, identifier, instance.
        received << QStringLiteral("%1 %2 %3").arg(kind).arg(identifier).arg(instance);
    }
};

class TstSingleAlertTypeController : public QObject
{
    Q_OBJECT

private slots:
    void definitionLine_data();
    void definitionLine();
    void shortDefinitionIsNotReadPastItsEnd_data();
    void shortDefinitionIsNotReadPastItsEnd();
    void publishedAndWiredToSentenceControllers();
    void removeMonitor_data();
    void removeMonitor();
    void alertTextChangeAnnouncesOnce();
    void constructedFromValues();
};

void TstSingleAlertTypeController::definitionLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("identifier");
    QTest::addColumn<int>("priority");
    QTest::addColumn<int>("category");
    QTest::addColumn<int>("escalation");
    QTest::addColumn<bool>("rectifiedNeedsAck");
    QTest::addColumn<int>("escalationSeconds");

    QTest::newRow("system line")
        << "AlertDeep,Deep Water-Depth Below Keel >,3033,Warning,CatB,WarningToWarning" << 3033
        << int(Warning) << int(CatB) << int(WarningToWarning) << true << 60;
    QTest::newRow("shallow alarm")
        << "AlarmShallow,Shallow Water-Depth Below Keel <,230,Alarm,CatA,None" << 230 << int(Alarm)
        << int(CatA) << int(None) << true << 60;
    // A line of only name, text and identifier gets Warning, CatB, WarningToWarning,
    // acknowledgement after rectify, and 60 seconds.
    QTest::newRow("three fields") << "X,Text,12" << 12 << int(Warning) << int(CatB)
                                  << int(WarningToWarning) << true << 60;
    QTest::newRow("field 7 True") << "X,Text,12,Caution,CatC,AlarmToAlarm,,True" << 12
                                  << int(Caution) << int(CatC) << int(AlarmToAlarm) << false << 60;
    QTest::newRow("field 7 true, field 6 ignored")
        << "X,Text,12,Alarm,CatA,None,whatever,true" << 12 << int(Alarm) << int(CatA) << int(None)
        << true << 60;
    QTest::newRow("escalation seconds") << "X,Text,12,Alarm,CatA,None,,false,45" << 12 << int(Alarm)
                                        << int(CatA) << int(None) << false << 45;
    // A seconds field that is not a whole number reads as 0, not as the default 60.
    QTest::newRow("seconds not a number") << "X,Text,12,Alarm,CatA,None,,false,1m" << 12
                                          << int(Alarm) << int(CatA) << int(None) << false << 0;
    QTest::newRow("identifier abc")
        << "X,Text,abc" << 0 << int(Warning) << int(CatB) << int(WarningToWarning) << true << 60;
    // A value beyond int range reads as identifier 0, the same as text.
    QTest::newRow("identifier too big") << "X,Text,99999999999" << 0 << int(Warning) << int(CatB)
                                        << int(WarningToWarning) << true << 60;
    // Empty or wrongly cased words give the values 4, 3 and 4. These differ from the defaults used
    // when the fields are absent, so word matching is case-sensitive.
    QTest::newRow("empty fields") << "X,Text,,,," << 0 << 4 << 3 << 4 << true << 60;
    QTest::newRow("words in the wrong case")
        << "X,Text,12,warning,catb,none" << 12 << 4 << 3 << 4 << true << 60;
}

void TstSingleAlertTypeController::definitionLine()
{
    QFETCH(QString, line);
    QFETCH(int, identifier);
    QFETCH(int, priority);
    QFETCH(int, category);
    QFETCH(int, escalation);
    QFETCH(bool, rectifiedNeedsAck);
    QFETCH(int, escalationSeconds);
    const QStringList fields = line.split(',');
    SingleAlertTypeController controller(fields, nullptr);
    const BasicAlert *alert = controller.getAlert();

    QCOMPARE(controller.getAlertName(), fields.at(0));
    QCOMPARE(controller.getAlertText(), fields.at(1));
    QCOMPARE(controller.getManufacturerMnemonicCode(), QString());
    QCOMPARE(alert->getAlertIdentifier(), identifier);
    QCOMPARE(alert->getPriority(), priority);
    QCOMPARE(alert->getDefinedPriority(), priority);
    QCOMPARE(alert->getCategory(), category);
    QCOMPARE(alert->getEscalation(), escalation);
    QCOMPARE(alert->getRectifiedNeedsAck(), rectifiedNeedsAck);
    // Read from the class rather than the alert, so it shows what the most recently built
    // controller set.
    QCOMPARE(BasicAlert::getEscalationTimeSeconds(), escalationSeconds);
    // The alert is a QObject child of the controller and is destroyed with it.
    QCOMPARE(alert->parent(), &controller);
}

void TstSingleAlertTypeController::shortDefinitionIsNotReadPastItsEnd_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::newRow("no field") << QStringList();
    QTest::newRow("empty line") << QStringList({ "" });
    QTest::newRow("name only") << QStringList({ "OnlyName" });
    QTest::newRow("name and text") << QStringList({ "Name", "Text" });
}

void TstSingleAlertTypeController::shortDefinitionIsNotReadPastItsEnd()
{
    QFETCH(QStringList, fields);
    // QTest fails the row if no debug message starting this way is logged, so each short
    // definition must be reported.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Alert definition without"));
    SingleAlertTypeController controller(fields, nullptr);
    QCOMPARE(controller.getAlertName(), fields.value(0));
    QCOMPARE(controller.getAlertText(), fields.value(1));
    QCOMPARE(controller.getAlert()->getAlertIdentifier(), 0);
    QCOMPARE(controller.getAlert()->getPriority(), int(Warning));
    // With identifier 0 the raise changes nothing and the alert stays normal.
    controller.raiseAlert("Serial_1");
    QVERIFY(controller.getAlert()->isNormal());
}

void TstSingleAlertTypeController::publishedAndWiredToSentenceControllers()
{
    SignalExtender *extender = SignalExtender::instance();
    SingleAlertTypeController controller(
        QString("AlertSystemFailure,System Error-Sensor Communications,3015,Warning,CatB,"
                "WarningToAlarm")
            .split(','),
        nullptr);
    QCOMPARE(extender->objectByName("AlertSystemFailure"), &controller);
    // Both names are registered during construction, before any other setup.
    QCOMPARE(extender->objectByName("AlertSystemFailure_basic_alert"), controller.getAlert());

    // The sentence controllers register after the alert types; the requests
    // take effect at the next makeConnections.
    SentenceControllerProbe alf;
    SentenceControllerProbe alr;
    extender->registerObject("AlfController", &alf);
    extender->registerObject("AlrController", &alr);
    // Resolves the requests the controller queued while being constructed, now that both probes
    // are registered under the expected names.
    extender->makeConnections();

    controller.raiseAlert("Serial_1");
    QCOMPARE(controller.getLastSource(), QString("Serial_1"));
    // The instance number is read after the raise, and both sentences must carry it together with
    // identifier 3015.
    const QString instance = QString::number(controller.getAlert()->getInstanceNumber());
    QCOMPARE(alf.received, QStringList({ "ALF 3015 " + instance }));
    QCOMPARE(alr.received, QStringList({ "ALR 3015 " + instance }));
}

void TstSingleAlertTypeController::removeMonitor_data()
{
    QTest::addColumn<QString>("commands");
    QTest::addColumn<int>("removals");
    QTest::addColumn<int>("state");
    // Commands are verb and source pairs separated by ';'. removals counts removeMonitor
    // emissions: only a raise whose source is exactly HeartbeatMissing, or any clear, even from
    // Normal, emits one.
    QTest::newRow("raise by heartbeat")
        << "raise HeartbeatMissing" << 1 << int(ActiveUnacknowledged);
    QTest::newRow("raise by a port") << "raise Serial_1" << 0 << int(ActiveUnacknowledged);
    QTest::newRow("raise, other case")
        << "raise heartbeatmissing" << 0 << int(ActiveUnacknowledged);
    QTest::newRow("clear in Normal") << "clear Serial_2" << 1 << int(Normal);
    QTest::newRow("raise and clear")
        << "raise AB0001;clear AB0001" << 1 << int(RectifiedUnacknowledged);
    QTest::newRow("acknowledge, silence, transfer")
        << "raise AB0001;silence AB0001;transfer AB0001;ack AB0001" << 0 << int(ActiveAcknowledged);
}

void TstSingleAlertTypeController::removeMonitor()
{
    QFETCH(QString, commands);
    QFETCH(int, removals);
    QFETCH(int, state);
    SingleAlertTypeController controller(QString("Watched,Text,3062").split(','), nullptr);
    QSignalSpy removed(&controller, &SingleAlertTypeController::removeMonitor);
    QString source;
    // The verb is the first space-separated word and the rest is the source; any verb not listed
    // falls through to acknowledgeAlert.
    for (const QString &command : commands.split(';')) {
        const QString verb = command.section(' ', 0, 0);
        source = command.section(' ', 1);
        const char *slot = verb == "raise" ? "raiseAlert"
            : verb == "clear"              ? "clearAlert"
            : verb == "silence"            ? "silenceAlert"
            : verb == "transfer"           ? "transferResponsibility"
                                           : "acknowledgeAlert";
        QVERIFY(QMetaObject::invokeMethod(&controller, slot, Q_ARG(QString, source)));
    }
    QCOMPARE(removed.size(), removals);
    for (const QList<QVariant> &arguments : removed)
        QCOMPARE(arguments.at(0).toString(), QString("Watched"));
    // source now holds the last command's source, which the controller must have stored as its
    // last source.
    QCOMPARE(controller.getLastSource(), source);
    // Comparing the names of the states makes a failure readable.
    QCOMPARE(alertStateToString(controller.getAlert()->getState()), alertStateToString(state));
}

void TstSingleAlertTypeController::alertTextChangeAnnouncesOnce()
{
    SingleAlertTypeController controller(QString("Voltage,Text,3022").split(','), nullptr);
    controller.raiseAlert("AB0001");
    const int revision = controller.getAlert()->getRevisionCounter();
    // Setting the same text leaves the revision counter unchanged, so nothing is announced.
    controller.setAlertText("Text");
    QCOMPARE(controller.getAlert()->getRevisionCounter(), revision);
    controller.setAlertText("CX40 Voltage");
    QCOMPARE(controller.getAlertText(), QString("CX40 Voltage"));
    // A real change raises the revision counter by exactly one.
    QCOMPARE(controller.getAlert()->getRevisionCounter(), revision + 1);
}

void TstSingleAlertTypeController::constructedFromValues()
{
    // Built from values rather than a line: here the text and the registry name both come from the
    // first argument, and the last argument sets the static escalation time.
    SingleAlertTypeController controller(
        "ByValues", nullptr, 4711, Caution, CatC, AlarmToAlarm, false, 20);
    QCOMPARE(controller.getAlertText(), QString("ByValues"));
    QCOMPARE(controller.getAlert()->getAlertIdentifier(), 4711);
    QCOMPARE(controller.getAlert()->getCategory(), int(CatC));
    QCOMPARE(BasicAlert::getEscalationTimeSeconds(), 20);
    QCOMPARE(
        SignalExtender::instance()->objectByName("ByValues_basic_alert"), controller.getAlert());
    // A condition that is not normal is kept for a raise only without an
    // identifier; with one it changes nothing.
    controller.setAlertState(false);
    QVERIFY(controller.getAlert()->isNormal());
}

VGR_TEST_MAIN(TstSingleAlertTypeController)
#include "tst_singlealerttypecontroller.moc"
