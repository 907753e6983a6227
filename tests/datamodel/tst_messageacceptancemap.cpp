// test-constants: PRODUCT=VOR_NIX2000 PLATFORM=LINUX
#include "datamodel/messageacceptancemap.h"

#include "vgrtestmain.h"

// On a product that is no echo sounder the acceptance map answers from its
// sets: key 0 for every port but the network, key 1 for the network, and
// key 2 for the network in mode 3 only.
class TstMessageAcceptanceMap : public QObject
{
    Q_OBJECT

private slots:
    void acceptedBySets_data();
    void acceptedBySets();
};

void TstMessageAcceptanceMap::acceptedBySets_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QList<bool>>("acceptedOnPorts");

    // Serial_1, Serial_2, Serial_3, UDP, Add_Serial_1, Add_Serial_2, Add_Serial_3
    QTest::newRow("empty sets") << -1 << 1
                                << QList<bool> { false, false, false, false, false, false, false };
    QTest::newRow("serial key") << 0 << 1
                                << QList<bool> { true, true, true, false, true, true, true };
    QTest::newRow("network key") << 1 << 1
                                 << QList<bool> { false, false, false, true, false, false, false };
    QTest::newRow("second network key, mode 1")
        << 2 << 1 << QList<bool> { false, false, false, false, false, false, false };
    QTest::newRow("second network key, mode 3")
        << 2 << 3 << QList<bool> { false, false, false, true, false, false, false };
    QTest::newRow("serial key, mode 3")
        << 0 << 3 << QList<bool> { true, true, true, false, true, true, true };
}

void TstMessageAcceptanceMap::acceptedBySets()
{
    QFETCH(int, key);
    QFETCH(int, mode);
    QFETCH(QList<bool>, acceptedOnPorts);

    MessageAcceptanceMap map;
    QCOMPARE(map.mode(), 1);
    if (key >= 0)
        map.addType(key, "GGA");
    map.setMode(mode);
    for (int port = Serial_1; port <= Add_Serial_3; ++port) {
        QCOMPARE(map.isAccepted("GGA", Port(port)), acceptedOnPorts.at(port));
        QVERIFY(!map.isAccepted("DPT", Port(port)));
    }
}

VGR_TEST_MAIN(TstMessageAcceptanceMap)
#include "tst_messageacceptancemap.moc"
