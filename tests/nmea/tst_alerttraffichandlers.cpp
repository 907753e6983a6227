/*
 * Tests the alert, acknowledgement and heartbeat handlers on the receive side. Handlers are built
 * directly or by HandlerFactory lambdas carried as test data. Sentences reach them through the
 * local receive helper, which parses a body and calls handle, or through vgrtest::feedSentence
 * with a HandlerListRegistry. QSignalSpy counts what each receipt sets off: forwardMessage on the
 * handler and the port request signal on the shared SignalEmitter.
 */
#include "datamodel/port.h"
#include "datamodel/signalemitter.h"
#include "handlerlistregistry.h"
#include "nmea/handlerack.h"
#include "nmea/handleracn.h"
#include "nmea/handleralc.h"
#include "nmea/handleralf.h"
#include "nmea/handleralr.h"
#include "nmea/handlerarc.h"
#include "nmea/handlerhbt.h"
#include "nmea/nmeamessage.h"
#include "sentencefeed.h"

#include "vgrtestmain.h"

#include <functional>
#include <memory>

namespace {
using HandlerFactory = std::function<NmeaHandler *()>;

// Lets rows of one table hold different handler classes. Each call returns a new heap object that
// the caller must delete. The lambda keeps only the id pointer, so id must outlive it, as the
// string literals passed here do.
template <typename Handler> HandlerFactory factory(const char *id)
{
    return [id]() -> NmeaHandler * { return new Handler(nullptr, QLatin1String(id), false); };
}

// A received sentence body with its tag-block z: value, as the receive path
// hands it to the handler; the message is gone after handle.
void receive(NmeaHandler *handler, const QString &body, const QString &zTag)
{
    // The first two characters are the talker and the next three the sentence id, so SDACN,...
    // gives SD and ACN. The parameters start at index 6, after the comma.
    const std::unique_ptr<NmeaMessage> message(createMessage(body.left(2), body.mid(2, 3)));
    QVERIFY(message);
    QCOMPARE(message->deserializeParamaters(body.mid(6)), int(NmeaMessage::ParseOk));
    message->setSourcePort(QStringLiteral("UDP"));
    message->setSourceSfi(QStringLiteral("AI0001"));
    // These are set before handle so the handler sees them; AI0001 is the source SFI the
    // forwarding checks expect back.
    message->setZTag(zTag);
    handler->handle(message.get());
}
} // namespace

// Registers the factory type with Qt's meta-type system, which QTest::addColumn and QFETCH need in
// order to carry it in a data row.
Q_DECLARE_METATYPE(HandlerFactory)

class TstAlertTrafficHandlers : public QObject
{
    Q_OBJECT

private slots:
    void alertHandlersForwardOnly_data();
    void alertHandlersForwardOnly();
    void acknowledgementsByZTag_data();
    void acknowledgementsByZTag();
    void alertListsAskForNoPort();
    void heartbeatSettings();
    void receivedHeartbeatChangesNothing_data();
    void receivedHeartbeatChangesNothing();
};

void TstAlertTrafficHandlers::alertHandlersForwardOnly_data()
{
    QTest::addColumn<HandlerFactory>("make");
    QTest::newRow("ACK") << factory<HandlerAck>("ACK");
    QTest::newRow("ACN") << factory<HandlerAcn>("ACN");
    QTest::newRow("ALF") << factory<HandlerAlf>("ALF");
    QTest::newRow("ALR") << factory<HandlerAlr>("ALR");
    QTest::newRow("ALC") << factory<HandlerAlc>("ALC");
    QTest::newRow("ARC") << factory<HandlerArc>("ARC");
}

void TstAlertTrafficHandlers::alertHandlersForwardOnly()
{
    QFETCH(HandlerFactory, make);
    const std::unique_ptr<NmeaHandler> handler(make());
    QVERIFY(handler->forwardsReceived());
    QVERIFY(!handler->isPeriodic());
    QVERIFY(handler->getOwnPorts().isEmpty());
    // All six types report the same settings: they forward what they receive, are not periodic,
    // have no own ports, a period of 1, talker SD and no data object.
    QCOMPARE(handler->getPeriod(), 1);
    QCOMPARE(handler->getTalker(), QStringLiteral("SD"));
    QVERIFY(!handler->getDataObject());
}

void TstAlertTrafficHandlers::acknowledgementsByZTag_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("zTag");
    QTest::addColumn<bool>("forwarded");
    const QString acn = "SDACN,123456.00,ZVQ,3001,1,A,C";
    // ACN is forwarded only for a z: value of exactly Nav or an empty one. The match is
    // case-sensitive and takes no prefix, and a single blank counts as a value, not as empty.
    QTest::newRow("ACN for navigation") << acn << "Nav" << true;
    QTest::newRow("ACN without z:") << acn << "" << true;
    QTest::newRow("ACN for radar") << acn << "Radar" << false;
    QTest::newRow("ACN lower-case nav") << acn << "nav" << false;
    QTest::newRow("ACN Nav with more") << acn << "Nav2" << false;
    QTest::newRow("ACN blank z:") << acn << " " << false;
    // ACK is forwarded whatever the z: value, so the Radar row that stops ACN lets ACK through.
    QTest::newRow("ACK for radar") << "SDACK,3001"
                                   << "Radar" << true;
    QTest::newRow("ACK without z:") << "SDACK,3001"
                                    << "" << true;
}

void TstAlertTrafficHandlers::acknowledgementsByZTag()
{
    QFETCH(QString, body);
    QFETCH(QString, zTag);
    QFETCH(bool, forwarded);
    const QString id = body.mid(2, 3);
    NmeaHandler *handler = id == QLatin1String("ACK")
        ? static_cast<NmeaHandler *>(new HandlerAck(nullptr, id, false))
        : new HandlerAcn(nullptr, id, false);
    vgrtest::HandlerListRegistry registry({ handler });
    QSignalSpy forwards(handler, &NmeaHandler::forwardMessage);

    receive(handler, body, zTag);

    QCOMPARE(forwards.size(), forwarded ? 1 : 0);
    if (forwarded) {
        // The first forwardMessage argument is the whole sentence as vgrtest::sentence builds it
        // from the body; the second is the source SFI that receive set.
        QCOMPARE(forwards.first().at(0).toString(), vgrtest::sentence(body));
        QCOMPARE(forwards.first().at(1).toString(), QStringLiteral("AI0001"));
    }
}

void TstAlertTrafficHandlers::alertListsAskForNoPort()
{
    // No port selects these types, so a received one asks for nothing.
    SignalEmitter *relay = NmeaHandler::getSignalEmitter();
    QSignalSpy requests(relay, &SignalEmitter::signalNmeaMessageTypeAndPortAndId);
    HandlerAlf alf(nullptr, QStringLiteral("ALF"), false);
    QSignalSpy forwards(&alf, &NmeaHandler::forwardMessage);
    receive(&alf, "SDALF,1,1,0,123456.00,B,W,A,ZVQ,3001,1,1,0,Shallow water", QString());
    HandlerAlr alr(nullptr, QStringLiteral("ALR"), false);
    receive(&alr, "SDALR,123456.00,3001,A,V,Shallow water", QString());
    QCOMPARE(requests.size(), 0);
    QCOMPARE(forwards.size(), 0);
}

void TstAlertTrafficHandlers::heartbeatSettings()
{
    HandlerHbt heartbeat(nullptr, QStringLiteral("HBT"), true);
    QVERIFY(heartbeat.isPeriodic());
    QCOMPARE(heartbeat.getPeriod(), 30);
    QCOMPARE(heartbeat.getOwnPorts(), QList<int> { UDP });
    QVERIFY(!heartbeat.forwardsReceived());
    // With true as the third constructor argument, HBT is periodic with period 30 on UDP only, and
    // a new handler starts at sequence number 9.
    QCOMPARE(heartbeat.getSequenceNumber(), 9);
}

void TstAlertTrafficHandlers::receivedHeartbeatChangesNothing_data()
{
    QTest::addColumn<QString>("received");
    QTest::newRow("ordinary") << vgrtest::sentence("AIHBT,30,A,4");
    QTest::newRow("status V") << vgrtest::sentence("AIHBT,10,V,0");
    QTest::newRow("empty fields") << vgrtest::sentence("AIHBT,,,");
    QTest::newRow("sequence out of range") << vgrtest::sentence("AIHBT,30,A,12");
    QTest::newRow("letters") << vgrtest::sentence("AIHBT,x,Q,z");
}

void TstAlertTrafficHandlers::receivedHeartbeatChangesNothing()
{
    QFETCH(QString, received);
    auto *heartbeat = new HandlerHbt(nullptr, QStringLiteral("HBT"), true);
    vgrtest::HandlerListRegistry registry({ heartbeat });
    SignalEmitter *relay = NmeaHandler::getSignalEmitter();
    QSignalSpy requests(relay, &SignalEmitter::signalNmeaMessageTypeAndPortAndId);
    QSignalSpy forwards(heartbeat, &NmeaHandler::forwardMessage);

    vgrtest::feedSentence(registry, received, QStringLiteral("UDP"));

    // This is checked before sentenceList because each sentenceList call moves the sequence on.
    // The first call still sends 9 and the next wraps to 0, which also changes the checksum from
    // 1E to 17.
    QCOMPARE(heartbeat->getSequenceNumber(), 9);
    QCOMPARE(heartbeat->sentenceList(), QStringList("$SDHBT,30,A,9*1E\r\n"));
    QCOMPARE(heartbeat->sentenceList(), QStringList("$SDHBT,30,A,0*17\r\n"));
    QCOMPARE(requests.size(), 0);
    QCOMPARE(forwards.size(), 0);
}

VGR_TEST_MAIN(TstAlertTrafficHandlers)
#include "tst_alerttraffichandlers.moc"
