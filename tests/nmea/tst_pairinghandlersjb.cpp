// test-constants: HW=JB SW=JB
#include "datamodel/cu_r207_setup.h"
#include "datamodel/escx40setup.h"
#include "datamodel/esdataclass.h"
#include "datamodel/eslocalsetup.h"
#include "datamodel/essetup.h"
#include "datamodel/signalemitter.h"
#include "network/listofsfisonnetwork.h"
#include "pairingregistry.h"

#include "vgrtestmain.h"

class TstPairingHandlersJb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pairConnectsAcknowledgesAndSendsSettings();
    void unpairDisconnectsWithoutTransfer();
    void pairsNotForThisUnitChangeNothing_data();
    void pairsNotForThisUnitChangeNothing();
    void pairedSfiOfDisplaySettingsSendsNothing();
};

void TstPairingHandlersJb::initTestCase()
{
    // Follows the CX40 setup instead of the display settings, making this unit SD0108, the
    // destination of the pairs below.
    ListOfSfisOnNetwork::instance()->followSettings(
        ESDataClass::instance()->getSetup()->CX40Setup());
    QCOMPARE(ListOfSfisOnNetwork::instance()->getLocalSfi(), QString("SD0108"));
}

void TstPairingHandlersJb::pairConnectsAcknowledgesAndSendsSettings()
{
    vgrtest::PairingRegistry registry;
    ListOfSfisOnNetwork *sfis = ListOfSfisOnNetwork::instance();
    QSignalSpy connected(sfis, &ListOfSfisOnNetwork::newDisplayConnected);
    QSignalSpy records(SerializableClass::signalEmitter(),
        &SignalEmitter::signalSerializedSetupAndDestinationSfis);
    vgrtest::SentSentences sent;

    // The test fails unless exactly this debug line is printed, and the line is kept out of the
    // output.
    QTest::ignoreMessage(QtDebugMsg, "PAIR: P ; SFI: SD0109");
    // A P from SD0109 connects that display, acknowledges it and sends the serialized setup
    // addressed to SD0109 alone.
    registry.receive("PZVQPAIR,SD0109,SD0108,P");

    QCOMPARE(connected.count(), 1);
    QCOMPARE(connected.first().first().toString(), QString("SD0109"));
    QVERIFY(sfis->getConnectedDisplays().contains("SD0109"));
    QCOMPARE(sent.onPort(UDP), QStringList { "$PZVQSFIACK,SD0108,SD0109,PAIR,P*43\r\n" });
    QCOMPARE(sent.count(), 1);
    QCOMPARE(records.count(), 1);
    // The record carries the whole setup's serialize output.
    QCOMPARE(records.first().at(0).toString(), ESDataClass::instance()->getSetup()->serialize());
    QCOMPARE(records.first().at(1).toStringList(), QStringList { "SD0109" });
}

void TstPairingHandlersJb::unpairDisconnectsWithoutTransfer()
{
    vgrtest::PairingRegistry registry;
    ListOfSfisOnNetwork *sfis = ListOfSfisOnNetwork::instance();
    // Connected first, so that the U has something to remove.
    sfis->connectSfi("SD0109");
    QSignalSpy records(SerializableClass::signalEmitter(),
        &SignalEmitter::signalSerializedSetupAndDestinationSfis);
    vgrtest::SentSentences sent;

    QTest::ignoreMessage(QtDebugMsg, "PAIR: U ; SFI: SD0109");
    QTest::ignoreMessage(QtDebugMsg, "Disconnect SFI: SD0109");
    registry.receive("PZVQPAIR,SD0109,SD0108,U");

    QVERIFY(!sfis->getConnectedSfis().contains("SD0109"));
    QVERIFY(!sfis->getConnectedDisplays().contains("SD0109"));
    QCOMPARE(sent.onPort(UDP), QStringList { "$PZVQSFIACK,SD0108,SD0109,PAIR,U*46\r\n" });
    // An unpair is acknowledged but transfers no setup.
    QCOMPARE(records.count(), 0);
}

void TstPairingHandlersJb::pairsNotForThisUnitChangeNothing_data()
{
    QTest::addColumn<QString>("pair");
    QTest::newRow("to another junction box") << "PZVQPAIR,SD0109,SD0107,P";
    QTest::newRow("to nobody") << "PZVQPAIR,SD0109,,P";
    // Rejected, although it begins with SD0108.
    QTest::newRow("overlong destination") << "PZVQPAIR,SD0109,SD0108SD0108SD0108,P";
    QTest::newRow("empty source") << "PZVQPAIR,,SD0108,P";
    QTest::newRow("empty source, unpair") << "PZVQPAIR,,SD0108,U";
    QTest::newRow("overlong source") << "PZVQPAIR,SD0109SD0109SD0109SD0109,SD0108,P";
    // The slash in place of a digit makes the source unusable.
    QTest::newRow("source not an SFI") << "PZVQPAIR,SD01/9,SD0108,P";
    // With every field empty, nothing is acted on.
    QTest::newRow("all empty") << "PZVQPAIR,,,";
}

void TstPairingHandlersJb::pairsNotForThisUnitChangeNothing()
{
    QFETCH(QString, pair);
    vgrtest::PairingRegistry registry;
    ListOfSfisOnNetwork *sfis = ListOfSfisOnNetwork::instance();
    const QStringList known = sfis->getSfiList();
    const QStringList connected = sfis->getConnectedSfis();
    QSignalSpy displays(sfis, &ListOfSfisOnNetwork::newDisplayConnected);
    QSignalSpy records(SerializableClass::signalEmitter(),
        &SignalEmitter::signalSerializedSetupAndDestinationSfis);
    vgrtest::SentSentences sent;

    registry.receive(pair);

    QCOMPARE(sent.count(), 0);
    QCOMPARE(records.count(), 0);
    QCOMPARE(displays.count(), 0);
    QCOMPARE(sfis->getSfiList(), known);
    QCOMPARE(sfis->getConnectedSfis(), connected);
}

// A junction box does not pair itself: the display settings it holds are
// not followed.
void TstPairingHandlersJb::pairedSfiOfDisplaySettingsSendsNothing()
{
    vgrtest::PairingRegistry registry;
    vgrtest::SentSentences sent;
    CU_R207_Setup *display = ESDataClass::instance()->getLocalSetup()->DisplaySetup();
    // Toggles between two values, so the setter sees a real change whatever value a previous test
    // left.
    display->setPairedSFI(display->PairedSFI() == "SD0110" ? "SD0111" : "SD0110");
    QCOMPARE(sent.count(), 0);
}

VGR_TEST_MAIN(TstPairingHandlersJb)
#include "tst_pairinghandlersjb.moc"
