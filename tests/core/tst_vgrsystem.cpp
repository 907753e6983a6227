// test-needs: netns
// The echo sounder's system object started in full on the loopback interface:
// its start-up additions, the transducer constraints, the remote EPV
// commands as the EPV handler forwards them, and the buzzer's alert scan.
#include "connectioncount.h"
#include "datamodel/es_alerts.h"
#include "datamodel/esalertsetup.h"
#include "datamodel/escx40setup.h"
#include "datamodel/esdataclass.h"
#include "datamodel/eshistorysetup.h"
#include "datamodel/eslocalsetup.h"
#include "datamodel/esoptionssetup.h"
#include "datamodel/esruntimescreensetup.h"
#include "datamodel/essetup.h"
#include "datamodel/essetupsetup.h"
#include "datamodel/estestscreensetup.h"
#include "datamodel/estransducerselectsetup.h"
#include "datamodel/estransducersetup.h"
#include "datamodel/markclass.h"
#include "datamodel/serializablealertinfo.h"
#include "datamodel/serializationcontroller.h"
#include "datamodel/signalemitter.h"
#include "datamodel/snrcalibrationsetup.h"
#include "datamodel/validator.h"
#include "echogram/multiplees_transducersbuffer.h"
#include "echogram/printableechogramwidgetcontainer.h"
#include "logcapture.h"
#include "logging/history/historylogger.h"
#include "logging/history/historyloggercontainer.h"
#include "logging/storage/esfilelogging.h"
#include "logging/storage/pdffilelogger.h"
#include "network/binaryinputbuffer.h"
#include "network/binarytransmissioncontroller.h"
#include "network/udp61162450controller.h"
#include "nmea/nmeahandler.h"
#include "presentation/propertyinfo/enumpropertyinfo.h"
#include "presentation/propertyinfo/valuepropertyinfo.h"
#include "presentation/registry/esdatainfoclass.h"
#include "presentation/registry/setupdatainfo.h"
#include "quietsystem.h"
#include "recordspy.h"
#include "screens/basescreen.h"
#include "screens/runtimescreens.h"
#include "testvgrsystem.h"
#include "vgrtestmain.h"

#include <QPointer>
#include <QProcess>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QThread>

namespace {

// Shortcut to the shared setup held by the ESDataClass singleton; the helpers below reach settings
// through it.
ESSetup *setup()
{
    return ESDataClass::instance()->getSetup();
}

// Channel 2 gives the second transducer's setup; any other number, 0 or 3 included, gives the
// first.
EsTransducerSetup *transducer(int channel)
{
    ESTransducerSelectSetup *select = setup()->SetupSetup()->TransducerSelectSetup();
    return channel == 2 ? select->TransducerSetup2() : select->TransducerSetup1();
}

ESOptionsSetup *options()
{
    return setup()->SetupSetup()->OptionsSetup();
}

// Looks up the registry's description of one property of a named setup object, which holds its
// allowed, disabled and maximum indexes.
EnumPropertyInfo *enumInfo(const QString &property, const QString &object)
{
    return ESDataInfoClass::instance()->getSetupDataInfo()->getEnumPropertyInfo(property, object);
}

ValuePropertyInfo *valueInfo(const QString &property, const QString &object)
{
    // Same lookup for a numeric property, whose validator holds the limits the tests probe.
    return ESDataInfoClass::instance()->getSetupDataInfo()->getValuePropertyInfo(property, object);
}

// Builds the object name the property registry uses, "TransducerSetup1" or "TransducerSetup2".
QString transducerName(int channel)
{
    return "TransducerSetup" + QString::number(channel);
}

// The single-property record of a setting's current value, as sent.
QString recordOf(SerializableClass *object, const QString &property)
{
    // The qualified call bypasses any override in the object's own class, so expected records are
    // formed the same way for every setup object.
    return object->SerializableClass::serializeCurrentValue(property);
}

void epv(int command, const QString &value)
{
    // Emits the signal through which NmeaHandler forwards a remote EPV command, so the system
    // handles it as if it had come over the network; the tests use ids 2 and 2003 to 2007.
    emit NmeaHandler::getSignalEmitter()->signalForwardEpvCommand(command, value);
}

// Everything the remote commands may touch, to compare before and after.
QList<int> commandTargets()
{
    // The order is fixed, so lists taken before and after a command compare element by element.
    ESLocalSetup *local = ESDataClass::instance()->getLocalSetup();
    return { transducer(1)->CombinedGain(), transducer(2)->CombinedGain(), transducer(1)->Range(),
        transducer(2)->Range(), local->getRuntimeScreenSetup("A")->PicSpeed(),
        local->getRuntimeScreenSetup("B")->PicSpeed(),
        local->getRuntimeScreenSetup("C")->PicSpeed(), options()->AutoFunctions(),
        setup()->CX40Setup()->SystemInNormalOrStandbyMode() };
}

// Field order matches setAlert and the five-entry lists of alertScan_data: state, priority,
// previous state, revision, escalation.
struct AlertFields
{
    int state;
    int priority;
    int previousState;
    int revision;
    int escalation;
};

// Alert state and priority numbers as these tests write them straight into the alert objects.
enum { Unacknowledged = 0, Rectified = 2, Acknowledged = 3, Transferred = 4, Normal = 5 };
enum { Alarm = 0, Warning = 1, Caution = 2, EmergencyAlarm = 3 };

void setAlert(SerializableAlertInfo *alert, const AlertFields &fields)
{
    alert->setAlertState(fields.state);
    alert->setAlertPriority(fields.priority);
    alert->setAlertPreviousState(fields.previousState);
    alert->setRevisionCounter(fields.revision);
    alert->setEscalationCounter(fields.escalation);
}

// One scan: the result, audible, alarm active and the new warning events.
struct Scan
{
    bool result;
    bool audible;
    bool alarmActive;
    int events;
    // Together with toString, lets QCOMPARE compare two Scan values and print both when they
    // differ.
    bool operator==(const Scan &other) const
    {
        return result == other.result && audible == other.audible
            && alarmActive == other.alarmActive && events == other.events;
    }
};

// QTest calls this overload to show a Scan; it returns a qstrdup copy, which QTest frees.
char *toString(const Scan &scan)
{
    return qstrdup(QString("result %1 audible %2 alarm %3 events %4")
                       .arg(scan.result)
                       .arg(scan.audible)
                       .arg(scan.alarmActive)
                       .arg(scan.events)
                       .toUtf8());
}

} // namespace

// Registers Scan so it can be a column type of alertScan_data.
Q_DECLARE_METATYPE(Scan)

class TstVgrSystem : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void startUp();
    void simulationControlOption_data();
    void simulationControlOption();
    void onlyThreeGroupsOffered();
    void linkState();
    void loggingToDisk();
    void imagesReachTheEchoStore();
    void depthUnitRedrawsRanges();
    void historyLoggersFollowTheJunctionBox();

    void partNumber_data();
    void partNumber();
    void partOtherChangesNothing();
    void partChangeAnnouncesUnchangedValues();
    void limitsWithoutRevalidation();
    void switchRanges_data();
    void switchRanges();
    void unconnectedMembers();

    void rangeCommand_data();
    void rangeCommand();
    void gainCommand_data();
    void gainCommand();
    void picSpeedCommand_data();
    void picSpeedCommand();
    void autoFunctionsCommand_data();
    void autoFunctionsCommand();
    void pageCommand_data();
    void pageCommand();
    void modeCommand_data();
    void modeCommand();
    void otherValuesChangeOnlyTriggers_data();
    void otherValuesChangeOnlyTriggers();

    void alertScan_data();
    void alertScan();
    void warningRevisionCountedOnce();
    void escalationCountedOnce();
    void deepAlertLimit();

private:
    void showPage(int page);

    TestVgrSystem *system = nullptr;
    // A QPointer becomes null once its thread object is deleted; cleanupTestCase relies on that to
    // see that the system deleted each worker thread.
    QPointer<QThread> rawThread;
    QPointer<QThread> beepThread;
    QPointer<QThread> watchdogThread;
    // The receivers of the image signal when the base construction ended.
    int imageReceiversBeforeAdditions = -1;
};

// The buzzer thread is made at the end of the base construction, before the
// echo sounder's additions.
class ProbedSystem : public TestVgrSystem
{
public:
    // Keeps the address of the test's counter, which connectAlertSignals fills in.
    explicit ProbedSystem(int *imageReceivers) : imageReceivers(imageReceivers) { }
    // Counts the receivers of the binary input buffer's image signal at the point this hook runs,
    // then calls the base version, so the count shows what existed before the echo sounder's
    // additions.
    void connectAlertSignals() override
    {
        *imageReceivers = vgrtest::receiverCount(
            udpController->getBinaryTransmissionController()->getInputBuffer(),
            SIGNAL(useBinaryMessage(QByteArray, QString, int)));
        TestVgrSystem::connectAlertSignals();
    }

private:
    int *imageReceivers;
};

void TstVgrSystem::initTestCase()
{
    // One system serves the whole test case, so every test shares its settings; init resets what
    // the tests change.
    system = new ProbedSystem(&imageReceiversBeforeAdditions);
    vgrtest::startSystem(system, { "spec-net-interface", "lo" });
    // The thread pointers are taken now, so cleanupTestCase can watch them disappear on delete.
    rawThread = system->fileLogging()->rawDataThread();
    beepThread = system->beepThread;
    watchdogThread = system->watchdogThread;
}

void TstVgrSystem::init()
{
    // Each test starts from range 10 and gain 5 on both channels, every alert Normal with zeroed
    // counters, and page A shown.
    for (int channel = 1; channel <= 2; ++channel) {
        transducer(channel)->setRange(10);
        transducer(channel)->setCombinedGain(5);
    }
    ES_Alerts *alerts = ESDataClass::instance()->alerts;
    for (int position = 0; position < alerts->alertCount(); ++position) {
        SerializableAlertInfo *alert = alerts->alertAt(position);
        setAlert(alert, { Normal, Warning, Normal, 0, 0 });
        // The buzzer scan compares the alert counters with these seen counters; values left by an
        // earlier test would change which revisions count as new.
        alert->lastSeenEscalationCounter = 0;
        alert->lastSeenRevisionCounter = 0;
    }
    showPage(0);
}

void TstVgrSystem::cleanupTestCase()
{
    // Both threads must still be running before the delete, or their disappearance afterwards
    // would prove nothing.
    QVERIFY(rawThread && rawThread->isRunning());
    QVERIFY(beepThread && beepThread->isRunning());
    delete system;
    // Each worker thread was ended and waited for before it went.
    QVERIFY(rawThread.isNull());
    QVERIFY(beepThread.isNull());
    QVERIFY(watchdogThread.isNull());
}

void TstVgrSystem::showPage(int page)
{
    // Indexes 0, 1 and 2 of the runtime screens' page stack are pages A, B and C.
    system->baseScreen->getRuntimeScreens()->getPagesStack()->setCurrentIndex(page);
}

void TstVgrSystem::startUp()
{
    QVERIFY(system->baseScreen->isVisible());
    QCOMPARE(system->baseScreen->windowTitle(), QString("Quelmar Tandem Series - VGR 200"));
    QVERIFY(system->historyLoggerContainer());
    QCOMPARE(system->historyLoggerContainer()->parent(), system);
    QCOMPARE(system->printableEchogramContainer()->parent(), system);
    QCOMPARE(system->fileLogging()->parent(), system);
    // The system was started without the simulation option, so its control widget stays hidden.
    QVERIFY(!system->isSimulationControlRequested());
    QVERIFY(!system->baseScreen->findChild<QWidget *>("simulation_control_widget")->isVisible());
    // Single pings are off on both channels after start-up.
    QCOMPARE(setup()->TestScreenSetup()->Ch1SinglePing(), 0);
    QCOMPARE(setup()->TestScreenSetup()->Ch2SinglePing(), 0);

    // The print choices reach the printable echograms.
    setup()->CX40Setup()->setPrintChannel(1);
    setup()->CX40Setup()->setPrintEchoMarks(2);
    QCOMPARE(system->printableEchogramContainer()->printingChannel(), 1);
    QCOMPARE(system->printableEchogramContainer()->printingEchoOrMarks(), 2);
}

void TstVgrSystem::simulationControlOption_data()
{
    // Each row runs helper_vgrsystem with its own arguments; the helper writes what it showed to
    // report.txt in its working directory.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("report");
    QTest::newRow("option with dashes and a value") << QStringList { "spec-net-interface", "lo",
        "--vgr-simulation-control=1" } << "window shown | simulation shown";
    // The option is found anywhere inside an argument, even with other characters around it, but
    // only in lower case.
    QTest::newRow("option inside a longer text") << QStringList { "xvgr-simulation-controls",
        "spec-net-interface", "lo" } << "window shown | simulation shown";
    QTest::newRow("upper case is another option") << QStringList { "spec-net-interface", "lo",
        "VGR-SIMULATION-CONTROL" } << "window shown | simulation hidden";
    QTest::newRow("no option") << QStringList { "spec-net-interface", "lo" }
                               << "window shown | simulation hidden";
}

void TstVgrSystem::simulationControlOption()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, report);
    // A fresh temporary directory per row keeps one row's report from being read by the next.
    QTemporaryDir directory;
    QProcess process;
    process.setWorkingDirectory(directory.path());
    QSignalSpy finished(&process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished));
    process.start(QCoreApplication::applicationDirPath() + "/helper_vgrsystem", arguments);
    // Waited for in the event loop: the test's own system runs meanwhile and
    // its watchdog, fed by the main thread, would end the test if the thread
    // were held for as long as a slow start of the helper takes.
    QVERIFY(finished.wait(120000));
    // A normal exit with code 0 means the helper ran to its end and wrote its report.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
    QFile file(directory.filePath("report.txt"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(file.readAll()).trimmed(), report);
}

void TstVgrSystem::onlyThreeGroupsOffered()
{
    // Group indexes 0, 1, 2, 4 and 6 are marked invalid, so only three group names are offered,
    // both in CX40Setup and in the local DisplaySetup.
    QCOMPARE(system->getInvalidGroupIndexes(), QList<int>({ 0, 1, 2, 4, 6 }));
    const QStringList offered { "NAVD", "RCOM", "PROP" };
    QCOMPARE(enumInfo("Group", "CX40Setup")->allowedValues(), offered);
    EnumPropertyInfo *local
        = ESDataInfoClass::instance()->getLocalSetupDataInfo()->getEnumPropertyInfo(
            "Group", "DisplaySetup");
    QCOMPARE(local->allowedValues(), offered);
}

void TstVgrSystem::linkState()
{
    SnrCalibrationSetup *snr = setup()->SnrCalibSetup();
    snr->setStatus(4);
    QSignalSpy status(snr, &SnrCalibrationSetup::StatusChanged);
    // A link coming up leaves the status at 4 and announces nothing.
    emit SerializationController::instance()->commsToCX40StateChanged(true);
    QCOMPARE(snr->Status(), 4);
    QCOMPARE(status.count(), 0);
    // Losing the link resets the status to 0 and announces that once.
    emit SerializationController::instance()->commsToCX40StateChanged(false);
    QCOMPARE(snr->Status(), 0);
    QCOMPARE(status.count(), 1);
    QCOMPARE(status.at(0).at(0).toInt(), 0);
    // The link is reported up again so later tests run with it connected.
    emit SerializationController::instance()->commsToCX40StateChanged(true);
}

void TstVgrSystem::loggingToDisk()
{
    vgrtest::LogCapture log;
    ESTestScreenSetup *testScreen = setup()->TestScreenSetup();
    // The start-up switched raw logging on with the default "ON".
    testScreen->setLoggingToDisk(1);
    // QTRY_COMPARE waits for the log line, which may arrive after the setter returns.
    QTRY_COMPARE(log.count("startStopLogging: (old): true, (new): false"), 1);
    testScreen->setLoggingToDisk(0);
    QTRY_COMPARE(log.count("startStopLogging: (old): false, (new): true"), 1);
    // Values 1 and 2 both switch logging off and 0 switches it on; each real switch is logged
    // once, so each count reaches 2 after two cycles.
    testScreen->setLoggingToDisk(2);
    QTRY_COMPARE(log.count("startStopLogging: (old): true, (new): false"), 2);
    testScreen->setLoggingToDisk(0);
    QTRY_COMPARE(log.count("startStopLogging: (old): false, (new): true"), 2);
}

void TstVgrSystem::imagesReachTheEchoStore()
{
    BinaryInputBuffer *input
        = system->udpController->getBinaryTransmissionController()->getInputBuffer();
    // The image signal had no receiver at the end of the base construction and has exactly one
    // after start-up, so the additions connect it to the echo store once.
    QCOMPARE(imageReceiversBeforeAdditions, 0);
    QCOMPARE(vgrtest::receiverCount(input, SIGNAL(useBinaryMessage(QByteArray, QString, int))), 1);

    QSignalSpy filtered(ESDataClass::instance()->getTransducersBuffer(),
        &MultipleES_TransducersBuffer::sendFilteredDataToScope);
    // The payload reaches sendFilteredDataToScope before emit returns, so the spy can be checked
    // at once, with the data and channel 1 unchanged.
    emit input->useBinaryMessage(QByteArray(500, 'e'), "SD0108_C1Fil_21-03-2019,1", 1);
    QCOMPARE(filtered.count(), 1);
    QCOMPARE(filtered.at(0).at(0).toByteArray(), QByteArray(500, 'e'));
    QCOMPARE(filtered.at(0).at(2).toInt(), 1);
}

void TstVgrSystem::depthUnitRedrawsRanges()
{
    // The depth unit signal must have exactly one connection to updateRangesAfterUnitChange.
    QCOMPARE(vgrtest::connectionCount(options(), SIGNAL(ScalesDepthChanged(int)), system,
                 SLOT(updateRangesAfterUnitChange())),
        1);
    transducer(1)->setRange(7);
    transducer(2)->setRange(12);
    QSignalSpy first(transducer(1), &EsTransducerSetup::RangeChanged);
    QSignalSpy second(transducer(2), &EsTransducerSetup::RangeChanged);
    // Calling it sets each range again to its own value and still announces it once, so displays
    // redraw for the new unit while the stored ranges stay.
    QVERIFY(QMetaObject::invokeMethod(system, "updateRangesAfterUnitChange"));
    QCOMPARE(first.count(), 1);
    QCOMPARE(first.at(0).at(0).toInt(), 7);
    QCOMPARE(second.count(), 1);
    QCOMPARE(second.at(0).at(0).toInt(), 12);
    QCOMPARE(transducer(1)->Range(), 7);
    QCOMPARE(transducer(2)->Range(), 12);
}

void TstVgrSystem::historyLoggersFollowTheJunctionBox()
{
    HistoryLoggerContainer *loggers = system->historyLoggerContainer();
    ESHistorySetup *history = setup()->HistorySetup();
    SerializationController *serialization = SerializationController::instance();
    // While a complete setup is being read, file downloads are disabled.
    emit serialization->aboutToDeserializeCompleteSetup();
    QVERIFY(loggers->isFileDownloadDisabled());
    // While a complete setup is read, announced files are noted only.
    history->setNewFileReadyCounterCh1(7);
    history->setNewFileReadyCounterCh2(9);
    QCOMPARE(loggers->announcedFileIds(), QList<int>({ 7, 9 }));
    // Ending without success re-enables downloads but schedules none; ending with success starts
    // the schedule timer.
    emit serialization->finishedDeserializingCompleteSetup(false);
    QVERIFY(!loggers->isFileDownloadDisabled());
    QVERIFY(!loggers->downloadScheduleTimer()->isActive());
    emit serialization->finishedDeserializingCompleteSetup(true);
    QVERIFY(loggers->downloadScheduleTimer()->isActive());
    // The timer is stopped so no download starts during the rest of the test case.
    loggers->downloadScheduleTimer()->stop();

    // Marks reach every logger once; only a recording logger keeps them in
    // its history.
    const auto mark = [] {
        emit ESDataClass::instance()->getMarkObject()->markReceived(
            -1, "Manual", QDateTime::currentDateTimeUtc(), "12.0");
    };
    const auto points = [loggers] {
        return QList<int> { loggers->historyLogger(0)->historyPointCount(),
            loggers->historyLogger(1)->historyPointCount() };
    };
    // With recording at 1 a mark adds no history point; at 0 each of the two loggers gains exactly
    // one point.
    history->setRecording(1);
    const QList<int> before = points();
    mark();
    QCOMPARE(points(), before);
    history->setRecording(0);
    mark();
    QCOMPARE(points(), QList<int>({ before.at(0) + 1, before.at(1) + 1 }));
    // Recording is set back to 1 for the later tests.
    history->setRecording(1);
    // The history data and the printable echograms' PDF files each have exactly one connection to
    // their logger.
    QCOMPARE(
        vgrtest::connectionCount(ESDataClass::instance()->getTransducersBuffer(),
            SIGNAL(logHistoryData(QString, int)), loggers, SLOT(logHistoryDataSlot(QString, int))),
        1);
    QCOMPARE(vgrtest::connectionCount(system->printableEchogramContainer(),
                 SIGNAL(fileForLogging(QString)), system->fileLogging()->pdfFileLogger(),
                 SLOT(logFile(QString))),
        1);
}

void TstVgrSystem::partNumber_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("part");
    // Frequency, low, high, maximum power, blanking, MaxRange limit and
    // low-frequency switch limit.
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<QList<int>>("disabledFrequencies");

    // Each row sets a part number on one channel and lists the derived values and limits expected
    // afterwards.
    QTest::newRow("VUD50200") << 1 << 5 << QList<int> { 0, 1, 0, 60, 100, 3, 8 }
                              << QList<int> { 2, 3, 4, 5, 6, 7 };
    QTest::newRow("VED200") << 1 << 0 << QList<int> { 0, 0, 0, 100, 100, 2, 22 }
                            << QList<int> { 1, 2, 3, 4, 5, 6, 7 };
    QTest::newRow("RER200 on channel 2")
        << 2 << 1 << QList<int> { 0, 0, 0, 70, 100, 2, 22 } << QList<int> { 1, 2, 3, 4, 5, 6, 7 };
    QTest::newRow("REV050") << 1 << 4 << QList<int> { 1, 1, 1, 60, 150, 3, 22 }
                            << QList<int> { 0, 2, 3, 4, 5, 6, 7 };
    QTest::newRow("VED038 on channel 2")
        << 2 << 6 << QList<int> { 2, 2, 2, 100, 150, 4, 22 } << QList<int> { 0, 1, 3, 4, 5, 6, 7 };
    QTest::newRow("ZOD024") << 1 << 7 << QList<int> { 7, 7, 7, 100, 150, 6, 22 }
                            << QList<int> { 0, 1, 2, 3, 4, 5, 6 };
    QTest::newRow("LXB7310") << 1 << 8 << QList<int> { 1, 1, 1, 50, 150, 3, 22 }
                             << QList<int> { 0, 2, 3, 4, 5, 6, 7 };
    QTest::newRow("Other_50") << 2 << 10 << QList<int> { 1, 1, 1, 100, 150, 3, 22 }
                              << QList<int> { 0, 2, 3, 4, 5, 6, 7 };
    // Part numbers outside the table, 12 or -1, get the same values as part 0 except a MaxRange
    // limit of 7 instead of 2.
    QTest::newRow("number beyond the table")
        << 1 << 12 << QList<int> { 0, 0, 0, 100, 100, 7, 22 } << QList<int> { 1, 2, 3, 4, 5, 6, 7 };
    QTest::newRow("negative number")
        << 2 << -1 << QList<int> { 0, 0, 0, 100, 100, 7, 22 } << QList<int> { 1, 2, 3, 4, 5, 6, 7 };
}

void TstVgrSystem::partNumber()
{
    QFETCH(int, channel);
    QFETCH(int, part);
    QFETCH(QList<int>, values);
    QFETCH(QList<int>, disabledFrequencies);

    EsTransducerSetup *setting = transducer(channel);
    // Starting from part 11 with low 3 and high 4 means a part that sets those values must visibly
    // change them.
    setting->setPartNumber(11);
    setting->setSensorFrequencyLow(3);
    setting->setSensorFrequencyHigh(4);
    // The spy starts after the preparation, so only records caused by the part change are taken.
    vgrtest::RecordSpy sent;
    setting->setPartNumber(part);
    QCOMPARE(QList<int>({ setting->SensorFrequency(), setting->SensorFrequencyLow(),
                 setting->SensorFrequencyHigh(), setting->MaxPowerPercentage(),
                 setting->BlankingDistanceInCm(),
                 enumInfo("MaxRange", transducerName(channel))->maxIndex(),
                 enumInfo("SwitchToLowFreqBelowRange", transducerName(channel))->maxIndex() }),
        values);
    QCOMPARE(enumInfo("SensorFrequency", transducerName(channel))->disabledIndexes(),
        disabledFrequencies);
    // Power limit follows the part's maximum power.
    Validator *power = valueInfo("PowerPercentage", transducerName(channel))->validator();
    // The validator accepts the part's maximum power and refuses one above it, e.g. 60 and 61 for
    // VUD50200.
    QVERIFY(power->validate(QString::number(values.at(3))));
    QVERIFY(!power->validate(QString::number(values.at(3) + 1)));
    // The transducer's values are known to the junction box: nothing is sent.
    QCOMPARE(sent.take(), QStringList());
}

void TstVgrSystem::partOtherChangesNothing()
{
    EsTransducerSetup *setting = transducer(1);
    setting->setPartNumber(5);
    setting->setSensorFrequency(4);
    setting->setMaxPowerPercentage(33);
    setting->setBlankingDistanceInCm(222);
    QSignalSpy frequency(setting, &EsTransducerSetup::SensorFrequencyChanged);
    // Part 11 changes nothing: the frequency, power and blanking set for part 5 stay, and so do
    // part 5's limits of 3 and 8.
    setting->setPartNumber(11);
    QCOMPARE(frequency.count(), 0);
    QCOMPARE(setting->SensorFrequency(), 4);
    QCOMPARE(setting->SensorFrequencyLow(), 1);
    QCOMPARE(setting->MaxPowerPercentage(), 33);
    QCOMPARE(setting->BlankingDistanceInCm(), 222);
    QCOMPARE(enumInfo("MaxRange", "TransducerSetup1")->maxIndex(), 3);
    QCOMPARE(enumInfo("SwitchToLowFreqBelowRange", "TransducerSetup1")->maxIndex(), 8);
}

void TstVgrSystem::partChangeAnnouncesUnchangedValues()
{
    EsTransducerSetup *setting = transducer(2);
    setting->setPartNumber(3);
    QSignalSpy frequency(setting, &EsTransducerSetup::SensorFrequencyChanged);
    QSignalSpy low(setting, &EsTransducerSetup::SensorFrequencyLowChanged);
    QSignalSpy high(setting, &EsTransducerSetup::SensorFrequencyHighChanged);
    QSignalSpy power(setting, &EsTransducerSetup::MaxPowerPercentageChanged);
    QSignalSpy blanking(setting, &EsTransducerSetup::BlankingDistanceInCmChanged);
    // Setting the same part number again still announces each of the five derived values once,
    // although none changed.
    setting->setPartNumber(3);
    for (const QSignalSpy *spy : { &frequency, &low, &high, &power, &blanking })
        QCOMPARE(spy->count(), 1);
}

void TstVgrSystem::limitsWithoutRevalidation()
{
    EsTransducerSetup *setting = transducer(1);
    // With sampling resolution 20 the blanking validator allows up to 14000 cm.
    setting->setSensorSamplingResolution(20);
    Validator *blanking = valueInfo("BlankingDistanceInCm", "TransducerSetup1")->validator();
    QVERIFY(blanking->validate("14000"));
    QVERIFY(!blanking->validate("14001"));

    setting->setRange(25);
    // Lowering the MaxRange limit narrows the allowed Range indexes, to 22 for index 9, 6 for 0
    // and 26 for 7, but Range keeps 25 throughout.
    setting->setMaxRange(9);
    QCOMPARE(enumInfo("Range", "TransducerSetup1")->maxIndex(), 22);
    QCOMPARE(setting->Range(), 25);
    setting->setMaxRange(0);
    QCOMPARE(enumInfo("Range", "TransducerSetup1")->maxIndex(), 6);
    setting->setMaxRange(7);
    QCOMPARE(enumInfo("Range", "TransducerSetup1")->maxIndex(), 26);
    QCOMPARE(setting->Range(), 25);

    setting->setPowerPercentage(90);
    // A maximum of 40 restricts the validator to 40 while the stored power of 90 stays.
    setting->setMaxPowerPercentage(40);
    Validator *power = valueInfo("PowerPercentage", "TransducerSetup1")->validator();
    QVERIFY(power->validate("40"));
    QVERIFY(!power->validate("41"));
    QCOMPARE(setting->PowerPercentage(), 90);
    // The maximum goes back to 100, because init does not reset it and the shared system keeps it
    // for later tests.
    setting->setMaxPowerPercentage(100);
}

void TstVgrSystem::switchRanges_data()
{
    QTest::addColumn<int>("deep");
    QTest::addColumn<int>("shallow");
    QTest::addColumn<int>("shallowMaximum");
    QTest::addColumn<QList<int>>("deepDisabled");
    // The shallow switch's maximum is one index below the deep one, e.g. deep 6 gives 5, except
    // deep 0, which leaves it at 12; deep indexes from 0 up to the shallow one are disabled, none
    // for shallow -1.
    QTest::newRow("deep at 5 m leaves shallow unlimited") << 0 << -1 << 12 << QList<int>();
    QTest::newRow("defaults") << 6 << 5 << 5 << QList<int> { 0, 1, 2, 3, 4, 5 };
    QTest::newRow("shallow at 500 m disables every deep entry")
        << 12 << 12 << 11 << QList<int> { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 };
    QTest::newRow("shallow at 5 m") << 3 << 0 << 2 << QList<int> { 0 };
}

void TstVgrSystem::switchRanges()
{
    QFETCH(int, deep);
    QFETCH(int, shallow);
    QFETCH(int, shallowMaximum);
    QFETCH(QList<int>, deepDisabled);
    options()->setSwitchToDeepWaterTransAtRange(deep);
    options()->setSwitchToShallowWaterTransAtRange(shallow);
    QCOMPARE(
        enumInfo("SwitchToShallowWaterTransAtRange", "OptionsSetup")->maxIndex(), shallowMaximum);
    QCOMPARE(
        enumInfo("SwitchToDeepWaterTransAtRange", "OptionsSetup")->disabledIndexes(), deepDisabled);
    // Limits only: the stored values stay.
    QCOMPARE(options()->SwitchToDeepWaterTransAtRange(), deep);
    QCOMPARE(options()->SwitchToShallowWaterTransAtRange(), shallow);
}

void TstVgrSystem::unconnectedMembers()
{
    // Index 0 gives 10 percent and 9 gives 100; 10 and -1 lie outside and give 0.
    QCOMPARE(VgrSystem::powerPercentageFromIndex(0), 10);
    QCOMPARE(VgrSystem::powerPercentageFromIndex(9), 100);
    QCOMPARE(VgrSystem::powerPercentageFromIndex(10), 0);
    QCOMPARE(VgrSystem::powerPercentageFromIndex(-1), 0);

    // These members are reached by name through QMetaObject::invokeMethod; the call limits channel
    // 2's user blanking validator to 300.
    QVERIFY(QMetaObject::invokeMethod(
        system, "transducerUserBlankingDistanceChanged", Q_ARG(int, 300), Q_ARG(int, 2)));
    Validator *blanking = valueInfo("UserSetBlankingDistance", "TransducerSetup2")->validator();
    QVERIFY(blanking->validate("300"));
    QVERIFY(!blanking->validate("301"));

    ESLocalSetup *local = ESDataClass::instance()->getLocalSetup();
    local->getRuntimeScreenSetup("B")->setDigitalFontSize(3);
    QSignalSpy fontB(
        local->getRuntimeScreenSetup("B"), &ESRuntimeScreenSetup::DigitalFontSizeChanged);
    // Size 3 is already page B's size, so B announces nothing; 4 is a change, announced once, and
    // every page ends at 4.
    QVERIFY(QMetaObject::invokeMethod(system, "runtimeScreenFontSizeChanged", Q_ARG(int, 3)));
    QCOMPARE(fontB.count(), 0);
    QVERIFY(QMetaObject::invokeMethod(system, "runtimeScreenFontSizeChanged", Q_ARG(int, 4)));
    QCOMPARE(fontB.count(), 1);
    for (const QString page : { "A", "B", "C" })
        QCOMPARE(local->getRuntimeScreenSetup(page)->DigitalFontSize(), 4);

    EnumPropertyInfo *autoFunctions = enumInfo("AutoFunctions", "OptionsSetup");
    options()->setAutoFunctions(0);
    // Simulation state 3 disables auto-functions index 0; state 2 enables it again.
    QVERIFY(QMetaObject::invokeMethod(system, "simulationStateChanged", Q_ARG(int, 3)));
    QCOMPARE(autoFunctions->disabledIndexes(), QList<int> { 0 });
    QVERIFY(QMetaObject::invokeMethod(system, "simulationStateChanged", Q_ARG(int, 2)));
    QCOMPARE(autoFunctions->disabledIndexes(), QList<int>());
}

void TstVgrSystem::rangeCommand_data()
{
    QTest::addColumn<int>("range1");
    QTest::addColumn<int>("range2");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QList<int>>("marked"); // channels announcing a change

    // Command 2004 steps channel 1's range within 0 to 22, "1" up and "0" down with wrap, and both
    // channels take the result: from 4, "1" gives 5 on both although channel 2 was at 9.
    QTest::newRow("up from 1000 m goes round to 5 m")
        << 22 << 22 << "1" << 0 << QList<int> { 1, 2 };
    QTest::newRow("down from 5 m goes round to 1000 m") << 0 << 22 << "0" << 22 << QList<int> { 1 };
    QTest::newRow("channel 2 follows channel 1") << 4 << 9 << "1" << 5 << QList<int> { 1, 2 };
    // A range above the cycle, 25 or 23, is stepped into it: 25 goes to 0 either way, 23 down goes
    // to 22.
    QTest::newRow("above the cycle steps up to 5 m") << 25 << 25 << "1" << 0 << QList<int> { 1, 2 };
    QTest::newRow("above the cycle steps down to 5 m")
        << 25 << 25 << "0" << 0 << QList<int> { 1, 2 };
    QTest::newRow("23 steps down to 1000 m") << 23 << 0 << "0" << 22 << QList<int> { 1, 2 };
    // Any other value changes no range but still emits RangeChanged and sends both records.
    QTest::newRow("other value re-sends") << 7 << 7 << "x" << 7 << QList<int>();
}

void TstVgrSystem::rangeCommand()
{
    QFETCH(int, range1);
    QFETCH(int, range2);
    QFETCH(QString, value);
    QFETCH(int, expected);
    QFETCH(QList<int>, marked);

    transducer(1)->setRange(range1);
    transducer(2)->setRange(range2);
    QSignalSpy changed1(transducer(1), &EsTransducerSetup::RangeChanged);
    QSignalSpy changed2(transducer(2), &EsTransducerSetup::RangeChanged);
    QSignalSpy marks(SerializableClass::signalEmitter(), &SignalEmitter::signalMarkString);
    vgrtest::RecordSpy sent;
    epv(2004, value);

    QCOMPARE(transducer(1)->Range(), expected);
    QCOMPARE(transducer(2)->Range(), expected);
    // RangeChanged fires once per channel even when a channel's value is unchanged.
    QCOMPARE(changed1.count(), 1);
    QCOMPARE(changed2.count(), 1);
    // A mark is expected only for a channel whose range really changed, as the record of its new
    // value.
    QStringList expectedMarks;
    for (int channel : marked)
        expectedMarks.append(recordOf(transducer(channel), "Range"));
    QStringList markTexts;
    for (const QList<QVariant> &arguments : qAsConst(marks))
        markTexts.append(arguments.at(0).toString());
    QCOMPARE(markTexts, expectedMarks);
    // Both range records are sent for every command, channel 1 first.
    QCOMPARE(sent.take(),
        QStringList({ recordOf(transducer(1), "Range"), recordOf(transducer(2), "Range") }));
}

void TstVgrSystem::gainCommand_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("gain");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("expected");

    // Command 2003 steps the gain of the channel shown on the current page within 0 to 11 with
    // wrap; per these rows pages A and C drive channel 1 and page B channel 2.
    QTest::newRow("down from 1 goes round to 12 on page C") << 2 << 0 << "0" << 1 << 11;
    QTest::newRow("up from 12 goes round to 1 on page B") << 1 << 11 << "1" << 2 << 0;
    QTest::newRow("up on page A") << 0 << 4 << "1" << 1 << 5;
    QTest::newRow("other value re-sends") << 1 << 4 << "2" << 2 << 4;
}

void TstVgrSystem::gainCommand()
{
    QFETCH(int, page);
    QFETCH(int, gain);
    QFETCH(QString, value);
    QFETCH(int, channel);
    QFETCH(int, expected);

    showPage(page);
    transducer(channel)->setCombinedGain(gain);
    // 3 - channel is the other channel, whose gain must not move.
    const int otherGain = transducer(3 - channel)->CombinedGain();
    QSignalSpy marks(SerializableClass::signalEmitter(), &SignalEmitter::signalMarkString);
    vgrtest::RecordSpy sent;
    epv(2003, value);

    QCOMPARE(transducer(channel)->CombinedGain(), expected);
    QCOMPARE(transducer(3 - channel)->CombinedGain(), otherGain);
    // A mark only when the gain changed; the record is sent either way.
    QCOMPARE(marks.count(), expected == gain ? 0 : 1);
    QCOMPARE(sent.take(), QStringList { recordOf(transducer(channel), "CombinedGain") });
}

void TstVgrSystem::picSpeedCommand_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("speed");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("trigger");
    QTest::addColumn<int>("expected");

    // Command 2005 steps the shown page's picture speed within 0 to 6 with wrap and stores the
    // direction in ChangePicSpeedOnScreen: 1 up, 0 down, -1 for any other value.
    QTest::newRow("up from 24_hr goes round to 5_min") << 0 << 6 << "1" << 1 << 0;
    QTest::newRow("down from 5_min goes round to 24_hr on page C") << 2 << 0 << "0" << 0 << 6;
    QTest::newRow("up on page B") << 1 << 3 << "1" << 1 << 4;
    QTest::newRow("other value moves nothing") << 0 << 3 << "x" << -1 << 3;
}

void TstVgrSystem::picSpeedCommand()
{
    QFETCH(int, page);
    QFETCH(int, speed);
    QFETCH(QString, value);
    QFETCH(int, trigger);
    QFETCH(int, expected);

    ESLocalSetup *local = ESDataClass::instance()->getLocalSetup();
    const QStringList letters { "A", "B", "C" };
    for (const QString &letter : letters)
        local->getRuntimeScreenSetup(letter)->setPicSpeed(speed);
    showPage(page);
    QSignalSpy triggers(
        setup()->TestScreenSetup(), &ESTestScreenSetup::ChangePicSpeedOnScreenChanged);
    epv(2005, value);

    // The trigger setting is announced once for every command, even when it ends at -1.
    QCOMPARE(triggers.count(), 1);
    QCOMPARE(setup()->TestScreenSetup()->ChangePicSpeedOnScreen(), trigger);
    // Only the shown page's speed moves; the other two keep the common start value.
    for (int i = 0; i < letters.size(); ++i)
        QCOMPARE(
            local->getRuntimeScreenSetup(letters.at(i))->PicSpeed(), i == page ? expected : speed);
}

void TstVgrSystem::autoFunctionsCommand_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("expected");
    // Command 2006 stores 0 for "1" and 1 for "0"; any other value leaves AutoFunctions alone but
    // still sends its record.
    QTest::newRow("1 switches on") << 1 << "1" << 0;
    QTest::newRow("0 switches off") << 0 << "0" << 1;
    QTest::newRow("other value only sends") << 1 << "yes" << 1;
}

void TstVgrSystem::autoFunctionsCommand()
{
    QFETCH(int, before);
    QFETCH(QString, value);
    QFETCH(int, expected);
    options()->setAutoFunctions(before);
    vgrtest::RecordSpy sent;
    QSignalSpy changed(options(), &ESOptionsSetup::AutoFunctionsChanged);
    epv(2006, value);
    QCOMPARE(options()->AutoFunctions(), expected);
    // Only the "yes" row leaves the value unchanged, so only it has no change signal.
    QCOMPARE(changed.count(), value == "yes" ? 0 : 1);
    QCOMPARE(sent.take(), QStringList { recordOf(options(), "AutoFunctions") });
}

void TstVgrSystem::pageCommand_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("trigger");
    QTest::addColumn<int>("expected");
    // Command 2007 turns forward on "0" with trigger 1 and back on "1" with trigger 2, wrapping
    // between C and A; another value gives trigger -1 and no turn.
    QTest::newRow("0 turns to the next page") << 0 << "0" << 1 << 1;
    QTest::newRow("1 turns to the previous page") << 1 << "1" << 2 << 0;
    QTest::newRow("next after C is A") << 2 << "0" << 1 << 0;
    QTest::newRow("other value stays") << 1 << "x" << -1 << 1;
}

void TstVgrSystem::pageCommand()
{
    QFETCH(int, page);
    QFETCH(QString, value);
    QFETCH(int, trigger);
    QFETCH(int, expected);
    showPage(page);
    QSignalSpy triggers(setup()->TestScreenSetup(), &ESTestScreenSetup::ChangePageOnScreenChanged);
    epv(2007, value);
    QCOMPARE(triggers.count(), 1);
    QCOMPARE(triggers.at(0).at(0).toInt(), trigger);
    QCOMPARE(system->baseScreen->getRuntimeScreens()->getCurrentPageIndex(), expected);
}

void TstVgrSystem::modeCommand_data()
{
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QList<int>>("modes"); // the mode after each command
    QTest::addColumn<int>("changes");

    // Command 2 sets SystemInNormalOrStandbyMode: "1" gives 1 and "0" gives 0; a repeated value
    // changes nothing, and the record is sent after every command.
    QTest::newRow("1 gives standby, a repeat only sends")
        << QStringList { "1", "1", "0" } << QList<int> { 1, 1, 0 } << 2;
    QTest::newRow("0 in normal operation only sends")
        << QStringList { "0" } << QList<int> { 0 } << 0;
    // Each bad text, even " 1" or "1.0", must change nothing; the long one is cut to 8 characters
    // only for the row name.
    const QStringList bad { "", " 1", "1.0", "-1", "2", "5", "x", QString(1000, '1') };
    for (const QString &value : bad)
        QTest::addRow("'%s' changes nothing", qPrintable(value.left(8)))
            << QStringList { "1", value, "0", value } << QList<int> { 1, 1, 0, 0 } << 2;
}

void TstVgrSystem::modeCommand()
{
    QFETCH(QStringList, values);
    QFETCH(QList<int>, modes);
    QFETCH(int, changes);

    ESCX40Setup *boxSetup = setup()->CX40Setup();
    // init does not reset the mode, so every row must end in normal for the next one.
    QCOMPARE(boxSetup->SystemInNormalOrStandbyMode(), 0);
    QSignalSpy changed(boxSetup, &ESCX40Setup::SystemInNormalOrStandbyModeChanged);
    for (int i = 0; i < values.size(); ++i) {
        // A fresh spy per command keeps each command's records apart.
        vgrtest::RecordSpy sent;
        epv(2, values.at(i));
        QCOMPARE(boxSetup->SystemInNormalOrStandbyMode(), modes.at(i));
        QCOMPARE(sent.take(), QStringList { recordOf(boxSetup, "SystemInNormalOrStandbyMode") });
    }
    QCOMPARE(changed.count(), changes);
}

void TstVgrSystem::otherValuesChangeOnlyTriggers_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("sends"); // records sent
    const QStringList bad { "", " 1", "1.0", "-1", "2", "x", QString(1000, '0') };
    // Records sent for a bad value: gain one, range two, picture speed none, auto-functions one,
    // page none.
    const QList<QPair<int, int>> commands { { 2003, 1 }, { 2004, 2 }, { 2005, 0 }, { 2006, 1 },
        { 2007, 0 } };
    for (const auto &command : commands) {
        for (const QString &value : bad)
            QTest::addRow("%d '%s'", command.first, qPrintable(value.left(8)))
                << command.first << value << command.second;
    }
    // Unknown command ids send nothing and change nothing.
    for (int id : { 0, -1, 1000, 2002, 2008 })
        QTest::addRow("command %d", id) << id << "1" << 0;
}

void TstVgrSystem::otherValuesChangeOnlyTriggers()
{
    QFETCH(int, command);
    QFETCH(QString, value);
    QFETCH(int, sends);
    ESTestScreenSetup *testScreen = setup()->TestScreenSetup();
    // Both trigger settings start away from -1, so a command that writes -1 to them shows.
    testScreen->setChangePageOnScreen(0);
    testScreen->setChangePicSpeedOnScreen(5);
    const QList<int> before = commandTargets();
    vgrtest::RecordSpy sent;
    QSignalSpy marks(SerializableClass::signalEmitter(), &SignalEmitter::signalMarkString);
    epv(command, value);
    QCOMPARE(commandTargets(), before);
    QCOMPARE(system->baseScreen->getRuntimeScreens()->getCurrentPageIndex(), 0);
    QCOMPARE(sent.take().size(), sends);
    QCOMPARE(marks.count(), 0);
    // Only the page and picture-speed commands write their trigger, setting it to -1; every other
    // command leaves both alone.
    QCOMPARE(testScreen->ChangePageOnScreen(), command == 2007 ? -1 : 0);
    QCOMPARE(testScreen->ChangePicSpeedOnScreen(), command == 2005 ? -1 : 5);
}

void TstVgrSystem::alertScan_data()
{
    QTest::addColumn<QList<int>>("alert"); // state, priority, previous, revision, escalation
    QTest::addColumn<Scan>("first");
    QTest::addColumn<Scan>("second");

    // Only unacknowledged alerts other than cautions give a true result; a Normal or acknowledged
    // alert and a caution give nothing.
    QTest::newRow("every alert normal")
        << QList<int> { Normal, Alarm, Normal, 1, 1 } << Scan { false, false, false, 0 }
        << Scan { false, false, false, 0 };
    QTest::newRow("caution") << QList<int> { Unacknowledged, Caution, Normal, 1, 1 }
                             << Scan { false, false, false, 0 } << Scan { false, false, false, 0 };
    // An unacknowledged alarm sounds and counts as an active alarm on every scan, without events.
    QTest::newRow("alarm sounds on every scan") << QList<int> { Unacknowledged, Alarm, Normal, 0,
        0 } << Scan { true, true, true, 0 } << Scan { true, true, true, 0 };
    // For a warning, a new revision gives one audible event on the first scan only, and none at
    // all when the previous state was Acknowledged or the revision is 0.
    QTest::newRow("acknowledged before: a revision counts nothing")
        << QList<int> { Unacknowledged, Warning, Acknowledged, 1, 0 }
        << Scan { true, false, false, 0 } << Scan { true, false, false, 0 };
    QTest::newRow("rectified before: a revision counts once")
        << QList<int> { Unacknowledged, Warning, Rectified, 1, 0 } << Scan { true, true, false, 1 }
        << Scan { true, false, false, 0 };
    QTest::newRow("transferred before: a revision counts once")
        << QList<int> { Unacknowledged, EmergencyAlarm, Transferred, 3, 0 }
        << Scan { true, true, false, 1 } << Scan { true, false, false, 0 };
    QTest::newRow("revision 0 counts nothing") << QList<int> { Unacknowledged, Warning, Normal, 0,
        0 } << Scan { true, false, false, 0 } << Scan { true, false, false, 0 };
    // A new revision and a new escalation together still give a single event.
    QTest::newRow("revision and escalation together count once") << QList<int> { Unacknowledged,
        Warning, Normal, 1, 1 } << Scan { true, true, false, 1 } << Scan { true, false, false, 0 };
    QTest::newRow("acknowledged warning")
        << QList<int> { Acknowledged, Warning, Unacknowledged, 1, 1 }
        << Scan { false, false, false, 0 } << Scan { false, false, false, 0 };
}

void TstVgrSystem::alertScan()
{
    QFETCH(QList<int>, alert);
    QFETCH(Scan, first);
    QFETCH(Scan, second);
    // Only AlertDeep is set; init left every other alert Normal, so the scans see this alert
    // alone.
    setAlert(ESDataClass::instance()->alerts->AlertDeep(),
        { alert.at(0), alert.at(1), alert.at(2), alert.at(3), alert.at(4) });
    // Two scans in a row: the second shows what the first recorded as seen.
    for (const Scan &expected : { first, second }) {
        // The outputs start at values that differ from most expectations, so a scan that does not
        // write them is noticed.
        Scan scan { false, true, true, -1 };
        scan.result = system->getAlertBuzzerState(&scan.audible, &scan.alarmActive, &scan.events);
        QCOMPARE(scan, expected);
    }
}

void TstVgrSystem::warningRevisionCountedOnce()
{
    SerializableAlertInfo *alert = ESDataClass::instance()->alerts->AlertBottomLost();
    const auto scan = [this] {
        Scan result { false, false, false, 0 };
        result.result
            = system->getAlertBuzzerState(&result.audible, &result.alarmActive, &result.events);
        return result;
    };
    vgrtest::LogCapture log;
    setAlert(alert, { Unacknowledged, Warning, Normal, 0, 0 });
    QCOMPARE(scan(), (Scan { true, false, false, 0 }));
    alert->setRevisionCounter(1);
    // Revision 1 is new against the seen 0: one audible event.
    QCOMPARE(scan(), (Scan { true, true, false, 1 }));
    // The new revision is logged once.
    QCOMPARE(log.count(" revchanged: NUM WAR: 1"), 1);
    QCOMPARE(scan(), (Scan { true, false, false, 0 }));
    // A pass through "Normal" forgets the revision seen.
    alert->setAlertState(Normal);
    QCOMPARE(scan(), (Scan { false, false, false, 0 }));
    alert->setAlertState(Unacknowledged);
    QCOMPARE(scan(), (Scan { true, true, false, 1 }));
    QCOMPARE(scan(), (Scan { true, false, false, 0 }));
}

void TstVgrSystem::escalationCountedOnce()
{
    SerializableAlertInfo *alert = ESDataClass::instance()->alerts->AlertSystemFailure();
    const auto scan = [this] {
        Scan result { false, false, false, 0 };
        result.result
            = system->getAlertBuzzerState(&result.audible, &result.alarmActive, &result.events);
        return result;
    };
    // Escalation 1 against the seen 0 counts even though the previous state was Acknowledged.
    setAlert(alert, { Unacknowledged, Warning, Acknowledged, 0, 1 });
    QCOMPARE(scan(), (Scan { true, true, false, 1 }));
    vgrtest::LogCapture log;
    // Raising the escalation to 2 counts once more and is logged as escalated.
    alert->setEscalationCounter(2);
    QCOMPARE(scan(), (Scan { true, true, false, 1 }));
    QCOMPARE(log.count("is ESCALATED"), 1);
    QCOMPARE(scan(), (Scan { true, false, false, 0 }));
    // Unlike the revision, the escalation seen is kept through "Normal".
    alert->setAlertState(Normal);
    // The result during Normal is not checked; the scan only has to see the pass through Normal.
    scan();
    alert->setAlertState(Unacknowledged);
    QCOMPARE(scan(), (Scan { true, false, false, 0 }));
}

void TstVgrSystem::deepAlertLimit()
{
    ESAlertSetup *alertSetup = setup()->AlertSetup();
    ValuePropertyInfo *deep = valueInfo("AlertDeep", "AlertSetup");
    // The deep alert must be at least 5 above the shallow alarm, 25 for 20, or exactly 0.
    alertSetup->setAlarmShallow(20.0);
    QVERIFY(deep->validator()->validate("25"));
    QVERIFY(!deep->validator()->validate("24.9"));
    QVERIFY(deep->validator()->validate("0"));
    alertSetup->setAlertDeep(150.0);
    QVERIFY(!deep->showAlternativeText());
    // Deep 0 shows the alternative text instead of a value.
    alertSetup->setAlertDeep(0.0);
    QVERIFY(deep->showAlternativeText());
    // With the shallow alarm back at 10, the lower limit becomes 15.
    alertSetup->setAlarmShallow(10.0);
    QVERIFY(deep->validator()->validate("15"));
}

VGR_TEST_MAIN(TstVgrSystem)
#include "tst_vgrsystem.moc"
