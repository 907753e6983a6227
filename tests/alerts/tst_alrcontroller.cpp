/*
 * Drives the ALR side of the alert engine with the ALF side kept disabled: single alert sentences,
 * the alert list, and incoming ACK bodies. One SystemAlerts engine is built for the whole run, and
 * init switches both sides off before each test. Each test raises alerts with ALR off, so nothing
 * is sent yet, then enables ALR and spies on alrSentenceContents or alrListContents. cleanup
 * returns every alert to Normal and clears its flags, so the tests do not depend on their order.
 */
#include "alerts/alertscontroller.h"
#include "alerts/alrcontroller.h"
#include "alerts/basicalert.h"
#include "alerts/signalextender.h"
#include "alerts/singlealerttypecontroller.h"
#include "alerts/systemalerts.h"

#include "alertengine.h"
#include "vgrtestmain.h"

#include <QTimer>

// The engine of these tests is the program's first: AlertDeep holds instance
// 2 and the four power alerts the instances 6 to 9.
namespace {
const QString deep = QStringLiteral("AlertDeep");
const QString deepText = QStringLiteral("Deep Water-Depth Below Keel >");
const QStringList power { "AlertPowerFailure", "AlertPowerReduction", "AlertPowerFailureAC",
    "AlertPowerReductionAC" };

} // namespace

class TstAlrController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void listWithNoAlertActive();
    void alrOfEachState_data();
    void alrOfEachState();
    void alrOfAReportedNormalAlertIsNotSent();
    void listLeavesNormalAlertsOut();
    void acknowledgement_data();
    void acknowledgement();
    void acknowledgementWithoutSource();
    void disabledSendsAndChangesNothing();

private:
    SingleAlertTypeController *type(const QString &name) const
    {
        return engine->getAlertsController()->controllerByName(name);
    }
    void raise(const QString &name);

    SystemAlerts *engine = nullptr;
    AlrController *alr = nullptr;
};

void TstAlrController::initTestCase()
{
    engine = new SystemAlerts(vgrtest::systemAlertDefinitions(), nullptr);
    alr = engine->getAlrController();
    SignalExtender::instance()->makeConnections();
    QCOMPARE(type(deep)->getAlert()->getInstanceNumber(), 2);
    // The ALR timer already runs every 60 s, while the controller itself starts disabled.
    QVERIFY(!alr->isEnabled());
    QCOMPARE(alr->getAlrTimer()->interval(), 60000);
    QVERIFY(alr->getAlrTimer()->isActive());
    QCOMPARE(SignalExtender::instance()->objectByName("AlrController"), alr);
}

void TstAlrController::cleanupTestCase()
{
    delete engine;
}

void TstAlrController::init()
{
    // The ALF side stays quiet (its sentences clear the flags too); each
    // test enables the ALR side when it means to.
    engine->setUseAlf(false);
    alr->setEnabled(false);
}

void TstAlrController::cleanup()
{
    alr->setEnabled(false);
    AlertsController *alerts = engine->getAlertsController();
    // Clearing then acknowledging returns each alert to Normal from any state; clearing the flags
    // keeps a new flag left from one test from being reported in the next.
    for (int position = 0; position < alerts->count(); ++position) {
        SingleAlertTypeController *controller = alerts->controllerAt(position);
        controller->clearAlert(QString());
        controller->acknowledgeAlert(QString());
        controller->getAlert()->clearNewChangePresentFlags();
    }
}

// ALR is off while raising, so the raise sends nothing and the new flag stays set; the earlier
// enabled state is then restored.
void TstAlrController::raise(const QString &name)
{
    const bool wasEnabled = alr->isEnabled();
    alr->setEnabled(false);
    type(name)->raiseAlert(QStringLiteral("test"));
    alr->setEnabled(wasEnabled);
}

void TstAlrController::listWithNoAlertActive()
{
    alr->setEnabled(true);
    QSignalSpy sent(alr, &AlrController::alrListContents);
    QVERIFY(QMetaObject::invokeMethod(alr, "createAlrList"));
    QCOMPARE(sent.size(), 1);
    // With nothing active, the list still holds one entry with empty identifier and text and both
    // status fields V.
    QCOMPARE(sent.first().at(0).value<QList<QString>>(), QList<QString> { ",,,V,V," });
}

void TstAlrController::alrOfEachState_data()
{
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<QString>("fields");

    // After the identifier, the first field is A while the alert is active and V once rectified;
    // the second is A once acknowledged or transferred and V before that. Silencing changes
    // neither.
    QTest::newRow("active unacknowledged") << QStringList() << ",A,V,";
    QTest::newRow("active silenced") << QStringList { "silenceAlert" } << ",A,V,";
    QTest::newRow("rectified unacknowledged") << QStringList { "clearAlert" } << ",V,V,";
    QTest::newRow("active acknowledged") << QStringList { "acknowledgeAlert" } << ",A,A,";
    QTest::newRow("responsibility transferred")
        << QStringList { "transferResponsibility" } << ",A,A,";
    QTest::newRow("back to normal") << QStringList { "clearAlert", "acknowledgeAlert" } << ",V,A,";
}

void TstAlrController::alrOfEachState()
{
    QFETCH(QStringList, commands);
    QFETCH(QString, fields);

    raise(deep);
    alr->setEnabled(true);
    QSignalSpy sent(alr, &AlrController::alrSentenceContents);
    // The state changes are invoked by name with an empty source. With ALR enabled each change
    // sends one sentence, and the row without a command asks for it explicitly, hence qMax(1,
    // ...).
    for (const QString &command : commands)
        QVERIFY(QMetaObject::invokeMethod(
            type(deep), command.toLatin1().constData(), Q_ARG(QString, QString())));
    if (commands.isEmpty())
        alr->createAlrMessage(3033, 2);
    QCOMPARE(sent.size(), qMax(1, commands.size()));
    // The text keeps its case and its dash.
    QCOMPARE(sent.last().at(0).toString(), ",,3033" + fields + deepText);
    QVERIFY(!type(deep)->getAlert()->getNewFlag());
}

void TstAlrController::alrOfAReportedNormalAlertIsNotSent()
{
    raise(deep);
    type(deep)->clearAlert(QString());
    type(deep)->acknowledgeAlert(QString());
    QCOMPARE(type(deep)->getAlert()->getState(), Normal);
    // A Normal alert whose new flag is still set is reported once, as not active and acknowledged.
    // After that its body is empty, so the second call sends nothing; an unknown instance or
    // identifier also gives an empty body.
    QCOMPARE(alr->alrBody(3033, 2), ",,3033,V,A," + deepText);
    alr->setEnabled(true);
    QSignalSpy sent(alr, &AlrController::alrSentenceContents);
    alr->createAlrMessage(3033, 2);
    alr->createAlrMessage(3033, 2);
    QCOMPARE(sent.size(), 1);
    QCOMPARE(alr->alrBody(3033, 2), QString());
    QCOMPARE(alr->alrBody(3033, 3), QString());
    QCOMPARE(alr->alrBody(4711, 0), QString());
}

void TstAlrController::listLeavesNormalAlertsOut()
{
    raise(deep);
    raise("AlertPowerReduction");
    // Normal again, its newFlag still set.
    type("AlertPowerReduction")->clearAlert(QString());
    type("AlertPowerReduction")->acknowledgeAlert(QString());
    raise("AlarmShallow");
    QVERIFY(type("AlertPowerReduction")->getAlert()->getNewFlag());

    alr->setEnabled(true);
    QSignalSpy sent(alr, &AlrController::alrListContents);
    alr->createAlrList();
    // Deep was raised before shallow, yet shallow comes first: the list follows controller order,
    // not raise order. The Normal power alert is left out and keeps its new flag, while each
    // listed alert has its flag cleared.
    QCOMPARE(sent.first().at(0).value<QList<QString>>(),
        (QList<QString> {
            ",,230,A,V,Shallow Water-Depth Below Keel <", ",,3033,A,V," + deepText }));
    QVERIFY(!type(deep)->getAlert()->getNewFlag());
    QVERIFY(!type("AlarmShallow")->getAlert()->getNewFlag());
    QVERIFY(type("AlertPowerReduction")->getAlert()->getNewFlag());
}

void TstAlrController::acknowledgement_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QStringList>("acknowledged");

    // An ACK body names only an identifier: 3022 acknowledges all four power alerts, while the
    // category A alarm 230, the caution 3119, and bodies that are not a plain known positive
    // number acknowledge nothing.
    QTest::newRow("power alerts") << "3022" << power;
    QTest::newRow("shallow alarm of category A") << "230" << QStringList();
    QTest::newRow("deep water") << "3033" << QStringList { deep };
    QTest::newRow("caution") << "3119" << QStringList();
    QTest::newRow("not a number") << "30x22" << QStringList();
    QTest::newRow("empty") << "" << QStringList();
    QTest::newRow("negative") << "-3022" << QStringList();
    QTest::newRow("1000 digits") << QString(1000, QLatin1Char('9')) << QStringList();
    QTest::newRow("unknown") << "4711" << QStringList();
}

void TstAlrController::acknowledgement()
{
    QFETCH(QString, body);
    QFETCH(QStringList, acknowledged);

    const QStringList raised
        = QStringList { "AlarmShallow", deep, "AlertUnsynchronizedClock" } + power;
    for (const QString &name : raised)
        raise(name);
    alr->setEnabled(true);
    QSignalSpy single(alr, &AlrController::alrSentenceContents);
    QSignalSpy list(alr, &AlrController::alrListContents);
    // Each acknowledged alert sends one ALR sentence through its state change and records Serial_2
    // as last source; the others stay ActiveUnacknowledged.
    alr->handleAck(body, QStringLiteral("Serial_2"));
    for (const QString &name : raised) {
        const bool expected = acknowledged.contains(name);
        QCOMPARE(type(name)->getAlert()->getState(),
            expected ? ActiveAcknowledged : ActiveUnacknowledged);
        if (expected)
            QCOMPARE(type(name)->getLastSource(), QStringLiteral("Serial_2"));
    }
    // Only the changes are announced: nothing answers the ACK itself.
    QCOMPARE(single.size(), acknowledged.size());
    QCOMPARE(list.size(), 0);
}

void TstAlrController::acknowledgementWithoutSource()
{
    raise(deep);
    alr->setEnabled(true);
    type(deep)->setLastSource(QStringLiteral("before"));
    // Invoked with only the identifier, handleAck overwrites the last source with an empty string
    // instead of keeping the earlier value.
    QVERIFY(QMetaObject::invokeMethod(alr, "handleAck", Q_ARG(int, 3033)));
    QCOMPARE(type(deep)->getAlert()->getState(), ActiveAcknowledged);
    QCOMPARE(type(deep)->getLastSource(), QString());
}

void TstAlrController::disabledSendsAndChangesNothing()
{
    raise(deep);
    QSignalSpy single(alr, &AlrController::alrSentenceContents);
    QSignalSpy list(alr, &AlrController::alrListContents);
    // While disabled, neither creation call nor the ACK does anything; silencing still changes the
    // state directly, and the new flag stays set so the change is still to be reported.
    alr->createAlrList();
    alr->createAlrMessage(3033, 2);
    alr->handleAck(QStringLiteral("3033"), QStringLiteral("Serial_1"));
    type(deep)->silenceAlert(QString());
    QCOMPARE(single.size() + list.size(), 0);
    QCOMPARE(type(deep)->getAlert()->getState(), ActiveSilenced);
    QVERIFY(type(deep)->getAlert()->getNewFlag());
}

VGR_TEST_MAIN(TstAlrController)
#include "tst_alrcontroller.moc"
