#ifndef CENTRALBASECLASS_H
#define CENTRALBASECLASS_H

#include <QObject>
#include <QString>
#include <QStringList>

class BeepGenerator;
class CU_R207_Setup;
class GpioContainer;
class Hardware;
class QThread;
class QTimer;
class Watchdog;

// The base of the system object: reads the command line and leads the
// start-up. Product systems fill its virtual hooks.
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

    virtual void parseExtraArgument(QString &argument);
    // 2: no buzzer thread.
    virtual int getBeepMode() = 0;
    virtual void connectAlertSignals() = 0;
    // False when no alert needs the buzzer; otherwise whether the alerts are
    // audible, whether an alarm is active and how many new warning events
    // came since the previous scan.
    virtual bool getAlertBuzzerState(bool *audible, bool *alarmActive, int *newWarningEvents) = 0;

    // The watchdog thread runs from the construction to the destruction.
    void startWatchdog();
    void stopWatchdog();
    void createBeepThread(int beepMode);

public slots:
    void setAlarmBuzzerRequiredState();
    void buzzerTouchBeep();
    void generateAlertBeep();

protected:
    virtual void selectNetworkInterface(QString interfaceName, QString &loadingMessage,
        bool saveInterface, bool loadInterface, bool maximizeWindow, bool framelessWindow);

    // The buzzer state in its initial values and the warning spacing timer.
    void createAlertBeepTimer();

    // Stand-in: the start-up creates and initialises the board objects here;
    // until then the buzzer has no line to switch unless a subclass sets it.
    Hardware *hardware = nullptr;
    Watchdog *watchdog = nullptr;
    QThread *watchdogThread = nullptr;
    bool warningBeepActive = false;
    int pendingWarningBeeps = 0;
    QTimer *alertBeepTimer = nullptr;
    bool alarmPatternActive = false;
    BeepGenerator *beepGenerator = nullptr;
    QThread *beepThread = nullptr;

private:
    static CU_R207_Setup *displaySetup();
    GpioContainer *gpio() const;
    void switchBuzzer(bool on);
    void endBeepPattern();
    void stopBeepThread();
};

#endif // CENTRALBASECLASS_H
