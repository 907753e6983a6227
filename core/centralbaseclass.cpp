/*
 * Brings the whole unit up and wires it together. It starts the watchdog thread, reads the command
 * line and picks a network interface, then builds the hardware, logging, NMEA and UDP transport,
 * the screens and the buzzer thread, and connects the settings to them. A standby change moves
 * each NMEA sending and receiving path to its standby slot. The alert sound logic chooses between
 * a repeating alarm pattern and counted warning beeps spaced by a timer. Order matters: start
 * leads to startWithInterface, which runs startSystem, then makeConnections, then the settings
 * hooks.
 */
#include "core/centralbaseclass.h"

#include "alerts/alarmwidget.h"
#include "alerts/signalextender.h"
#include "core/beepgenerator.h"
#include "core/clockservices.h"
#include "core/communicationforwardingcontroller.h"
#include "core/networkselectwidget.h"
#include "core/nmeacontroller.h"
#include "core/nmeaparserclass.h"
#include "core/programentry.h"
#include "core/softwareversioninfo.h"
#include "core/systeminformation.h"
#include "core/watchdog.h"
#include "core/watchdogsingletonwrapper.h"
#include "datamodel/cu_r207_setup.h"
#include "datamodel/es_alerts.h"
#include "datamodel/escommunicationssetup.h"
#include "datamodel/escx40setup.h"
#include "datamodel/esdataclass.h"
#include "datamodel/eslocalsetup.h"
#include "datamodel/esotherlocalsettings.h"
#include "datamodel/esothersettings.h"
#include "datamodel/esportsetup.h"
#include "datamodel/esruntime.h"
#include "datamodel/essetup.h"
#include "datamodel/ipvalidator.h"
#include "datamodel/regexvalidator.h"
#include "datamodel/remotedimmingsetup.h"
#include "datamodel/serializationcontroller.h"
#include "datamodel/signalemitter.h"
#include "datamodel/tmpportssetupadapter.h"
#include "hardware/esstoragedevicecontroller.h"
#include "hardware/ethernetinterfaces.h"
#include "hardware/ethinterfacedata.h"
#include "hardware/gpiocontainer.h"
#include "hardware/hardware.h"
#include "hardware/looptest.h"
#include "hardware/nmeaportscommunicationcontroller.h"
#include "hardware/serialreader.h"
#include "logging/comms/communicationslogging.h"
#include "logging/comms/inputerrorlogger.h"
#include "network/binarytransmissioncontroller.h"
#include "network/listofsfisonnetwork.h"
#include "network/nmeainputbuffer.h"
#include "network/nmeaoutputbuffer.h"
#include "network/nmeaoverudpcontroller.h"
#include "network/socketinterface.h"
#include "network/udp61162450controller.h"
#include "nmea/handlersrp.h"
#include "nmea/nmeahandler.h"
#include "nmea/nmeahandlercontainer.h"
#include "nmea/nmeaoverudperrorlogger.h"
#include "nmea/nmeaperiodicalsender.h"
#include "nmea/proprietary/handlerpzvqreboot.h"
#include "nmea/proprietary/handlerpzvqsfichange.h"
#include "presentation/propertyinfo/enumpropertyinfo.h"
#include "presentation/propertyinfo/valuepropertyinfo.h"
#include "presentation/registry/esdatainfoclass.h"
#include "presentation/registry/setupdatainfo.h"
#include "screens/basescreen.h"
#include "screens/setup/communicationinformationtable.h"

#include <QApplication>
#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QNetworkInterface>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextStream>
#include <QThread>
#include <QTimer>

namespace {

// With this beep mode no buzzer thread is made, and none of the alert sound connections are made
// either.
constexpr int noBuzzerThreadMode = 2;
// Spacing between the starts of counted warning beeps, far longer than the 1.5 s warning pattern
// itself.
constexpr int alertBeepSpacingMsecs = 13500;
constexpr int watchdogStopWaitMsecs = 1000;
// A changed display group is applied only after 10 s without a further change.
constexpr int nmeaGroupQuietMsecs = 10000;
constexpr int mainThreadKickMsecs = 1000;
// The kick and time-out periods the main thread is registered with at the end of start-up.
constexpr int mainThreadTimeoutMsecs = 15000;
// The SystemInNormalOrStandbyMode value that means standby; every other value is treated as
// normal.
constexpr int standbyMode = 1;
// A relative path, so it is resolved against the working directory. The interface name sits on the
// first line.
const char interfaceFileName[] = "net_interface";
// Three beeps, then silence: 10 s per round, again and again.
const QList<int> alarmPattern { 400, 400, 400, 400, 400, 8000 };
// Two beeps, once.
const QList<int> warningPattern { 500, 500, 500 };

} // namespace

CentralBaseClass::CentralBaseClass(QObject *parent) : QObject(parent)
{
    // Made in the constructor so that start can show it before anything else exists.
    networkSelectWidget = new NetworkSelectWidget;
    startWatchdog();
}

CentralBaseClass::~CentralBaseClass()
{
    stopWatchdog();
    // The buzzer thread switches the board's buzzer line, so it ends before
    // the board objects go.
    stopBeepThread();
    // Deleted here, before the hardware whose Ethernet interface the controller was built on.
    delete udpController;
    udpController = nullptr;
    delete udpSocketInterface;
    udpSocketInterface = nullptr;
    // The log writes through the board's storage: it ends while that is
    // still there, writing what it gathered since its last timed write.
    if (communicationsLoggingMade)
        CommunicationsLogging::end();
    communicationsLoggingMade = false;
    // Nulled so that gpio() returns null for any buzzer or sounder call that still comes
    // afterwards.
    delete hardware;
    hardware = nullptr;
    delete nmeaController;
    nmeaController = nullptr;
    delete baseScreen;
    baseScreen = nullptr;
    delete networkSelectWidget;
    networkSelectWidget = nullptr;
}

void CentralBaseClass::startWatchdog()
{
    // A child of this object, so stopWatchdog can detach it when it has to outlive its owner.
    watchdogThread = new QThread(this);
    // No parent, since an object with a parent cannot be moved to another thread.
    watchdog = new Watchdog;
    // Lets QThread pointers travel through queued signal connections.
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
    // Waits up to 1 s for calls through the wrapper to end; a false result means some were still
    // running.
    if (!WatchdogSingletonWrapper::instance()->forgetWatchdog(watchdogStopWaitMsecs)) {
        // A call under way still reaches the watchdog, whose thread does not
        // answer: both are left to end with the process, as a thread that
        // does not end in time is below.
        qDebug().noquote() << "Watchdog calls did not end in time";
        watchdogThread->setParent(nullptr);
        watchdogThread = nullptr;
        watchdog = nullptr;
        return;
    }
    // Deleted in the watchdog thread, at the latest when that thread finishes after the quit
    // below.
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
    // Every argument, argv[0] included, is logged with its index.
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
    // With only the program name, every option keeps its default.
    if (arguments.size() < 2)
        return options;
    const int last = arguments.size() - 1;
    // Matching is by substring, so any argument containing a key counts. The value after an option
    // is not skipped: on the next turn it is tested as an argument itself and usually reaches
    // parseExtraArgument. A value option given as the last argument falls through to the later
    // tests.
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

// Hook for anything that is not a known option; the base ignores it.
void CentralBaseClass::parseExtraArgument(QString &argument)
{
    Q_UNUSED(argument)
}

void CentralBaseClass::selectNetworkInterface(QString interfaceName, QString &loadingMessage,
    bool saveInterface, bool loadInterface, bool maximizeWindow, bool framelessWindow)
{
    // An empty message keeps the widget's own text.
    if (!loadingMessage.isEmpty())
        networkSelectWidget->setLoadMessage(loadingMessage);
    // A saved name replaces one given on the command line; an empty file empties it, so the widget
    // choice follows. A file that cannot be opened changes nothing.
    if (loadInterface) {
        QFile file(QString::fromLatin1(interfaceFileName));
        if (file.open(QIODevice::ReadOnly | QIODevice::Text))
            interfaceName = QTextStream(&file).readLine();
    }
    // The named interface must exist and be up; otherwise the user picks one in the widget.
    if (!interfaceName.isEmpty()) {
        const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
        for (const QNetworkInterface &networkInterface : interfaces) {
            if (networkInterface.humanReadableName() != interfaceName
                || !networkInterface.flags().testFlag(QNetworkInterface::IsUp))
                continue;
            networkSelectWidget->show();
            networkSelectWidget->showLoading();
            // The whole start-up runs while the loading view is shown, and the widget closes only
            // after it returns.
            startWithInterface(interfaceName, maximizeWindow, framelessWindow);
            networkSelectWidget->close();
            return;
        }
    }
    networkSelectWidget->show();
    // Only a name chosen here is saved, as UTF-8 without a newline, which is what the load path
    // reads back as the first line.
    connect(networkSelectWidget, &NetworkSelectWidget::networkName, this,
        [this, saveInterface, maximizeWindow, framelessWindow](QString name) {
            if (saveInterface) {
                QFile file(QString::fromLatin1(interfaceFileName));
                if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                    file.write(name.toUtf8());
            }
            startWithInterface(name, maximizeWindow, framelessWindow);
        });
}

Hardware *CentralBaseClass::createHardware()
{
    // The board object is parented to this object, and the destructor also deletes it explicitly.
    return new Hardware(this);
}

void CentralBaseClass::startWithInterface(
    QString interfaceName, bool maximizeWindow, bool framelessWindow)
{
    networkInterfaceName = interfaceName;
    // Assigned through the returned reference, so the name is also held outside this object.
    currentNetworkInterfaceName() = interfaceName;
    startSystem(interfaceName, framelessWindow);
    // afterSystemStarted and afterSettingsConnected are empty here and mark fixed points of the
    // start.
    afterSystemStarted();
    // Every listener connected so far takes the initial shared values.
    ESDataClass::instance()->getSetup()->emitAllPropertySignals();
    // Runs after the initial emit above, so the junction box SFI and group handlers connected in
    // it do not see that burst.
    connectCx40Settings();
    afterSettingsConnected();
    if (maximizeWindow)
        baseScreen->showMaximized();
    // Registered only once the whole start-up has run.
    QThread *mainThread = QThread::currentThread();
    mainThread->setObjectName(QStringLiteral("Main thread"));
    WatchdogSingletonWrapper::instance()->registerThread(
        mainThread, mainThreadKickMsecs, mainThreadTimeoutMsecs, QStringLiteral("Main thread"));
}

void CentralBaseClass::startSystem(QString interfaceName, bool framelessWindow)
{
    constructCentralBaseClass(interfaceName);
    ListOfSfisOnNetwork::instance()->initialize();
    SerializationController::instance()->start();
    setInitialCommunicationParameters();
    baseScreen->setWindowTitle(QStringLiteral("Quelmar Tandem Series - ")
        + SystemInformation::instance().getProductName());
    if (framelessWindow)
        baseScreen->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    baseScreen->show();
    // Receiving is enabled only after both groups are set and the socket is initialised.
    udpSocketInterface->setReceivingEnabled(true);
    // Processes pending events, such as the window's first paint, before the start-up messages go
    // out.
    QCoreApplication::processEvents();

    connect(baseScreen, SIGNAL(buzzerTouchBeep()), this, SLOT(buzzerTouchBeep()));
    connect(displaySetup(), SIGNAL(LocalSFIChanged(QString)), this,
        SLOT(displayLocalSfiChanged(QString)));

    // The screens take the current dimming preset and colour palette.
    RemoteDimmingSetup *dimming = ESDataClass::instance()->getLocalSetup()->DimmingSetup();
    // Emitted directly on the setup object, so listeners connected during construction take the
    // present values without any change.
    emit dimming->DimmingPresetChanged(dimming->DimmingPreset());
    emit dimming->ColorPaletteChanged(dimming->ColorPalette());

    NmeaHandlerContainer *handlers = NmeaHandlerContainer::instance();
    // Announces the start on the ports, if that handler is present.
    if (NmeaHandler *announcement
        = handlers->findHandler(QStringLiteral("PZVQ"), QStringLiteral("DEVSTART")))
        announcement->sendMessageTypeToPorts();
    const SystemInformation &system = SystemInformation::instance();
    // The SRP start-up flag is cleared on every build except a software CU with a separate
    // internal link.
    if (!(system.hasSeparateInternalLink && system.isSoftwareCU)) {
        if (auto *srp = qobject_cast<HandlerSrp *>(
                handlers->findHandler(system.talkerId, QStringLiteral("SRP"))))
            srp->clearStartupFlag();
    }
}

void CentralBaseClass::constructCentralBaseClass(QString interfaceName)
{
    // Logs how many connection requests the extender has processed so far.
    qDebug().noquote() << "Initialize signal extender: "
            + QString::number(SignalExtender::instance()->connectionCount());
    ESDataClass *hub = ESDataClass::instance();
    NmeaHandlerContainer::instance();
    const SystemInformation &system = SystemInformation::instance();
    ESSetup *setup = hub->getSetup();
    // The local settings re-emitted below connect the paired junction box.
    ListOfSfisOnNetwork::instance()->followSettings(system.isSoftwareCU
            ? static_cast<QObject *>(displaySetup())
            : static_cast<QObject *>(setup->CX40Setup()));

    nmeaGroupTimer = new QTimer(this);
    nmeaGroupTimer->setInterval(nmeaGroupQuietMsecs);
    nmeaGroupTimer->setSingleShot(true);
    // Restarted by each display GroupChanged (see connectCx40Settings), so only the last change of
    // a burst reaches changeNmeaGroup.
    connect(nmeaGroupTimer, SIGNAL(timeout()), this, SLOT(changeNmeaGroup()));

    // Storage, serial ports, Ethernet, dimming and GPIO below all come from the board, so it is
    // built first.
    hardware = createHardware();
    hardware->init(interfaceName);
    // The serial number is passed on as decimal text.
    hardware->getStorage()->setProductSerialNumber(
        QString::number(setup->CX40Setup()->CX40SerialNumber()));

    // Made before the transport, because connectTransport looks up its input error logger.
    createCommunicationsLogging();

    forwardingController = new CommunicationForwardingController(this);
    forwardingController->init(hub->communicationInformation);
    forwardingController->setCommunicationsSetup(setup->CommunicationsSetup());

    portsController = new NmeaPortsCommunicationController(hardware->getNmeaPorts(), this);
    portsController->setCommunicationForwardingController(forwardingController);

    portsSetupAdapter = new TmpPortsSetupAdapter(setup->CommunicationsSetup());
    // Set through the class, so every NMEA handler uses this one adapter.
    NmeaHandler::setPortsSetupAdapter(portsSetupAdapter);

    udpController = new Udp61162450Controller(hardware->getEthernet());
    udpSocketInterface = new socketInterface(udpController);
    udpSocketInterface->setCommunicationForwardingController(forwardingController);

    nmeaController = new NmeaController(this);
    nmeaController->setCommunicationForwardingController(forwardingController);

    periodicalSender = new NmeaPeriodicalSender(this);
    // The heartbeat also goes out as an alert message when an alert group
    // is chosen.
    periodicalSender->setAlertSetup(setup->AlertSetup());
    periodicalSender->start(portsSetupAdapter);

    connectClock();

    // Built only after the board, because it takes the board's dimming.
    baseScreen = new BaseScreen(hub->alerts, hardware->getDimming());
    baseScreen->getCommunicationInformationTable()->setCommunicationForwardingController(
        forwardingController);
    ESDataInfoClass *infos = ESDataInfoClass::instance();
    baseScreen->initialize();

    // The same group indexes are disabled in both the junction box and the display group choices.
    const QList<int> invalidGroups = getInvalidGroupIndexes();
    if (EnumPropertyInfo *group = infos->getSetupDataInfo()->getEnumPropertyInfo(
            QStringLiteral("Group"), QStringLiteral("CX40Setup")))
        group->setDisabledIndexes(invalidGroups, true);
    if (EnumPropertyInfo *group = infos->getLocalSetupDataInfo()->getEnumPropertyInfo(
            QStringLiteral("Group"), QStringLiteral("DisplaySetup")))
        group->setDisabledIndexes(invalidGroups, true);

    connectAddressesAndBrightness();

    infos->getSetupDataInfo()->updateAllPropertyInfos();
    infos->getLocalSetupDataInfo()->updateAllPropertyInfos();
    hub->getLocalSetup()->emitAllPropertySignals();

    // Emitted before its handler exists, so the start does not switch the
    // buzzer off.
    displaySetup()->setSounderTest(0);
    connectBoardSettings();

    connectOperationAndSending();
    connectTransport();
    // Only Linux builds that are a software JB or have their own network settings get serial NMEA;
    // systemOperationModeChanged applies the same test.
    if (system.isLinux && (system.isSoftwareJB || system.hasOwnNetworkSettings))
        connectSerialPorts();
    // getBeepMode decides whether a buzzer thread is made at all.
    createBeepThread(getBeepMode());
}

void CentralBaseClass::connectCx40Settings()
{
    // Wires every request filed since the last call, including those of all alert types built so
    // far.
    SignalExtender::instance()->makeConnections();
    ESCX40Setup *boxSetup = ESDataClass::instance()->getSetup()->CX40Setup();
    CU_R207_Setup *display = displaySetup();
    connect(boxSetup, SIGNAL(LocalSFIChanged(QString)), this, SLOT(jbLocalSfiChanged(QString)));
    connect(display, SIGNAL(GroupChanged(int)), nmeaGroupTimer, SLOT(start()));
    // The junction box group is copied into the display setup, whose GroupChanged then restarts
    // the group timer.
    connect(boxSetup, &ESCX40Setup::GroupChanged, display, &CU_R207_Setup::setGroup);
    display->saveToFile();
}

void CentralBaseClass::createCommunicationsLogging()
{
    // Keeps whether the log was made, so the destructor ends only a log that exists.
    communicationsLoggingMade = CommunicationsLogging::create(
        ESDataClass::instance()->getSetup()->CommunicationsLoggingSetup(), hardware->getStorage(),
        true);
}

void CentralBaseClass::connectClock()
{
    ESDataClass *hub = ESDataClass::instance();
    // Queued, so a time change is applied from the event loop rather than inside the runtime's
    // setter.
    connect(hub->getRuntime(), &ESRuntime::UtcDateTimeChanged, this,
        &CentralBaseClass::setCurrentUtcDateTime, Qt::QueuedConnection);
    connect(hub->getSetup()->OtherSettings(), &ESOtherSettings::TimeReceivedChanged, this,
        &CentralBaseClass::setUtcTimeReceived);
}

void CentralBaseClass::connectAddressesAndBrightness()
{
    ESDataInfoClass *infos = ESDataInfoClass::instance();
    const SystemInformation &system = SystemInformation::instance();
    // The junction box address is always checked, the display's own address only with its own
    // network settings. A lookup that is not a ValuePropertyInfo gives null and is skipped.
    QList<ValuePropertyInfo *> addresses { qobject_cast<ValuePropertyInfo *>(
        infos->getSetupPropertyInfo(
            QString(), QStringLiteral("IP"), QStringLiteral("CX40Setup"))) };
    if (system.hasOwnNetworkSettings)
        addresses.append(qobject_cast<ValuePropertyInfo *>(infos->getSetupPropertyInfo(
            QStringLiteral("ls"), QStringLiteral("IP"), QStringLiteral("DisplaySetup"))));
    for (ValuePropertyInfo *address : qAsConst(addresses)) {
        if (address)
            connect(address, &PropertyInfo::valueChanged, this,
                [this, address] { ipChanged(address); });
    }

    connect(ESDataClass::instance()->getSetup()->CX40Setup(),
        SIGNAL(SoftwareVersionChanged(QString)), this, SLOT(checkVersionCompatibility(QString)));

    RemoteDimmingSetup *dimming = ESDataClass::instance()->getLocalSetup()->DimmingSetup();
    // Writes only a real change, so an equal value does not re-enter the handler below.
    connect(baseScreen, &BaseScreen::brightnessManuallyChangedToAlarmLevel, this,
        [dimming](int brightness) {
            if (dimming->CurrentBrightnessPercentage() != brightness)
                dimming->setCurrentBrightnessPercentage(brightness);
        });
    // Copies the current brightness into the stored brightness with the setup's signals blocked,
    // so the copy emits nothing. The save runs after the blocker has ended.
    connect(
        dimming, &RemoteDimmingSetup::CurrentBrightnessPercentageChanged, dimming,
        [dimming](int brightness) {
            {
                const QSignalBlocker blocker(dimming);
                dimming->setBrightnessPercentage(brightness);
            }
            dimming->saveToFile();
        },
        Qt::DirectConnection);
}

void CentralBaseClass::connectBoardSettings()
{
    const SystemInformation &system = SystemInformation::instance();
    CU_R207_Setup *display = displaySetup();
    // A non-zero value switches the sounder test on and zero switches the buzzer off; without GPIO
    // nothing happens.
    connect(display, &CU_R207_Setup::SounderTestChanged, this, [this](int value) {
        GpioContainer *container = gpio();
        if (!container)
            return;
        if (value != 0)
            container->sounderTestOn();
        else
            container->buzzerOff();
    });

    SerializationController::instance()->connectPairHandler();

    if (system.hasOwnNetworkSettings) {
        ESDataInfoClass *infos = ESDataInfoClass::instance();
        EthInterfaceData *interfaceData = hardware->getEthernet()->getNetworkInterfaceData();
        if (PropertyInfo *address = infos->getSetupPropertyInfo(
                QStringLiteral("ls"), QStringLiteral("IP"), QStringLiteral("DisplaySetup")))
            connect(address, &PropertyInfo::valueChanged, interfaceData, &EthInterfaceData::setIP);
        if (PropertyInfo *mac = infos->getSetupPropertyInfo(
                QStringLiteral("ls"), QStringLiteral("MacAddress"), QStringLiteral("DisplaySetup")))
            connect(mac, &PropertyInfo::valueChanged, interfaceData, &EthInterfaceData::setMAC);
        display->setIP(interfaceData->ip());
        display->setMacAddress(interfaceData->mac());

        if (system.isSoftwareCU) {
            ESCommunicationsSetup *communications
                = ESDataClass::instance()->getSetup()->CommunicationsSetup();
            const QList<QPair<ESPortSetup *, SerialReader *>> ports {
                { communications->NmeaPort1Setup(), hardware->nmeaPort1() },
                { communications->NmeaPort2Setup(), hardware->nmeaPort2() },
                { communications->NmeaPort3Setup(), hardware->nmeaPort3() },
            };
            for (const auto &port : ports) {
                SerialReader *reader = port.second;
                // A port without a reader gets no baud connection.
                if (reader)
                    connect(port.first, &ESPortSetup::BaudChanged, reader,
                        [reader](int index) { reader->setBaudRateIndex(index); });
            }
        }
    }

    connect(baseScreen, &BaseScreen::systemWakeUpSignal, this, &CentralBaseClass::wakeUpRequested);
    // Made here, so setAlarmBuzzerRequiredState does its work only after the board settings are
    // connected.
    createAlertBeepTimer();
}

void CentralBaseClass::connectOperationAndSending()
{
    ESCX40Setup *boxSetup = ESDataClass::instance()->getSetup()->CX40Setup();
    connect(boxSetup, SIGNAL(SystemInNormalOrStandbyModeChanged(int)), this,
        SLOT(systemOperationModeChanged(int)));
    connect(boxSetup, SIGNAL(RestoreAllSetupsChanged(int)), this, SLOT(restoreAllSetups(int)));
    connect(boxSetup, SIGNAL(RestoreAllSetupsExceptIOChanged(int)), this,
        SLOT(restoreAllSetupsExceptIO(int)));
    SignalEmitter *emitter = NmeaHandler::getSignalEmitter();
    // Unique, like the connections made by switchConnection, so a later switch back to normal mode
    // never doubles these.
    connect(emitter, SIGNAL(signalNmeaMessageTypeAndPortAndId(QString, Port, QString)),
        nmeaController, SLOT(sendStandardNmeaMessageOfTypeOverPort(QString, Port, QString)),
        Qt::UniqueConnection);
    connect(emitter, SIGNAL(signalTypeAndCompleteNmeaMessageAndPort(QString, QString, Port, bool)),
        nmeaController, SLOT(sendPreparedStandardNmeaMessageOverPort(QString, QString, Port, bool)),
        Qt::UniqueConnection);
    connect(emitter,
        SIGNAL(signalTypeAndCompleteNmeaMessageListWithCustomDestinationSFI(
            QString, QList<QString>, Port, QString, QString)),
        nmeaController,
        SLOT(sendPreparedStandardNmeaListWithCustomDestinationSFI(
            QString, QList<QString>, Port, QString, QString)),
        Qt::UniqueConnection);
    connect(emitter, SIGNAL(signalForwardEpvCommand(int, QString)), this,
        SLOT(epvCommandReceived(int, QString)));
}

void CentralBaseClass::connectTransport()
{
    NmeaOverUdpController *nmeaOverUdp = udpController->getNmeaOverUdpController();
    BinaryTransmissionController *binary = udpController->getBinaryTransmissionController();
    connect(nmeaOverUdp, &NmeaOverUdpController::sendDatagrams, udpSocketInterface,
        &socketInterface::sendNmeaDatagrams);
    connect(nmeaOverUdp, &NmeaOverUdpController::sendNetworkAdministrationDatagrams,
        udpSocketInterface, &socketInterface::sendNetworkAdministrationDatagrams);
    connect(nmeaOverUdp, &NmeaOverUdpController::sendAlertDatagrams, udpSocketInterface,
        &socketInterface::slotSendAlertDatagrams);
    connect(binary, &BinaryTransmissionController::sendDatagrams, udpSocketInterface,
        &socketInterface::sendBinaryDatagrams);
    // Resent datagrams take the same socket path as first sends.
    connect(nmeaOverUdp->getOutputBuffer(), &NmeaOutputBuffer::resendDatagram, udpSocketInterface,
        &socketInterface::sendNmeaDatagrams);
    NmeaInputBuffer *input = nmeaOverUdp->getInputBuffer();
    // Unique, because systemOperationModeChanged connects and disconnects this pair by function.
    connect(input, &NmeaInputBuffer::parse, nmeaController, &NmeaController::handleReceivedNmeaList,
        Qt::UniqueConnection);
    InputErrorLogger *errorLogger = CommunicationsLogging::instance()->inputErrorLogger();
    connect(input, &NmeaInputBuffer::udpNmeaDatagramError, errorLogger,
        [errorLogger](int code, QString datagram) {
            // The integer code is turned back into the error type the logger expects.
            errorLogger->logUdpDatagramErrorToFile(NmeaOverUdpErrorType(code), datagram);
        });
    connect(nmeaController->getNmeaParser(), &NmeaParserClass::dataReceived,
        SerializationController::instance(), &SerializationController::deserializeData);
    connect(ESDataClass::instance(), &AbstractDataClass::parseData, nmeaController,
        &NmeaController::sendProprietaryNmeaList, Qt::UniqueConnection);
    connect(nmeaController, SIGNAL(nmeaGroupReadyToBeSentOverUdp(NmeaGroupInfo, bool, QStringList)),
        nmeaOverUdp, SLOT(packSerializedString(NmeaGroupInfo, bool, QStringList)));
    // Queued, so received datagrams are handled from the event loop, outside the socket's own
    // emit.
    connect(udpSocketInterface, &socketInterface::recievedMessage, nmeaOverUdp,
        &NmeaOverUdpController::processReceivedDatagram, Qt::QueuedConnection);
    connect(udpSocketInterface, &socketInterface::recievedBinaryMessage, binary,
        &BinaryTransmissionController::processRecievedBinaryDatagram, Qt::QueuedConnection);
    // A changed board IP address is passed to the multicast setup.
    connect(hardware->getEthernet()->getNetworkInterfaceData(), &EthInterfaceData::changedIP,
        udpController, &Udp61162450Controller::setMulticastInterfaces);
}

void CentralBaseClass::connectSerialPorts()
{
    connect(portsController, &NmeaPortsCommunicationController::receivedNmeaListFromSerial,
        nmeaController, &NmeaController::handleReceivedNmeaList, Qt::UniqueConnection);
    connect(nmeaController, &NmeaController::nmeaGroupReadyToBeSentOverSerialPort, portsController,
        &NmeaPortsCommunicationController::sendNmeaGroupOverSerialPort);
}

void CentralBaseClass::setInitialCommunicationParameters()
{
    const SystemInformation &system = SystemInformation::instance();
    ESSetup *setup = ESDataClass::instance()->getSetup();
    const int group = (system.isSoftwareCU && system.hasOwnNetworkSettings)
        ? displaySetup()->Group()
        : setup->CX40Setup()->Group();
    const QString nmeaAddress = QStringLiteral("239.192.0.") + QString::number(group + 1);
    const quint16 nmeaPort = quint16(60001 + group);
    udpController->setNmeaGroup(nmeaAddress, nmeaPort);

    const int alertGroup = setup->AlertSetup()->AlertGroup();
    QString alertAddress = nmeaAddress;
    quint16 alertPort = nmeaPort;
    if (alertGroup != 0) {
        alertAddress = QStringLiteral("239.192.0.") + QString::number(alertGroup + 16);
        alertPort = quint16(60016 + alertGroup);
    } else {
        qDebug().noquote() << "setInitialCommunicationParameters   Add: " + alertAddress + "  Port "
                + QString::number(alertPort);
    }
    udpController->setAlertGroup(alertAddress, alertPort);
    // Initialised only after both groups are set.
    udpSocketInterface->init();
}

void CentralBaseClass::changeNmeaGroup()
{
    // Always the display group, which connectCx40Settings keeps equal to the junction box group on
    // every junction box change.
    udpController->updateNmeaGroup(displaySetup()->Group());
}

void CentralBaseClass::changeAlertGroup()
{
    const int alertGroup = ESDataClass::instance()->getSetup()->AlertSetup()->AlertGroup();
    // Zero selects the controller's default alert group.
    if (alertGroup == 0)
        udpController->setAlertGroupToDefault();
    else
        udpController->updateAlertGroup(alertGroup);
}

void CentralBaseClass::switchConnection(const QObject *sender, const char *signal,
    const char *normalSlot, const char *standbySlot, bool standby)
{
    // Connects the chosen slot before removing the other, so there is no gap with neither. The
    // unique flag keeps repeated calls in one mode from doubling the connection, and both slots
    // must match the signal's signature.
    connect(
        sender, signal, nmeaController, standby ? standbySlot : normalSlot, Qt::UniqueConnection);
    disconnect(sender, signal, nmeaController, standby ? normalSlot : standbySlot);
}

void CentralBaseClass::systemOperationModeChanged(int mode)
{
    const bool standby = mode == standbyMode;
    SignalEmitter *emitter = NmeaHandler::getSignalEmitter();
    switchConnection(emitter, SIGNAL(signalNmeaMessageTypeAndPortAndId(QString, Port, QString)),
        SLOT(sendStandardNmeaMessageOfTypeOverPort(QString, Port, QString)),
        SLOT(sendStandardNmeaMessageOfTypeOverPortInStandby(QString, Port, QString)), standby);
    switchConnection(emitter,
        SIGNAL(signalTypeAndCompleteNmeaMessageAndPort(QString, QString, Port, bool)),
        SLOT(sendPreparedStandardNmeaMessageOverPort(QString, QString, Port, bool)),
        SLOT(sendPreparedStandardNmeaMessageOverPortInStandby(QString, QString, Port, bool)),
        standby);
    switchConnection(emitter,
        SIGNAL(signalTypeAndCompleteNmeaMessageListWithCustomDestinationSFI(
            QString, QList<QString>, Port, QString, QString)),
        SLOT(sendPreparedStandardNmeaListWithCustomDestinationSFI(
            QString, QList<QString>, Port, QString, QString)),
        SLOT(sendPreparedStandardNmeaListWithCustomDestinationSFIInStandby(
            QString, QList<QString>, Port, QString, QString)),
        standby);

    // The function-form connections of the start-up are switched in the
    // same form, so that each finds its twin.
    using ProprietarySlot = void (NmeaController::*)(QString, QString, QStringList);
    using GroupSlot = void (NmeaController::*)(NmeaGroupInfo);
    // Index 0 holds the normal slot and index 1 the standby slot; on picks the one to connect, off
    // the one to remove.
    const ProprietarySlot proprietary[2] = { &NmeaController::sendProprietaryNmeaList,
        &NmeaController::sendProprietaryNmeaListInStandby };
    const GroupSlot received[2] = { &NmeaController::handleReceivedNmeaList,
        &NmeaController::handleReceivedNmeaListInStandby };
    const int on = standby ? 1 : 0;
    const int off = 1 - on;
    ESDataClass *hub = ESDataClass::instance();
    connect(
        hub, &AbstractDataClass::parseData, nmeaController, proprietary[on], Qt::UniqueConnection);
    disconnect(hub, &AbstractDataClass::parseData, nmeaController, proprietary[off]);
    NmeaInputBuffer *input = udpController->getNmeaOverUdpController()->getInputBuffer();
    connect(input, &NmeaInputBuffer::parse, nmeaController, received[on], Qt::UniqueConnection);
    disconnect(input, &NmeaInputBuffer::parse, nmeaController, received[off]);

    switchConnection(emitter,
        SIGNAL(signalTypeAndCompleteAlertMessageListWithCustomDestinationSFI(
            QString, QList<QString>, Port, QString, QString)),
        SLOT(sendPreparedAlertMessageOverPort(QString, QList<QString>, Port, QString, QString)),
        SLOT(sendPreparedAlertMessageOverPortInStandby(
            QString, QList<QString>, Port, QString, QString)),
        standby);

    const SystemInformation &system = SystemInformation::instance();
    // The same build test under which connectSerialPorts made the serial receive path.
    if (system.isLinux && (system.isSoftwareJB || system.hasOwnNetworkSettings)) {
        connect(portsController, &NmeaPortsCommunicationController::receivedNmeaListFromSerial,
            nmeaController, received[on], Qt::UniqueConnection);
        disconnect(portsController, &NmeaPortsCommunicationController::receivedNmeaListFromSerial,
            nmeaController, received[off]);
    }
    baseScreen->setStandbyMode(standby);
}

void CentralBaseClass::setCurrentUtcDateTime(QString dateTime)
{
    // Only ISO 8601 text is accepted; anything else is ignored and leaves the clock and its flags
    // as they were.
    QDateTime utc = QDateTime::fromString(dateTime, Qt::ISODate);
    if (!utc.isValid())
        return;
    // The date and time fields are reinterpreted as UTC, whatever offset the text named.
    utc.setTimeSpec(Qt::UTC);
    setUtcDateTime(utc, true);
    ESRuntime *runtime = ESDataClass::instance()->getRuntime();
    const bool offsetValid
        = runtime->isPropertyValid(QStringLiteral("UtcToLocalDateTimeSecsOffset"));
    // The offset is applied only when valid, but the validity flag is set either way.
    if (offsetValid)
        setUtcToLocalOffsetSecs(runtime->UtcToLocalDateTimeSecsOffset());
    setUtcToLocalOffsetValid(offsetValid);
    ::setUtcTimeReceived(runtime->isPropertyValid(QStringLiteral("UtcDateTime")));
}

void CentralBaseClass::setUtcToLocalDateTimeSecsOffset(int offset, bool valid)
{
    if (valid)
        setUtcToLocalOffsetSecs(offset);
    setUtcToLocalOffsetValid(valid);
}

// Only the value 1 counts as time received.
void CentralBaseClass::setUtcTimeReceived(int value)
{
    ::setUtcTimeReceived(value == 1);
}

void CentralBaseClass::ipChanged(ValuePropertyInfo *info)
{
    // A property whose validator is not an IpValidator, or that has no button, is left alone.
    auto *validator = dynamic_cast<IpValidator *>(info->validator());
    QPushButton *button = info->button();
    if (!validator || !button)
        return;
    // Orange marks an invalid or unapproved address, green one in the preferred range, and black
    // any other.
    const bool approved = validator->validate(info->value()) && validator->isApprovedAddress();
    if (!approved)
        button->setStyleSheet(QStringLiteral("color: rgb(255, 128, 0);"));
    else if (validator->isPreferredRange())
        button->setStyleSheet(QStringLiteral("color: green;"));
    else
        button->setStyleSheet(QStringLiteral("color: black;"));
}

void CentralBaseClass::checkVersionCompatibility(QString junctionBoxVersion)
{
    // Only the compatibility parts are compared, so versions differing elsewhere give no warning.
    const QString box = SoftwareVersionInfo(junctionBoxVersion).getCompatibilityVersion();
    const QString display
        = SoftwareVersionInfo(displaySetup()->SoftwareVersion()).getCompatibilityVersion();
    if (box == display) {
        baseScreen->hideWarningMessage();
        return;
    }
    // %1 is the display version and %2 the junction box version.
    baseScreen->showWarningMessage(
        QStringLiteral("Incompatible software versions! \nCU: %1  &  JB: %2 \nPlease change CU "
                       "to %2 \nor JB to %1")
            .arg(display, box));
}

void CentralBaseClass::restoreAllSetups(int value)
{
    // Only 1 starts a restore; the later reset to 0 comes back through here and does nothing.
    if (value != 1)
        return;
    ESDataClass *hub = ESDataClass::instance();
    // A software JB restores every setup at once; other builds queue the restore of the local
    // setups to the event loop.
    if (SystemInformation::instance().isSoftwareJB)
        hub->restoreAllSetups();
    else
        QTimer::singleShot(0, hub, [hub] { hub->restoreAllLocalSetups(); });
    // The sequence is: restore, then clear the request after restoreResetDelayMsecs, then ask for
    // a reboot after rebootDelayMsecs.
    QTimer::singleShot(restoreResetDelayMsecs, this, SLOT(resetSetupRestoreSettings()));
}

void CentralBaseClass::restoreAllSetupsExceptIO(int value)
{
    if (value != 1)
        return;
    ESDataClass *hub = ESDataClass::instance();
    if (SystemInformation::instance().isSoftwareJB)
        hub->restoreAllSetupsExceptIO();
    else
        hub->restoreAllLocalSetupsExceptIO();
    QTimer::singleShot(restoreResetDelayMsecs, this, SLOT(resetSetupRestoreSettings()));
}

void CentralBaseClass::resetSetupRestoreSettings()
{
    ESCX40Setup *boxSetup = ESDataClass::instance()->getSetup()->CX40Setup();
    // Written only when set, so a value already at 0 emits no change.
    if (boxSetup->RestoreAllSetups() != 0)
        boxSetup->setRestoreAllSetups(0);
    if (boxSetup->RestoreAllSetupsExceptIO() != 0)
        boxSetup->setRestoreAllSetupsExceptIO(0);
    QTimer::singleShot(rebootDelayMsecs, this, SLOT(rebootSystemAfterRestore()));
}

void CentralBaseClass::rebootSystemAfterRestore()
{
    // Nothing is sent if no reboot handler is registered.
    if (auto *reboot
        = qobject_cast<HandlerPzvqReboot *>(NmeaHandlerContainer::instance()->findHandler(
            QStringLiteral("PZVQ"), QStringLiteral("REBOOT"))))
        reboot->sendReboot(QStringLiteral("C"));
}

void CentralBaseClass::displayLocalSfiChanged(QString newSfi)
{
    // Sends the new SFI together with the one it replaces.
    if (auto *change
        = qobject_cast<HandlerPzvqSfiChange *>(NmeaHandlerContainer::instance()->findHandler(
            QStringLiteral("PZVQ"), QStringLiteral("SFICHANGE"))))
        change->sendSfiChange(newSfi, displaySetup()->previousLocalSfi());
}

void CentralBaseClass::jbLocalSfiChanged(QString newSfi)
{
    // The SFI arrives from the junction box and is saved with the settings:
    // a separator in it would break the saved record.
    RegexValidator anyText(QStringLiteral(".*"), QString());
    if (!anyText.validate(newSfi)) {
        qDebug().noquote() << "Junction box SFI refused: " + newSfi;
        return;
    }
    // Stored in the setup and mirrored into its property info.
    displaySetup()->setPairedSFI(newSfi);
    if (auto *paired
        = qobject_cast<ValuePropertyInfo *>(ESDataInfoClass::instance()->getSetupPropertyInfo(
            QStringLiteral("ls"), QStringLiteral("PairedSFI"), QStringLiteral("DisplaySetup"))))
        paired->setValue(newSfi);
}

void CentralBaseClass::ackAlertsFromDisplay()
{
    ES_Alerts *alerts = ESDataClass::instance()->alerts;
    // The display error alert is acknowledged locally; every other alert name is sent on as
    // AckFromDisplay.
    if (alerts->AckFromDisplay() == QLatin1String("AlertDisplayError")) {
        alerts->acknowledgeDisplayErrorAlert();
        return;
    }
    alerts->serializeSingleProperty(QStringLiteral("AckFromDisplay"), alerts->AckFromDisplay());
}

void CentralBaseClass::silenceAllFromDisplay()
{
    ES_Alerts *alerts = ESDataClass::instance()->alerts;
    // Set locally and sent out at once.
    alerts->setSilenceAllFromDisplay(true);
    alerts->serializeSingleProperty(QStringLiteral("SilenceAllFromDisplay"), true);
}

void CentralBaseClass::wakeUpRequested()
{
    ESCX40Setup *boxSetup = ESDataClass::instance()->getSetup()->CX40Setup();
    // Back to normal mode (0). The current value is sent even when it already was 0.
    if (boxSetup->SystemInNormalOrStandbyMode() != 0)
        boxSetup->setSystemInNormalOrStandbyMode(0);
    boxSetup->serializeCurrentValue(QStringLiteral("SystemInNormalOrStandbyMode"));
}

void CentralBaseClass::communicationStateChanged(bool communicationUp)
{
    // On loss, the warning is hidden and every alert set normal before the no-communication view
    // shows. Subclasses hear both cases through cx40CommsStateChanged.
    if (communicationUp) {
        baseScreen->setNoCommunication(false);
    } else {
        baseScreen->hideWarningMessage();
        ESDataClass::instance()->alerts->setAllAlertsNormal();
        baseScreen->setNoCommunication(true);
    }
    cx40CommsStateChanged(communicationUp);
}

void CentralBaseClass::loopTestChanged(int value)
{
    // Only the value 1 starts the loop test.
    if (value == 1)
        testSerialPorts();
}

void CentralBaseClass::testSerialPorts()
{
    portsController->loopTest()->runTest();
}

void CentralBaseClass::partOfSerialPortsTestingFinished()
{
    ESOtherLocalSettings *settings = ESDataClass::instance()->getLocalSetup()->OtherLocalSettings();
    LoopTest *test = portsController->loopTest();
    // Port results are stored only once the whole test has ended, 1 for passed and 2 for failed.
    // The test request returns to 0 and is saved on every call.
    if (!test->isRunning()) {
        settings->setNmeaPort1Status(test->isPortAPassed() ? 1 : 2);
        settings->serializeCurrentValue(QStringLiteral("NmeaPort1Status"));
        settings->setNmeaPort2Status(test->isPortBPassed() ? 1 : 2);
        settings->serializeCurrentValue(QStringLiteral("NmeaPort2Status"));
        settings->setNmeaPort3Status(test->isPortCPassed() ? 1 : 2);
        settings->serializeCurrentValue(QStringLiteral("NmeaPort3Status"));
    }
    settings->setNMEALoopTest(0);
    settings->serializeCurrentValue(QStringLiteral("NMEALoopTest"));
    settings->saveToFile();
}

void CentralBaseClass::afterSystemStarted() { }

void CentralBaseClass::afterSettingsConnected() { }

void CentralBaseClass::cx40CommsStateChanged(bool communicationUp)
{
    Q_UNUSED(communicationUp)
}

void CentralBaseClass::createAlertBeepTimer()
{
    warningBeepActive = false;
    pendingWarningBeeps = 0;
    alarmPatternActive = false;
    alertBeepTimer = new QTimer(this);
    // Single-shot: generateAlertBeep restarts it for each further warning beep.
    alertBeepTimer->setSingleShot(true);
    alertBeepTimer->setInterval(alertBeepSpacingMsecs);
    connect(alertBeepTimer, &QTimer::timeout, this, &CentralBaseClass::generateAlertBeep);
}

void CentralBaseClass::createBeepThread(int beepMode)
{
    // Without a thread, beepGenerator is never made and the alert sound connections below are
    // skipped.
    if (beepMode == noBuzzerThreadMode)
        return;
    beepThread = new QThread(this);
    // Deleted in its own thread once that thread finishes, through the connection below.
    beepGenerator = new BeepGenerator;
    beepGenerator->moveToThread(beepThread);
    connect(beepThread, &QThread::finished, beepGenerator, &QObject::deleteLater);
    beepThread->start();
    // Handled in the emitting thread: the main thread for a pattern's start
    // and stop, the buzzer thread for every later segment.
    connect(
        beepGenerator, &BeepGenerator::beepStateChanged, this,
        [this](bool on) { switchBuzzer(on); }, Qt::DirectConnection);
    connectAlertSignals();
    // Without an alarm panel, the acknowledge and silence hooks are not made.
    AlarmWidget *panel = baseScreen ? baseScreen->findChild<AlarmWidget *>() : nullptr;
    if (panel)
        connect(panel, &AlarmWidget::ackAlerts, this, &CentralBaseClass::ackAlertsFromDisplay);
    connect(displaySetup(), &CU_R207_Setup::AlarmSounderChanged, this,
        &CentralBaseClass::setAlarmBuzzerRequiredState);
    connect(ESDataClass::instance()->alerts, &ES_Alerts::dataReceivedFromCommunication, this,
        &CentralBaseClass::setAlarmBuzzerRequiredState);
    if (panel)
        connect(panel, &AlarmWidget::silenceAlerts, this, &CentralBaseClass::silenceAllFromDisplay);
    connect(SerializationController::instance(), &SerializationController::commsToCX40StateChanged,
        this, &CentralBaseClass::communicationStateChanged);
}

void CentralBaseClass::setAlarmBuzzerRequiredState()
{
    // Does nothing until both the generator and the spacing timer exist.
    if (!beepGenerator || !alertBeepTimer)
        return;
    // AlarmSounder 1 ends the pattern now playing and returns.
    if (displaySetup()->AlarmSounder() == 1) {
        endBeepPattern();
        return;
    }

    bool audible = false;
    bool alarmActive = false;
    int newWarningEvents = 0;
    // A false result means no alert needs sound: buzzer off, pattern ended, spacing timer stopped
    // and warning queue dropped.
    if (!getAlertBuzzerState(&audible, &alarmActive, &newWarningEvents)) {
        switchBuzzer(false);
        endBeepPattern();
        if (alertBeepTimer->isActive())
            alertBeepTimer->stop();
        pendingWarningBeeps = 0;
        warningBeepActive = false;
        return;
    }

    // An active alarm plays the repeating three-beep pattern at once when audible. Otherwise
    // generateAlertBeep runs and, with the queue just emptied, ends the pattern. The spacing timer
    // is stopped either way.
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

    // An alarm pattern still running, with no spacing timer active, is ended once the alert is no
    // longer audible.
    if (!audible && beepGenerator->isBeepInProgress() && !alertBeepTimer->isActive()
        && alarmPatternActive) {
        endBeepPattern();
        alarmPatternActive = false;
    }
    beepGenerator->setBeepSegments(warningPattern);
    beepGenerator->setRepeat(false);
    // New warning events add to the queue. Example: two events while idle give one beep now and
    // one 13.5 s later, and 13.5 s after that the next call ends the pattern.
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
    // Each call takes one queued warning, restarts the spacing timer and starts one warning
    // pattern. The call after the last one ends the pattern and clears warningBeepActive.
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
    // Clicks only when ButtonBeep is 0 and the board has GPIO.
    if (container && displaySetup()->ButtonBeep() == 0)
        container->buzzerClick();
}

CU_R207_Setup *CentralBaseClass::displaySetup()
{
    return ESDataClass::instance()->getLocalSetup()->DisplaySetup();
}

GpioContainer *CentralBaseClass::gpio() const
{
    // Null once the destructor has deleted the board.
    return hardware ? hardware->getGpio() : nullptr;
}

void CentralBaseClass::switchBuzzer(bool on)
{
    GpioContainer *container = gpio();
    // Called from the main thread and from the buzzer thread alike, through the direct connection
    // to the generator.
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
    // Waits without a limit. The generator is deleted in its thread through the finished
    // connection, so here the pointer is only cleared.
    beepThread->quit();
    beepThread->wait();
    beepThread = nullptr;
    beepGenerator = nullptr;
}
