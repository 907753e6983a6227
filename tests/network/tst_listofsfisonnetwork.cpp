/*
 * Exercises ListOfSfisOnNetwork in the display-unit role. Local and paired SFIs follow the
 * settings, only one junction box stays connected, SFIs are renamed when units on the network
 * change them, disconnecting keeps the SFI known, and the SFI list keeps one address. Earlier
 * slots leave their SFIs in the full list, so checks on it use contains, counts and order rather
 * than whole-list comparisons.
 */
#include "network/listofsfisonnetwork.h"

#include "settingsstandin.h"
#include "vgrtestmain.h"

// The registry in the display-unit role. It is a process-wide singleton:
// every slot below uses SFIs of its own.
class TstListOfSfisOnNetwork : public QObject
{
    Q_OBJECT

private slots:
    void followsDisplaySettings();
    void pairsWithOneJunctionBoxAtATime();
    void connectedUnitChangesItsSfi();
    void otherUnitChangesItsSfi();
    void disconnectKeepsSfiTaken();
    void listStaysInPlace();

private:
    // Taken once per test object; every slot works on the same instance.
    ListOfSfisOnNetwork *registry = ListOfSfisOnNetwork::instance();
};

void TstListOfSfisOnNetwork::followsDisplaySettings()
{
    // In this role the registry has no display wait timer.
    QVERIFY(!registry->displayWaitTimer());
    SettingsStandIn settings("SD0109", "SD0108");
    registry->followSettings(&settings);
    QCOMPARE(registry->getLocalSfi(), QString("SD0109"));
    QCOMPARE(registry->getInternalLocalSfi(), QString("SD0109"));

    // Changes to the settings reach the registry without another followSettings call.
    settings.setLocalSfi("SD0150");
    QCOMPARE(registry->getLocalSfi(), QString("SD0150"));
    QCOMPARE(registry->getInternalLocalSfi(), QString("SD0150"));

    // A new paired SFI replaces the connected list outright.
    settings.setPairedSfi("SD0151");
    QCOMPARE(registry->getConnectedSfis(), QStringList { "SD0151" });
    QCOMPARE(registry->getFirstConnectedSfi(), QString("SD0151"));
    QVERIFY(registry->getSfiList().contains("SD0151"));
}

void TstListOfSfisOnNetwork::pairsWithOneJunctionBoxAtATime()
{
    registry->connectSfi("AA0001");
    registry->connectSfi("AA0002");
    // Connecting a second unit replaces the first, and repeating the call changes nothing.
    registry->connectSfi("AA0002");
    QCOMPARE(registry->getConnectedSfis(), QStringList { "AA0002" });
    QCOMPARE(registry->getConnectedDisplays(), QStringList { "AA0002" });
    const QStringList all = registry->getSfiList();
    QCOMPARE(all.count("AA0002"), 1);
    // The replaced SFI stays known and is listed before the later one.
    QVERIFY(all.indexOf("AA0001") >= 0 && all.indexOf("AA0001") < all.indexOf("AA0002"));
}

void TstListOfSfisOnNetwork::connectedUnitChangesItsSfi()
{
    registry->connectSfi("BB0001");
    // The arguments are the new SFI, then the old; an unchanged SFI leaves the connected list as
    // it is.
    registry->deviceOnNetworkChangedLocalSfi("BB0001", "BB0001");
    QCOMPARE(registry->getConnectedSfis(), QStringList { "BB0001" });

    // Renaming the connected unit replaces the old SFI in every list.
    registry->deviceOnNetworkChangedLocalSfi("BB0003", "BB0001");
    QCOMPARE(registry->getConnectedSfis(), QStringList { "BB0003" });
    QVERIFY(registry->getSfiList().contains("BB0003"));
    QVERIFY(!registry->getSfiList().contains("BB0001"));
    QVERIFY(!registry->getConnectedDisplays().contains("BB0001"));
}

void TstListOfSfisOnNetwork::otherUnitChangesItsSfi()
{
    registry->connectSfi("CC0001");
    registry->addSfi("CC0002");
    // Renaming an unconnected unit updates only the full list.
    registry->deviceOnNetworkChangedLocalSfi("CC0003", "CC0002");
    QCOMPARE(registry->getConnectedSfis(), QStringList { "CC0001" });
    QVERIFY(registry->getSfiList().contains("CC0003"));
    QVERIFY(!registry->getSfiList().contains("CC0002"));

    // Removing an SFI that is not known leaves the connected list alone.
    registry->removeSfi("CC0009");
    QCOMPARE(registry->getConnectedSfis(), QStringList { "CC0001" });
}

void TstListOfSfisOnNetwork::disconnectKeepsSfiTaken()
{
    registry->connectSfi("DD0001");
    QTest::ignoreMessage(QtDebugMsg, "Disconnect SFI: DD0001");
    registry->disconnectSfi("DD0001");
    QVERIFY(registry->getConnectedSfis().isEmpty());
    QVERIFY(registry->getConnectedDisplays().isEmpty());
    QVERIFY(registry->getSfiList().contains("DD0001"));
    // With nothing connected, getFirstConnectedSfi returns an empty string.
    QCOMPARE(registry->getFirstConnectedSfi(), QString());
}

// The SFI validators keep a pointer to the list of all SFIs.
void TstListOfSfisOnNetwork::listStaysInPlace()
{
    // The list object itself must stay at this address while 200 SFIs are added.
    const QStringList *list = &registry->getSfiList();
    for (int i = 0; i < 200; ++i)
        registry->addSfi(QString("EE%1").arg(i, 4, 10, QChar('0')));
    QCOMPARE(&ListOfSfisOnNetwork::instance()->getSfiList(), list);
    QVERIFY(list->contains("EE0199"));
}

VGR_TEST_MAIN(TstListOfSfisOnNetwork)
#include "tst_listofsfisonnetwork.moc"
