/*
 * Tests the alert root object built from a list of comma-separated alert definitions. It must own
 * an AlertsController with one entry per definition and register its three controllers by name
 * with the SignalExtender singleton. It must also route alert traffic to either the ALF or the ALR
 * sentence controller, as setUseAlf selects. Signals between these objects flow only after
 * SignalExtender::makeConnections has run, so each test either calls it once the root exists or
 * checks what happens before it.
 */
#include "alerts/alertscontroller.h"
#include "alerts/alfcontroller.h"
#include "alerts/alrcontroller.h"
#include "alerts/basicalert.h"
#include "alerts/signalextender.h"
#include "alerts/singlealerttypecontroller.h"
#include "alerts/systemalerts.h"

#include "vgrtestmain.h"

class TstSystemAlerts : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void builtAndRegistered();
    void sentenceFamily_data();
    void sentenceFamily();
    void engineWithoutAlerts();
    void alertsReachTheControllersAtTheNextConnections();
};

namespace {
// Two definitions whose identifiers, 3033 and 230, are the numbers the tests later use to
// acknowledge each alert.
const QStringList definitions { "AlertDeep,Deep Water-Depth Below Keel >,3033,Warning,CatB",
    "AlarmShallow,Shallow Water-Depth Below Keel <,230,Alarm,CatA,None" };
}

void TstSystemAlerts::init()
{
    // Requests left by an engine of an earlier test would name the objects
    // of this one: they are dropped while their objects are gone.
    SignalExtender::instance()->makeConnections();
}

void TstSystemAlerts::builtAndRegistered()
{
    SystemAlerts root(definitions, nullptr);
    QCOMPARE(root.getAlertsController()->count(), 2);
    QCOMPARE(root.getAlertsController()->parent(), &root);
    SignalExtender *registry = SignalExtender::instance();
    QCOMPARE(registry->objectByName("AlertsController"), root.getAlertsController());
    QCOMPARE(registry->objectByName("AlfController"), root.getAlfController());
    QCOMPARE(registry->objectByName("AlrController"), root.getAlrController());
    // A fresh root reports ALR but has neither sentence controller enabled until setUseAlf is
    // called.
    QVERIFY(!root.getUseAlf());
    QVERIFY(!root.getAlfController()->isEnabled());
    QVERIFY(!root.getAlrController()->isEnabled());
}

void TstSystemAlerts::sentenceFamily_data()
{
    QTest::addColumn<bool>("useAlf");
    QTest::newRow("ALF") << true;
    QTest::newRow("ALR") << false;
}

void TstSystemAlerts::sentenceFamily()
{
    QFETCH(bool, useAlf);

    SystemAlerts root(definitions, nullptr);
    SignalExtender::instance()->makeConnections();
    // Setting the opposite family first makes the final call a real change in both rows, whatever
    // the starting value.
    root.setUseAlf(!useAlf);
    root.setUseAlf(useAlf);
    QCOMPARE(root.getUseAlf(), useAlf);
    AlfController *alf = root.getAlfController();
    AlrController *alr = root.getAlrController();
    QCOMPARE(alf->isEnabled(), useAlf);
    QCOMPARE(alr->isEnabled(), !useAlf);

    QSignalSpy alfSent(alf, &AlfController::alfSentenceContents);
    QSignalSpy alcSent(alf, &AlfController::alcSentenceContents);
    QSignalSpy arcSent(alf, &AlfController::arcSentenceContents);
    QSignalSpy alrSent(alr, &AlrController::alrSentenceContents);
    QSignalSpy alrListSent(alr, &AlrController::alrListContents);
    SingleAlertTypeController *shallow
        = root.getAlertsController()->controllerByName("AlarmShallow");
    shallow->raiseAlert(QString());
    QVERIFY(QMetaObject::invokeMethod(alf, "createAlcMessage"));
    QVERIFY(QMetaObject::invokeMethod(alr, "createAlrList"));
    // Each family gets one acknowledgement addressed to one alert: this one to 230, the shallow
    // alarm, and the ALR acknowledgement below to 3033.
    alf->handleAcm(QStringLiteral("$IIACN,,,230,0,A,C*00"), QStringLiteral("Serial_1"));
    root.getAlertsController()->controllerByName("AlertDeep")->raiseAlert(QString());
    alr->handleAck(QStringLiteral("3033"), QStringLiteral("Serial_1"));

    // Only the enabled controller emits anything; the disabled one stays silent for the raises and
    // the acknowledgements alike.
    QCOMPARE(alfSent.size(), useAlf ? 4 : 0);
    QCOMPARE(alcSent.size(), useAlf ? 1 : 0);
    QCOMPARE(arcSent.size(), useAlf ? 1 : 0);
    QCOMPARE(alrSent.size(), useAlf ? 0 : 3);
    QCOMPARE(alrListSent.size(), useAlf ? 0 : 1);
    // The deep alert was acknowledged only through ALR, so it stays unacknowledged when ALF is the
    // active family.
    QCOMPARE(root.getAlertsController()->controllerByName("AlertDeep")->getAlert()->getState(),
        useAlf ? ActiveUnacknowledged : ActiveAcknowledged);
}

void TstSystemAlerts::engineWithoutAlerts()
{
    SystemAlerts root({}, nullptr);
    root.setUseAlf(true);
    QSignalSpy alcSent(root.getAlfController(), &AlfController::alcSentenceContents);
    root.getAlfController()->createAlcMessage();
    QCOMPARE(alcSent.size(), 1);
    // Even with no alerts an ALC sentence is sent, with its alert fields left empty.
    QCOMPARE(alcSent.first().at(0).toString(), QStringLiteral(",01,01,00,0,,,,"));

    root.setUseAlf(false);
    QSignalSpy alrListSent(root.getAlrController(), &AlrController::alrListContents);
    root.getAlrController()->createAlrList();
    // Likewise the ALR list holds one entry with empty fields rather than being empty.
    QCOMPARE(alrListSent.first().at(0).value<QList<QString>>(), QList<QString> { ",,,V,V," });
}

void TstSystemAlerts::alertsReachTheControllersAtTheNextConnections()
{
    SystemAlerts root(definitions, nullptr);
    root.setUseAlf(true);
    QSignalSpy alfSent(root.getAlfController(), &AlfController::alfSentenceContents);
    SingleAlertTypeController *deep = root.getAlertsController()->controllerByName("AlertDeep");
    deep->raiseAlert(QString());
    // Before makeConnections the raise reaches no sentence controller, so nothing is sent.
    QCOMPARE(alfSent.size(), 0);
    SignalExtender::instance()->makeConnections();
    deep->silenceAlert(QString());
    QCOMPARE(alfSent.size(), 2);
    // The first sentence carries the deep alert's category and priority letters from its
    // definition, and its identifier 3033.
    QVERIFY(alfSent.first().at(0).toString().contains(",B,W,S,,3033,"));
}

VGR_TEST_MAIN(TstSystemAlerts)
#include "tst_systemalerts.moc"
