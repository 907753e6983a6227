#ifndef CENTRALBASECLASS_H
#define CENTRALBASECLASS_H

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class BaseScreen;
class BeepGenerator;
class CommunicationForwardingController;
class CU_R207_Setup;
class GpioContainer;
class Hardware;
class NetworkSelectWidget;
class NmeaController;
class NmeaPeriodicalSender;
class NmeaPortsCommunicationController;
class QThread;
class QTimer;
class socketInterface;
class TmpPortsSetupAdapter;
class Udp61162450Controller;
class ValuePropertyInfo;
class Watchdog;

// The core of the program: reads the command line, chooses the network
// interface, builds and wires the communication controllers, the board
// objects, the main window and the worker threads in a fixed order, and
// tears them down at the end. Product systems fill its virtual hooks.
class CentralBaseClass : public QObject
{
    Q_OBJECT

public:
    // The option state of one start call.
    struct StartOptions
    {
        QString interfaceName;
        QString loadingMessage;
        bool saveInterface = false;
        bool loadInterface = false;
        bool maximizeWindow = false;
        bool framelessWindow = false;
    };

    explicit CentralBaseClass(QObject *parent = nullptr);
    ~CentralBaseClass() override;

    void start(int argc, char **argv);

    // Options are recognised by case-sensitive substring, so "-x" and "--x"
    // work too. A value taken by an option is visited again as an argument.
    StartOptions parseOptions(const QStringList &arguments);

    // The whole start-up on the chosen interface; runs once.
    void startWithInterface(QString interfaceName, bool maximizeWindow, bool framelessWindow);
    void startSystem(QString interfaceName, bool framelessWindow);
    void connectCx40Settings();

    // The watchdog thread runs from the construction to the destruction.
    void startWatchdog();
    void stopWatchdog();
    void createCommunicationsLogging();
    void createBeepThread(int beepMode);

    // The hooks, in this order.
    virtual void parseExtraArgument(QString &argument);
public slots:
    virtual void setInitialCommunicationParameters();
    virtual void constructCentralBaseClass(QString interfaceName);
    // 1 is standby, any other value normal operation.
    virtual void systemOperationModeChanged(int mode);
    virtual void setCurrentUtcDateTime(QString dateTime);
    // The transmission-group indexes a user may not choose.
    virtual QList<int> getInvalidGroupIndexes() = 0;

public:
    virtual void afterSystemStarted();
    virtual void afterSettingsConnected();
    // 2: no buzzer thread.
    virtual int getBeepMode() = 0;
    // Nothing calls it.
    virtual void reservedHook() = 0;
    virtual void connectAlertSignals() = 0;
    // False when no alert needs the buzzer; otherwise whether the alerts are
    // audible, whether an alarm is active and how many new warning events
    // came since the previous scan.
    virtual bool getAlertBuzzerState(bool *audible, bool *alarmActive, int *newWarningEvents) = 0;
    virtual void cx40CommsStateChanged(bool communicationUp);

public slots:
    virtual void epvCommandReceived(int commandId, QString value) = 0;

    void setAlarmBuzzerRequiredState();
    void buzzerTouchBeep();
    void ackAlertsFromDisplay();
    void silenceAllFromDisplay();
    void ipChanged(ValuePropertyInfo *info);
    void checkVersionCompatibility(QString junctionBoxVersion);
    void generateAlertBeep();
    void setUtcToLocalDateTimeSecsOffset(int offset, bool valid);
    void setUtcTimeReceived(int value);
    void restoreAllSetups(int value);
    void restoreAllSetupsExceptIO(int value);
    void resetSetupRestoreSettings();
    void rebootSystemAfterRestore();
    void displayLocalSfiChanged(QString newSfi);
    void jbLocalSfiChanged(QString newSfi);
    void changeNmeaGroup();
    void changeAlertGroup();
    void loopTestChanged(int value);
    void testSerialPorts();
    void partOfSerialPortsTestingFinished();

protected:
    virtual void selectNetworkInterface(QString interfaceName, QString &loadingMessage,
        bool saveInterface, bool loadInterface, bool maximizeWindow, bool framelessWindow);
    // The board objects the start-up creates; a test puts recording ones in.
    virtual Hardware *createHardware();

    // The buzzer state in its initial values and the warning spacing timer.
    void createAlertBeepTimer();

    // The start-up's handlers without names.
    void wakeUpRequested();
    void communicationStateChanged(bool communicationUp);

    Udp61162450Controller *udpController = nullptr;
    socketInterface *udpSocketInterface = nullptr;
    QString networkInterfaceName;
    Hardware *hardware = nullptr;
    NmeaController *nmeaController = nullptr;
    CommunicationForwardingController *forwardingController = nullptr;
    NmeaPortsCommunicationController *portsController = nullptr;
    TmpPortsSetupAdapter *portsSetupAdapter = nullptr;
    QTimer *nmeaGroupTimer = nullptr;
    NmeaPeriodicalSender *periodicalSender = nullptr;
    Watchdog *watchdog = nullptr;
    QThread *watchdogThread = nullptr;
    bool warningBeepActive = false;
    int pendingWarningBeeps = 0;
    QTimer *alertBeepTimer = nullptr;
    bool alarmPatternActive = false;
    NetworkSelectWidget *networkSelectWidget = nullptr;
    // The restore chain: from the restore to the reset of the two restore
    // settings, and from there to the reboot request.
    int restoreResetDelayMsecs = 5000;
    int rebootDelayMsecs = 3000;
    BaseScreen *baseScreen = nullptr;
    BeepGenerator *beepGenerator = nullptr;
    QThread *beepThread = nullptr;

private:
    // Whether this system made the process's communication log, which then
    // ends with it.
    bool communicationsLoggingMade = false;

    static CU_R207_Setup *displaySetup();
    GpioContainer *gpio() const;
    void switchBuzzer(bool on);
    void endBeepPattern();
    void stopBeepThread();
    void connectClock();
    void connectAddressesAndBrightness();
    void connectBoardSettings();
    void connectOperationAndSending();
    void connectTransport();
    void connectSerialPorts();
    // Connects the slot of the new mode once and disconnects its twin.
    void switchConnection(const QObject *sender, const char *signal, const char *normalSlot,
        const char *standbySlot, bool standby);
};

#endif // CENTRALBASECLASS_H
