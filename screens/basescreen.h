#ifndef BASESCREEN_H
#define BASESCREEN_H

#include "widgets/customcolordefinitions.h"

#include <QDateTime>
#include <QList>
#include <QPoint>
#include <QStackedWidget>
#include <QString>
#include <QTime>
#include <QWidget>

class AlarmWidget;
class BrightnessSliderWrapper;
class CommunicationInformationTable;
class CustomDialog;
class DimmingController;
class EchoScopeWidget;
class ESHistoryScreen;
class KeyBoardScreen;
class PasswordWidget;
class QPushButton;
class QTimer;
class RuntimeScreenButton;
class RuntimeScreens;
class SetupLongPressScreen;

namespace Ui {
class BaseScreen;
}

// The one top-level window of the display unit: the title bar, the page
// stack with the setup screens (page 0) and the runtime screens (page 1), and
// every full-screen overlay of the program (alert panel, keyboard, password
// entry, dialog, long-press menus, colour-theme picker, SNR calibration
// wizard, simulation strip, standby brightness, warning and "NO
// COMMUNICATION" labels, and the black dimming overlay above them all).
// Widgets reach it by casting their top-level window to BaseScreen.
class BaseScreen : public QWidget
{
    Q_OBJECT

public:
    // alertSource: the alert records (ES_Alerts) the alert panel shows.
    BaseScreen(QObject *alertSource, DimmingController *dimming, QWidget *parent = nullptr);
    ~BaseScreen() override;

    // Called once by the start-up after its own connections; a second call
    // does nothing.
    void initialize();

    void showWarningMessage(const QString &text);
    void hideWarningMessage();
    void setNoCommunication(bool lost);
    void showSimulationControlWidget();

    CommunicationInformationTable *getCommunicationInformationTable() const;
    EchoScopeWidget *getEchoScopeWidget() const;
    ESHistoryScreen *getHistoryScreen() const;
    RuntimeScreens *getRuntimeScreens() const;
    CustomDialog *getCustomDialog() const;
    SetupLongPressScreen *getSetupLongPressMenu() const;
    QPushButton *getTransducerButton() const;
    PasswordWidget *getPasswordWidget() const;

    void moveUnitButton(const QPoint &position);
    void setConfigButtonDelegated(bool delegated);
    // A setup page with inner pages takes the short press of the
    // configuration button (and the step before the direct way to the
    // runtime screen) for its own way back, once, until it gives it back.
    template <typename Page> void delegateConfigButton(Page *page, void (Page::*back)())
    {
        connect(this, &BaseScreen::configButtonClicked, page, back, Qt::UniqueConnection);
        setConfigButtonDelegated(true);
    }
    template <typename Page> void endConfigButtonDelegation(Page *page, void (Page::*back)())
    {
        disconnect(this, &BaseScreen::configButtonClicked, page, back);
        setConfigButtonDelegated(false);
    }

    // Backlight levels run from 0 to 255; values outside are taken as the
    // nearer end. The stored level of the current mode (standby or normal),
    // not raised to the alarm minimum.
    double getBrightness() const;
    // Stores the level as the current mode's and puts it into effect, at
    // least the alarm minimum when clampToAlarmMinimum is set and the normal
    // level is below it.
    void setBrightness(int value, bool clampToAlarmMinimum);
    // Puts the level into effect without storing it: the backlight, and
    // below 50 a black overlay over the whole screen. While an alert is
    // active the level is at least the alarm minimum unless forced.
    void applyBrightness(int value, bool force);
    // On: a full-screen STANDBY button (held 2000 ms it asks to wake the
    // system) and the standby level; off: the normal level again.
    void setStandbyMode(bool on);
    // Lifts a normal level below the alarm minimum to it and reports the
    // minimum as a percentage.
    void raiseBrightnessToAlarmLevel();
    void setAlarmActive(bool active);

    // Turns the theme markers of every widget's style sheet into rules keyed
    // on the "ThemeColor" property and "WindowsHover" into "hover". Runs once
    // in the constructor; widgets made later keep their markers as comments.
    void applyThemeMarkers();

    // Decimal texts shared by the whole program, "0" at start: the index of
    // the displayed system in the system list and its type (0 echo sounder,
    // 1 and 2 the other system kinds), which is also the page index of the
    // setup-menu and runtime system stacks.
    static QString getDisplayedSystemIndex();
    static QString getDisplayedSystemType();
    static void setDisplayedSystemIndex(const QString &index);
    static void setDisplayedSystemType(const QString &type);

    // Where the clock label takes its time from: the received UTC time when
    // utc is set, otherwise the local time. The clock services by default;
    // null puts them back.
    using ClockReader = QDateTime (*)(bool utc);
    static void setClockReader(ClockReader reader);

signals:
    void screenChanged(QString screen_name);
    void widgetInfoChanged(QString info, double data);
    void buzzerTouchBeep();
    void aboutToClose();
    void brightnessManuallyChangedToAlarmLevel(int brightness);
    void systemWakeUpSignal();
    void configButtonClicked();
    void brightnessChanged(int brightness);

public slots:
    // Keeps the dimming above an overlay shown just before (and the
    // simulation strip above the dimming once it has been shown).
    void raiseBrightnessWidget();
    void repaintClockLabel();
    void unitChanged(QString value);
    void navigateRuntimeScreen(QString value);

private slots:
    void on_config_button_pressed();
    void on_config_button_released();
    void adjustBrightnessToAlarmState(bool alarm_active);
    void enableUnitButton();
    void on_unit_button_released();
    void echoScopeVisibilityChanged(bool is_visible);
    // A junction-box SNR calibration status; any value but 0 means running.
    void setSnrCalibrationStatus(int v);
    void goToMainSetupScreen();
    void goToRuntimeScreen();
    void goToSetupMenu(int index);
    void goToHigherLevelSetupScreen();
    void goDirectlyToRuntimeScreen();
    void goToDiagnosticSetupScreen();
    void on_stacked_basescreen_currentChanged(int index);
    void standbyButtonPressed();
    void standbyButtonReleased();
    // The standby arrows in the theme colour, with the icons' own opacity.
    void reloadUpAndDownArrowIcons(enum_ColorPalette color_enum);

protected slots:
    void slotEnteredInnerMenu(QStackedWidget *stack);
    void navigateDirect(QString path);
    // Installed on the application: sees every event of every object.
    bool eventFilter(QObject *obj, QEvent *event) override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void initMembers(QObject *alertSource);
    void bindModelInterfaces();
    QList<RuntimeScreenButton *> runtimeButtonsNamed(const QString &pattern) const;
    void setupChildWidgets();
    void makeConnections();
    // A short press of the configuration button.
    void navigateBack();
    void hideEchoScope();

    Ui::BaseScreen *ui;
    bool clockColonPhase = true;
    int normalBrightness = 128;
    int standbyBrightness = 13;
    int dimmingOverlayAlpha = 0;
    QTimer *clockTimer = nullptr;
    QTime lastClockTime;
    QString clockSuffix;
    KeyBoardScreen *keyboard = nullptr;
    QStackedWidget *innerMenuStack = nullptr;
    AlarmWidget *alarmWidget = nullptr;
    PasswordWidget *passwordWidget = nullptr;
    DimmingController *dimming = nullptr;
    bool alarmActive = false;
    int alarmMinimumBrightness = 20;
    QPushButton *standbyButton = nullptr;
    bool standbyMode = false;
    BrightnessSliderWrapper *brightnessSlider = nullptr;
    QTimer *standbyHoldTimer = nullptr;
    bool configButtonDelegated = false;
    QTimer *configButtonTimer = nullptr;
    QTimer *inactivityTimer = nullptr;
    bool echoScopeVisible = false;
    bool initialized = false;
    bool simulationControlShown = false;
    QList<int> savedDepthValues;
    bool snrCalibrationActive = false;
    bool snrValuesRestored = true;
};

#endif // BASESCREEN_H
