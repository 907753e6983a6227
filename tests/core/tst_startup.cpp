// test-needs: netns
#include "core/centralbaseclass.h"

#include "alerts/alarmwidget.h"
#include "connectioncount.h"
#include "core/clockservices.h"
#include "core/networkselectwidget.h"
#include "core/nmeacontroller.h"
#include "core/watchdog.h"
#include "datamodel/cu_r207_setup.h"
#include "datamodel/es_alerts.h"
#include "datamodel/escx40setup.h"
#include "datamodel/esdataclass.h"
#include "datamodel/eslocalsetup.h"
#include "datamodel/esothersettings.h"
#include "datamodel/esruntime.h"
#include "datamodel/essetup.h"
#include "datamodel/remotedimmingsetup.h"
#include "datamodel/serializationcontroller.h"
#include "datamodel/signalemitter.h"
#include "hardware/nmeaportscommunicationcontroller.h"
#include "logging/comms/bufferedrecorder.h"
#include "logging/comms/communicationslogging.h"
#include "logging/comms/messagelogger.h"
#include "network/listofsfisonnetwork.h"
#include "network/nmeainputbuffer.h"
#include "network/nmeaoverudpcontroller.h"
#include "network/udp61162450controller.h"
#include "nmea/nmeahandler.h"
#include "nmea/nmeahandlercontainer.h"
#include "nmea/proprietary/handlerpzvqreboot.h"
#include "presentation/propertyinfo/valuepropertyinfo.h"
#include "presentation/registry/esdatainfoclass.h"
#include "quietsystem.h"
#include "recordinggpiocontainer.h"
#include "screens/basescreen.h"
#include "screens/setup/communicationinformationtable.h"
#include "testvgrsystem.h"
#include "vgrtestmain.h"
#include "widgettesting.h"

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMutex>
#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QPushButton>
#include <QSemaphore>
#include <QSignalSpy>
#include <QUdpSocket>

namespace {

// Holds every message text logged while collectDebugLines is installed. The mutex guards the
// appends, because Qt may call a message handler from any thread.
QMutex logMutex;
QStringList debugLines;
// The handler that was active before collectDebugLines. collectDebugLines calls it without
// checking for null, so it must be stored before the new handler goes in.
QtMessageHandler previousHandler = nullptr;

void collectDebugLines(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    {
        // The lock covers only the append, not the call to the previous handler.
        QMutexLocker locker(&logMutex);
        debugLines.append(text);
    }
    previousHandler(type, context, text);
}

// Records what the start-up hands to the hooks and when.
class StartedSystem : public CentralBaseClass
{
public:
    QList<int> getInvalidGroupIndexes() override { return { 0, 1, 2, 4, 6 }; }
    int getBeepMode() override { return 0; }
    // Counted so the first case can show that the start-up never calls this hook.
    void reservedHook() override { ++reservedCalls; }
    void connectAlertSignals() override { events.append("connectAlertSignals"); }
    bool getAlertBuzzerState(bool *, bool *, int *) override { return false; }
    void epvCommandReceived(int commandId, QString value) override
    {
        events.append(QString("epv %1 %2").arg(commandId).arg(value));
    }
    // Takes a snapshot of the network selection widget at the moment the system reports started.
    // It records the widget's own visibility, whether its combo box and push button are visible,
    // and its label text.
    void afterSystemStarted() override
    {
        events.append("afterSystemStarted");
        auto *label = networkSelectWidget->findChild<QLabel *>("label");
        loadingState = QStringList { networkSelectWidget->isVisible() ? "shown" : "hidden",
            networkSelectWidget->findChild<QComboBox *>("comboBox")->isVisible() ? "combo"
                                                                                 : "no combo",
            networkSelectWidget->findChild<QPushButton *>("pushButton")->isVisible() ? "button"
                                                                                     : "no button",
            label->text() };
    }
    void afterSettingsConnected() override
    {
        // Appends the running thread's object name. The first case expects an empty name, which
        // sets this hook apart from the main thread named "Main thread".
        events.append("afterSettingsConnected " + QThread::currentThread()->objectName());
    }
    void cx40CommsStateChanged(bool communicationUp) override
    {
        events.append(QString("comms %1").arg(communicationUp));
    }

    // The cast is unchecked. It relies on createHardware building a TestVgrHardware that is also a
    // RecordingHardware.
    RecordingGpioContainer *gpioRecord() const
    {
        return static_cast<RecordingHardware *>(hardware)->recordingGpio();
    }
    TestStorageDeviceController *storage() const
    {
        return static_cast<TestVgrHardware *>(hardware)->testStorage();
    }

    using CentralBaseClass::baseScreen;
    using CentralBaseClass::forwardingController;
    using CentralBaseClass::nmeaController;
    using CentralBaseClass::nmeaGroupTimer;
    using CentralBaseClass::portsController;
    using CentralBaseClass::rebootDelayMsecs;
    using CentralBaseClass::restoreResetDelayMsecs;
    using CentralBaseClass::udpController;
    using CentralBaseClass::watchdog;
    using CentralBaseClass::watchdogThread;

    // Hook calls in the order they arrived. Cases that check their own hook calls clear this list
    // first.
    QStringList events;
    QStringList loadingState;
    int reservedCalls = 0;

protected:
    // Swaps in the test hardware, which records GPIO calls and provides test storage for the cases
    // below.
    Hardware *createHardware() override { return new TestVgrHardware(this); }
};

// Shortcut to the junction-box setup held by the data singleton.
ESCX40Setup *boxSetup()
{
    return ESDataClass::instance()->getSetup()->CX40Setup();
}

// Shortcut to the display setup held by the data singleton's local setup.
CU_R207_Setup *displaySetup()
{
    return ESDataClass::instance()->getLocalSetup()->DisplaySetup();
}

} // namespace

// initTestCase starts one system, and every case runs against it in order. Any group, mode,
// pairing or warning a case leaves behind carries into the next case, so most cases put back what
// they change.
class TstStartup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void startsAtOnceOnAnInterfaceThatIsUp();
    void groupsFromTheSettings();
    void standbySwitchesEachPair_data();
    void standbySwitchesEachPair();
    void wakeUp_data();
    void wakeUp();
    void nmeaGroupFollowsTheJunctionBoxAfterQuiet();
    void junctionBoxDateTime_data();
    void junctionBoxDateTime();
    void versions_data();
    void versions();
    void junctionBoxSfi_data();
    void junctionBoxSfi();
    void linkState();
    void addressColours_data();
    void addressColours();
    void requestsFromTheAlertPanel_data();
    void requestsFromTheAlertPanel();
    void clockAndRemoteCommands();
    void desktopBoard();
    void restoreChain();
    void shutDownWritesTheLogAndLeavesAStuckWatchdog();

private:
    // Datagram texts heard on the unit's NMEA group since the last call.
    QStringList heard();

    // Owned here. The last case deletes it to test the shut-down, and cleanupTestCase deletes it
    // when that case does not run.
    StartedSystem *system = nullptr;
    QUdpSocket listener;
    // What the sentence relay was asked to send, with whether the main
    // window was visible at that moment.
    QStringList sendRequests;
};

void TstStartup::initTestCase()
{
    // ShareAddress and ReuseAddressHint let the system's own socket bind the same port on this
    // host.
    QVERIFY(listener.bind(
        QHostAddress::AnyIPv4, 60004, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint));
    QVERIFY(listener.joinMulticastGroup(
        QHostAddress("239.192.0.4"), QNetworkInterface::interfaceFromName("lo")));
    // Set before start-up, so the versions cases compare the junction box against compatibility
    // version 1.1.5.
    displaySetup()->setSoftwareVersion("SW-R318_1.1.5.0");

    system = new StartedSystem;
    // Connected before start-up so that the DEVSTART request sent while starting is recorded,
    // along with whether the main window was already visible.
    connect(NmeaHandler::getSignalEmitter(), &SignalEmitter::signalNmeaMessageTypeAndPortAndId,
        this, [this](QString type, Port, QString) {
            sendRequests.append(type
                + (system->baseScreen && system->baseScreen->isVisible() ? " window shown"
                                                                         : " window hidden"));
        });
    // Collects every message the start-up logs for groupsFromTheSettings. The old handler goes
    // back right after, so later cases add nothing to debugLines.
    previousHandler = qInstallMessageHandler(collectDebugLines);
    // Starts on the loopback interface. The first case then checks that save-net-interface left no
    // net_interface file.
    vgrtest::startSystem(system, { "spec-net-interface", "lo", "save-net-interface" });
    qInstallMessageHandler(previousHandler);
}

// A function run alone leaves the system running: it is shut down here, as
// the program does before its application object goes, so that no worker
// thread still paints while the process exits.
void TstStartup::cleanupTestCase()
{
    // Deleting nullptr does nothing, so this also covers a run where the last case already deleted
    // the system.
    delete system;
    system = nullptr;
}

QStringList TstStartup::heard()
{
    QStringList texts;
    // Drains only what has already arrived. Each call consumes those datagrams, so callers poll
    // with QTRY and keep what they got.
    while (listener.hasPendingDatagrams())
        texts.append(QString::fromLatin1(listener.receiveDatagram().data().replace('\0', ' ')));
    return texts;
}

void TstStartup::startsAtOnceOnAnInterfaceThatIsUp()
{
    // The window showed only its loading state while the system was built.
    QCOMPARE(system->loadingState, QStringList({ "shown", "no combo", "no button", "Loading..." }));
    QCOMPARE(system->baseScreen->windowTitle(), QString("Quelmar Tandem Series - VGR 200"));
    QVERIFY(system->baseScreen->isVisible());
    QVERIFY(sendRequests.contains("DEVSTART window shown"));
    QVERIFY(!sendRequests.contains("DEVSTART window hidden"));
    QString texts;
    // texts grows across retries because heard consumes what it reads. On failure the message
    // shows everything heard so far.
    QTRY_VERIFY2((texts += heard().join('|')).contains("$PZVQDEVSTART"), qPrintable(texts));

    // The hooks run in this order, and afterSettingsConnected runs on a thread that has no object
    // name.
    QCOMPARE(system->events,
        QStringList({ "connectAlertSignals", "afterSystemStarted", "afterSettingsConnected " }));
    QCOMPARE(QThread::currentThread()->objectName(), QString("Main thread"));
    QCOMPARE(system->reservedCalls, 0);
    QVERIFY(!QFile::exists("net_interface"));
    // The local settings' re-emission paired the junction box.
    QCOMPARE(ListOfSfisOnNetwork::instance()->getConnectedSfis(), QStringList { "SD0108" });
    // The desktop interface data keeps no addresses.
    QCOMPARE(displaySetup()->IP(), QString());
    QCOMPARE(displaySetup()->MacAddress(), QString());
    // The first sounder-test value came before its handler.
    QCOMPARE(system->gpioRecord()->allCalls(), QStringList());
    // The communication monitor shows what the system's forwarding controller
    // collects.
    QCOMPARE(system->baseScreen->getCommunicationInformationTable()
                 ->communicationForwardingController(),
        system->forwardingController);
}

void TstStartup::groupsFromTheSettings()
{
    // The group and port come from the settings, and the start-up log must show the same values.
    QCOMPARE(system->udpController->getNmeaGroupAddress(), QHostAddress("239.192.0.4"));
    QCOMPARE(system->udpController->getNmeaGroupPort(), quint16(60004));
    QVERIFY(
        debugLines.contains("setInitialCommunicationParameters   Add: 239.192.0.4  Port 60004"));
    // The same start-up log must also record the signal extender setting.
    QVERIFY(debugLines.contains("Initialize signal extender: 0"));
}

namespace {

// Each sentence path with its normal and standby slot on the controller.
struct SentencePath
{
    const char *name;
    // Counts the connections from the path's signal to either the normal or the standby slot of
    // the NMEA controller.
    std::function<int(StartedSystem *, bool standbySlot)> count;
};

QList<SentencePath> sentencePaths()
{
    // Builds a counter for a path connected with SIGNAL and SLOT texts on the NMEA signal emitter.
    // The captured pointers point to string literals, so copying them into the lambda keeps them
    // valid.
    auto byText = [](const char *signal, const char *normal, const char *standby) {
        return [=](StartedSystem *system, bool standbySlot) {
            return vgrtest::connectionCount(NmeaHandler::getSignalEmitter(), signal,
                system->nmeaController, standbySlot ? standby : normal);
        };
    };
    return {
        { "type and port",
            byText(SIGNAL(signalNmeaMessageTypeAndPortAndId(QString, Port, QString)),
                SLOT(sendStandardNmeaMessageOfTypeOverPort(QString, Port, QString)),
                SLOT(sendStandardNmeaMessageOfTypeOverPortInStandby(QString, Port, QString))) },
        { "complete sentence",
            byText(SIGNAL(signalTypeAndCompleteNmeaMessageAndPort(QString, QString, Port, bool)),
                SLOT(sendPreparedStandardNmeaMessageOverPort(QString, QString, Port, bool)),
                SLOT(sendPreparedStandardNmeaMessageOverPortInStandby(
                    QString, QString, Port, bool))) },
        { "sentence list",
            byText(SIGNAL(signalTypeAndCompleteNmeaMessageListWithCustomDestinationSFI(
                       QString, QList<QString>, Port, QString, QString)),
                SLOT(sendPreparedStandardNmeaListWithCustomDestinationSFI(
                    QString, QList<QString>, Port, QString, QString)),
                SLOT(sendPreparedStandardNmeaListWithCustomDestinationSFIInStandby(
                    QString, QList<QString>, Port, QString, QString))) },
        { "alert list",
            byText(SIGNAL(signalTypeAndCompleteAlertMessageListWithCustomDestinationSFI(
                       QString, QList<QString>, Port, QString, QString)),
                SLOT(sendPreparedAlertMessageOverPort(
                    QString, QList<QString>, Port, QString, QString)),
                SLOT(sendPreparedAlertMessageOverPortInStandby(
                    QString, QList<QString>, Port, QString, QString))) },
        { "records",
            [](StartedSystem *system, bool standbySlot) {
                // This path is connected with member-function pointers, so the count is taken with
                // those pointers, while the SIGNAL text names the signal.
                return vgrtest::functionConnectionCount(ESDataClass::instance(),
                    SIGNAL(parseData(QString, QString, QStringList)), &AbstractDataClass::parseData,
                    system->nmeaController,
                    standbySlot ? &NmeaController::sendProprietaryNmeaListInStandby
                                : &NmeaController::sendProprietaryNmeaList);
            } },
        { "received groups",
            [](StartedSystem *system, bool standbySlot) {
                // The received-group path starts at the UDP controller's input buffer, not at the
                // signal emitter.
                return vgrtest::functionConnectionCount(
                    system->udpController->getNmeaOverUdpController()->getInputBuffer(),
                    SIGNAL(parse(NmeaGroupInfo)), &NmeaInputBuffer::parse, system->nmeaController,
                    standbySlot ? &NmeaController::handleReceivedNmeaListInStandby
                                : &NmeaController::handleReceivedNmeaList);
            } },
    };
}

} // namespace

void TstStartup::standbySwitchesEachPair_data()
{
    // The modes are applied in order before the connections are counted; an empty list keeps the
    // started state.
    QTest::addColumn<QList<int>>("modes");
    QTest::addColumn<bool>("standby");
    QTest::newRow("as started") << QList<int>() << false;
    QTest::newRow("standby") << QList<int> { 1 } << true;
    // Entering standby twice must not connect the standby slots twice.
    QTest::newRow("standby twice") << QList<int> { 1, 1 } << true;
    QTest::newRow("back to normal") << QList<int> { 1, 0 } << false;
    // Any mode other than 1 counts as normal: 7 after 1 switches back.
    QTest::newRow("unknown mode is normal") << QList<int> { 1, 7 } << false;
}

void TstStartup::standbySwitchesEachPair()
{
    QFETCH(QList<int>, modes);
    QFETCH(bool, standby);
    for (int mode : modes)
        boxSetup()->setSystemInNormalOrStandbyMode(mode);
    for (const SentencePath &path : sentencePaths()) {
        // Each of the six paths must have exactly one connection to the slot for the current mode
        // and none to the other.
        QCOMPARE(path.count(system, standby), 1);
        QCOMPARE(path.count(system, !standby), 0);
    }
    // Returns to normal mode for the cases that follow.
    boxSetup()->setSystemInNormalOrStandbyMode(0);
}

void TstStartup::wakeUp_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("in normal operation") << 0;
    QTest::newRow("in standby") << 1;
}

void TstStartup::wakeUp()
{
    QFETCH(int, mode);
    boxSetup()->setSystemInNormalOrStandbyMode(mode);
    // The spies are made after the mode is set, so they see only what the wake-up does.
    QSignalSpy modeChanges(boxSetup(), &ESCX40Setup::SystemInNormalOrStandbyModeChanged);
    QSignalSpy records(SerializableClass::signalEmitter(), &SignalEmitter::signalEmitString);

    emit system->baseScreen->systemWakeUpSignal();

    // The wake-up changes the mode only from standby. From normal no change signal fires, yet one
    // record is still emitted.
    QCOMPARE(modeChanges.count(), mode == 0 ? 0 : 1);
    QCOMPARE(boxSetup()->SystemInNormalOrStandbyMode(), 0);
    QCOMPARE(records.count(), 1);
    const QString record = records.first().first().toString();
    // The record names the mode field and ends with the new value 0.
    QVERIFY2(record.contains(",SystemInNormalOrStandbyMode") && record.endsWith("=0"),
        qPrintable(record));
    for (const SentencePath &path : sentencePaths())
        QCOMPARE(path.count(system, false), 1);
}

void TstStartup::nmeaGroupFollowsTheJunctionBoxAfterQuiet()
{
    // A quiet period long enough that a slow machine still makes the second
    // change well inside it.
    system->nmeaGroupTimer->setInterval(1000);
    QSignalSpy moves(system->udpController, &Udp61162450Controller::nmeaGroupChanged);
    // What the earlier cases left waiting (the window's paints, which take
    // seconds under the sanitizers) runs before the quiet period starts.
    QTest::qWait(0);
    boxSetup()->setGroup(5);
    // 100 ms lies well inside the 1000 ms quiet period, so nothing has moved yet.
    QTest::qWait(100);
    QCOMPARE(moves.count(), 0);
    // Started before the second change, which restarts the quiet period
    // somewhere inside its own handling, however long that takes.
    QElapsedTimer sinceSecond;
    sinceSecond.start();
    boxSetup()->setGroup(7);
    // The display follows the box's group and remembers the previous one at once. Only the
    // multicast move waits for quiet.
    QCOMPARE(displaySetup()->Group(), 7);
    QCOMPARE(displaySetup()->previousGroup(), 5);
    // Exactly one move: the second change restarted the quiet period, so the system never joined
    // group 5.
    QTRY_COMPARE_WITH_TIMEOUT(moves.count(), 1, 10000);
    // A coarse timer may end up to 5 % early.
    QVERIFY2(sinceSecond.elapsed() >= 900, qPrintable(QString::number(sinceSecond.elapsed())));
    // The move lands on the address and port for group 7.
    QCOMPARE(system->udpController->getNmeaGroupAddress(), QHostAddress("239.192.0.8"));
    QCOMPARE(system->udpController->getNmeaGroupPort(), quint16(60008));
    // A further wait beyond a full quiet period must bring no extra move.
    QTest::qWait(1200);
    QCOMPARE(moves.count(), 1);

    // Back on the group the listener hears.
    boxSetup()->setGroup(3);
    // Moving back lets the listener hear the unit again in the cases that follow.
    QTRY_COMPARE(moves.count(), 2);
    QCOMPARE(system->udpController->getNmeaGroupAddress(), QHostAddress("239.192.0.4"));
}

void TstStartup::junctionBoxDateTime_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("taken");
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("no date") << "yesterday" << false;
    QTest::newRow("impossible date") << "2026-13-45T25:61:00" << false;
    // An overlong text is refused like any other unreadable one.
    QTest::newRow("1000 characters") << QString(1000, '9') << false;
    QTest::newRow("valid") << "2031-03-04T05:06:07" << true;
}

void TstStartup::junctionBoxDateTime()
{
    QFETCH(QString, text);
    QFETCH(bool, taken);
    // The offset between the clock service's UTC time and the system clock, taken before the
    // change.
    const qint64 offsetBefore = utcOffsetSecs();
    ESRuntime *runtime = ESDataClass::instance()->getRuntime();
    // The runtime value reaches the clock in a later pass of the event loop.
    runtime->setUtcDateTime(text);
    QTest::qWait(20);
    if (!taken) {
        // The supervision may republish the clock's own time meanwhile.
        QVERIFY(qAbs(utcOffsetSecs() - offsetBefore) <= 1);
        return;
    }
    QVERIFY(isDateTimeSet());
    // The text carries no zone, so it is read as UTC before comparing.
    QDateTime given = QDateTime::fromString(text, Qt::ISODate);
    given.setTimeSpec(Qt::UTC);
    // The expected offset is the time from now to the given moment. It allows 2 seconds for the 20
    // ms wait and rounding.
    const qint64 expected = QDateTime::currentDateTimeUtc().secsTo(given);
    QVERIFY2(qAbs(utcOffsetSecs() - expected) <= 2, qPrintable(QString::number(utcOffsetSecs())));
}

void TstStartup::versions_data()
{
    QTest::addColumn<QString>("junctionBox");
    QTest::addColumn<QString>("warning");
    // This matches the display's 1.1.5 set in initTestCase, so no warning may show.
    QTest::newRow("same compatibility version") << "SW-R310_1.1.5.0" << QString();
    QTest::newRow("other compatibility version")
        << "SW-R310_1.1.6.0"
        << "Incompatible software versions! \nCU: 1.1.5  &  JB: 1.1.6 \nPlease change CU to "
           "1.1.6 \nor JB to 1.1.5";
    // Malformed, missing and overlong versions show only the generic opening of the warning, with
    // no version details.
    QTest::newRow("malformed") << "SW-R310_"
                               << "Incompatible software versions!";
    QTest::newRow("no text") << QString() << "Incompatible software versions!";
    QTest::newRow("long text") << QString(1000, '.') << "Incompatible software versions!";
}

void TstStartup::versions()
{
    QFETCH(QString, junctionBox);
    QFETCH(QString, warning);
    auto *label = system->baseScreen->findChild<QLabel *>("warning_message_label");
    QVERIFY(label);
    // An earlier warning is shown first, so the compatible row proves that a matching version
    // hides it.
    system->baseScreen->showWarningMessage("earlier warning");

    boxSetup()->setSoftwareVersion(junctionBox);

    // The label is visible exactly when the row expects a warning.
    QCOMPARE(label->isVisible(), !warning.isEmpty());
    if (!warning.isEmpty())
        QVERIFY2(label->text().startsWith(warning), qPrintable(label->text()));
    // Only the full-format row is compared whole and saved as a screenshot.
    if (QTest::currentDataTag() == QByteArray("other compatibility version")) {
        QCOMPARE(label->text(), warning);
        QVERIFY(!vgrtest::saveScreenshot(system->baseScreen, "startup_version_warning").isEmpty());
    }
}

void TstStartup::junctionBoxSfi_data()
{
    QTest::addColumn<QString>("sfi");
    QTest::addColumn<bool>("taken");
    // Each refused SFI contains whitespace or one of the characters , = ; and must leave both the
    // pairing and the settings file untouched.
    QTest::newRow("space") << "SD01 09" << false;
    QTest::newRow("tab") << "SD01\t9" << false;
    QTest::newRow("comma") << "SD0,09" << false;
    QTest::newRow("equals") << "SD0=09" << false;
    QTest::newRow("semicolon") << "SD0;09" << false;
    QTest::newRow("plain") << "SD0200" << true;
}

void TstStartup::junctionBoxSfi()
{
    QFETCH(QString, sfi);
    QFETCH(bool, taken);
    CU_R207_Setup *display = displaySetup();
    const QString before = display->PairedSFI();
    const QString file = display->settingsDirectory() + display->fileName();
    // Removing the settings file first lets its presence afterwards show whether the display setup
    // was saved.
    QFile::remove(file);
    if (!taken)
        QTest::ignoreMessage(QtDebugMsg, qPrintable("Junction box SFI refused: " + sfi));

    boxSetup()->setLocalSFI(sfi);

    QCOMPARE(display->PairedSFI(), taken ? sfi : before);
    if (taken) {
        // An accepted SFI keeps the old one as the previous pairing and saves the settings. The
        // old SFI is then restored, so later cases stay paired.
        QCOMPARE(display->previousPairedSfi(), before);
        QVERIFY(QFile::exists(file));
        boxSetup()->setLocalSFI(before);
        QCOMPARE(display->PairedSFI(), before);
    } else {
        QVERIFY(!QFile::exists(file));
    }
}

void TstStartup::linkState()
{
    auto *warning = system->baseScreen->findChild<QLabel *>("warning_message_label");
    auto *noCommunication = system->baseScreen->findChild<QLabel *>("no_comm_label");
    QVERIFY(warning && noCommunication);
    // Shows a warning first, so losing communication can be seen to replace it with the
    // no-communication label.
    system->baseScreen->showWarningMessage("Incompatible software versions!");
    system->events.clear();

    emit SerializationController::instance()->commsToCX40StateChanged(false);
    QVERIFY(!warning->isVisible());
    QVERIFY(noCommunication->isVisible());
    // The hook receives the link state; arg prints the bool as 0 or 1.
    QCOMPARE(system->events, QStringList { "comms 0" });

    emit SerializationController::instance()->commsToCX40StateChanged(true);
    QVERIFY(!noCommunication->isVisible());
    // When communication returns, the no-communication label hides and the hook sees the new
    // state.
    QCOMPARE(system->events, QStringList({ "comms 0", "comms 1" }));
}

void TstStartup::addressColours_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("style");
    // kind and object select which IP property info is styled. The expected colour is green, black
    // or orange, matching the kind of address in the row name.
    QTest::newRow("junction box, preferred") << ""
                                             << "CX40Setup"
                                             << "192.168.1.20"
                                             << "color: green;";
    QTest::newRow("junction box, approved") << ""
                                            << "CX40Setup"
                                            << "10.0.0.5"
                                            << "color: black;";
    QTest::newRow("junction box, public") << ""
                                          << "CX40Setup"
                                          << "8.8.8.8"
                                          << "color: rgb(255, 128, 0);";
    // Text that is not an address gets the same orange style as a public address.
    QTest::newRow("junction box, no address") << ""
                                              << "CX40Setup"
                                              << "300.1.1"
                                              << "color: rgb(255, 128, 0);";
    QTest::newRow("display, preferred") << "ls"
                                        << "DisplaySetup"
                                        << "172.16.4.4"
                                        << "color: green;";
    // The unit's own multicast group is not accepted as a display address and gets the orange
    // style.
    QTest::newRow("display, unit group") << "ls"
                                         << "DisplaySetup"
                                         << "239.192.0.4"
                                         << "color: rgb(255, 128, 0);";
}

void TstStartup::addressColours()
{
    QFETCH(QString, kind);
    QFETCH(QString, object);
    QFETCH(QString, address);
    QFETCH(QString, style);
    auto *info = qobject_cast<ValuePropertyInfo *>(
        ESDataInfoClass::instance()->getSetupPropertyInfo(kind, "IP", object));
    QVERIFY(info);
    QPushButton button;
    // The attached button is restyled by setValue. It is detached again before the local button
    // goes out of scope.
    info->setButton(&button);
    info->setValue(address);
    QCOMPARE(button.styleSheet(), style);
    info->setButton(nullptr);
}

void TstStartup::requestsFromTheAlertPanel_data()
{
    QTest::addColumn<bool>("silence");
    QTest::addColumn<QString>("acknowledged");
    QTest::addColumn<QString>("record");
    // Acknowledging a junction-box alert sends an AckFromDisplay record that carries the alert's
    // name.
    QTest::newRow("acknowledge a junction-box alert") << false << "AlertDepthShallow"
                                                      << "AckFromDisplay";
    // The display's own alert sends no record. The acknowledge instead triggers one
    // dataReceivedFromCommunication on the alerts.
    QTest::newRow("acknowledge the display's own alert")
        << false << "AlertDisplayError" << QString();
    QTest::newRow("silence") << true << QString() << "SilenceAllFromDisplay";
    // A second silence must still send its record and emit one change signal.
    QTest::newRow("silence again") << true << QString() << "SilenceAllFromDisplay";
}

void TstStartup::requestsFromTheAlertPanel()
{
    QFETCH(bool, silence);
    QFETCH(QString, acknowledged);
    QFETCH(QString, record);
    ES_Alerts *alerts = ESDataClass::instance()->alerts;
    auto *panel = system->baseScreen->findChild<AlarmWidget *>();
    QVERIFY(panel);
    // The acknowledged name is set before the spies are made, so only the panel's request is
    // counted.
    alerts->setAckFromDisplay(acknowledged);
    QSignalSpy records(SerializableClass::signalEmitter(), &SignalEmitter::signalEmitString);
    QSignalSpy silenced(alerts, &ES_Alerts::SilenceAllFromDisplayChanged);
    QSignalSpy scans(alerts, &ES_Alerts::dataReceivedFromCommunication);

    if (silence)
        emit panel->silenceAlerts();
    else
        emit panel->ackAlerts();

    if (record.isEmpty()) {
        QCOMPARE(records.count(), 0);
        QCOMPARE(scans.count(), 1);
        return;
    }
    QCOMPARE(records.count(), 1);
    const QString text = records.first().first().toString();
    QVERIFY2(text.contains("," + record), qPrintable(text));
    // A silence carries the value true; an acknowledge carries the alert name.
    QVERIFY2(text.contains(silence ? "=true" : "=" + acknowledged), qPrintable(text));
    QCOMPARE(silenced.count(), silence ? 1 : 0);
}

void TstStartup::clockAndRemoteCommands()
{
    ESOtherSettings *other = ESDataClass::instance()->getSetup()->OtherSettings();
    other->setTimeReceived(1);
    // A time-received value of 1 marks UTC as received, and 0 clears it.
    QVERIFY(isUtcTimeReceived());
    other->setTimeReceived(0);
    QVERIFY(!isUtcTimeReceived());

    system->events.clear();
    // A forwarded remote command reaches the epv hook with its id and value.
    emit NmeaHandler::getSignalEmitter()->signalForwardEpvCommand(2005, "1");
    QCOMPARE(system->events, QStringList { "epv 2005 1" });
}

void TstStartup::desktopBoard()
{
    // No serial path to the sentence traffic on this platform.
    QCOMPARE(vgrtest::receiverCount(
                 system->portsController, SIGNAL(receivedNmeaListFromSerial(NmeaGroupInfo))),
        0);
    QCOMPARE(vgrtest::functionConnectionCount(system->nmeaController,
                 SIGNAL(nmeaGroupReadyToBeSentOverSerialPort(NmeaGroupInfo)),
                 &NmeaController::nmeaGroupReadyToBeSentOverSerialPort, system->portsController,
                 &NmeaPortsCommunicationController::sendNmeaGroupOverSerialPort),
        0);

    system->gpioRecord()->clear();
    // Switching the sounder test on and then off records the GPIO calls test and off. The first
    // case showed that the initial value caused none.
    displaySetup()->setSounderTest(1);
    displaySetup()->setSounderTest(0);
    QCOMPARE(system->gpioRecord()->allCalls(), QStringList({ "test", "off" }));

    RemoteDimmingSetup *dimming = ESDataClass::instance()->getLocalSetup()->DimmingSetup();
    QSignalSpy current(dimming, &RemoteDimmingSetup::CurrentBrightnessPercentageChanged);
    QSignalSpy stored(dimming, &RemoteDimmingSetup::BrightnessPercentageChanged);
    // Picks a brightness that differs from the current one, so the change signal must fire.
    const int brightness = dimming->CurrentBrightnessPercentage() == 37 ? 38 : 37;
    const QString file = dimming->settingsDirectory() + dimming->fileName();
    QFile::remove(file);
    emit system->baseScreen->brightnessManuallyChangedToAlarmLevel(brightness);
    // The same level a second time must not emit again.
    emit system->baseScreen->brightnessManuallyChangedToAlarmLevel(brightness);
    QCOMPARE(current.count(), 1);
    // The stored brightness takes the level without emitting its own change signal, and the
    // settings file is written.
    QCOMPARE(stored.count(), 0);
    QCOMPARE(dimming->BrightnessPercentage(), brightness);
    QVERIFY(QFile::exists(file));
}

void TstStartup::restoreChain()
{
    // Shortens both delays so that the chain can be checked against a lower bound of 150 + 90 =
    // 240 ms.
    system->restoreResetDelayMsecs = 150;
    system->rebootDelayMsecs = 90;
    auto *reboot = qobject_cast<HandlerPzvqReboot *>(
        NmeaHandlerContainer::instance()->findHandler("PZVQ", "REBOOT"));
    QVERIFY(reboot);
    int restarts = 0;
    // Replaces the restart so that the reboot never restarts the test process; restarts counts any
    // call.
    reboot->setRestartFunction([&restarts](const QString &) { ++restarts; });
    QStringList sent;
    connect(NmeaHandler::getSignalEmitter(),
        &SignalEmitter::signalTypeAndCompleteNmeaMessageAndPort, this,
        [&sent](QString, QString sentence, Port, bool) {
            // Records the two restore flags as they stand when the REBOOT sentence goes out.
            if (sentence.contains("REBOOT"))
                sent.append(sentence
                    + QString(" restore %1 %2")
                          .arg(boxSetup()->RestoreAllSetups())
                          .arg(boxSetup()->RestoreAllSetupsExceptIO()));
        });

    // Values other than 1 are ignored.
    system->restoreAllSetups(2);
    system->restoreAllSetupsExceptIO(0);
    // 400 ms is longer than both delays together, so a started chain would have sent by now.
    QTest::qWait(400);
    QCOMPARE(sent, QStringList());

    QElapsedTimer clock;
    clock.start();
    boxSetup()->setRestoreAllSetups(1);
    QCOMPARE(boxSetup()->RestoreAllSetups(), 1);
    QTRY_COMPARE(sent.size(), 1);
    // REBOOT comes no sooner than the restore delay plus the reboot delay: 150 + 90 = 240 ms.
    QVERIFY(clock.elapsed() >= 240);
    // The sentence carries ",C*", and both restore flags were already back at 0 when it was sent.
    QVERIFY2(sent.first().contains(",C*") && sent.first().endsWith(" restore 0 0"),
        qPrintable(sent.first()));
    // Stopping the reboot timer prevents the restart call. The later wait confirms that nothing
    // more is sent and no restart happens.
    reboot->findChild<QTimer *>("rebootTimer")->stop();
    QTest::qWait(300);
    QCOMPARE(sent.size(), 1);
    QCOMPARE(restarts, 0);
}

void TstStartup::shutDownWritesTheLogAndLeavesAStuckWatchdog()
{
    // The communication log holds a sentence that no timed write has taken
    // yet, and its next write is due at once.
    CommunicationsLogging *logging = CommunicationsLogging::instance();
    QVERIFY(logging);
    const QString sentence = "$SDDPT,12.5,0.8,100.0*7A";
    logging->inputMessagesLogger()->logMessageToFile(Serial_1, sentence);
    // The file the serial input recorder writes to, which the case opens after the shut-down.
    const QString logFile = logging->inputMessagesLogger()->recorder(Serial_1)->filePath();
    // The log lies under the test storage's internal path.
    QVERIFY(logFile.startsWith(system->storage()->getDevicePath(LogToInternal)));
    // The logging object's first direct child timer is taken as its write timer. Starting it at 1
    // ms makes a write due at once.
    auto *writeTimer = logging->findChild<QTimer *>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(writeTimer);
    writeTimer->start(1);
    // Keeps the storage folders after the system goes, so the log can still be read. The case
    // removes them itself further down.
    system->storage()->keepFolders();
    // The parent of the internal log path, removed once the log has been checked.
    const QString storageRoot = QFileInfo(system->storage()->getDevicePath(LogToInternal)).path();

    // Taken before the delete, because the shut-down leaves this thread to the test to delete.
    QThread *watchdogThread = system->watchdogThread;
    // The watchdog thread stays busy far beyond the 1000 ms the shut-down
    // waits for it.
    QSemaphore busy;
    QSemaphore release;
    // Runs on the watchdog thread and blocks its event loop until the release semaphore is
    // released below.
    QVERIFY(QMetaObject::invokeMethod(system->watchdog, [&busy, &release] {
        busy.release();
        release.acquire();
    }));
    // A task still queued when the shut-down quits the thread would never run.
    QVERIFY(busy.tryAcquire(1, 10000));
    QElapsedTimer clock;
    clock.start();
    delete system;
    system = nullptr;
    // The shut-down waited its full 1000 ms for the watchdog thread before moving on.
    QVERIFY(clock.elapsed() >= 1000);
    // The thread comes out of the shut-down detached from any parent and still running.
    QVERIFY(!watchdogThread->parent());
    QVERIFY(watchdogThread->isRunning());

    // The log ended with the system, before its storage went, and wrote
    // what it held; no write of it comes after.
    QTest::qWait(20);
    // The logging instance is gone once the system is destroyed.
    QVERIFY(!CommunicationsLogging::instance());
    QFile written(logFile);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QVERIFY(QString::fromLatin1(written.readAll()).contains(sentence));
    // Clears the kept storage so later runs start empty.
    QVERIFY(QDir(storageRoot).removeRecursively());

    release.release();
    // The thread must be finished before the delete, because Qt treats destroying a running
    // QThread as fatal.
    QTRY_VERIFY_WITH_TIMEOUT(watchdogThread->isFinished(), 10000);
    delete watchdogThread;
}

VGR_TEST_MAIN(TstStartup)
#include "tst_startup.moc"
