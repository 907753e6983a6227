/*
 * Tests TmpPortsSetupAdapter, which answers per-port questions from an ESCommunicationsSetup tree.
 * It reports whether a sentence type is enabled for output on a port and whether it is accepted on
 * input, and it classifies the ports by kind. Each row gets a fresh tree from init. The adapter
 * consults the tree at every query, so choices written to a port object before or after the
 * adapter exists both count.
 */
#include "datamodel/escommunicationssetup.h"
#include "datamodel/tmpportssetupadapter.h"

#include "vgrtestmain.h"

class TstTmpPortsSetupAdapter : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void enabledOnPort_data();
    void enabledOnPort();
    void followsChangedChoices();
    void everyReceivedSentenceAccepted();
    void portKinds();

private:
    // Owned by the test: made in init and deleted in cleanup around every row, so no choice
    // carries over.
    ESCommunicationsSetup *setup = nullptr;
};

void TstTmpPortsSetupAdapter::init()
{
    setup = new ESCommunicationsSetup;
    // Defaults go down the whole tree with nothing excluded; the 'by default' rows expect the
    // values this leaves.
    setup->setDefaultValuesFromClassInfo_RecursivelyForAllChildren(ExclusionMap());
}

void TstTmpPortsSetupAdapter::cleanup()
{
    delete setup;
    setup = nullptr;
}

void TstTmpPortsSetupAdapter::enabledOnPort_data()
{
    // A port object's choice to write first (none when empty), then the question.
    QTest::addColumn<QString>("portObject");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("sentence");
    // port is a plain int turned into Port; the rows use 0 to 2 for the serial ports, 3 for UDP
    // and 4 to 6 for the additional ports, as their names and the loop below show.
    QTest::addColumn<int>("port");
    QTest::addColumn<bool>("enabled");

    const QVariant none;
    QTest::newRow("DPT by default on Serial_1") << ""
                                                << "" << none << "DPT" << 0 << true;
    QTest::newRow("DPT by default on Serial_3") << ""
                                                << "" << none << "DPT" << 2 << true;
    QTest::newRow("DPT by default on UDP") << ""
                                           << "" << none << "DPT" << 3 << true;
    QTest::newRow("DPT never on Serial_2") << ""
                                           << "" << none << "DPT" << 1 << false;
    QTest::newRow("Alarm by default on UDP") << ""
                                             << "" << none << "Alarm" << 3 << true;
    QTest::newRow("DBT off by default") << ""
                                        << "" << none << "DBT" << 0 << false;
    // On a port object a choice of 0 switches a type on and 1 switches it off.
    QTest::newRow("DBT switched on") << "NmeaPort1Setup"
                                     << "DBT" << QVariant(0) << "DBT" << 0 << true;
    QTest::newRow("DPT switched off") << "UdpPortSetup"
                                      << "DPT" << QVariant(1) << "DPT" << 3 << false;
    // Serial_2 never outputs a type, even when its own object switches it on.
    QTest::newRow("Serial_2 ignores its own choice") << "NmeaPort2Setup"
                                                     << "DBT" << QVariant(0) << "DBT" << 1 << false;
    // A choice counts only on the port whose object holds it.
    QTest::newRow("other port's choice") << "NmeaPort3Setup"
                                         << "DBT" << QVariant(0) << "DBT" << 0 << false;
    // The additional ports never output, whatever their objects hold.
    for (int port = 4; port <= 6; ++port) {
        const QString object = QStringLiteral("AdditionalNmeaPort%1Setup").arg(port - 3);
        QTest::newRow(qPrintable(QStringLiteral("additional port %1").arg(port)))
            << object << "DPT" << QVariant(0) << "DPT" << port << false;
    }
    // Port numbers outside 0 to 6 are never enabled.
    QTest::newRow("port beyond the list") << ""
                                          << "" << none << "DPT" << 7 << false;
    QTest::newRow("negative port") << ""
                                   << "" << none << "DPT" << -1 << false;
    // A type with no property on the port object, and the empty type, are not enabled.
    QTest::newRow("type without a choice") << ""
                                           << "" << none << "GGA" << 0 << false;
    QTest::newRow("empty type") << ""
                                << "" << none << "" << 0 << false;
    // A proprietary type is looked up with its full name as the property name.
    QTest::newRow("PZVQ type by its own name")
        << "NmeaPort1Setup"
        << "PZVQDPT1" << QVariant(0) << "PZVQDPT1" << 0 << true;
    // The text 'yes' enables XDR, while the number 2 does not.
    QTest::newRow("added choice that is no number")
        << "NmeaPort1Setup"
        << "XDR" << QVariant("yes") << "XDR" << 0 << true;
    QTest::newRow("added choice 2") << "NmeaPort1Setup"
                                    << "XDR" << QVariant(2) << "XDR" << 0 << false;
}

void TstTmpPortsSetupAdapter::enabledOnPort()
{
    QFETCH(QString, portObject);
    QFETCH(QString, property);
    QFETCH(QVariant, value);
    QFETCH(QString, sentence);
    QFETCH(int, port);
    QFETCH(bool, enabled);

    if (!portObject.isEmpty()) {
        auto *object = setup->findChild<ESPortSetup *>(portObject);
        QVERIFY(object);
        // Rows write their choice by property name on the named port object.
        object->setProperty(property.toLatin1(), value);
    }
    // The adapter is made after the choice is written; followsChangedChoices covers changes made
    // later.
    const TmpPortsSetupAdapter adapter(setup);
    QCOMPARE(adapter.isMessageEnabledOnPort(sentence, Port(port)), enabled);
}

void TstTmpPortsSetupAdapter::followsChangedChoices()
{
    const TmpPortsSetupAdapter adapter(setup);
    // With one adapter throughout, DBS on Serial_3 is off, then on once the object holds 0, then
    // off again at 1.
    QVERIFY(!adapter.isMessageEnabledOnPort("DBS", Serial_3));
    setup->NmeaPort3Setup()->setDBS(0);
    QVERIFY(adapter.isMessageEnabledOnPort("DBS", Serial_3));
    setup->NmeaPort3Setup()->setDBS(1);
    QVERIFY(!adapter.isMessageEnabledOnPort("DBS", Serial_3));

    // Without a settings tree every type is reported disabled.
    const TmpPortsSetupAdapter withoutSettings(nullptr);
    QVERIFY(!withoutSettings.isMessageEnabledOnPort("DPT", Serial_1));
}

void TstTmpPortsSetupAdapter::everyReceivedSentenceAccepted()
{
    TmpPortsSetupAdapter adapter(setup);
    // Even with this set, every port accepts any type, the empty one included.
    setup->NmeaPort1Setup()->setInputEnabled(1);
    for (int port = Serial_1; port <= Add_Serial_3; ++port) {
        QVERIFY(adapter.isMessageAcceptedOnPort("GGA", Port(port)));
        QVERIFY(adapter.isMessageAcceptedOnPort("", Port(port)));
    }
    // The acceptance map takes in everything on an echo sounder.
    adapter.setAcceptanceMode(3);
    QCOMPARE(adapter.acceptanceMap().mode(), 3);
    QVERIFY(adapter.acceptanceMap().isAccepted("GGA", UDP));
    QVERIFY(adapter.acceptanceMap().isAccepted("GGA", Serial_2));
}

void TstTmpPortsSetupAdapter::portKinds()
{
    // numberOfPorts gives 4, while seven port values are checked below; the additional ports are
    // neither output, serial nor selectable.
    QCOMPARE(TmpPortsSetupAdapter::numberOfPorts(), 4);
    const QList<bool> output = { true, true, true, true, false, false, false };
    const QList<bool> serial = { true, true, true, false, false, false, false };
    // Serial_2 is a serial output port that is not selectable, the same port that refuses output
    // choices in enabledOnPort.
    const QList<bool> selectable = { true, false, true, true, false, false, false };
    for (int port = Serial_1; port <= Add_Serial_3; ++port) {
        QCOMPARE(TmpPortsSetupAdapter::isOutputPort(port), output.at(port));
        QCOMPARE(TmpPortsSetupAdapter::isSerialPort(port), serial.at(port));
        QCOMPARE(TmpPortsSetupAdapter::isSelectablePort(port), selectable.at(port));
        QCOMPARE(TmpPortsSetupAdapter::isUdpPort(port), port == UDP);
        // No value from Serial_1 to Add_Serial_3 counts as the no-port value.
        QVERIFY(!TmpPortsSetupAdapter::isNoPort(port));
    }
    // portSetup maps a port to its object in the tree under the name the rows use.
    QCOMPARE(setup->findChild<ESPortSetup *>("AdditionalNmeaPort2Setup"),
        TmpPortsSetupAdapter(setup).portSetup(Add_Serial_2));
}

VGR_TEST_MAIN(TstTmpPortsSetupAdapter)
#include "tst_tmpportssetupadapter.moc"
