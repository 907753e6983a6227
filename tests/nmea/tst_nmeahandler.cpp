/*
 * Drives NmeaHandler end to end. Received sentences are built with createMessage and parsed, then
 * handled into demo data objects, and the tests check the handler's own built sentences, replay of
 * received text, forwarding of alerts, and the signals on its shared SignalEmitter. Port choice
 * comes from a static TmpPortsSetupAdapter over a fresh ESCommunicationsSetup; init installs it
 * before each test function and cleanup removes it, so port settings changed in one test never
 * reach the next. The data objects cover a navigation store of ValidatedProperty fields, a plain
 * QObject with per-name validity and a ValidatedObject with no declared fields.
 */
#include "datamodel/escommunicationssetup.h"
#include "datamodel/serializableclass.h"
#include "datamodel/signalemitter.h"
#include "datamodel/tmpportssetupadapter.h"
#include "datamodel/validatedobject.h"
#include "demohandlerobjects.h"
#include "nmea/nmeahandler.h"
#include "nmea/nmeamessage.h"

#include "vgrtestmain.h"

#include <QLoggingCategory>
#include <QScopeGuard>

#include <memory>

namespace {
using Message = std::unique_ptr<NmeaMessage>;

// A received message as the receive path makes it: created for talker and
// id, parsed from its parameter text.
Message received(const QString &talker, const QString &id, const QString &parameters)
{
    // createMessage can return null for an id it does not know, so parsing runs only on a created
    // message.
    Message message(createMessage(talker, id));
    if (message)
        message->deserializeParamaters(parameters);
    return message;
}

QString sentence(const QString &body)
{
    // The checksum covers only the body between '$' and '*', and each sentence ends in CR LF.
    return QLatin1Char('$') + body + QLatin1Char('*') + nmeaChecksum(body) + QStringLiteral("\r\n");
}

QList<int> emittedPorts(const QSignalSpy &spy, int portArgument)
{
    QList<int> ports;
    for (const QList<QVariant> &arguments : spy)
        ports << arguments.at(portArgument).value<Port>();
    return ports;
}
} // namespace

class TstNmeaHandler : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void talkerAndMessage_data();
    void talkerAndMessage();
    void storesIntoNavigationStore();
    void invalidFieldsNeverOverwrite();
    void storesIntoDataObject_data();
    void storesIntoDataObject();
    void fillsFromDataObject_data();
    void fillsFromDataObject();
    void fillsFromNavigationStore();
    void replaysReceivedParameters();
    void forwardsAlertTraffic_data();
    void forwardsAlertTraffic();
    void sendRequestsFollowPortSelection();
    void ownPorts();
    void alertSentencesToAlarmPorts();
    void relayInstances();
    void hostileSentences_data();
    void hostileSentences();

private:
    ESCommunicationsSetup *communications = nullptr;
    TmpPortsSetupAdapter *adapter = nullptr;
};

void TstNmeaHandler::init()
{
    // Defaults come from class info first, so each port's message selection starts from its
    // declared default before the adapter reads it.
    communications = new ESCommunicationsSetup;
    communications->setDefaultValuesFromClassInfo_RecursivelyForAllChildren(ExclusionMap());
    adapter = new TmpPortsSetupAdapter(communications);
    NmeaHandler::setPortsSetupAdapter(adapter);
}

void TstNmeaHandler::cleanup()
{
    // The static adapter is cleared before the objects are deleted, so no handler is left pointing
    // at a destroyed adapter.
    NmeaHandler::setPortsSetupAdapter(nullptr);
    delete adapter;
    delete communications;
}

void TstNmeaHandler::talkerAndMessage_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("proprietary");
    QTest::addColumn<bool>("noTalker");
    QTest::addColumn<QString>("talker");
    QTest::addColumn<QString>("address");

    // A standard handler uses the talker "SD", and its sentence starts with talker and id, then a
    // comma.
    QTest::newRow("standard") << "DPT" << false << false << "SD"
                              << "$SDDPT,";
    // Without a talker the sentence starts with '$' followed directly by the id.
    QTest::newRow("no talker") << "VBW" << false << true << ""
                               << "$VBW,";
    QTest::newRow("proprietary") << "PAIR" << true << false << "PZVQ"
                                 << "$PZVQPAIR,";
    // A proprietary handler keeps "PZVQ" as its talker even when no talker is asked for.
    QTest::newRow("proprietary wins over no talker") << "SFICHK" << true << true << "PZVQ"
                                                     << "$PZVQSFICHK,";
    // An id looked up in the wrong table, or with no message class at all, yields an empty
    // sentence list, yet isMessageValid still returns true.
    QTest::newRow("proprietary id in standard table") << "PAIR" << false << false << "SD"
                                                      << "";
    QTest::newRow("id without a message class") << "XYZ" << false << false << "SD"
                                                << "";
}

void TstNmeaHandler::talkerAndMessage()
{
    QFETCH(QString, id);
    QFETCH(bool, proprietary);
    QFETCH(bool, noTalker);
    QFETCH(QString, talker);
    QFETCH(QString, address);

    NmeaHandler handler(nullptr, id, true, nullptr, proprietary, false, noTalker);
    QCOMPARE(handler.getTalker(), talker);
    QCOMPARE(handler.getSentenceId(), id);
    QCOMPARE(handler.isProprietary(), proprietary);
    QVERIFY(handler.isPeriodic());
    QCOMPARE(handler.getPeriod(), 1);
    QVERIFY(handler.isMessageValid());
    const QStringList sentences = handler.sentenceList();
    if (address.isEmpty()) {
        QVERIFY(sentences.isEmpty());
    } else {
        QCOMPARE(sentences.size(), 1);
        QVERIFY2(sentences.first().startsWith(address), qPrintable(sentences.first()));
    }

    handler.setTalker("GP");
    // setTalker takes effect only when a talker is in use; otherwise the talker from construction
    // stays.
    QCOMPARE(handler.getTalker(), noTalker ? talker : QString("GP"));
}

void TstNmeaHandler::storesIntoNavigationStore()
{
    DemoNavigationStore store;
    NmeaHandler ths(&store, "THS", false);
    NmeaHandler hdt(&store, "HDT", false);

    // The THS heading field goes to the THS_-prefixed property, and the HDT_ heading is left
    // invalid.
    ths.handle(received("II", "THS", "123.4,A").get());
    QVERIFY(store.m_THS_HeadingTrue->isValid());
    QCOMPARE(store.m_THS_HeadingTrue->getValue(), 123.4);
    QVERIFY(!store.m_HDT_HeadingTrue->isValid());
    // Without a prefixed property the plain name takes the field.
    QVERIFY(store.m_ModeIndicator->isValid());
    QCOMPARE(store.m_ModeIndicator->getValue(), QString("A"));

    // An HDT handler on the same store writes only the HDT_ heading, so the two sentences never
    // overwrite each other's value.
    hdt.handle(received("HE", "HDT", "45.5,T").get());
    QCOMPARE(store.m_HDT_HeadingTrue->getValue(), 45.5);
    QCOMPARE(store.m_THS_HeadingTrue->getValue(), 123.4);

    // A store property of another sentence's field is not touched.
    QVERIFY(!store.m_DepthBlwTransducerMeters->isValid());
}

void TstNmeaHandler::invalidFieldsNeverOverwrite()
{
    DemoNavigationStore store;
    store.m_THS_HeadingTrue->setValue(50.0);
    store.m_Latitude->setValue(7.0);
    store.m_Latitude->setValid(false);
    NmeaHandler ths(&store, "THS", false);
    NmeaHandler gga(&store, "GGA", false);

    // The empty heading field leaves the stored 50.0 and its validity untouched, while the mode
    // field after it is still written.
    ths.handle(received("II", "THS", ",E").get());
    QVERIFY(store.m_THS_HeadingTrue->isValid());
    QCOMPARE(store.m_THS_HeadingTrue->getValue(), 50.0);
    QCOMPARE(store.m_ModeIndicator->getValue(), QString("E"));

    // Parsing stops at the faulty latitude: what follows stays unset too.
    gga.handle(received("GP", "GGA", "120000.00,51x0.1234,N,00400.0000,E,1,08").get());
    QVERIFY(!store.m_Latitude->isValid());
    // The faulty text "51x0.1234" keeps the latitude's old value 7.0 as well as its invalid state.
    QCOMPARE(store.m_Latitude->getValue(), 7.0);
    QVERIFY(!store.m_NorthOrSouth->isValid());

    // A well-formed GGA fills latitude, east/west and the satellite count (8) in a single pass.
    gga.handle(received("GP", "GGA", "120000.00,5130.1234,N,00400.5000,E,1,08").get());
    QVERIFY(store.m_Latitude->isValid());
    QCOMPARE(store.m_Latitude->getValue(), 5130.1234);
    QCOMPARE(store.m_EastOrWest->getValue(), QString("E"));
    QCOMPARE(store.m_NumberOfSatellitesInUse->getValue(), 8);
}

void TstNmeaHandler::storesIntoDataObject_data()
{
    QTest::addColumn<bool>("prefixedValid");
    QTest::addColumn<QString>("parameters");
    QTest::addColumn<double>("plain");
    QTest::addColumn<double>("prefixed");
    QTest::addColumn<bool>("plainValid");

    // The plain name takes the field only while the prefixed property is invalid; an already valid
    // prefixed property receives it instead, and an empty field writes to neither.
    QTest::newRow("plain name") << false << "123.4,A" << 123.4 << -1.0 << true;
    QTest::newRow("prefixed name already valid") << true << "123.4,A" << -1.0 << 123.4 << false;
    QTest::newRow("invalid field") << false << ",A" << -1.0 << -1.0 << false;
}

void TstNmeaHandler::storesIntoDataObject()
{
    QFETCH(bool, prefixedValid);
    QFETCH(QString, parameters);
    QFETCH(double, plain);
    QFETCH(double, prefixed);
    QFETCH(bool, plainValid);

    DemoSentenceRuntime runtime;
    runtime.setHeadingTrue(-1.0);
    runtime.setTHS_HeadingTrue(-1.0);
    // Validity is kept per property name, apart from the values set above.
    runtime.setPropertyValid("THS_HeadingTrue", prefixedValid);
    QSignalSpy plainChanges(&runtime, &DemoSentenceRuntime::HeadingTrueChanged);
    NmeaHandler handler(&runtime, "THS", false);

    handler.handle(received("II", "THS", parameters).get());
    QCOMPARE(runtime.HeadingTrue(), plain);
    QCOMPARE(runtime.THS_HeadingTrue(), prefixed);
    QCOMPARE(runtime.isPropertyValid("HeadingTrue"), plainValid);
    QCOMPARE(runtime.isPropertyValid("THS_HeadingTrue"), prefixedValid);
    // The plain property's change signal fires once when the plain name is written, and never
    // otherwise.
    QCOMPARE(plainChanges.count(), plainValid ? 1 : 0);

    // The mode field "A" does not fit the integer property: value and
    // validity stay as they were.
    QCOMPARE(runtime.ModeIndicator(), 0);
    QVERIFY(!runtime.isPropertyValid("ModeIndicator"));
    // A field the object has under neither name is kept as an added property.
    NmeaHandler hdt(&runtime, "HDT", false);
    hdt.handle(received("HE", "HDT", "45.5,T").get());
    QCOMPARE(runtime.property("HeadingTrueString").toString(), QString("T"));
    // The added property is also marked valid.
    QVERIFY(runtime.isPropertyValid("HeadingTrueString"));
}

void TstNmeaHandler::fillsFromDataObject_data()
{
    QTest::addColumn<bool>("prefixedValid");
    QTest::addColumn<bool>("plainValid");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("parameters");

    // With the prefixed properties valid, the prefixed heading 20.0 and mode "E" are sent.
    QTest::newRow("prefixed name") << true << true << "E"
                                   << "20.0,E";
    // With only the plain heading valid, its 10.0 is sent, and the invalid mode falls back to "V".
    QTest::newRow("plain name") << false << true << "E"
                                << "10.0,V";
    QTest::newRow("neither valid: null texts") << false << false << "E"
                                               << ",V";
    // A mode of "X" is refused by the field, so "V" goes out even though the prefixed heading 20.0
    // is still used.
    QTest::newRow("value the field refuses") << true << false << "X"
                                             << "20.0,V";
}

void TstNmeaHandler::fillsFromDataObject()
{
    QFETCH(bool, prefixedValid);
    QFETCH(bool, plainValid);
    QFETCH(QString, mode);
    QFETCH(QString, parameters);

    DemoSentenceRuntime runtime;
    runtime.setHeadingTrue(10.0);
    runtime.setTHS_HeadingTrue(20.0);
    runtime.setTHS_ModeIndicator(mode);
    runtime.setPropertyValid("HeadingTrue", plainValid);
    runtime.setPropertyValid("THS_HeadingTrue", prefixedValid);
    runtime.setPropertyValid("THS_ModeIndicator", prefixedValid);
    NmeaHandler handler(&runtime, "THS", true);

    // Twice: every call refills the handler's own message.
    handler.sentenceList();
    // The result of the second call shows that the earlier call leaves nothing behind that changes
    // the output.
    QCOMPARE(handler.sentenceList(), QStringList(sentence("SDTHS," + parameters)));
}

void TstNmeaHandler::fillsFromNavigationStore()
{
    DemoNavigationStore store;
    store.m_HDT_HeadingTrue->setValue(271.5);
    NmeaHandler handler(&store, "HDT", true);
    // The HDT handler sends the stored heading followed by the fixed "T".
    QCOMPARE(handler.sentenceList(), QStringList(sentence("SDHDT,271.5,T")));

    // The value and its validity are taken as they are.
    store.m_HDT_HeadingTrue->setValid(false);
    // An invalid stored value gives an empty field, even though the value is still present.
    QCOMPARE(handler.sentenceList(), QStringList(sentence("SDHDT,,T")));

    NmeaHandler withoutData(nullptr, "HDT", true);
    // A handler with no data object sends empty value fields and reports no output data.
    QCOMPARE(withoutData.sentenceList(), QStringList(sentence("SDHDT,,T")));
    QCOMPARE(withoutData.getOutputData(), nullptr);
}

void TstNmeaHandler::replaysReceivedParameters()
{
    DemoNavigationStore store;
    NmeaHandler gga(&store, "GGA", true);
    NmeaHandler plain(nullptr, "GGA", true);
    gga.enableReplay();
    // Before anything has been received, a replaying handler sends the same text as a handler with
    // no data object.
    const QString fieldTexts = plain.sentenceList().first();
    QCOMPARE(gga.sentenceList().first(), fieldTexts);

    const QString parameters = "120000.00,5130.1234,N,00400.5000,E,1,08,0.9,12.0,M,47.0,M,,";
    gga.handle(received("GP", "GGA", parameters).get());
    // After receipt, the exact received parameter text is sent again, with this handler's "SD"
    // talker and a checksum computed for it.
    QCOMPARE(gga.sentenceList(), QStringList(sentence("SDGGA," + parameters)));
    // The received fields are stored as well.
    QCOMPARE(store.m_Latitude->getValue(), 5130.1234);

    // The timer slot is called by name; nine ticks keep the replay text.
    for (int tick = 1; tick < 10; ++tick)
        QVERIFY(QMetaObject::invokeMethod(&gga, "validityTimerTimeout"));
    QCOMPARE(gga.sentenceList(), QStringList(sentence("SDGGA," + parameters)));
    // The tenth tick ends the replay, and the handler goes back to building its sentence from the
    // store, whose fields have by then aged as well.
    QVERIFY(QMetaObject::invokeMethod(&gga, "validityTimerTimeout"));
    QCOMPARE(gga.sentenceList().first(), fieldTexts);

    // A fresh sentence starts the age again.
    gga.handle(received("GP", "GGA", parameters).get());
    // Handling a new sentence resets the age, so one tick later the replay is still sent.
    QVERIFY(QMetaObject::invokeMethod(&gga, "validityTimerTimeout"));
    QCOMPARE(gga.sentenceList(), QStringList(sentence("SDGGA," + parameters)));
}

void TstNmeaHandler::forwardsAlertTraffic_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("zTag");
    QTest::addColumn<QString>("port");
    QTest::addColumn<bool>("forwarded");
    QTest::addColumn<QString>("source");

    // clang-format off
    QTest::newRow("ACN without z tag") << "ACN" << "" << "UDP" << true << "SD0042";
    QTest::newRow("ACN for navigation") << "ACN" << "Nav" << "UDP" << true << "SD0042";
    QTest::newRow("ACN for other equipment") << "ACN" << "Rad" << "UDP" << false << "";
    QTest::newRow("ACK whatever its z tag") << "ACK" << "Rad" << "UDP" << true << "SD0042";
    // Serial_1 and Serial_2 are reported as the source by port name; every other port, own serial
    // ports included, reports the source SFI "SD0042".
    QTest::newRow("from Serial_2") << "ACK" << "" << "Serial_2" << true << "Serial_2";
    QTest::newRow("from Serial_1") << "ACK" << "" << "Serial_1" << true << "Serial_1";
    QTest::newRow("from Serial_3") << "ACK" << "" << "Serial_3" << true << "SD0042";
    QTest::newRow("from own serial port") << "ACK" << "" << "Add_Serial_1" << true << "SD0042";
    // clang-format on
}

void TstNmeaHandler::forwardsAlertTraffic()
{
    QFETCH(QString, id);
    QFETCH(QString, zTag);
    QFETCH(QString, port);
    QFETCH(bool, forwarded);
    QFETCH(QString, source);

    DemoNavigationStore store;
    NmeaHandler handler(&store, id, false);
    handler.setForwardsReceived(true);
    QSignalSpy forwards(&handler, &NmeaHandler::forwardMessage);
    // ACN needs its longer field list; ACK takes only the alert identifier.
    const QString parameters = id == "ACN" ? "120000.00,ZVQ,3008,1,A,C" : "3008";
    QSignalSpy requests(
        NmeaHandler::getSignalEmitter(), &SignalEmitter::signalNmeaMessageTypeAndPortAndId);

    Message message = received("AB", id, parameters);
    message->setZTag(zTag);
    message->setSourcePort(port);
    message->setSourceSfi("SD0042");
    handler.handle(message.get());

    // Handling these alert sentences sends no per-port type request, unlike the DBT forward in
    // sendRequestsFollowPortSelection.
    QCOMPARE(requests.count(), 0);
    QCOMPARE(forwards.count(), forwarded ? 1 : 0);
    if (forwarded) {
        // The sentence as received, with its own talker and a fresh checksum.
        QCOMPARE(forwards.first().at(0).toString(), sentence("AB" + id + "," + parameters));
        QCOMPARE(forwards.first().at(1).toString(), source);
    }
}

void TstNmeaHandler::sendRequestsFollowPortSelection()
{
    QSignalSpy requests(
        NmeaHandler::getSignalEmitter(), &SignalEmitter::signalNmeaMessageTypeAndPortAndId);
    QSignalSpy complete(
        NmeaHandler::getSignalEmitter(), &SignalEmitter::signalTypeAndCompleteNmeaMessageAndPort);
    QSignalSpy lists(NmeaHandler::getSignalEmitter(),
        &SignalEmitter::signalTypeAndCompleteNmeaMessageListWithCustomDestinationSFI);

    // DPT is on for every port by default; Serial_2 never sends.
    NmeaHandler dpt(nullptr, "DPT", true);
    dpt.sendMessageTypeToPorts();
    // Requests carry type, port and talker, one emission per port, in the order Serial_1,
    // Serial_3, UDP.
    QCOMPARE(emittedPorts(requests, 1), QList<int>({ Serial_1, Serial_3, UDP }));
    QCOMPARE(requests.first().at(0).toString(), QString("DPT"));
    QCOMPARE(requests.first().at(2).toString(), QString("SD"));

    // Forwarded alerts ask for their own type on the selected ports.
    requests.clear();
    // After this setting, the forwarded DBT asks for its type on Serial_1 only.
    communications->NmeaPort1Setup()->setDBT(0);
    NmeaHandler dbt(nullptr, "DBT", false);
    dbt.setForwardsReceived(true);
    dbt.handle(received("SD", "DBT", "10.0,f,3.0,M,1.6,F").get());
    QCOMPARE(emittedPorts(requests, 1), QList<int>({ Serial_1 }));

    // With this UDP setting, complete DPT sentences go only to Serial_1 and Serial_3.
    communications->UdpPortSetup()->setDPT(1);
    const QString text = sentence("SDDPT,12.3,0.5,");
    dpt.sendCompleteMessageToPorts(text);
    QCOMPARE(emittedPorts(complete, 2), QList<int>({ Serial_1, Serial_3 }));
    // The complete-message signal carries type, text, port and a false flag.
    QCOMPARE(
        complete.first(), QList<QVariant>({ "DPT", text, QVariant::fromValue(Serial_1), false }));

    dpt.sendMessageListToPorts({ text, text });
    QCOMPARE(emittedPorts(lists, 2), QList<int>({ Serial_1, Serial_3 }));
    // The list signal carries the sentences at index 1 and empty strings at indices 3 and 4.
    QCOMPARE(lists.first().at(1).value<QList<QString>>(), QStringList({ text, text }));
    QCOMPARE(lists.first().at(3).toString(), QString());
    QCOMPARE(lists.first().at(4).toString(), QString());

    // Relaying over the network ignores the selection.
    complete.clear();
    // sendOverUdp emits exactly once, on UDP with the flag true, whatever the UDP selection says.
    dpt.sendOverUdp(text);
    QCOMPARE(complete.count(), 1);
    QCOMPARE(complete.first(), QList<QVariant>({ "DPT", text, QVariant::fromValue(UDP), true }));
}

void TstNmeaHandler::ownPorts()
{
    QSignalSpy requests(
        NmeaHandler::getSignalEmitter(), &SignalEmitter::signalNmeaMessageTypeAndPortAndId);
    // GGA has no choice in the port settings: only own ports send it.
    NmeaHandler gga(nullptr, "GGA", true);
    gga.sendMessageTypeToPorts();
    // With no own ports, GGA produces no request at all.
    QCOMPARE(requests.count(), 0);

    gga.addOwnPort(UDP);
    // Adding the same own port twice keeps one entry.
    gga.addOwnPort(UDP);
    QCOMPARE(gga.getOwnPorts(), QList<int>({ UDP }));
    gga.sendMessageTypeToPorts();
    QCOMPARE(emittedPorts(requests, 1), QList<int>({ UDP }));

    gga.setOwnPorts({ UDP, Serial_3, UDP, Serial_1 });
    // setOwnPorts drops the repeated UDP entry and keeps the rest in the order first seen.
    QCOMPARE(gga.getOwnPorts(), QList<int>({ UDP, Serial_3, Serial_1 }));
    gga.removeOwnPort(Serial_3);
    requests.clear();
    gga.sendMessageTypeToPorts();
    // Requests go out as Serial_1 then UDP, not in own-port order, so emission follows a fixed
    // port order.
    QCOMPARE(emittedPorts(requests, 1), QList<int>({ Serial_1, UDP }));

    // Own ports hold without a per-port selection, too.
    NmeaHandler::setPortsSetupAdapter(nullptr);
    NmeaHandler dpt(nullptr, "DPT", true);
    dpt.addOwnPort(Serial_2);
    requests.clear();
    dpt.sendMessageTypeToPorts();
    // An own port sends even on Serial_2, which the selection never uses for DPT.
    QCOMPARE(emittedPorts(requests, 1), QList<int>({ Serial_2 }));
}

void TstNmeaHandler::alertSentencesToAlarmPorts()
{
    QSignalSpy alerts(NmeaHandler::getSignalEmitter(),
        &SignalEmitter::signalTypeAndCompleteAlertMessageListWithCustomDestinationSFI);
    NmeaHandler alf(nullptr, "ALF", false);
    alf.addOwnPort(Serial_2);
    communications->UdpPortSetup()->setAlarm(1);
    // The alert text lacks talker and framing; the handler adds "SD", '$', the checksum and CR LF.
    alf.sendAlertMessageContents({ ",1,0,0,120000.00,A,W,A,,192,1,1,0,Depth" }, "SD0109");

    // Alerts reach Serial_1 and Serial_3 only: neither the own port Serial_2 nor UDP, after its
    // alarm setting, receives them.
    QCOMPARE(emittedPorts(alerts, 2), QList<int>({ Serial_1, Serial_3 }));
    const QStringList expected = { sentence("SDALF,1,0,0,120000.00,A,W,A,,192,1,1,0,Depth") };
    QCOMPARE(alerts.first().at(0).toString(), QString("ALF"));
    QCOMPARE(alerts.first().at(1).value<QList<QString>>(), expected);
    // The destination SFI passed in arrives as the fifth signal argument.
    QCOMPARE(alerts.first().at(4).toString(), QString("SD0109"));
}

void TstNmeaHandler::relayInstances()
{
    QVERIFY(NmeaHandler::getSignalEmitter());
    QCOMPARE(NmeaHandler::getSignalEmitter(), NmeaHandler::getSignalEmitter());
    // The handler's emitter is a single instance, separate from SerializableClass's emitter.
    QVERIFY(NmeaHandler::getSignalEmitter() != SerializableClass::signalEmitter());
    QCOMPARE(NmeaHandler::getPortsSetupAdapter(), adapter);

    NmeaHandler dpt(nullptr, "DPT", true);
    QTest::ignoreMessage(QtDebugMsg, "Should not be called on non multi-sentence handler!!!");
    // On a single-sentence handler, multiSentenceList logs this debug line and returns the same
    // list as sentenceList.
    QCOMPARE(dpt.multiSentenceList(), dpt.sentenceList());
    QVERIFY(!dpt.isMultiSentence());
}

void TstNmeaHandler::hostileSentences_data()
{
    QTest::addColumn<QString>("parameters");

    // Each row feeds every message class the same malformed parameter text.
    QTest::newRow("empty") << "";
    QTest::newRow("signs and points only") << "-,.,-.,--1,+1,-0,1.2.3";
    QTest::newRow("numbers beyond every range")
        << "1e308,-1e308,99999999999999999999,-2147483649,nan,inf";
    QTest::newRow("record and sentence characters") << "=,;,*,$,!,\\,ON;off,a=b";
    QTest::newRow("text beyond Latin-1") << QString::fromUtf8("\u00e9\u4e2d,\u00ff,N,E");
    QTest::newRow("overlong fields") << QString(300, '9') + "," + QString(300, 'x');
    QTest::newRow("many fields") << QString(200, ',') + "1";
}

// Whatever a received sentence holds, every kind of handler stores, replays
// or forwards it and still builds its own sentence.
void TstNmeaHandler::hostileSentences()
{
    QFETCH(QString, parameters);
    // Every refused field writes a debug line; keep the log readable.
    QLoggingCategory::setFilterRules("default.debug=false");
    // The scope guard clears the filter rules when the function returns, including an early return
    // from a failed check.
    const auto restoreDebug = qScopeGuard([] { QLoggingCategory::setFilterRules(QString()); });

    DemoNavigationStore store;
    DemoSentenceRuntime runtime;
    ValidatedObject dynamicOnly(nullptr, "DynamicOnly");
    const QList<QObject *> dataObjects = { &store, &runtime, &dynamicOnly, nullptr };
    // Both factory tables are walked, and each id is paired with each data object, including null.
    for (const bool proprietary : { false, true }) {
        const QStringList ids = proprietary ? NmeaMessage::proprietaryFactories().keys()
                                            : NmeaMessage::standardFactories().keys();
        const QString talker = proprietary ? "PZVQ" : "GP";
        for (const QString &id : ids) {
            for (QObject *data : dataObjects) {
                // Both handlers take the same message: one replays it and one forwards it while
                // still building its own sentence.
                NmeaHandler replaying(data, id, true, nullptr, proprietary);
                replaying.enableReplay();
                NmeaHandler forwarding(data, id, false, nullptr, proprietary);
                forwarding.setForwardsReceived(true);
                const Message message = received(talker, id, parameters);
                message->setSourcePort("Serial_2");
                replaying.handle(message.get());
                forwarding.handle(message.get());

                // The replay sends the received text again, checksummed anew.
                const Message expected(createMessage(replaying.getTalker(), id));
                // The expected replay is built from the received parameters set raw, with the
                // replaying handler's talker and a new checksum.
                expected->setRawParameters(message->getParameters());
                QCOMPARE(replaying.sentenceList(), QStringList(expected->buildSentence()));
                const QStringList own = forwarding.sentenceList();
                QCOMPARE(own.size(), 1);
                // The forwarding handler still builds exactly one sentence, framed by '$' and CR
                // LF.
                QVERIFY(own.first().startsWith('$') && own.first().endsWith("\r\n"));
            }
        }
    }
}

VGR_TEST_MAIN(TstNmeaHandler)
#include "tst_nmeahandler.moc"
