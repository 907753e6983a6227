/*
 * Tests the DDC (dimming), EPV (property command), NAK and SRP handlers against the shared
 * dimming, display and options setups. EquipmentControl puts the four handlers in one registry and
 * points each of them at it, so a handler can answer through another, as EPV does with NAK; the
 * sentences sent are then read back per port. init resets the dimming setup to its class defaults,
 * marks the brightness valid, sets the local SFI to SD0001 and turns the automatic functions off.
 * Tests feed sentences with a receive port, and for EPV also a source SFI. They compare setup
 * values, the sentences on each port, the forwarded EPV commands and the send requests. The SRP
 * tests drive the handler's timer slot and request counter directly.
 */
#include "datamodel/cu_r207_setup.h"
#include "datamodel/esdataclass.h"
#include "datamodel/eslocalsetup.h"
#include "datamodel/esoptionssetup.h"
#include "datamodel/essetup.h"
#include "datamodel/essetupsetup.h"
#include "datamodel/remotedimmingsetup.h"
#include "datamodel/signalemitter.h"
#include "handlerlistregistry.h"
#include "nmea/handlerddc.h"
#include "nmea/handlerepv.h"
#include "nmea/handlernak.h"
#include "nmea/handlersrp.h"
#include "pairingregistry.h"
#include "sentencefeed.h"

#include "vgrtestmain.h"

#include <QTimer>

#include <memory>

namespace {
// These are the values given to setAutoFunctions, where 0 means on and 1 means off.
constexpr int autoFunctionsOn = 0;
constexpr int autoFunctionsOff = 1;

RemoteDimmingSetup *dimming()
{
    // This setup and the two below are shared singletons, which is why init resets them before
    // each test.
    return ESDataClass::instance()->getLocalSetup()->DimmingSetup();
}

CU_R207_Setup *displaySetup()
{
    return ESDataClass::instance()->getLocalSetup()->DisplaySetup();
}

ESOptionsSetup *options()
{
    return ESDataClass::instance()->getSetup()->SetupSetup()->OptionsSetup();
}

// The four equipment control handlers as every display files them, each
// finding its partners in this registry.
struct EquipmentControl
{
    // The DDC handler gets the dimming setup as its data object. The handler fields are declared
    // before the registry, so they are already set when the registry's list is built; reordering
    // the fields would hand the registry uninitialized pointers.
    EquipmentControl()
        : ddc(new HandlerDdc(dimming(), QStringLiteral("DDC"), false, nullptr, false, true))
        , epv(new HandlerEpv(nullptr, QStringLiteral("EPV"), false))
        , nak(new HandlerNak(nullptr, QStringLiteral("NAK"), false))
        , srp(new HandlerSrp(nullptr, QStringLiteral("SRP"), false))
        , registry(std::make_unique<vgrtest::HandlerListRegistry>(
              QList<NmeaHandler *> { ddc, epv, nak, srp }))
    {
        // Each handler is pointed at this registry, so it finds its partners here and not in
        // another EquipmentControl.
        for (NmeaHandler *handler : registry->handlers())
            handler->setHandlerContainer(registry.get());
    }

    void receive(const QString &body, const QString &port, const QString &sourceSfi = QString())
    {
        // The source SFI defaults to empty; only the EPV rows give one, so that a NAK can address
        // the sender.
        vgrtest::feedSentence(*registry, vgrtest::sentence(body), port, sourceSfi);
    }

    // The lock of the DDC handler runs out.
    void endLock() { ddc->findChild<QTimer *>(QStringLiteral("lockTimer"))->stop(); }

    HandlerDdc *ddc;
    HandlerEpv *epv;
    HandlerNak *nak;
    HandlerSrp *srp;
    std::unique_ptr<vgrtest::HandlerListRegistry> registry;
    // Collects what the handlers send, per port. The lock test clears it to count only the later
    // answers.
    vgrtest::SentSentences sent;
};

// The sentences on each output port, "port: sentence" in port order.
QStringList sentByPort(const vgrtest::SentSentences &sent)
{
    QStringList lines;
    // Ports are listed in this fixed order, and trimmed drops the line ending, so expectations are
    // written without it. For example, a line reads UDP: $SDEPV,R,SD,0001,2004,5 followed by its
    // checksum.
    for (Port port : { Serial_1, Serial_2, Serial_3, UDP }) {
        for (const QString &sentence : sent.onPort(port))
            lines.append(portToString(port) + QLatin1String(": ") + sentence.trimmed());
    }
    return lines;
}

// The sentences as the DDC handler sends them: on UDP, "Serial_1" and
// "Serial_3" alike.
QStringList onDdcPorts(const QStringList &sentences)
{
    QStringList lines;
    // Grouped by port in the order that sentByPort uses. Two sentences therefore give six lines:
    // both on Serial_1, then both on Serial_3, then both on UDP.
    for (const char *port : { "Serial_1", "Serial_3", "UDP" }) {
        for (const QString &sentence : sentences)
            lines.append(QLatin1String(port) + QLatin1String(": ") + sentence);
    }
    return lines;
}
} // namespace

class TstEquipmentControlHandlers : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void ddcCommand_data();
    void ddcCommand();
    void ddcCommandsDuringLockAreOnlyAnswered();
    void currentBrightnessSentInSendingModes_data();
    void currentBrightnessSentInSendingModes();
    void epvCommand_data();
    void epvCommand();
    void srpQuery_data();
    void srpQuery();
    void srpAnswerIsNoQuery();
    void srpRepeatsShareOneCounter();
    void srpAnswersFromTheFourthRequest();
};

void TstEquipmentControlHandlers::init()
{
    // With no names given, this is expected to reset every dimming property to its class default.
    // The rows that apply nothing show preset D and 50 percent as those defaults.
    dimming()->setDefaultValueFromClassInfo(QStringList());
    dimming()->setPropertyValid(QStringLiteral("BrightnessPercentage"), true);
    displaySetup()->setLocalSFI(QStringLiteral("SD0001"));
    options()->setAutoFunctions(autoFunctionsOff);
}

void TstEquipmentControlHandlers::ddcCommand_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("ignorePercentage");
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("preset");
    QTest::addColumn<int>("brightness");
    QTest::addColumn<QStringList>("sent");

    // Modes follow the row names: 0 is RX, 1 is RX/TX, 2 is TX and 3 is off. A status of C is a
    // command and R is its reply.
    const QString night = QStringLiteral("IIDDC,N,20,N,C");
    const QStringList reply { QStringLiteral("$SDDDC,N,20,N,R*04") };
    QTest::newRow("RX applies and answers") << 0 << 1 << night << "UDP"
                                            << "N" << 20 << reply;
    QTest::newRow("RX/TX applies and answers") << 1 << 1 << night << "Serial_1"
                                               << "N" << 20 << reply;
    // The percentage that was not applied goes back empty, so the commanding
    // unit learns of it.
    const QStringList replyWithoutPercentage { vgrtest::sentence("SDDDC,N,,N,R").trimmed() };
    // With ignorePercentage at 0, the preset is applied in RX, but the brightness stays at 50.
    QTest::newRow("RX ignoring the percentage") << 0 << 0 << night << "UDP"
                                                << "N" << 50 << replyWithoutPercentage;
    QTest::newRow("TX ignoring the percentage") << 2 << 0 << night << "UDP"
                                                << "D" << 50 << replyWithoutPercentage;
    // In TX mode, a command from a serial port first makes the display send its own current
    // setting, D and 50, and then the reply.
    QTest::newRow("TX from a serial port sends its own command first")
        << 2 << 1 << night << "Serial_1"
        << "D" << 50 << (QStringList { "$SDDDC,D,50,D,C*12" } + reply);
    QTest::newRow("TX from the network only answers") << 2 << 1 << night << "UDP"
                                                      << "D" << 50 << reply;
    QTest::newRow("off only answers") << 3 << 1 << night << "Serial_3"
                                      << "D" << 50 << reply;
    // A reply and an empty status are ignored: nothing changes and nothing is sent.
    QTest::newRow("a reply is not answered") << 0 << 1 << "IIDDC,N,20,N,R"
                                             << "UDP"
                                             << "D" << 50 << QStringList();
    QTest::newRow("empty status") << 0 << 1 << "IIDDC,N,20,N,"
                                  << "UDP"
                                  << "D" << 50 << QStringList();
    // An empty brightness still applies preset K. The brightness stays at 50, and the reply
    // carries the empty field.
    QTest::newRow("empty brightness applies the rest")
        << 0 << 1 << "IIDDC,K,,O,C"
        << "UDP"
        << "K" << 50 << QStringList { vgrtest::sentence("SDDDC,K,,O,R").trimmed() };
}

void TstEquipmentControlHandlers::ddcCommand()
{
    QFETCH(int, mode);
    QFETCH(int, ignorePercentage);
    QFETCH(QString, body);
    QFETCH(QString, port);
    QFETCH(QString, preset);
    QFETCH(int, brightness);
    QFETCH(QStringList, sent);

    dimming()->setOperationMode(mode);
    dimming()->setIgnorePercentageInDdc(ignorePercentage);
    EquipmentControl units;
    units.receive(body, port);

    QCOMPARE(dimming()->DimmingPreset(), preset);
    QCOMPARE(dimming()->BrightnessPercentage(), brightness);
    // The brightness stays valid in every row, including rows where it was not applied.
    QVERIFY(dimming()->isPropertyValid(QStringLiteral("BrightnessPercentage")));
    QCOMPARE(sentByPort(units.sent), onDdcPorts(sent));
}

void TstEquipmentControlHandlers::ddcCommandsDuringLockAreOnlyAnswered()
{
    dimming()->setOperationMode(0);
    EquipmentControl units;
    units.receive(QStringLiteral("IIDDC,N,20,N,C"), QStringLiteral("UDP"));
    // Applying a command locks the handler, and sent is cleared so that only the flood's answers
    // are counted.
    QVERIFY(units.ddc->isLocked());
    units.sent.clear();

    // A second command a second later, and a flood of them.
    for (int command = 0; command < 50; ++command)
        units.receive(QStringLiteral("IIDDC,K,70,K,C"), QStringLiteral("Serial_1"));
    QCOMPARE(dimming()->DimmingPreset(), QString("N"));
    QCOMPARE(dimming()->BrightnessPercentage(), 20);
    // Every command during the lock gets a reply on UDP, one per command, but none of them changes
    // the preset or the brightness.
    QCOMPARE(units.sent.onPort(UDP).size(), 50);
    QCOMPARE(units.sent.onPort(UDP).first(), vgrtest::sentence("SDDDC,K,70,K,R"));

    // Stopping the lock timer ends the lock, and the same command is then applied.
    units.endLock();
    units.receive(QStringLiteral("IIDDC,K,70,K,C"), QStringLiteral("Serial_1"));
    QCOMPARE(dimming()->DimmingPreset(), QString("K"));
    QCOMPARE(dimming()->BrightnessPercentage(), 70);
}

void TstEquipmentControlHandlers::currentBrightnessSentInSendingModes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("sends");

    QTest::newRow("RX") << 0 << false;
    QTest::newRow("RX/TX") << 1 << true;
    QTest::newRow("TX") << 2 << true;
    QTest::newRow("off") << 3 << false;
}

void TstEquipmentControlHandlers::currentBrightnessSentInSendingModes()
{
    QFETCH(int, mode);
    QFETCH(bool, sends);

    dimming()->setOperationMode(mode);
    EquipmentControl units;
    // The brightness is changed after the handler exists so that the handler sees the change. In
    // the sending modes this sends a D command with the new percentage and locks the handler.
    dimming()->setCurrentBrightnessPercentage(35);

    const QStringList command { vgrtest::sentence("SDDDC,D,35,D,C").trimmed() };
    QCOMPARE(sentByPort(units.sent), sends ? onDdcPorts(command) : QStringList());
    QCOMPARE(units.ddc->isLocked(), sends);
}

void TstEquipmentControlHandlers::epvCommand_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("sourceSfi");
    QTest::addColumn<int>("autoFunctions");
    QTest::addColumn<QString>("forwarded");
    QTest::addColumn<QStringList>("sent");

    // The command is addressed to SD0001, which is the local SFI set in init.
    const QString range = QStringLiteral("IIEPV,C,SD,0001,2004,5");
    const QString refused = QStringLiteral("$SDNAK,II,EPV,0003,10,AUTO FUNCTION IS ACTIVE*05");
    // Forwarded commands read as property and value, for example 2004 5.
    QTest::newRow("range with the automatic functions off")
        << range << "UDP"
        << "II0003" << autoFunctionsOff << "2004 5"
        << QStringList { "UDP: $SDEPV,R,SD,0001,2004,5*0F" };
    // With the automatic functions on, property 2004 is refused with a NAK, and the NAK carries
    // the 0003 taken from the source SFI II0003.
    QTest::newRow("range with the automatic functions on")
        << range << "UDP"
        << "II0003" << autoFunctionsOn << "" << QStringList { "UDP: " + refused };
    // Without a source SFI, the NAK's SFI field is empty and the answer goes back on the receiving
    // port.
    QTest::newRow("gain refused on a serial port")
        << "IIEPV,C,SD,0001,2003,12"
        << "Serial_2"
        << "" << autoFunctionsOn << ""
        << QStringList { "Serial_2: "
               + vgrtest::sentence("SDNAK,II,EPV,,10,AUTO FUNCTION IS ACTIVE").trimmed() };
    // Properties 2 and 2006 pass even while the automatic functions are on.
    QTest::newRow("standby with the automatic functions on")
        << "IIEPV,C,SD,0001,2,1"
        << "Serial_3"
        << "" << autoFunctionsOn << "2 1"
        << QStringList { "Serial_3: " + vgrtest::sentence("SDEPV,R,SD,0001,2,1").trimmed() };
    QTest::newRow("automatic functions command")
        << "IIEPV,C,SD,0001,2006,0"
        << "UDP"
        << "II0003" << autoFunctionsOn << "2006 0"
        << QStringList { "UDP: " + vgrtest::sentence("SDEPV,R,SD,0001,2006,0").trimmed() };
    // A command from Add_Serial_2 is answered on Serial_2.
    QTest::newRow("from the display's own serial port")
        << "IIEPV,C,SD,0001,2005,3"
        << "Add_Serial_2"
        << "" << autoFunctionsOff << "2005 3"
        << QStringList { "Serial_2: " + vgrtest::sentence("SDEPV,R,SD,0001,2005,3").trimmed() };
    // Another unit's SFI, a lower-case type, a reply, an unknown property and an empty property
    // are all ignored without an answer.
    QTest::newRow("another unit") << "IIEPV,C,SD,0002,2004,5"
                                  << "UDP"
                                  << "II0003" << autoFunctionsOff << "" << QStringList();
    QTest::newRow("type in lower case") << "IIEPV,C,sd,0001,2004,5"
                                        << "UDP"
                                        << "II0003" << autoFunctionsOff << "" << QStringList();
    QTest::newRow("a reply") << "IIEPV,R,SD,0001,2004,5"
                             << "UDP"
                             << "II0003" << autoFunctionsOff << "" << QStringList();
    QTest::newRow("unknown property") << "IIEPV,C,SD,0001,2008,5"
                                      << "UDP"
                                      << "II0003" << autoFunctionsOff << "" << QStringList();
    QTest::newRow("no property") << "IIEPV,C,SD,0001,,5"
                                 << "UDP"
                                 << "II0003" << autoFunctionsOff << "" << QStringList();
}

void TstEquipmentControlHandlers::epvCommand()
{
    QFETCH(QString, body);
    QFETCH(QString, port);
    QFETCH(QString, sourceSfi);
    QFETCH(int, autoFunctions);
    QFETCH(QString, forwarded);
    QFETCH(QStringList, sent);

    options()->setAutoFunctions(autoFunctions);
    EquipmentControl units;
    QSignalSpy commands(NmeaHandler::getSignalEmitter(), &SignalEmitter::signalForwardEpvCommand);
    units.receive(body, port, sourceSfi);

    QStringList forwardedCommands;
    // Each forwarded command is written as its two signal arguments joined by a space, to match
    // the forwarded column.
    for (const QList<QVariant> &command : qAsConst(commands))
        forwardedCommands.append(command.at(0).toString() + ' ' + command.at(1).toString());
    QCOMPARE(forwardedCommands, forwarded.isEmpty() ? QStringList() : QStringList { forwarded });
    QCOMPARE(sentByPort(units.sent), sent);
}

void TstEquipmentControlHandlers::srpQuery_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<bool>("answered");

    // Only instance 0 with both address fields empty is a query. Any address, or instance 1, makes
    // the sentence something else.
    QTest::newRow("query") << "SDSRP,0,," << true;
    QTest::newRow("instance 0 with an address") << "SDSRP,0,,192.168.1.20" << false;
    QTest::newRow("instance 0 with a MAC address") << "SDSRP,0,00:11:22:33:44:55," << false;
    QTest::newRow("instance 1 alone") << "SDSRP,1,," << false;
    QTest::newRow("no instance") << "SDSRP,,," << false;
}

void TstEquipmentControlHandlers::srpQuery()
{
    QFETCH(QString, body);
    QFETCH(bool, answered);

    EquipmentControl units;
    QSignalSpy requests(
        NmeaHandler::getSignalEmitter(), &SignalEmitter::signalNmeaMessageTypeAndPortAndId);
    units.receive(body, QStringLiteral("UDP"));
    // A query is answered with one SRP send request on the port it came from.
    QCOMPARE(requests.count(), answered ? 1 : 0);
    if (answered) {
        QCOMPARE(requests.at(0).at(0).toString(), QString("SRP"));
        QCOMPARE(requests.at(0).at(1).value<Port>(), UDP);
    }
}

void TstEquipmentControlHandlers::srpAnswerIsNoQuery()
{
    displaySetup()->setMacAddress(QStringLiteral("00:11:22:33:44:55"));
    displaySetup()->setIP(QStringLiteral("192.168.1.10"));
    EquipmentControl units;
    const QString answer = vgrtest::requestedSentence(units.srp);
    // The display's answer is instance 1 with its MAC and IP addresses.
    QCOMPARE(answer, vgrtest::sentence("SDSRP,1,00:11:22:33:44:55,192.168.1.10"));

    // Even without addresses an answer is not a query to the next display.
    displaySetup()->setMacAddress(QString());
    displaySetup()->setIP(QString());
    const QString bare = vgrtest::requestedSentence(units.srp);
    QCOMPARE(bare, vgrtest::sentence("SDSRP,1,,"));
    QSignalSpy requests(
        NmeaHandler::getSignalEmitter(), &SignalEmitter::signalNmeaMessageTypeAndPortAndId);
    // Fed back in, even an answer without addresses is not taken as a query, because it carries
    // instance 1.
    vgrtest::feedSentence(*units.registry, bare, QStringLiteral("UDP"));
    QCOMPARE(requests.count(), 0);
}

void TstEquipmentControlHandlers::srpRepeatsShareOneCounter()
{
    EquipmentControl first;
    EquipmentControl second;
    QSignalSpy requests(
        NmeaHandler::getSignalEmitter(), &SignalEmitter::signalNmeaMessageTypeAndPortAndId);
    QCOMPARE(HandlerSrp::sharedSendCount(), 0);
    // sendTimeout is called by name, so it must stay a slot or an invokable method.
    QMetaObject::invokeMethod(first.srp, "sendTimeout");
    // The counter is shared by every HandlerSrp, so calls on two different handlers add to the
    // same count.
    QCOMPARE(HandlerSrp::sharedSendCount(), 1);
    QMetaObject::invokeMethod(second.srp, "sendTimeout");
    QCOMPARE(HandlerSrp::sharedSendCount(), 2);
    QMetaObject::invokeMethod(first.srp, "sendTimeout");
    // The count stops at 2, but each of the three calls still requests a send.
    QCOMPARE(HandlerSrp::sharedSendCount(), 2);
    QCOMPARE(requests.count(), 3);
}

void TstEquipmentControlHandlers::srpAnswersFromTheFourthRequest()
{
    EquipmentControl units;
    QSignalSpy requests(
        NmeaHandler::getSignalEmitter(), &SignalEmitter::signalNmeaMessageTypeAndPortAndId);
    // The first three counted requests send nothing.
    for (int request = 1; request <= 3; ++request)
        units.srp->countRequest();
    QCOMPARE(requests.count(), 0);
    units.srp->countRequest();
    units.srp->countRequest();
    // From the fourth request on, each counted request sends one answer.
    QCOMPARE(requests.count(), 2);
    // Answering does not end the startup state; only clearStartupFlag does.
    QVERIFY(units.srp->isStartup());
    units.srp->clearStartupFlag();
    QVERIFY(!units.srp->isStartup());
}

VGR_TEST_MAIN(TstEquipmentControlHandlers)
#include "tst_equipmentcontrolhandlers.moc"
