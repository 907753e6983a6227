/*
 * Specialises the central system for this display unit. On construction it wires the setup
 * objects, the file and history loggers, the printable echograms and the echo store together. It
 * then keeps transducer, options and alert property limits in step with the settings they depend
 * on. Remote commands that arrive as numbered texts become setting changes, and the alert list is
 * scanned to decide what should sound. The order of construction matters: file logging must exist
 * before the history loggers and the printable echograms, which take its devices.
 */
#include "core/vgrsystem.h"

#include "alerts/alarmwidget.h"
#include "datamodel/es_alerts.h"
#include "datamodel/esalertsetup.h"
#include "datamodel/escx40setup.h"
#include "datamodel/esdataclass.h"
#include "datamodel/esdiagnosticssetup.h"
#include "datamodel/eshistorysetup.h"
#include "datamodel/eslocalsetup.h"
#include "datamodel/esoptionssetup.h"
#include "datamodel/esotherlocalsettings.h"
#include "datamodel/esothersettings.h"
#include "datamodel/esruntimescreensetup.h"
#include "datamodel/essetup.h"
#include "datamodel/essetupsetup.h"
#include "datamodel/estestscreensetup.h"
#include "datamodel/estransducerselectsetup.h"
#include "datamodel/estransducersetup.h"
#include "datamodel/floatvalidator.h"
#include "datamodel/intvalidator.h"
#include "datamodel/markclass.h"
#include "datamodel/rangevaluefromenumcalculator.h"
#include "datamodel/serializablealertinfo.h"
#include "datamodel/serializationcontroller.h"
#include "datamodel/snrcalibrationsetup.h"
#include "echogram/multiplees_transducersbuffer.h"
#include "echogram/printableechogramwidgetcontainer.h"
#include "hardware/esstoragedevicecontroller.h"
#include "hardware/hardware.h"
#include "logging/history/historyloggercontainer.h"
#include "logging/storage/echosounderdatalogger.h"
#include "logging/storage/esfilelogging.h"
#include "logging/storage/pdffilelogger.h"
#include "network/binaryinputbuffer.h"
#include "network/binarytransmissioncontroller.h"
#include "network/udp61162450controller.h"
#include "presentation/propertyinfo/enumpropertyinfo.h"
#include "presentation/propertyinfo/valuepropertyinfo.h"
#include "presentation/registry/esdatainfoclass.h"
#include "presentation/registry/setupdatainfo.h"
#include "screens/basescreen.h"
#include "screens/diagnostics/history/eshistoryscreen.h"
#include "screens/diagnostics/scope/echoscopewidget.h"
#include "screens/runtimescreens.h"

#include <QDebug>

#include <iterator>

namespace {

// Alert states and priorities as the junction box numbers them.
enum AlertStateNumber {
    ActiveUnacknowledged = 0,
    RectifiedUnacknowledged = 2,
    ActiveResponsibilityTransferred = 4,
    Normal = 5,
};
// Any other priority number is handled by the revision and escalation checks in
// getAlertBuzzerState.
enum AlertPriorityNumber {
    PriorityAlarm = 0,
    PriorityCaution = 2,
};

// Below this an alert depth is "off".
constexpr double alertDeepOffLimit = 0.001;
// A deep-water alert limit lies at least this far below the shallow alarm.
constexpr double alertDeepMargin = 5.0;
// Maximum blanking distance per sampling-resolution step; resolution 2 allows up to 1400 cm.
constexpr int blankingCentimetresPerResolution = 700;
// Sensor frequency indexes run from 0 to 7.
constexpr int frequencyCount = 8;
// Gain indexes run from 0 to 11 and are cycled by remote steps.
constexpr int lastGainIndex = 11;
// Remote range steps stay within 5 m to 1000 m.
constexpr int lastSteppedRangeIndex = 22;
// Picture speed indexes run from 0 to 6.
constexpr int lastPicSpeedIndex = 6;
// The "From_File" depth simulation.
constexpr int simulationFromFile = 3;
// This part number keeps the transducer values already set; transducerPartNoChanged returns before
// touching them.
constexpr int partNumberOther = 11;

// The transducer values a part number brings with it.
struct PartDefaults
{
    int frequency;
    int frequencyLow;
    int frequencyHigh;
    // The highest power percentage the part allows.
    int maxPowerPercentage;
    int blankingCm;
    // Given as a range index; it is converted to a max-range index before it becomes a limit.
    int maxRangeAsRangeIndex;
    // The highest index allowed for SwitchToLowFreqBelowRange.
    int switchToLowFrequencyMax;
};

// By part number 0 to 10; the last row serves any number outside the table.
constexpr PartDefaults partDefaults[] = {
    { 0, 0, 0, 100, 100, 12, 22 }, // VED200
    { 0, 0, 0, 70, 100, 12, 22 }, // RER200
    { 0, 0, 0, 70, 100, 12, 22 }, // VED200s
    { 1, 1, 1, 70, 150, 22, 22 }, // REZ050
    { 1, 1, 1, 60, 150, 22, 22 }, // REV050
    { 0, 1, 0, 60, 100, 22, 8 }, // VUD50200
    { 2, 2, 2, 100, 150, 23, 22 }, // VED038
    { 7, 7, 7, 100, 150, 25, 22 }, // ZOD024
    { 1, 1, 1, 50, 150, 22, 22 }, // LXB7310
    { 0, 0, 0, 100, 100, 12, 22 }, // Other_200
    { 1, 1, 1, 100, 150, 22, 22 }, // Other_50
    { 0, 0, 0, 100, 100, 26, 22 }, // any other number
};
// Twelve rows less one gives 11: rows 0 to 10 are looked up by part number, and row 11 is the
// fallback.
constexpr int partTableSize = int(std::size(partDefaults)) - 1;

ESSetup *setup()
{
    return ESDataClass::instance()->getSetup();
}

ESOptionsSetup *optionsSetup()
{
    return setup()->SetupSetup()->OptionsSetup();
}

// Channel 2 selects the second transducer; any other number, 0 included, gives the first.
EsTransducerSetup *transducerSetup(int channel)
{
    ESTransducerSelectSetup *select = setup()->SetupSetup()->TransducerSelectSetup();
    return channel == 2 ? select->TransducerSetup2() : select->TransducerSetup1();
}

// The registry object name for a channel; channel 1 gives "TransducerSetup1".
QString transducerObjectName(int channel)
{
    return QStringLiteral("TransducerSetup") + QString::number(channel);
}

EnumPropertyInfo *enumInfo(const QString &property, const QString &object)
{
    return ESDataInfoClass::instance()->getSetupDataInfo()->getEnumPropertyInfo(property, object);
}

ValuePropertyInfo *valueInfo(const QString &property, const QString &object)
{
    return ESDataInfoClass::instance()->getSetupDataInfo()->getValuePropertyInfo(property, object);
}

void setIntMaximum(const QString &property, int channel, int maximum)
{
    ValuePropertyInfo *info = valueInfo(property, transducerObjectName(channel));
    // Nothing happens when the property is unknown or its validator is not an IntValidator.
    if (auto *validator = info ? dynamic_cast<IntValidator *>(info->validator()) : nullptr)
        validator->setMaximum(maximum);
}

void setMaxIndex(const QString &property, const QString &object, int maximum)
{
    if (EnumPropertyInfo *info = enumInfo(property, object))
        info->setMaxIndex(maximum, false);
}

void showAlertDeepOff(double alertDeep)
{
    // An alert depth below 0.001, such as 0, shows the alternative text instead of the number.
    if (ValuePropertyInfo *info
        = valueInfo(QStringLiteral("AlertDeep"), QStringLiteral("AlertSetup")))
        info->setShowAlternativeText(alertDeep < alertDeepOffLimit);
}

// A step of an index over 0 to last that goes round at both ends.
int cyclicStep(int index, int step, int last)
{
    // Steps wrap round instead of clamping. Index 11, step 1 and last 11 give 0, and index 0 with
    // step -1 gives 11. An overshoot of any size lands exactly on the opposite end, so 10 + 5 with
    // last 11 gives 0.
    const int stepped = index + step;
    if (stepped < 0)
        return last;
    if (stepped > last)
        return 0;
    return stepped;
}

// "1" up, "0" down, any other text no step.
int stepOfValue(const QString &value)
{
    if (value == QLatin1String("1"))
        return 1;
    if (value == QLatin1String("0"))
        return -1;
    return 0;
}

// The trigger setting's value for the texts "0" and "1"; -1 for any other.
int triggerOfValue(const QString &value, int forZero, int forOne)
{
    // The -1 matches neither trigger, so the page and picture-speed handlers ignore it.
    if (value == QLatin1String("0"))
        return forZero;
    if (value == QLatin1String("1"))
        return forOne;
    return -1;
}

} // namespace

VgrSystem::VgrSystem(QObject *parent) : CentralBaseClass(parent) { }

VgrSystem::~VgrSystem()
{
    // The history loggers use the logging devices of the file logging, and
    // the file logging the board's storage devices and the watchdog, which
    // the base takes down first.
    delete printableEchograms;
    printableEchograms = nullptr;
    delete historyLoggers;
    historyLoggers = nullptr;
    delete esFileLogging;
    esFileLogging = nullptr;
}

// Any argument containing this text turns the simulation control on, not only an exact match;
// afterSettingsConnected shows it.
void VgrSystem::parseExtraArgument(QString &argument)
{
    if (argument.contains(QLatin1String("vgr-simulation-control")))
        simulationControlRequested = true;
}

void VgrSystem::constructCentralBaseClass(QString interfaceName)
{
    ESDataClass *hub = ESDataClass::instance();
    ESSetup *settings = hub->getSetup();
    ESTestScreenSetup *testScreen = settings->TestScreenSetup();
    // Both channels' single-ping settings are set to 0 before the base construction runs.
    testScreen->setCh1SinglePing(0);
    testScreen->setCh2SinglePing(0);

    CentralBaseClass::constructCentralBaseClass(interfaceName);

    // Must come before the history loggers and the printable echograms, which use this logging's
    // device controller and PDF logger.
    createFileLogging();

    connect(
        optionsSetup(), SIGNAL(ScalesDepthChanged(int)), this, SLOT(updateRangesAfterUnitChange()));
    // If the unit property is unknown, the screen does not get unit changes through this
    // connection.
    if (EnumPropertyInfo *unit
        = enumInfo(QStringLiteral("ScalesDepth"), QStringLiteral("OptionsSetup")))
        connect(unit, &PropertyInfo::valueChanged, baseScreen, &BaseScreen::unitChanged);

    // From here on, and only by this road, echo images reach the echo store.
    connect(udpController->getBinaryTransmissionController()->getInputBuffer(),
        &BinaryInputBuffer::useBinaryMessage, hub->getTransducersBuffer(),
        &MultipleES_TransducersBuffer::addData);

    // Test-screen values become page and picture-speed steps; values other than the handlers'
    // triggers do nothing.
    connect(testScreen, &ESTestScreenSetup::ChangePageOnScreenChanged, this,
        [this](int v) { changePageOnScreen(v); });
    connect(testScreen, &ESTestScreenSetup::ChangePicSpeedOnScreenChanged, this,
        [this](int v) { changePicSpeedOnScreen(v); });

    createHistoryLoggerContainer();

    printableEchograms = new PrintableEchogramWidgetContainer(this);
    ESCX40Setup *boxSetup = settings->CX40Setup();
    connect(boxSetup, SIGNAL(PrintChannelChanged(int)), printableEchograms,
        SLOT(setPrintingChannel(int)));
    connect(boxSetup, SIGNAL(PrintEchoMarksChanged(int)), printableEchograms,
        SLOT(setPrintingEchoOrMarks(int)));
    connect(printableEchograms, SIGNAL(fileForLogging(QString)), esFileLogging->pdfFileLogger(),
        SLOT(logFile(QString)));

    // Each channel gets its own lambdas carrying the channel number, so the shared handlers know
    // which transducer changed.
    connectTransducerSetup(transducerSetup(1), 1);
    connectTransducerSetup(transducerSetup(2), 2);

    // Changes to either switch range reshape the other's allowed choices, keeping shallow below
    // deep.
    connect(optionsSetup(), &ESOptionsSetup::SwitchToDeepWaterTransAtRangeChanged, this,
        &VgrSystem::deepWaterRangeChanged);
    connect(optionsSetup(), &ESOptionsSetup::SwitchToShallowWaterTransAtRangeChanged, this,
        &VgrSystem::shallowWaterRangeChanged);
}

void VgrSystem::createFileLogging()
{
    ESStorageDeviceController *storage = hardware->getStorage();
    // The running number of the logging folders is kept on the internal
    // memory.
    esFileLogging = new ESFileLogging(storage, setup()->HistorySetup(), this,
        storage->getInternalStoragePath() + QStringLiteral("/Logging_Ordinal_Number"));
    EchosounderDataLogger *rawLogger = esFileLogging->echosounderDataLogger();
    // Every record the echo store sends for logging reaches the raw logger.
    connect(ESDataClass::instance()->getTransducersBuffer(),
        &MultipleES_TransducersBuffer::sendDataToLogger, rawLogger,
        &EchosounderDataLogger::receivedDataForLogging);
    connect(setup()->DiagnosticsSetup(), SIGNAL(FileLoggingImportanceChanged(int)), rawLogger,
        SLOT(fileImportanceChanged(int)));
    qDebug().noquote() << "HHH NULLLL";
    // A setting of 0 starts logging and any other value stops it. The call is invoked queued by
    // name, so it runs in the logger's own event loop. The connection ends when the file logging
    // is destroyed.
    connect(setup()->TestScreenSetup(), &ESTestScreenSetup::LoggingToDiskChanged, esFileLogging,
        [rawLogger](int v) {
            QMetaObject::invokeMethod(
                rawLogger, "startStopLogging", Qt::QueuedConnection, Q_ARG(bool, v == 0));
        });
}

void VgrSystem::createHistoryLoggerContainer()
{
    ESHistorySetup *history = setup()->HistorySetup();
    // 1 logs channel 1, 2 logs channel 2, 3 logs both, and any other value logs neither. For
    // example, 2 gives {false, true}.
    const int longTerm = history->LongTermLogging();
    const QList<bool> longTermPerChannel { longTerm == 1 || longTerm == 3,
        longTerm == 2 || longTerm == 3 };
    // A Recording value of 0 means on, here and in the change handler below.
    historyLoggers = new HistoryLoggerContainer(history->Recording() == 0,
        ESDataClass::instance()->getRuntime(), longTermPerChannel,
        esFileLogging->loggingDeviceController(), this);
    HistoryLoggerContainer *loggers = historyLoggers;

    connect(history, &ESHistorySetup::RecordingChanged, loggers,
        [loggers](int v) { loggers->setRecordingOn(v == 0); });
    // UniqueConnection keeps a second call from delivering each mark or history record twice.
    connect(ESDataClass::instance()->getMarkObject(),
        SIGNAL(markReceived(int, QString, QDateTime, QString)), loggers,
        SLOT(logMarkDataSlot(int, QString, QDateTime, QString)), Qt::UniqueConnection);
    connect(ESDataClass::instance()->getTransducersBuffer(), SIGNAL(logHistoryData(QString, int)),
        loggers, SLOT(logHistoryDataSlot(QString, int)), Qt::UniqueConnection);
    connect(setup()->CX40Setup(), &ESCX40Setup::IPChanged, loggers,
        [loggers](QString ip) { loggers->setDownloadIp(ip); });
    SerializationController *serialization = SerializationController::instance();
    // Downloads are off while a complete setup is being read in and come back afterwards. Only a
    // new connection also schedules the files for download.
    connect(serialization, SIGNAL(aboutToDeserializeCompleteSetup()), loggers,
        SLOT(disableFileDownload()));
    connect(serialization, &SerializationController::finishedDeserializingCompleteSetup, loggers,
        [loggers](bool newConnection) {
            loggers->enableFileDownload();
            if (newConnection)
                loggers->scheduleFilesDownload();
        });
    // The logger counts channels from 0: a new file on channel 1 is downloaded as logger channel
    // 0, and channel 2 as 1.
    connect(history, &ESHistorySetup::NewFileReadyCounterCh1Changed, loggers,
        [loggers](int id) { loggers->downloadFile(0, id); });
    connect(history, &ESHistorySetup::NewFileReadyCounterCh2Changed, loggers,
        [loggers](int id) { loggers->downloadFile(1, id); });
}

void VgrSystem::connectTransducerSetup(EsTransducerSetup *transducer, int channel)
{
    connect(transducer, &EsTransducerSetup::SensorSamplingResolutionChanged, this,
        [this, channel](int resolution) {
            transducerSamplingResolutionChanged_ChangeValidatorOnly(resolution, channel);
        });
    connect(transducer, &EsTransducerSetup::PartNumberChanged, this,
        [this, channel](int part) { transducerPartNoChanged(part, channel); });
    connect(transducer, &EsTransducerSetup::MaxRangeChanged, this,
        [this, channel](int index) { transducerMaxRangeChanged(index, channel); });
    connect(transducer, &EsTransducerSetup::SensorFrequencyChanged, this, [](int) {});
    connect(transducer, &EsTransducerSetup::SensorFrequencyLowChanged, this,
        [this, channel](int index) { transducer_Low_or_High_FrequencyChanged(index, channel); });
    connect(transducer, &EsTransducerSetup::SensorFrequencyHighChanged, this,
        [this, channel](int index) { transducer_Low_or_High_FrequencyChanged(index, channel); });
    connect(transducer, &EsTransducerSetup::MaxPowerPercentageChanged, this,
        [this, channel](
            int percentage) { transducerMaxPowerPercentageChanged(percentage, channel); });
}

QList<int> VgrSystem::getInvalidGroupIndexes()
{
    // Only NAVD, RCOM and PROP are offered.
    return { 0, 1, 2, 4, 6 };
}

void VgrSystem::afterSystemStarted()
{
    // Without a history screen the loggers are not handed on.
    if (ESHistoryScreen *screen = baseScreen->getHistoryScreen())
        screen->setHistoryLoggers(historyLoggers);
}

void VgrSystem::afterSettingsConnected()
{
    // Without an echo scope no scope connections are made.
    if (EchoScopeWidget *scope = baseScreen->getEchoScopeWidget()) {
        MultipleES_TransducersBuffer *buffer = ESDataClass::instance()->getTransducersBuffer();
        connect(buffer, &MultipleES_TransducersBuffer::sendRawDataToScope, scope,
            &EchoScopeWidget::setDataBuffer);
        connect(buffer, &MultipleES_TransducersBuffer::sendFilteredDataToScope, scope,
            &EchoScopeWidget::setFilteredDataBuffer);
        connect(ESDataClass::instance()->getLocalSetup()->OtherLocalSettings(),
            &ESOtherLocalSettings::ScopeRangeYChanged, scope,
            &EchoScopeWidget::setDisplayed_Y_range);
    }
    if (simulationControlRequested)
        baseScreen->showSimulationControlWidget();
}

int VgrSystem::getBeepMode()
{
    return 0;
}

void VgrSystem::reservedHook() { }

void VgrSystem::connectAlertSignals()
{
    ESAlertSetup *alertSetup = setup()->AlertSetup();
    // Applied once to the current value, then on each change.
    showAlertDeepOff(alertSetup->AlertDeep());
    connect(
        alertSetup, &ESAlertSetup::AlertDeepChanged, this, [](double v) { showAlertDeepOff(v); });
    // The deep alert cannot be set closer than 5 below the shallow alarm: a shallow alarm of 10
    // gives a deep minimum of 15.
    connect(alertSetup, &ESAlertSetup::AlarmShallowChanged, this, [](double v) {
        ValuePropertyInfo *info
            = valueInfo(QStringLiteral("AlertDeep"), QStringLiteral("AlertSetup"));
        if (auto *validator = info ? dynamic_cast<FloatValidator *>(info->validator()) : nullptr)
            validator->setMinimum(float(v + alertDeepMargin));
    });
    // Without a base screen or an alarm panel, no panel connections are made.
    if (AlarmWidget *panel = baseScreen ? baseScreen->findChild<AlarmWidget *>() : nullptr) {
        connect(setup()->DiagnosticsSetup(), &ESDiagnosticsSetup::SimulateDepthChanged, panel,
            &AlarmWidget::setAlarm);
        connect(setup()->TestScreenSetup(), &ESTestScreenSetup::SensorMuteChanged, panel,
            &AlarmWidget::setAlarm);
    }
}

// Scans every alert and reports through three outputs. The result is true when any active
// unacknowledged alert other than a caution exists. alarmActive and audible are set for alarm
// priority. newWarningEvents counts other alerts whose revision or escalation changed since the
// last scan. The last-seen counters stored on each alert make every change count only once.
bool VgrSystem::getAlertBuzzerState(bool *audible, bool *alarmActive, int *newWarningEvents)
{
    *audible = false;
    *alarmActive = false;
    *newWarningEvents = 0;
    bool result = false;
    // Remembering the escalation counter keeps the same escalation from being counted on the next
    // scan.
    const auto countEscalation = [&](SerializableAlertInfo *alert) {
        alert->lastSeenEscalationCounter = alert->EscalationCounter();
        ++*newWarningEvents;
        *audible = true;
        qDebug().noquote() << "is ESCALATED";
    };
    // An escalation counts only when its counter is at least 1 and differs from the one last seen;
    // a counter of 0 never counts.
    const auto isNewEscalation = [](const SerializableAlertInfo *alert) {
        return alert->EscalationCounter() != alert->lastSeenEscalationCounter
            && alert->EscalationCounter() >= 1;
    };

    ES_Alerts *alerts = ESDataClass::instance()->alerts;
    for (int position = 0; position < alerts->alertCount(); ++position) {
        SerializableAlertInfo *alert = alerts->alertAt(position);
        const int state = alert->AlertState();
        // Returning to normal forgets the seen revision, so revision 1 counts again when the alert
        // comes back.
        if (state == Normal) {
            alert->lastSeenRevisionCounter = 0;
            continue;
        }
        if (state != ActiveUnacknowledged || alert->AlertPriority() == PriorityCaution)
            continue;
        result = true;
        // Alarm-priority alerts sound without adding to the warning count.
        if (alert->AlertPriority() == PriorityAlarm) {
            *alarmActive = true;
            *audible = true;
            continue;
        }
        const int revision = alert->RevisionCounter();
        // A new revision is stored in any case. It sounds when the alert also escalated anew, or
        // when it came from rectified-unacknowledged, normal or responsibility-transferred. From
        // any other previous state it is only recorded.
        if (revision != alert->lastSeenRevisionCounter && revision >= 1) {
            alert->lastSeenRevisionCounter = revision;
            const int previousState = alert->AlertPreviousState();
            if (isNewEscalation(alert)) {
                countEscalation(alert);
            } else if (previousState == RectifiedUnacknowledged || previousState == Normal) {
                ++*newWarningEvents;
                *audible = true;
                qDebug().noquote() << " revchanged: NUM WAR: " + QString::number(*newWarningEvents);
            } else if (previousState == ActiveResponsibilityTransferred) {
                ++*newWarningEvents;
                *audible = true;
            }
        } else if (isNewEscalation(alert)) {
            countEscalation(alert);
        }
    }
    return result;
}

void VgrSystem::cx40CommsStateChanged(bool communicationUp)
{
    // Only a loss of communication acts here: the calibration status goes back to 0.
    if (!communicationUp)
        setup()->SnrCalibSetup()->setStatus(0);
}

void VgrSystem::setCurrentUtcDateTime(QString date_time)
{
    CentralBaseClass::setCurrentUtcDateTime(date_time);
    // Looked up on the first call and kept afterwards.
    if (!otherSettings)
        otherSettings = setup()->OtherSettings();
    // Before the history loggers exist, the counter is not passed on.
    if (historyLoggers)
        historyLoggers->setTimeReceivedCounter(otherSettings->DateTimeReceivedCounter());
}

void VgrSystem::systemOperationModeChanged(int mode)
{
    CentralBaseClass::systemOperationModeChanged(mode);
}

void VgrSystem::newDisplayConnectedSlot(QString sfi)
{
    Q_UNUSED(sfi)
}

void VgrSystem::epvCommandReceived(int command_id, QString value)
{
    switch (command_id) {
    case 2: {
        // The value comes from other equipment: only the two modes switch
        // the unit, anything else leaves the mode as it is.
        ESCX40Setup *boxSetup = setup()->CX40Setup();
        if (value == QLatin1String("0") || value == QLatin1String("1"))
            boxSetup->setSystemInNormalOrStandbyMode(value.toInt());
        // Serialised whether or not the mode changed, including after an unknown value.
        boxSetup->serializeCurrentValue(QStringLiteral("SystemInNormalOrStandbyMode"));
        break;
    }
    // 2003 steps the gain, 2004 steps the range of both channels, 2005 steps the picture speed and
    // 2007 turns the page. In each, "1" and "0" choose the direction.
    case 2003:
        stepGain(value);
        break;
    case 2004:
        stepRange(value);
        break;
    case 2005:
        setup()->TestScreenSetup()->setChangePicSpeedOnScreen(triggerOfValue(value, 0, 1));
        break;
    case 2006: {
        ESOptionsSetup *options = optionsSetup();
        // The meaning is inverted: "1" sets AutoFunctions to 0 and "0" sets it to 1. Any other
        // text only serialises the current value.
        if (value == QLatin1String("1"))
            options->setAutoFunctions(0);
        else if (value == QLatin1String("0"))
            options->setAutoFunctions(1);
        options->serializeCurrentValue(QStringLiteral("AutoFunctions"));
        break;
    }
    case 2007:
        setup()->TestScreenSetup()->setChangePageOnScreen(triggerOfValue(value, 1, 2));
        break;
    default:
        break;
    }
}

void VgrSystem::stepGain(const QString &value)
{
    // Steps the channel on display: page 1 steps channel 2, and every other page, or no runtime
    // screens, steps channel 1. With step 0 the gain is written back unchanged and still
    // serialised.
    EsTransducerSetup *transducer = transducerSetup(currentPageIndex() == 1 ? 2 : 1);
    const int step = stepOfValue(value);
    const int gain = transducer->CombinedGain();
    transducer->setCombinedGain(step == 0 ? gain : cyclicStep(gain, step, lastGainIndex));
    transducer->serializeCurrentValue(QStringLiteral("CombinedGain"));
}

void VgrSystem::stepRange(const QString &value)
{
    const int step = stepOfValue(value);
    // Channel 1's range is the base for both, so channel 2 follows channel 1 even when they
    // differed. Range 22 stepped up gives 0 on both channels.
    const int range = transducerSetup(1)->Range();
    const int newRange = step == 0 ? range : cyclicStep(range, step, lastSteppedRangeIndex);
    for (int channel = 1; channel <= 2; ++channel) {
        // The setter announces a changed range as a mark text.
        EsTransducerSetup *transducer = transducerSetup(channel);
        transducer->setRange(newRange);
        transducer->serializeCurrentValue(QStringLiteral("Range"));
    }
}

int VgrSystem::currentPageIndex() const
{
    RuntimeScreens *screens = baseScreen ? baseScreen->getRuntimeScreens() : nullptr;
    // Index 0 when there is no base screen or no runtime screens.
    return screens ? screens->getCurrentPageIndex() : 0;
}

void VgrSystem::changePageOnScreen(int v)
{
    // 1 moves right and 2 moves left; other values are ignored.
    if (v == 1)
        baseScreen->navigateRuntimeScreen(QStringLiteral("EPV_TRANS_RIGHT"));
    else if (v == 2)
        baseScreen->navigateRuntimeScreen(QStringLiteral("EPV_TRANS_LEFT"));
}

void VgrSystem::changePicSpeedOnScreen(int v)
{
    if (v != 0 && v != 1)
        return;
    static const QString pages[]
        = { QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C") };
    const int page = currentPageIndex();
    // Page 1 or 2 selects setup B or C, and any other page selects A. Speed 6 stepped up wraps to
    // 0.
    ESRuntimeScreenSetup *pageSetup
        = ESDataClass::instance()->getLocalSetup()->getRuntimeScreenSetup(
            pages[page == 1 || page == 2 ? page : 0]);
    pageSetup->setPicSpeed(cyclicStep(pageSetup->PicSpeed(), v == 1 ? 1 : -1, lastPicSpeedIndex));
}

void VgrSystem::updateRangesAfterUnitChange()
{
    for (int channel = 1; channel <= 2; ++channel) {
        EsTransducerSetup *transducer = transducerSetup(channel);
        // Re-emits each channel's unchanged range, so every receiver of RangeChanged runs again
        // after the depth unit changes.
        emit transducer->RangeChanged(transducer->Range());
    }
}

void VgrSystem::transducerPartNoChanged(int part_no, int channel)
{
    if (part_no == partNumberOther)
        return;
    // Numbers 0 to 10 pick their own row, and negative numbers or numbers above 11 take the last
    // row. Number 11 returned earlier.
    const PartDefaults &part
        = partDefaults[part_no >= 0 && part_no < partTableSize ? part_no : partTableSize];
    // Stored and announced, neither sent nor saved: the junction box knows
    // its transducers.
    EsTransducerSetup *transducer = transducerSetup(channel);
    transducer->setSensorFrequency(part.frequency);
    transducer->setSensorFrequencyLow(part.frequencyLow);
    transducer->setSensorFrequencyHigh(part.frequencyHigh);
    transducer->setMaxPowerPercentage(part.maxPowerPercentage);
    transducer->setBlankingDistanceInCm(part.blankingCm);
    const QString object = transducerObjectName(channel);
    // The table gives a range index, but the limit is set on the MaxRange enum, so it is converted
    // first.
    setMaxIndex(QStringLiteral("MaxRange"), object,
        RangeValueFromEnumCalculator::instance()->maxRangeIndexFromRangeIndex(
            part.maxRangeAsRangeIndex));
    setMaxIndex(QStringLiteral("SwitchToLowFreqBelowRange"), object, part.switchToLowFrequencyMax);
}

void VgrSystem::transducerMaxRangeChanged(int max_range_index, int channel)
{
    // Converting the chosen maximum back to a range index means Range offers no index beyond it.
    setMaxIndex(QStringLiteral("Range"), transducerObjectName(channel),
        RangeValueFromEnumCalculator::instance()->rangeIndexFromMaxRangeIndex(max_range_index));
}

void VgrSystem::transducerFrequencyChanged(int freq_index, int channel)
{
    Q_UNUSED(freq_index)
    Q_UNUSED(channel)
}

void VgrSystem::transducer_Low_or_High_FrequencyChanged(int freq_index, int channel)
{
    Q_UNUSED(freq_index)
    EsTransducerSetup *transducer = transducerSetup(channel);
    QList<int> disabled;
    // Only the low and high frequencies stay selectable: low 0 and high 1 disable indexes 2 to 7.
    // When low and high are equal, a single frequency remains.
    for (int index = 0; index < frequencyCount; ++index) {
        if (index != transducer->SensorFrequencyLow() && index != transducer->SensorFrequencyHigh())
            disabled.append(index);
    }
    if (EnumPropertyInfo *info
        = enumInfo(QStringLiteral("SensorFrequency"), transducerObjectName(channel)))
        info->setDisabledIndexes(disabled, false);
}

void VgrSystem::transducerMaxPowerPercentageChanged(int percentage, int channel)
{
    // The given percentage becomes the highest power percentage the validator accepts.
    setIntMaximum(QStringLiteral("PowerPercentage"), channel, percentage);
}

void VgrSystem::transducerSamplingResolutionChanged_ChangeValidatorOnly(int resolution, int channel)
{
    // Resolution 2 gives a blanking maximum of 1400 cm.
    setIntMaximum(QStringLiteral("BlankingDistanceInCm"), channel,
        resolution * blankingCentimetresPerResolution);
}

void VgrSystem::transducerUserBlankingDistanceChanged(int distance, int channel)
{
    // The user blanking distance may not exceed the given distance.
    setIntMaximum(QStringLiteral("UserSetBlankingDistance"), channel, distance);
}

void VgrSystem::deepWaterRangeChanged(int v)
{
    // The shallow-water switch lies below the deep-water one; -1 means no
    // limit.
    setMaxIndex(
        QStringLiteral("SwitchToShallowWaterTransAtRange"), QStringLiteral("OptionsSetup"), v - 1);
}

void VgrSystem::shallowWaterRangeChanged(int v)
{
    QList<int> disabled;
    // Deep-water switch indexes up to and including the shallow one are disabled, so v = 3
    // disables 0 to 3. A negative v disables none.
    for (int index = 0; index <= v; ++index)
        disabled.append(index);
    if (EnumPropertyInfo *info
        = enumInfo(QStringLiteral("SwitchToDeepWaterTransAtRange"), QStringLiteral("OptionsSetup")))
        info->setDisabledIndexes(disabled, false);
}

void VgrSystem::runtimeScreenFontSizeChanged(int v)
{
    ESLocalSetup *local = ESDataClass::instance()->getLocalSetup();
    for (const char *page : { "A", "B", "C" }) {
        ESRuntimeScreenSetup *pageSetup = local->getRuntimeScreenSetup(QLatin1String(page));
        // Pages already at this size are skipped, so only changed pages are serialised.
        if (pageSetup->DigitalFontSize() == v)
            continue;
        pageSetup->setDigitalFontSize(v);
        pageSetup->serializeCurrentValue(QStringLiteral("DigitalFontSize"));
    }
}

void VgrSystem::simulationStateChanged(int v)
{
    if (EnumPropertyInfo *info
        = enumInfo(QStringLiteral("AutoFunctions"), QStringLiteral("OptionsSetup")))
        info->setDisabledIndexes(v == simulationFromFile ? QList<int> { 0 } : QList<int> {}, true);
}

int VgrSystem::powerPercentageFromIndex(int index)
{
    // Indexes 0 to 9 give 10 to 100 in steps of 10, so index 3 gives 40; any other index gives 0.
    return index >= 0 && index <= 9 ? (index + 1) * 10 : 0;
}
