// test-constants: HW=JB SW=JB
#include "network/listofsfisonnetwork.h"

#include "settingsstandin.h"
#include "vgrtestmain.h"

#include <QTimer>

// The registry in the junction-box role: it keeps every connected display
// and reports when the first connects and the last goes.
class TstListOfSfisOnNetworkJb : public QObject
{
    Q_OBJECT

private slots:
    void reportsLostWhenNoDisplayConnects();
    void followsOwnSettingsOnly();
    void displaysConnectAndDisconnect();

private:
    // Taken once per test object; every slot shares the instance.
    ListOfSfisOnNetwork *registry = ListOfSfisOnNetwork::instance();
};

void TstListOfSfisOnNetworkJb::reportsLostWhenNoDisplayConnects()
{
    // In this role a 10 s single-shot timer is already running when the first slot starts, waiting
    // for a display.
    QTimer *timer = registry->displayWaitTimer();
    QVERIFY(timer);
    QVERIFY(timer->isActive());
    QVERIFY(timer->isSingleShot());
    QCOMPARE(timer->interval(), 10000);

    QSignalSpy state(registry, &ListOfSfisOnNetwork::commsToDisplayStateChanged);
    QTest::ignoreMessage(QtDebugMsg, "Disconnect SFI: XXXXXX");
    timer->start(5); // stands for the 10 s after start
    // When the wait ends, XXXXXX is disconnected and the state is reported false, once.
    QTRY_COMPARE(state.count(), 1);
    QCOMPARE(state.at(0).at(0).toBool(), false);
    // Waiting well past the 5 ms interval shows the timer does not fire again.
    QTest::qWait(30);
    QCOMPARE(state.count(), 1);
}

void TstListOfSfisOnNetworkJb::followsOwnSettingsOnly()
{
    SettingsStandIn settings("SD0108", "SD0999");
    registry->followSettings(&settings);
    QCOMPARE(registry->getLocalSfi(), QString("SD0108"));
    settings.setLocalSfi("SD0118");
    QCOMPARE(registry->getLocalSfi(), QString("SD0118"));
    QCOMPARE(registry->getInternalLocalSfi(), QString("SD0118"));
    // In this role a new paired SFI connects nothing.
    settings.setPairedSfi("SD0998");
    QVERIFY(registry->getConnectedSfis().isEmpty());
}

void TstListOfSfisOnNetworkJb::displaysConnectAndDisconnect()
{
    QSignalSpy state(registry, &ListOfSfisOnNetwork::commsToDisplayStateChanged);
    QSignalSpy displays(registry, &ListOfSfisOnNetwork::newDisplayConnected);

    // The repeated SD0109 is kept once in the connected list but still emits newDisplayConnected,
    // so four calls give four signals.
    registry->connectSfi("SD0109");
    registry->connectSfi("SD0110");
    registry->connectSfi("SD0109");
    registry->connectSfi("XX9998");
    // The state goes true once, at the first connection.
    QCOMPARE(state.count(), 1);
    QCOMPARE(state.at(0).at(0).toBool(), true);
    QCOMPARE(displays.count(), 4);
    QCOMPARE(displays.at(1).at(0).toString(), QString("SD0110"));
    QCOMPARE(registry->getConnectedSfis(), (QStringList { "SD0109", "SD0110", "XX9998" }));
    // XX9998 is connected but not listed as a display.
    QCOMPARE(registry->getConnectedDisplays(), (QStringList { "SD0109", "SD0110" }));
    QVERIFY(!registry->isExternalDisplayConnected()); // kept only with an internal link

    registry->disconnectSfi("SD0109");
    registry->disconnectSfi("XX9998");
    // Losing SD0109 or XX9998 while SD0110 stays leaves the state alone; only the last display
    // going reports false.
    QCOMPARE(state.count(), 1);
    registry->disconnectSfi("SD0110");
    QCOMPARE(state.count(), 2);
    QCOMPARE(state.at(1).at(0).toBool(), false);
    // Disconnected SFIs stay in the list, in connection order.
    QCOMPARE(registry->getSfiList(), (QStringList { "SD0109", "SD0110", "XX9998" }));
}

VGR_TEST_MAIN(TstListOfSfisOnNetworkJb)
#include "tst_listofsfisonnetworkjb.moc"
