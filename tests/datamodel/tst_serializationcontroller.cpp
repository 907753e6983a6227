/*
 * Tests SerializationController, which applies comma-separated records to the shared data model,
 * counts one-second ticks of silence before it sends a PAIR sentence on UDP, and turns ZDA and
 * time-of-position NMEA values into the shared UTC clock. Each test builds its own
 * TestedController over a fresh vgrtest::PairingRegistry and reads outgoing sentences from
 * vgrtest::SentSentences by port. Ticks are driven by calling the private timerTimeout slot
 * directly, so no test waits on the real timer. The ESDataClass and NmeaData singletons outlive
 * each test, so every test sets the values it later checks.
 */
#include "core/clockservices.h"
#include "datamodel/es_alerts.h"
#include "datamodel/escommunicationinformation.h"
#include "datamodel/esdataclass.h"
#include "datamodel/esothersettings.h"
#include "datamodel/esruntime.h"
#include "datamodel/essetup.h"
#include "datamodel/markclass.h"
#include "datamodel/serializationcontroller.h"
#include "datamodel/signalemitter.h"
#include "nmea/nmeadata.h"
#include "nmea/proprietary/handlerpzvqpair.h"
#include "nmea/validatedfloatproperty.h"
#include "nmea/validatedintproperty.h"
#include "nmea/zdadata.h"
#include "pairingregistry.h"

#include "vgrtestmain.h"

#include <QMetaProperty>
#include <QTimer>

#include <memory>

namespace {
// The exact text expected on UDP each time the controller asks for pairing, checksum and line end
// included.
const QString pairSentence = QStringLiteral("$PZVQPAIR,SD0109,SD0108,P*7A\r\n");
// Debug line printed when a complete setup record fails; registering it with QTest::ignoreMessage
// also makes the test fail if it is not printed.
const char failureLine[] = "Deserialization of setups failed, sending new PAIR message...";

// A controller of its own per test, finding the PAIR handler in the test's
// registry; its signals noted in the order they came.
class TestedController : public SerializationController
{
public:
    explicit TestedController(const NmeaHandlerContainer *registry)
    {
        // The registry is set before connectPairHandler so that the handler can be looked up in
        // it.
        setHandlerContainer(registry);
        connectPairHandler();
        // Each signal becomes a short label in events, so a test compares the whole order of
        // signals with one QStringList, e.g. a broken setup after a good one reads "about to
        // apply", "comms lost".
        connect(this, &SerializationController::commsToCX40StateChanged, this,
            [this](bool up) { events.append(up ? "comms up" : "comms lost"); });
        connect(this, &SerializationController::aboutToDeserializeCompleteSetup, this,
            [this] { events.append("about to apply"); });
        connect(this, &SerializationController::finishedDeserializingCompleteSetup, this,
            [this](bool fresh) { events.append(fresh ? "applied, new" : "applied"); });
    }

    // Calls the slot through the meta-object, which reaches it although it is private; on the
    // controller's own thread the call runs at once, so each iteration is one full timeout.
    void ticks(int count)
    {
        for (int tick = 0; tick < count; ++tick)
            QMetaObject::invokeMethod(this, "timerTimeout");
    }

    // Labels of the signals seen, oldest first; tests clear it to look only at what a later step
    // emits.
    QStringList events;
};

// Serializes the current setup, so feeding the text back gives a complete setup record that the
// controller accepts.
QString completeSetup()
{
    return ESDataClass::instance()->getSetup()->serialize();
}

// The object a dispatch row addresses.
QObject *target(const QString &key)
{
    ESDataClass *hub = ESDataClass::instance();
    if (key == QLatin1String("runtime"))
        return hub->getRuntime();
    if (key == QLatin1String("setup"))
        return hub->getSetup()->OtherSettings();
    if (key == QLatin1String("alerts"))
        return hub->alerts;
    if (key == QLatin1String("comms"))
        return hub->communicationInformation;
    // Every other key, including the "marks" used by the dispatch rows, lands on the mark object.
    return hub->getMarkObject();
}

void setZda(double utc, int day, int month, int year, int hours, int minutes)
{
    // Writes all six ZDA fields; utc is in hhmmss form, so 101530 is 10:15:30, and the last two
    // give the local zone offset.
    ZdaData *zda = NmeaData::instance()->getZdaData();
    zda->Utc()->setValue(utc);
    zda->Day()->setValue(day);
    zda->Month()->setValue(month);
    zda->Year()->setValue(year);
    zda->LocalHoursOffset()->setValue(hours);
    zda->LocalMinutesOffset()->setValue(minutes);
}

// The property names of the single-property records on the settings relay.
QStringList sentProperties(const QSignalSpy &records)
{
    QStringList names;
    for (const QList<QVariant> &arguments : records)
        names.append(arguments.first().toString().section(',', -1).section('=', 0, 0));
    return names;
}
} // namespace

// One private slot per behaviour; QtTest runs them in declaration order.
class TstSerializationController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void signalsAndSlotsByName();
    void silenceSendsPairOnEleventhTick();
    void runtimeRecordsDoNotPostponePair();
    void acceptedSetupKeepsLinkAlive();
    void completeSetupsReportNewConnection();
    void setupAfterLostLinkRestoresLink();
    void savedSetupRecordIsIgnored();
    void failingSetupSendsPairAtOnce();
    void pairHandlerMarksConnecting();
    void dispatch_data();
    void dispatch();
    void badInput_data();
    void badInput();
    void startRunsTheOneSecondTimer();
    void localAndUtcTime();
    void timeOfPositionWithoutZda();
    void utcWithoutDateKeepsClockDate();
};

void TstSerializationController::initTestCase()
{
    // Builds the shared data model before the first test, so its construction is not part of any
    // test.
    ESDataClass::instance();
}

// Listeners connect by these names, misspellings included.
void TstSerializationController::signalsAndSlotsByName()
{
    const QMetaObject &meta = SerializationController::staticMetaObject;
    QStringList methods;
    // Starting at methodOffset leaves out QObject's own methods, so only the controller's signals
    // and slots are listed, in declaration order.
    for (int index = meta.methodOffset(); index < meta.methodCount(); ++index)
        methods.append(QString::fromLatin1(meta.method(index).methodSignature()));
    QCOMPARE(methods,
        QStringList({ "refreasAll(qlonglong)", "nmeaMessageReadyForSending(QString,Port,QString)",
            "sendDataForMark(QString,QStringList)", "commsToCX40StateChanged(bool)",
            "aboutToDeserializeCompleteSetup()", "finishedDeserializingCompleteSetup(bool)",
            "deserializeData(QString)", "timerTimeout()", "setConnectingToJb()",
            "utcAndLocaDatelTimeUpdated()", "utcTimeUpdated()", "updateRuntimeInfoTime()",
            "utcTimeReceivedFromNmea()" }));
    // The slot is private, which is why TestedController reaches it by name.
    QCOMPARE(meta.method(meta.indexOfSlot("timerTimeout()")).access(), QMetaMethod::Private);
    // Repeated calls of instance() give back one object.
    QCOMPARE(SerializationController::instance(), SerializationController::instance());
}

void TstSerializationController::silenceSendsPairOnEleventhTick()
{
    vgrtest::PairingRegistry registry;
    TestedController controller(&registry);
    ESRuntime *runtime = ESDataClass::instance()->getRuntime();
    // Every runtime property is made valid first, so the loss of the link can be seen invalidating
    // each of them.
    runtime->setAllPropertiesValid(true);
    std::vector<std::unique_ptr<QSignalSpy>> changes;
    const QMetaObject *meta = runtime->metaObject();
    // Index 0 is QObject's objectName, so the loop covers only the remaining properties.
    for (int index = 1; index < meta->propertyCount(); ++index)
        changes.push_back(std::make_unique<QSignalSpy>(
            runtime, QByteArray("2" + meta->property(index).notifySignal().methodSignature())));
    vgrtest::SentSentences sent;

    // Ten silent ticks stay below the limit: nothing is sent and no signal is emitted.
    controller.ticks(10);
    QCOMPARE(sent.count(), 0);
    QVERIFY(controller.events.isEmpty());

    // The eleventh tick sends PAIR once, reports the link lost and invalidates each runtime
    // property with exactly one notification.
    controller.ticks(1);
    QCOMPARE(controller.events, QStringList { "comms lost" });
    QCOMPARE(sent.onPort(UDP), QStringList { pairSentence });
    QCOMPARE(sent.count(), 1);
    QVERIFY(!controller.isCommsOk());
    for (int index = 1; index < meta->propertyCount(); ++index) {
        const char *name = meta->property(index).name();
        QVERIFY2(!runtime->isPropertyValid(name), name);
        QVERIFY2(changes.at(index - 1)->count() == 1, name);
    }

    // The count starts again after the PAIR, so the next one follows eleven ticks later, while the
    // link, already lost, is not reported lost a second time.
    controller.ticks(10);
    QCOMPARE(sent.count(), 1);
    controller.ticks(1);
    QCOMPARE(sent.onPort(UDP), QStringList({ pairSentence, pairSentence }));
    QCOMPARE(controller.events, QStringList { "comms lost" });
}

void TstSerializationController::runtimeRecordsDoNotPostponePair()
{
    vgrtest::PairingRegistry registry;
    TestedController controller(&registry);
    vgrtest::SentSentences sent;
    for (int tick = 0; tick < 11; ++tick) {
        // Here, with no setup accepted yet, a runtime record before each tick does not reset the
        // count, and the eleventh tick still sends PAIR.
        controller.deserializeData("Type_Runtime,DepthKeel=4.5");
        controller.ticks(1);
    }
    QCOMPARE(sent.onPort(UDP), QStringList { pairSentence });
}

void TstSerializationController::acceptedSetupKeepsLinkAlive()
{
    vgrtest::PairingRegistry registry;
    TestedController controller(&registry);
    vgrtest::SentSentences sent;
    // Once a complete setup is accepted, runtime records do reset the count.
    controller.deserializeData(completeSetup());
    for (int tick = 0; tick < 30; ++tick) {
        controller.ticks(1);
        // Records arrive after ticks 10, 20 and 30, so the silence never passes ten ticks and no
        // PAIR is sent in 30 ticks.
        if (tick % 10 == 9)
            controller.deserializeData("Type_Runtime,DepthKeel=4.5");
    }
    QCOMPARE(sent.count(), 0);
    // Eleven ticks with no record then bring the PAIR.
    controller.ticks(11);
    QCOMPARE(sent.onPort(UDP), QStringList { pairSentence });
}

void TstSerializationController::completeSetupsReportNewConnection()
{
    vgrtest::PairingRegistry registry;
    TestedController controller(&registry);
    // A new controller starts in the connecting state.
    QVERIFY(controller.isConnectingToJb());
    controller.deserializeData(completeSetup());
    // The first complete setup finishes with true and ends connecting; the same record again
    // finishes with false.
    QCOMPARE(controller.events, QStringList({ "about to apply", "applied, new" }));
    QVERIFY(!controller.isConnectingToJb());
    controller.events.clear();
    controller.deserializeData(completeSetup());
    QCOMPARE(controller.events, QStringList({ "about to apply", "applied" }));
}

void TstSerializationController::setupAfterLostLinkRestoresLink()
{
    vgrtest::PairingRegistry registry;
    TestedController controller(&registry);
    controller.deserializeData(completeSetup());
    // Eleven silent ticks lose the link.
    controller.ticks(11);
    controller.events.clear();
    controller.deserializeData(completeSetup());
    // The link comes back between the two setup signals, and because it had been lost, the setup
    // is reported as new.
    QCOMPARE(controller.events, QStringList({ "about to apply", "comms up", "applied, new" }));
    QVERIFY(controller.isCommsOk());
}

void TstSerializationController::savedSetupRecordIsIgnored()
{
    vgrtest::PairingRegistry registry;
    TestedController controller(&registry);
    vgrtest::SentSentences sent;
    ESOtherSettings *other = ESDataClass::instance()->getSetup()->OtherSettings();
    // A known counter value is stored first so that the serialized text has a piece to change.
    other->setDateTimeReceivedCounter(5);
    QString saved = completeSetup();
    QVERIFY(saved.contains("DateTimeReceivedCounter=5"));
    // Had the record been applied, the counter would read 77.
    saved.replace("DateTimeReceivedCounter=5", "DateTimeReceivedCounter=77");
    // A Set_Mark piece right after the header keeps the whole record from being applied: no
    // signals, no change and nothing sent.
    saved.replace("Type_Setup,", "Type_Setup,Set_Mark=1,");
    controller.deserializeData(saved);
    QVERIFY(controller.events.isEmpty());
    QCOMPARE(other->DateTimeReceivedCounter(), 5);
    QCOMPARE(sent.count(), 0);
}

void TstSerializationController::failingSetupSendsPairAtOnce()
{
    vgrtest::PairingRegistry registry;
    TestedController controller(&registry);
    controller.deserializeData(completeSetup());
    controller.events.clear();
    vgrtest::SentSentences sent;
    QTest::ignoreMessage(QtDebugMsg, failureLine);
    // A setup that cannot be parsed sends PAIR at once, without waiting for ticks of silence.
    controller.deserializeData("Type_Setup,SetupSetup,broken");
    QCOMPARE(sent.onPort(UDP), QStringList { pairSentence });
    // About-to-apply is still emitted before the failure; the link is then reported lost and the
    // controller returns to connecting.
    QCOMPARE(controller.events, QStringList({ "about to apply", "comms lost" }));
    QVERIFY(controller.isConnectingToJb());
    // The counter starts again: the next PAIR follows 11 ticks later.
    controller.ticks(10);
    QCOMPARE(sent.count(), 1);
    controller.ticks(1);
    QCOMPARE(sent.count(), 2);
}

void TstSerializationController::pairHandlerMarksConnecting()
{
    vgrtest::PairingRegistry registry;
    TestedController controller(&registry);
    controller.deserializeData(completeSetup());
    QVERIFY(!controller.isConnectingToJb());
    // Sending a PAIR through the registry's handler puts the controller back into connecting,
    // through the connection made in its constructor.
    registry.pair()->sendSinglePairMessage();
    QVERIFY(controller.isConnectingToJb());
}

void TstSerializationController::dispatch_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("property");
    QTest::addColumn<bool>("applied");
    // Prefix of single-property records for OtherSettings: header, marker, class and path, then
    // Name=value.
    const QString setupPath = "Type_Setup,SingleProperty,ESSetup,OtherSettings,";
    // Records come in two forms: a single-property one naming class and path, and a complete one
    // listing Name=value pieces straight after the header.
    QTest::newRow("runtime single") << "Type_Runtime,SingleProperty,ESRuntime,DepthKeel=12"
                                    << "runtime"
                                    << "DepthKeel" << true;
    QTest::newRow("runtime complete") << "Type_Runtime,DepthKeel=12"
                                      << "runtime"
                                      << "DepthKeel" << true;
    // A NoAck suffix on the header still dispatches to the same object.
    QTest::newRow("runtime NoAck single")
        << "Type_RuntimeNoAck,SingleProperty,ESRuntime,DepthKeel=12"
        << "runtime"
        << "DepthKeel" << true;
    QTest::newRow("setup single") << setupPath + "DateTimeReceivedCounter=12"
                                  << "setup"
                                  << "DateTimeReceivedCounter" << true;
    QTest::newRow("setup NoAck single")
        << "Type_SetupNoAck,SingleProperty,ESSetup,OtherSettings,DateTimeReceivedCounter=12"
        << "setup"
        << "DateTimeReceivedCounter" << true;
    // NoAck is only recognised at the end of the header, so "Type_NoAckSetup" reaches no object.
    QTest::newRow("NoAck not at the end") << "Type_NoAckSetup,SingleProperty,ESSetup,"
                                             "OtherSettings,DateTimeReceivedCounter=12"
                                          << "setup"
                                          << "DateTimeReceivedCounter" << false;
    QTest::newRow("alert single") << "Type_Alert,SingleProperty,ESAlerts,AckFromDisplay=12"
                                  << "alerts"
                                  << "AckFromDisplay" << true;
    QTest::newRow("alert complete") << "Type_Alert,AckFromDisplay=12"
                                    << "alerts"
                                    << "AckFromDisplay" << true;
    // The class name is matched as it is written in the record.
    QTest::newRow("comms single")
        << "Type_SetupCommsInfo,SingleProperty,ComminicationInformation,ChannelNumber=12"
        << "comms"
        << "ChannelNumber" << true;
    QTest::newRow("comms complete") << "Type_SetupCommsInfo,ChannelNumber=12"
                                    << "comms"
                                    << "ChannelNumber" << true;
    // A complete mark record changes Depth, while the single-property mark record below leaves it
    // at 7.
    QTest::newRow("mark complete") << "Type_Mark,Depth=12,MarkData=ManualMark"
                                   << "marks"
                                   << "Depth" << true;
    QTest::newRow("mark single") << "Type_Mark,SingleProperty,MarkObject,Depth=12"
                                 << "marks"
                                 << "Depth" << false;
    // An unknown header reaches no object.
    QTest::newRow("unknown type") << "Type_Other,DepthKeel=12"
                                  << "runtime"
                                  << "DepthKeel" << false;
}

void TstSerializationController::dispatch()
{
    QFETCH(QString, record);
    QFETCH(QString, object);
    QFETCH(QString, property);
    QFETCH(bool, applied);
    vgrtest::PairingRegistry registry;
    TestedController controller(&registry);
    QObject *receiver = target(object);
    const QByteArray name = property.toLatin1();
    // Each target is preset to 7 so that a value of 12 can only come from the record; the string
    // is converted to the property's type on write.
    receiver->setProperty(name, QStringLiteral("7"));
    QCOMPARE(receiver->property(name).toString(), QString("7"));

    controller.deserializeData(record);

    QCOMPARE(receiver->property(name).toString(), applied ? QString("12") : QString("7"));
    // None of these records touches the link state.
    QVERIFY(controller.events.isEmpty());
}

void TstSerializationController::badInput_data()
{
    QTest::addColumn<QString>("record");
    // A complete settings record that does not apply asks for a new pairing.
    QTest::addColumn<bool>("failedSetup");
    QTest::newRow("empty") << "" << false;
    QTest::newRow("comma") << "," << false;
    QTest::newRow("NoAck") << "NoAck" << false;
    // The header alone counts as no setup, while the same header with a trailing comma is treated
    // as a complete setup that fails.
    QTest::newRow("setup NoAck alone") << "Type_SetupNoAck" << false;
    QTest::newRow("setup NoAck comma") << "Type_SetupNoAck," << true;
    // A setup header followed by pieces that do not parse also fails and asks for pairing.
    QTest::newRow("setup broken") << "Type_Setup,AlertSetup,=,==" << true;
    QTest::newRow("unknown header") << "Type_Whatever,A=1,B=2" << false;
    QTest::newRow("header only pieces") << "Type_Runtime,,,," << false;
    // Single-property records with a missing, unknown or unconvertible path or value are dropped
    // without a signal.
    QTest::newRow("single without property") << "Type_Setup,SingleProperty" << false;
    QTest::newRow("single unknown path")
        << "Type_Setup,SingleProperty,ESSetup,Nothing,Here=1" << false;
    QTest::newRow("single wrong value")
        << "Type_Setup,SingleProperty,ESSetup,OtherSettings,DateTimeReceivedCounter=abc" << false;
    QTest::newRow("runtime wrong values") << "Type_Runtime,DepthKeel=x=T,DepthSurface=nan" << false;
    QTest::newRow("alert wrong values")
        << "Type_Alert,AckFromDisplay,SilenceAllFromDisplay=7" << false;
    QTest::newRow("comms wrong values") << "Type_SetupCommsInfo,ChannelNumber=99999999999" << false;
    QTest::newRow("mark wrong values") << "Type_Mark,MarkData=Range//99,Depth" << false;
    // Builds a runtime record with 10,000 pieces named P0 to P9999, none of them a runtime
    // property, to check that length alone neither throws nor sends.
    QString many = "Type_Runtime";
    for (int piece = 0; piece < 10000; ++piece)
        many += QStringLiteral(",P%1=%1").arg(piece);
    QTest::newRow("10,000 pieces") << many << false;
    QTest::newRow("10,000 pieces, unknown")
        << QString(many).replace("Type_Runtime", "Type_X") << false;
    // A header followed by 10,000 empty pieces.
    QTest::newRow("10,000 empty pieces") << "Type_Alert" + QString(10000, ',') << false;
}

void TstSerializationController::badInput()
{
    QFETCH(QString, record);
    QFETCH(bool, failedSetup);
    vgrtest::PairingRegistry registry;
    TestedController controller(&registry);
    vgrtest::SentSentences sent;
    if (failedSetup)
        QTest::ignoreMessage(QtDebugMsg, failureLine);
    // Any exception fails only this row instead of ending the run.
    try {
        controller.deserializeData(record);
    } catch (...) {
        QFAIL("a received record threw");
    }
    // A failed setup sends PAIR at once and never reports a new connection.
    if (failedSetup) {
        QCOMPARE(sent.onPort(UDP), QStringList { pairSentence });
        QVERIFY(!controller.events.contains("applied, new"));
        return;
    }
    // Every other bad record leaves the controller as it was: nothing sent, no signal, and the
    // link still counted as up.
    QCOMPARE(sent.count(), 0);
    QVERIFY(controller.events.isEmpty());
    QVERIFY(controller.isCommsOk());
}

void TstSerializationController::startRunsTheOneSecondTimer()
{
    vgrtest::PairingRegistry registry;
    TestedController controller(&registry);
    // The timer is a child of the controller, so findChild reaches it without an accessor.
    auto *timer = controller.findChild<QTimer *>();
    QVERIFY(timer);
    // Construction sets the one-second interval but leaves the timer stopped until start().
    QVERIFY(!timer->isActive());
    QCOMPARE(timer->interval(), 1000);
    controller.start();
    QVERIFY(timer->isActive());
    QVERIFY(!timer->isSingleShot());
}

void TstSerializationController::localAndUtcTime()
{
    vgrtest::PairingRegistry registry;
    TestedController controller(&registry);
    ESRuntime *runtime = ESDataClass::instance()->getRuntime();
    ESOtherSettings *other = ESDataClass::instance()->getSetup()->OtherSettings();
    // Known starting values let the test see each one step up by one.
    other->setDateTimeReceivedCounter(3);
    other->setTimeReceived(0);
    QSignalSpy offsetChanged(runtime, &ESRuntime::UtcToLocalDateTimeSecsOffsetChanged);
    // The shared emitter carries the settings records sent out.
    QSignalSpy records(SerializableClass::signalEmitter(), &SignalEmitter::signalEmitString);
    // Two hours east of Greenwich: UTC is local time minus two hours.
    setZda(101530, 14, 3, 2031, -2, 0);

    QTest::ignoreMessage(QtDebugMsg, "Local and UTC are valid");
    // With ZDA date, time and zone all valid, one call learns both the offset and the UTC time.
    QMetaObject::invokeMethod(&controller, "utcAndLocaDatelTimeUpdated");

    QVERIFY(isUtcTimeReceived());
    QVERIFY(isUtcToLocalOffsetValid());
    // A zone field of -2 hours gives an offset of +7200 seconds.
    QCOMPARE(utcToLocalOffsetSecs(), 7200);
    QCOMPARE(offsetChanged.count(), 1);
    QCOMPARE(runtime->UtcToLocalDateTimeSecsOffset(), 7200);
    const QDateTime shown = QDateTime::fromString(runtime->UtcDateTime(), Qt::ISODate);
    // The clock keeps running after it is set, so a few seconds of drift are allowed.
    QVERIFY(qAbs(shown.secsTo(QDateTime(QDate(2031, 3, 14), QTime(10, 15, 30), Qt::UTC))) < 5);
    // The counter goes from 3 to 4 and TimeReceived from 0 to 1, each sent as its own record in
    // that order.
    QCOMPARE(other->DateTimeReceivedCounter(), 4);
    QCOMPARE(other->TimeReceived(), 1);
    QCOMPARE(sentProperties(records), QStringList({ "DateTimeReceivedCounter", "TimeReceived" }));

    // The same time again learns nothing and sends nothing.
    records.clear();
    QTest::ignoreMessage(QtDebugMsg, "Local and UTC are valid");
    QMetaObject::invokeMethod(&controller, "utcAndLocaDatelTimeUpdated");
    QCOMPARE(records.count(), 0);
    QCOMPARE(offsetChanged.count(), 1);
}

void TstSerializationController::timeOfPositionWithoutZda()
{
    vgrtest::PairingRegistry registry;
    TestedController controller(&registry);
    // The clock's date is known, as after a ZDA: only then is a reception counted.
    setUtcDateTime(currentUtcDateTime(), true);
    ESOtherSettings *other = ESDataClass::instance()->getSetup()->OtherSettings();
    other->setDateTimeReceivedCounter(3);
    QSignalSpy records(SerializableClass::signalEmitter(), &SignalEmitter::signalEmitString);
    // With the ZDA time invalid, utcTimeUpdated takes the time of day from the position data.
    NmeaData::instance()->getZdaData()->Utc()->setValid(false);
    // Ten hours away from the clock's learnt time, so the offset moves.
    const QDateTime target = currentUtcDateTime().addSecs(10 * 3600);
    const QTime time = target.time();
    // Packs the target time in hhmmss form, e.g. 14:05:09 becomes 140509.
    NmeaData::instance()->UtcOfPosition()->setValue(
        time.hour() * 10000 + time.minute() * 100 + time.second());

    QMetaObject::invokeMethod(&controller, "utcTimeUpdated");

    // The clock keeps its date and takes the new time of day.
    const QDateTime expected(currentUtcDateTime().date(), time, Qt::UTC);
    QVERIFY(qAbs(currentUtcDateTime().secsTo(expected)) < 5);
    // Here TimeReceived is sent before the counter, the reverse of the ZDA path.
    QCOMPARE(sentProperties(records), QStringList({ "TimeReceived", "DateTimeReceivedCounter" }));
    QCOMPARE(other->DateTimeReceivedCounter(), 4);

    // An impossible time of position changes nothing.
    records.clear();
    // Read as hhmmss this gives 99 hours, 61 minutes and 99 seconds.
    NmeaData::instance()->UtcOfPosition()->setValue(996199);
    QMetaObject::invokeMethod(&controller, "utcTimeUpdated");
    QCOMPARE(records.count(), 0);
    // The clock still holds the time set before.
    QVERIFY(qAbs(currentUtcDateTime().secsTo(expected)) < 5);
}

void TstSerializationController::utcWithoutDateKeepsClockDate()
{
    vgrtest::PairingRegistry registry;
    TestedController controller(&registry);
    // A full ZDA at noon on 1 June 2035 with no zone offset first sets the clock's date.
    setZda(120000, 1, 6, 2035, 0, 0);
    QTest::ignoreMessage(QtDebugMsg, "Local and UTC are valid");
    QMetaObject::invokeMethod(&controller, "utcAndLocaDatelTimeUpdated");
    QCOMPARE(currentUtcDateTime().date(), QDate(2035, 6, 1));

    // A ZDA whose date fields are empty: the time of day is taken on the
    // clock's own date instead of throwing the learnt date away.
    ZdaData *zda = NmeaData::instance()->getZdaData();
    // Invalidating the day alone is enough to make the date unusable.
    zda->Day()->setValid(false);
    zda->Utc()->setValue(180000);
    QTest::ignoreMessage(QtDebugMsg, "Only UTC is valid");
    QMetaObject::invokeMethod(&controller, "utcAndLocaDatelTimeUpdated");
    QCOMPARE(currentUtcDateTime().date(), QDate(2035, 6, 1));
    // The time moves to 18:00 on the kept date.
    QVERIFY(qAbs(currentUtcDateTime().time().secsTo(QTime(18, 0))) < 5);
}

VGR_TEST_MAIN(TstSerializationController)
#include "tst_serializationcontroller.moc"
