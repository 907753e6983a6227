#include "core/centralbaseclass.h"

#include "core/beepgenerator.h"
#include "core/watchdog.h"
#include "core/watchdogsingletonwrapper.h"
#include "datamodel/cu_r207_setup.h"
#include "datamodel/esdataclass.h"
#include "datamodel/eslocalsetup.h"
#include "hardware/gpiocontainer.h"
#include "hardware/hardware.h"

#include <QDebug>
#include <QThread>
#include <QTimer>

namespace {

constexpr int noBuzzerThreadMode = 2;
constexpr int alertBeepSpacingMsecs = 13500;
constexpr int watchdogStopWaitMsecs = 1000;
// Three beeps, then silence: 10 s per round, again and again.
const QList<int> alarmPattern { 400, 400, 400, 400, 400, 8000 };
// Two beeps, once.
const QList<int> warningPattern { 500, 500, 500 };

} // namespace

CentralBaseClass::CentralBaseClass(QObject *parent) : QObject(parent)
{
    startWatchdog();
}

CentralBaseClass::~CentralBaseClass()
{
    stopWatchdog();
    // The buzzer thread switches the board's buzzer line, so it ends before
    // the board objects go.
    stopBeepThread();
}

void CentralBaseClass::startWatchdog()
{
    watchdogThread = new QThread(this);
    watchdog = new Watchdog;
    qRegisterMetaType<QThread *>("QThread*");
    watchdog->setSoftwareVersion(displaySetup()->SoftwareVersion());
    watchdog->moveToThread(watchdogThread);
    watchdogThread->start();
    WatchdogSingletonWrapper::instance()->setWatchdog(watchdog);
}

void CentralBaseClass::stopWatchdog()
{
    if (!watchdogThread)
        return;
    watchdog->deleteLater();
    watchdogThread->quit();
    if (!watchdogThread->wait(watchdogStopWaitMsecs)) {
        // Destroying a running thread would abort the shut-down; the thread
        // is left to end with the process.
        qDebug().noquote() << "Watchdog thread did not end in time";
        watchdogThread->setParent(nullptr);
    }
    watchdogThread = nullptr;
    watchdog = nullptr;
}

void CentralBaseClass::start(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments.append(QString::fromLatin1(argv[i]));
        qDebug().noquote() << "ARG: " + QString::number(i) + " " + arguments.last();
    }
    StartOptions options = parseOptions(arguments);
    selectNetworkInterface(options.interfaceName, options.loadingMessage, options.saveInterface,
        options.loadInterface, options.maximizeWindow, options.framelessWindow);
}

CentralBaseClass::StartOptions CentralBaseClass::parseOptions(const QStringList &arguments)
{
    StartOptions options;
    if (arguments.size() < 2)
        return options;
    const int last = arguments.size() - 1;
    for (int i = 1; i <= last; ++i) {
        QString argument = arguments.at(i);
        if (argument.contains(QLatin1String("spec-net-interface")) && i < last)
            options.interfaceName = arguments.at(i + 1);
        else if (argument.contains(QLatin1String("load-msg")) && i < last)
            options.loadingMessage = arguments.at(i + 1);
        else if (argument.contains(QLatin1String("save-net-interface")))
            options.saveInterface = true;
        else if (argument.contains(QLatin1String("load-net-interface")))
            options.loadInterface = true;
        else if (argument.contains(QLatin1String("maximize-window")))
            options.maximizeWindow = true;
        else if (argument.contains(QLatin1String("frameless-window")))
            options.framelessWindow = true;
        else
            parseExtraArgument(argument);
    }
    return options;
}

void CentralBaseClass::parseExtraArgument(QString &argument)
{
    Q_UNUSED(argument)
}

void CentralBaseClass::selectNetworkInterface(QString interfaceName, QString &loadingMessage,
    bool saveInterface, bool loadInterface, bool maximizeWindow, bool framelessWindow)
{
    qDebug().noquote() << "Network interface selection and the system start-up are not built"
                          " yet; the event loop runs without them. Interface:"
                       << interfaceName << "message:" << loadingMessage << "save:" << saveInterface
                       << "load:" << loadInterface << "maximize:" << maximizeWindow
                       << "frameless:" << framelessWindow;
}

void CentralBaseClass::createAlertBeepTimer()
{
    warningBeepActive = false;
    pendingWarningBeeps = 0;
    alarmPatternActive = false;
    alertBeepTimer = new QTimer(this);
    alertBeepTimer->setSingleShot(true);
    alertBeepTimer->setInterval(alertBeepSpacingMsecs);
    connect(alertBeepTimer, &QTimer::timeout, this, &CentralBaseClass::generateAlertBeep);
}

void CentralBaseClass::createBeepThread(int beepMode)
{
    if (beepMode == noBuzzerThreadMode)
        return;
    beepThread = new QThread(this);
    beepGenerator = new BeepGenerator;
    beepGenerator->moveToThread(beepThread);
    connect(beepThread, &QThread::finished, beepGenerator, &QObject::deleteLater);
    beepThread->start();
    // Handled in the emitting thread: the main thread for a pattern's start
    // and stop, the buzzer thread for every later segment.
    connect(
        beepGenerator, &BeepGenerator::beepStateChanged, this,
        [this](bool on) { switchBuzzer(on); }, Qt::DirectConnection);
    // Stand-in: the alert signal connections (connectAlertSignals, the alert
    // panel, the sounder setting, the alert records and the junction-box link
    // state) join here with the start-up.
}

void CentralBaseClass::setAlarmBuzzerRequiredState()
{
    if (!beepGenerator || !alertBeepTimer)
        return;
    if (displaySetup()->AlarmSounder() == 1) {
        endBeepPattern();
        return;
    }

    bool audible = false;
    bool alarmActive = false;
    int newWarningEvents = 0;
    if (!getAlertBuzzerState(&audible, &alarmActive, &newWarningEvents)) {
        switchBuzzer(false);
        endBeepPattern();
        if (alertBeepTimer->isActive())
            alertBeepTimer->stop();
        pendingWarningBeeps = 0;
        warningBeepActive = false;
        return;
    }

    if (alarmActive) {
        beepGenerator->setBeepSegments(alarmPattern);
        beepGenerator->setRepeat(true);
        pendingWarningBeeps = 0;
        if (audible)
            beepGenerator->startBeepFuction(true);
        else
            generateAlertBeep();
        alertBeepTimer->stop();
        alarmPatternActive = true;
        return;
    }

    if (!audible && beepGenerator->isBeepInProgress() && !alertBeepTimer->isActive()
        && alarmPatternActive) {
        endBeepPattern();
        alarmPatternActive = false;
    }
    beepGenerator->setBeepSegments(warningPattern);
    beepGenerator->setRepeat(false);
    if (newWarningEvents > 0)
        pendingWarningBeeps += newWarningEvents;
    if (pendingWarningBeeps > 0 && !warningBeepActive) {
        warningBeepActive = true;
        generateAlertBeep();
    }
}

void CentralBaseClass::generateAlertBeep()
{
    if (!beepGenerator || !alertBeepTimer)
        return;
    if (pendingWarningBeeps > 0) {
        --pendingWarningBeeps;
        alertBeepTimer->start();
        beepGenerator->startBeepFuction(true);
        return;
    }
    endBeepPattern();
    alertBeepTimer->stop();
    warningBeepActive = false;
}

void CentralBaseClass::buzzerTouchBeep()
{
    GpioContainer *container = gpio();
    if (container && displaySetup()->ButtonBeep() == 0)
        container->buzzerClick();
}

CU_R207_Setup *CentralBaseClass::displaySetup()
{
    return ESDataClass::instance()->getLocalSetup()->DisplaySetup();
}

GpioContainer *CentralBaseClass::gpio() const
{
    return hardware ? hardware->getGpio() : nullptr;
}

void CentralBaseClass::switchBuzzer(bool on)
{
    GpioContainer *container = gpio();
    if (!container)
        return;
    if (on)
        container->buzzerOn();
    else
        container->buzzerOff();
}

// The generator ends a running segment only once no pattern is in progress.
void CentralBaseClass::endBeepPattern()
{
    beepGenerator->startBeepFuction(false);
    beepGenerator->stopBeepFuction();
}

void CentralBaseClass::stopBeepThread()
{
    if (!beepThread)
        return;
    beepThread->quit();
    beepThread->wait();
    beepThread = nullptr;
    beepGenerator = nullptr;
}
