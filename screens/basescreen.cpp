/*
 * Runs the display's main window: it stacks the setup and runtime sides, floats the keyboard,
 * password, alarm panel and standby button over them, and covers everything with a
 * mouse-transparent black overlay whose alpha, together with the dimming controller, sets the
 * visible brightness. The constructor creates members, hands widgets to ModelInterfaceContainer,
 * prepares child widgets, rewrites theme markers in style sheets and connects signals, in that
 * order; levels and the page screens wait for initialize(). Normal and standby levels are kept
 * apart, and while an alarm is flagged any applied level below the alarm minimum is lifted unless
 * forced. The displayed system index and type and the clock reader live at file scope, so every
 * instance shares them.
 */
#include "screens/basescreen.h"

#include "alerts/alarmwidget.h"
#include "alerts/alertresources.h"
#include "core/clockservices.h"
#include "datamodel/esdataclass.h"
#include "datamodel/eslocalsetup.h"
#include "datamodel/esruntimescreensetup.h"
#include "datamodel/essetup.h"
#include "datamodel/essetupsetup.h"
#include "datamodel/estransducerselectsetup.h"
#include "datamodel/snrcalibrationsetup.h"
#include "hardware/dimmingcontroller.h"
#include "presentation/interfaces/modelinterfacecontainer.h"
#include "presentation/propertyinfo/enumpropertyinfo.h"
#include "presentation/registry/esdatainfoclass.h"
#include "presentation/registry/setupdatainfo.h"
#include "screens/customlayout.h"
#include "screens/diagnostics/calibration/snrcalibrationwidget.h"
#include "screens/diagnostics/scope/echoscopewidget.h"
#include "screens/runtimescreens.h"
#include "screens/runtimewidget.h"
#include "screens/runtimewidgetes.h"
#include "screens/screenresources.h"
#include "screens/setup/brightnesssliderwrapper.h"
#include "screens/setupscreens.h"
#include "ui_basescreen.h"
#include "widgets/arrowtint.h"
#include "widgets/keyboard/keyboardscreen.h"
#include "widgets/keyboard/passwordwidget.h"
#include "widgets/keyboard/qvirtualkeyboard.h"
#include "widgets/runtimescreenbutton.h"
#include "widgets/themecolorsingleton.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QRegularExpression>
#include <QStyle>
#include <QTimer>

namespace {

// Kept as text and read with toInt, so a non-numeric value selects index 0; file scope shares them
// among all instances through the static accessors.
QString displayedSystemIndex = QStringLiteral("0");
QString displayedSystemType = QStringLiteral("0");

constexpr int clockIntervalMs = 2000;
constexpr int unitButtonRestMs = 1500;
constexpr int configButtonHoldMs = 2000;
constexpr int inactivityMs = 120000;
constexpr int standbyHoldMs = 2000;
// The backlight range; every level is clamped to 0..255 before use.
constexpr int maximumBrightness = 255;
// At and above this level the picture is not darkened.
constexpr int fullBrightnessLevel = 50;
constexpr int darkestOverlayAlpha = 210;
// The standby level a tap sets when the standby level is 0.
constexpr int visibleStandbyBrightness = 8;

// The list order is the order of the lists themeRules builds, and a theme marker's text must equal
// one entry exactly to be matched.
const QStringList themeProperties { QStringLiteral("color"), QStringLiteral("background-color"),
    QStringLiteral("border-color"), QStringLiteral("gridline-color") };

// For each theme property, one rule per palette colour in palette order,
// without a selector: [ThemeColor="Green"]{color:rgb(82, 225, 96);}
QList<QStringList> themeRules()
{
    QList<QStringList> rules;
    for (const QString &property : themeProperties) {
        QStringList list;
        for (int colour = 0; colour < CustomColorDefinitions::colorNames.size(); ++colour) {
            list.append(QStringLiteral("[ThemeColor=\"")
                + CustomColorDefinitions::getColorName(colour) + QStringLiteral("\"]{") + property
                + QLatin1Char(':') + CustomColorDefinitions::getColorStyleString(colour)
                + QStringLiteral(";}"));
        }
        rules.append(list);
    }
    return rules;
}

QDateTime readClockServices(bool utc)
{
    return utc ? currentUtcDateTime() : currentLocalDateTime();
}

// Read by repaintClockLabel; setClockReader replaces it, and a null reader restores this default.
BaseScreen::ClockReader clockReader = readClockServices;

// The order A, B, C is the order of savedDepthValues, which restores by index.
QList<ESRuntimeScreenSetup *> runtimePageSetups()
{
    ESLocalSetup *local = ESDataClass::instance()->getLocalSetup();
    return { local->RuntimeScreenSetupA(), local->RuntimeScreenSetupB(),
        local->RuntimeScreenSetupC() };
}

// The alpha of the black overlay over the whole screen at a backlight level.
int overlayAlpha(int level)
{
    // Levels 1 to 49 run from alpha 205 down to 4: level 10 gives (2099 - 420) / 10 = 167, one
    // below the whole 168, and level 49 gives 41 / 10 = 4, so the step to level 50 goes from 4 to
    // 0.
    if (level >= fullBrightnessLevel)
        return 0;
    if (level <= 0)
        return darkestOverlayAlpha;
    // The whole part of 210 - 4.2 x level, one less where that is whole.
    return (2099 - 42 * level) / 10;
}

void repolish(QWidget *widget)
{
    // Unpolish and polish make the style apply a changed sheet and its property selectors at once.
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

} // namespace

BaseScreen::BaseScreen(QObject *alertSource, DimmingController *dimming, QWidget *parent)
    : QWidget(parent), ui(new Ui::BaseScreen)
{
    initScreenResources();
    initAlertResources();
    ui->setupUi(this);
    // May be null; applyBrightness then only changes the overlay.
    this->dimming = dimming;
    // The members must exist before bindModelInterfaces hands them out and makeConnections
    // connects them; no level is applied until initialize().
    initMembers(alertSource);
    bindModelInterfaces();
    setupChildWidgets();
    applyThemeMarkers();
    makeConnections();
}

BaseScreen::~BaseScreen()
{
    // The filter is application-wide and reads inactivityTimer, so it must stop being called
    // before the members go.
    qApp->removeEventFilter(this);
    // Pages that put settings back in force when hidden (the dimming page
    // restores the theme, which reaches this window) must find it whole.
    hide();
    delete ui;
}

void BaseScreen::initMembers(QObject *alertSource)
{
    ui->warning_message_label->setAttribute(Qt::WA_TransparentForMouseEvents);
    ui->simulation_control_widget->hide();
    ui->no_comm_label->hide();
    // Filled at start, so restoring by page index finds a value for each page even when no
    // calibration start has saved one.
    for (ESRuntimeScreenSetup *page : runtimePageSetups())
        savedDepthValues.append(page->DepthValue());

    brightnessSlider = new BrightnessSliderWrapper(ui->brightness_slider, ui->brightness_inc_button,
        ui->brightness_red_button, ui->brightness_value_label, false, this, true);
    brightnessSlider->hide();

    keyboard = new KeyBoardScreen(ui->custom_layout);
    keyboard->setObjectName(QStringLiteral("keyboard_screen"));
    keyboard->setBaseSize(size());
    keyboard->resize(size());
    keyboard->move(0, 0);
    keyboard->hide();

    passwordWidget = new PasswordWidget(ui->custom_layout);
    passwordWidget->setObjectName(QStringLiteral("password_widget"));
    passwordWidget->setBaseSize(size());
    passwordWidget->resize(size());
    passwordWidget->move(0, 0);
    passwordWidget->hide();

    alarmWidget = new AlarmWidget(alertSource, ui->custom_layout, ui->brightness_widget);
    alarmWidget->setObjectName(QStringLiteral("alarm_widget"));
    alarmWidget->hide();
    // At 800 x 480 the panel starts as 640 x 192 at x = 200; resizeEvent later gives it a fixed
    // size.
    const QSize panelSize(int(0.8 * width()), int(0.4 * height()));
    alarmWidget->setBaseSize(panelSize);
    alarmWidget->resize(panelSize);
    alarmWidget->move(int(0.25 * width()), 0);
    alarmWidget->updateScaledSizes();

    clockTimer = new QTimer(this);
    clockTimer->setObjectName(QStringLiteral("clockTimer"));
    // The clock runs from construction, one repaint per 2000 ms tick.
    clockTimer->start(clockIntervalMs);
    configButtonTimer = new QTimer(this);
    configButtonTimer->setObjectName(QStringLiteral("configButtonTimer"));
    // Single shot: its timeout is the long press of the config button.
    configButtonTimer->setSingleShot(true);
    configButtonTimer->setInterval(configButtonHoldMs);
    inactivityTimer = new QTimer(this);
    inactivityTimer->setObjectName(QStringLiteral("inactivityTimer"));
    // Repeating, but started only when the setup side is shown.
    inactivityTimer->setInterval(inactivityMs);
}

void BaseScreen::bindModelInterfaces()
{
    ModelInterfaceContainer *container = ModelInterfaceContainer::instance();
    container->setKeyboardScreen(keyboard);
    container->setPasswordWidget(passwordWidget);
    container->setMainScreen(ui->custom_dialog);
    container->setLongPressMenuScreen(ui->long_press_menu);
    container->setSetupLongPressScreen(ui->setup_long_press_menu);
    // The pattern is not anchored, so every RuntimeScreenButton whose object name contains the
    // text is taken.
    container->createRuntimeButtonInfos(runtimeButtonsNamed(QStringLiteral("es_rt_Information")));
    container->createBottomBarInfos(runtimeButtonsNamed(QStringLiteral("es_rt_BottomBar")));
}

QList<RuntimeScreenButton *> BaseScreen::runtimeButtonsNamed(const QString &pattern) const
{
    return findChildren<RuntimeScreenButton *>(QRegularExpression(pattern));
}

void BaseScreen::setupChildWidgets()
{
    ui->runtime_screens->setTransducerButton(ui->transducer_button);
    innerMenuStack = nullptr;
    ui->custom_dialog->hide();
    ui->snr_calibration_widget->hide();

    ESSetup *setup = ESDataClass::instance()->getSetup();
    ui->snr_calibration_widget->setSnrCalibrationSetup(setup->SnrCalibSetup());
    ui->snr_calibration_widget->setTransducerSelectSetup(
        setup->SetupSetup()->TransducerSelectSetup());

    ui->runtime_screens->getPagesStack()->setCurrentIndex(0);
    // From here the filter sees every event of the application, which feeds the inactivity restart
    // and the touch beep.
    qApp->installEventFilter(this);

    // The overlay lets every touch through and is kept on top, so the dark layer never blocks
    // input.
    ui->brightness_widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    ui->brightness_widget->raise();
    ui->standby_dimming_slider_holder->hide();

    ui->title_label_left->setText(QStringLiteral("VGR200 EchoSounder"));
    // Index 1 of the base stack is the runtime side and 0 the setup side.
    ui->stacked_basescreen->setCurrentIndex(1);
    ui->runtime_screens->getSystemsStack()->setCurrentIndex(displayedSystemIndex.toInt());

    // The arrows start green and then follow the theme colour through colorChanged.
    reloadUpAndDownArrowIcons(Bright_Green);
    ui->arrow_down->setAttribute(Qt::WA_TransparentForMouseEvents);
    ui->arrow_up->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void BaseScreen::applyThemeMarkers()
{
    // A selector marker carries any text without '(', '=' or ')'; a theme marker names one theme
    // property and carries no '*'.
    static const QRegularExpression selectorMarker(QStringLiteral("/\\*selector=([^(=)]+)=s\\*/"));
    static const QRegularExpression themeMarker(QStringLiteral("/\\*theme1:([^\\*]+)\\*/"));
    // Built once on the first call, from the palette as it is then.
    static const QList<QStringList> rules = themeRules();

    for (QWidget *widget : findChildren<QWidget *>()) {
        QString sheet = widget->styleSheet();
        bool changed = false;
        if (sheet.contains(QLatin1String("WindowsHover"))) {
            sheet.replace(QLatin1String("WindowsHover"), QLatin1String("hover"));
            changed = true;
        }

        QStringList selectors;
        // Selectors are gathered in the order they appear, before any theme marker is handled.
        for (auto match = selectorMarker.globalMatch(sheet); match.hasNext();)
            selectors.append(match.next().captured(1));
        sheet.remove(selectorMarker);

        // Each theme marker takes the selector of its own ordinal; a marker
        // left without one appends nothing.
        QString appended;
        for (auto match = themeMarker.globalMatch(sheet); match.hasNext();) {
            const QString property = match.next().captured(1);
            changed = true;
            if (selectors.isEmpty())
                continue;
            const QString selector = selectors.takeFirst();
            const int list = themeProperties.indexOf(property);
            if (list < 0)
                continue;
            for (const QString &rule : rules.at(list))
                appended += selector + rule;
        }
        sheet.remove(themeMarker);
        sheet += appended;

        if (changed) {
            widget->setStyleSheet(sheet);
            repolish(widget);
        }
    }
}

void BaseScreen::makeConnections()
{
    // A timeout runs the release handler with the timer already stopped, which is the long-press
    // path; the real release that follows finds it stopped too and goes to the runtime side again.
    connect(configButtonTimer, &QTimer::timeout, this, &BaseScreen::on_config_button_released);
    connect(alarmWidget, &AlarmWidget::changeDisplayDimming, this,
        &BaseScreen::adjustBrightnessToAlarmState);
    connect(clockTimer, &QTimer::timeout, this, &BaseScreen::repaintClockLabel);
    connect(ui->setup_screens, &SetupScreens::sigEnteredInnerMenu, this,
        &BaseScreen::slotEnteredInnerMenu);
    if (EchoScopeWidget *scope = ui->setup_screens->getEchoScopeWidget())
        connect(scope, &EchoScopeWidget::scopeDisplayed, this,
            &BaseScreen::echoScopeVisibilityChanged);
    // Setup titles reach the right label only while the setup side is shown, and runtime titles
    // only outside the setup preview, so a hidden side cannot overwrite the visible title.
    connect(ui->setup_screens, &SetupScreens::signalRightTitleLabelText, this,
        [this](const QString &text) {
            if (ui->setup_screens->isVisible())
                ui->title_label_right->setText(text);
        });
    connect(ui->setup_screens, &SetupScreens::signalLeftTitleLabelText, ui->title_label_left,
        &QLabel::setText);
    connect(ui->runtime_screens, &RuntimeScreens::signalRightTitleLabelText, this,
        [this](const QString &text) {
            if (ui->runtime_screens->isVisible() && !ui->runtime_screens->isInRuntimeSetupPreview())
                ui->title_label_right->setText(text);
        });
    connect(
        keyboard->keyboard(), &QVirtualKeyboard::keyPressed, this, &BaseScreen::buzzerTouchBeep);
    connect(passwordWidget->keyboard(), &QVirtualKeyboard::keyPressed, this,
        &BaseScreen::buzzerTouchBeep);
    // Fires after 120000 ms without a press while the setup side is shown.
    connect(inactivityTimer, &QTimer::timeout, this, &BaseScreen::goDirectlyToRuntimeScreen);
    connect(alarmWidget, &AlarmWidget::navigateToDiagnosticSetup, this,
        &BaseScreen::goToDiagnosticSetupScreen);
    connect(brightnessSlider, &BrightnessSliderWrapper::sliderHidden,
        ui->standby_dimming_slider_holder, &QWidget::hide);
    connect(ThemeColorSingleton::instance(), &ThemeColorSingleton::colorChanged, this,
        &BaseScreen::reloadUpAndDownArrowIcons);
    connect(ESDataClass::instance()->getSetup()->SnrCalibSetup(),
        &SnrCalibrationSetup::StatusChanged, this, &BaseScreen::setSnrCalibrationStatus);
}

void BaseScreen::initialize()
{
    // Later calls do nothing, so the page screens are initialized once.
    if (initialized)
        return;
    initialized = true;
    ui->runtime_screens->initialize();
    ui->setup_screens->initialize();
    // Applies the stored normal level; applyBrightness still lifts it to the alarm minimum while
    // an alarm is flagged.
    setBrightness(normalBrightness, false);
}

void BaseScreen::showWarningMessage(const QString &text)
{
    ui->warning_message_label->setText(text);
    ui->warning_message_label->show();
    ui->warning_message_label->raise();
    // Every raise of another widget is followed by raising the overlay, so the dimming stays above
    // it.
    ui->brightness_widget->raise();
}

void BaseScreen::hideWarningMessage()
{
    ui->warning_message_label->hide();
}

void BaseScreen::setNoCommunication(bool lost)
{
    if (lost) {
        // Losing communication raises the alarm; getting it back only hides the label and leaves
        // the alarm as it is.
        alarmWidget->setAlarm();
        ui->no_comm_label->show();
    } else {
        ui->no_comm_label->hide();
    }
}

void BaseScreen::showSimulationControlWidget()
{
    ui->simulation_control_widget->show();
    ui->simulation_control_widget->raise();
    // Remembered so that each raiseBrightnessWidget call lifts the control above the overlay
    // again.
    simulationControlShown = true;
}

void BaseScreen::raiseBrightnessWidget()
{
    ui->brightness_widget->show();
    ui->brightness_widget->raise();
    if (simulationControlShown)
        showSimulationControlWidget();
}

CommunicationInformationTable *BaseScreen::getCommunicationInformationTable() const
{
    return ui->setup_screens->getCommunicationInformationTable();
}

EchoScopeWidget *BaseScreen::getEchoScopeWidget() const
{
    return ui->setup_screens->getEchoScopeWidget();
}

ESHistoryScreen *BaseScreen::getHistoryScreen() const
{
    return ui->setup_screens->getHistoryScreen();
}

RuntimeScreens *BaseScreen::getRuntimeScreens() const
{
    return ui->runtime_screens;
}

CustomDialog *BaseScreen::getCustomDialog() const
{
    return ui->custom_dialog;
}

SetupLongPressScreen *BaseScreen::getSetupLongPressMenu() const
{
    return ui->setup_long_press_menu;
}

QPushButton *BaseScreen::getTransducerButton() const
{
    return ui->transducer_button;
}

PasswordWidget *BaseScreen::getPasswordWidget() const
{
    return passwordWidget;
}

QString BaseScreen::getDisplayedSystemIndex()
{
    return displayedSystemIndex;
}

QString BaseScreen::getDisplayedSystemType()
{
    return displayedSystemType;
}

void BaseScreen::setDisplayedSystemIndex(const QString &index)
{
    displayedSystemIndex = index;
}

void BaseScreen::setDisplayedSystemType(const QString &type)
{
    displayedSystemType = type;
}

void BaseScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    keyboard->resize(size());
    passwordWidget->resize(size());
    // The alarm panel follows the window at 45 % by 40 %, moved 30 % in: at 800 x 480 it is 360 x
    // 192 at x = 240.
    alarmWidget->setFixedSize(int(0.45 * width()), int(0.4 * height()));
    alarmWidget->move(int(0.3 * width()), 0);
}

void BaseScreen::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    // Emitted after the base handler, which accepts the close.
    emit aboutToClose();
}

// Sees every event of the program, echogram repaints included: the type is
// tested before anything else.
bool BaseScreen::eventFilter(QObject *obj, QEvent *event)
{
    if (event->type() != QEvent::MouseButtonPress)
        return false;
    // Only a running timer is restarted, so presses on the runtime side, where it is stopped,
    // start no countdown; start() begins the full 120000 ms again.
    if (inactivityTimer->isActive())
        inactivityTimer->start();
    // Only push buttons and the runtime widgets beep, and the press is never consumed.
    if (qobject_cast<QPushButton *>(obj) || qobject_cast<RuntimeWidget *>(obj)
        || qobject_cast<RuntimeWidgetES *>(obj))
        emit buzzerTouchBeep();
    return false;
}

void BaseScreen::setSnrCalibrationStatus(int v)
{
    const QList<ESRuntimeScreenSetup *> pages = runtimePageSetups();
    // A non-zero status means calibration runs; the depths are saved and zeroed only on the first
    // such status after a restore, so repeated statuses never save the zeros.
    if (v != 0) {
        if (snrValuesRestored) {
            snrValuesRestored = false;
            savedDepthValues.clear();
            for (ESRuntimeScreenSetup *page : pages)
                savedDepthValues.append(page->DepthValue());
            for (ESRuntimeScreenSetup *page : pages)
                page->setDepthValue(0);
        }
        snrCalibrationActive = true;
        ui->snr_calibration_widget->show();
        // Kept under the overlay so it is dimmed like the rest.
        ui->snr_calibration_widget->stackUnder(ui->brightness_widget);
        goDirectlyToRuntimeScreen();
        // Each start leaves any menu and shows runtime page C.
        ui->runtime_screens->switchToPageC();
        return;
    }
    snrValuesRestored = true;
    // Restores only after a start, so a status 0 without one leaves the depths alone.
    if (snrCalibrationActive) {
        snrCalibrationActive = false;
        // E.g. depths 10, 20, 30 were saved and set to 0, and now come back as 10, 20, 30; value()
        // gives 0 for a page with no saved depth.
        for (int page = 0; page < pages.size(); ++page)
            pages.at(page)->setDepthValue(savedDepthValues.value(page));
    }
    ui->snr_calibration_widget->hide();
}

void BaseScreen::reloadUpAndDownArrowIcons(enum_ColorPalette color_enum)
{
    const QColor colour = CustomColorDefinitions::getColor(color_enum);
    ui->arrow_down->setPixmap(tintedArrow(QStringLiteral(":/Resources/arrow_down"), colour));
    ui->arrow_up->setPixmap(tintedArrow(QStringLiteral(":/Resources/arrow_up"), colour));
}

double BaseScreen::getBrightness() const
{
    return standbyMode ? standbyBrightness : normalBrightness;
}

void BaseScreen::setBrightness(int value, bool clampToAlarmMinimum)
{
    // The clamped value goes into the current mode's slot, so in standby this call changes the
    // standby level.
    value = qBound(0, value, maximumBrightness);
    if (standbyMode)
        standbyBrightness = value;
    else
        normalBrightness = value;
    // The alarm test uses the normal level in either mode: with a minimum of 40 and a normal level
    // of 20, 40 is applied instead of the value.
    if (clampToAlarmMinimum && normalBrightness < alarmMinimumBrightness)
        applyBrightness(alarmMinimumBrightness, false);
    else
        applyBrightness(value, false);
}

void BaseScreen::applyBrightness(int value, bool force)
{
    // Beyond the backlight's range the overlay would get no valid alpha and
    // listeners a level the backlight never takes.
    value = qBound(0, value, maximumBrightness);
    // force lets standby show a level below the alarm minimum.
    if (alarmActive && value < alarmMinimumBrightness && !force)
        value = alarmMinimumBrightness;
    const int alpha = overlayAlpha(value);
    // A transparent overlay is written once, not at every bright level.
    if (alpha > 0 || dimmingOverlayAlpha > 0) {
        ui->brightness_widget->setStyleSheet(QStringLiteral("background-color : rgba(0, 0, 0, ")
            + QString::number(alpha) + QStringLiteral(");"));
    }
    // Remembered so that a later transparent level knows whether the overlay still needs clearing.
    dimmingOverlayAlpha = alpha;
    if (dimming)
        dimming->setBrightness(value);
    // Emitted on every call with the level finally applied, clamps included.
    emit brightnessChanged(value);
}

// The normal level decides, also in standby.
void BaseScreen::adjustBrightnessToAlarmState(bool alarm_active)
{
    // Stored before applying, so the apply sees the new state; with the normal level at or above
    // the minimum nothing is applied.
    alarmActive = alarm_active;
    if (normalBrightness < alarmMinimumBrightness)
        applyBrightness(alarm_active ? alarmMinimumBrightness : normalBrightness, false);
}

void BaseScreen::raiseBrightnessToAlarmLevel()
{
    if (normalBrightness >= alarmMinimumBrightness)
        return;
    // setBrightness writes the current mode's slot, so in standby this raises the standby level; a
    // minimum of 128 reports 12800 / 256 = 50.
    setBrightness(alarmMinimumBrightness, false);
    // The percentage truncated, as the dimming settings keep it.
    emit brightnessManuallyChangedToAlarmLevel(alarmMinimumBrightness * 100 / 256);
}

void BaseScreen::setAlarmActive(bool active)
{
    // Only the flag: the next applyBrightness call enforces it.
    alarmActive = active;
}

void BaseScreen::setStandbyMode(bool on)
{
    // The standby state is the existence of standbyButton, so a repeated request changes nothing.
    if (on == (standbyButton != nullptr))
        return;
    if (!on) {
        standbyMode = false;
        // The button may be the sender that led here (a held button wakes
        // the system): it goes once its signal has returned.
        standbyButton->hide();
        standbyButton->deleteLater();
        standbyButton = nullptr;
        standbyHoldTimer->stop();
        standbyHoldTimer->deleteLater();
        standbyHoldTimer = nullptr;
        // The normal level is reapplied without force, so a flagged alarm lifts it to the minimum.
        applyBrightness(normalBrightness, false);
        return;
    }

    standbyMode = true;
    standbyHoldTimer = new QTimer(this);
    standbyHoldTimer->setObjectName(QStringLiteral("standbyHoldTimer"));
    standbyHoldTimer->setSingleShot(true);
    // A press held for 2000 ms times out into the release handler, which wakes the system.
    standbyHoldTimer->setInterval(standbyHoldMs);

    standbyButton = new QPushButton(ui->custom_layout);
    standbyButton->setObjectName(QStringLiteral("standby_button"));
    standbyButton->setFocusPolicy(Qt::NoFocus);
    // The button covers the whole window at its present size, so a touch anywhere reaches it; the
    // overlay is raised above it afterwards.
    standbyButton->setFixedSize(size());
    standbyButton->setStyleSheet(QStringLiteral("QPushButton{ background: black; border: "
                                                "transparent; text-align: center; color: rgb(40, "
                                                "40, 40);}"));
    standbyButton->setText(QStringLiteral("STANDBY\n(press and hold\nto activate)"));
    QFont font = standbyButton->font();
    font.setPixelSize(85);
    standbyButton->setFont(font);
    standbyButton->show();
    standbyButton->raise();
    ui->brightness_widget->raise();

    // The alarm minimum does not hold for the standby level here.
    applyBrightness(standbyBrightness, true);
    brightnessSlider->setSliderValue(standbyBrightness, false, true);

    // Connected last; a press starts the hold, and both a release and the timeout end it in
    // standbyButtonReleased.
    connect(standbyButton, &QPushButton::pressed, this, &BaseScreen::standbyButtonPressed);
    connect(standbyButton, &QPushButton::released, this, &BaseScreen::standbyButtonReleased);
    connect(standbyHoldTimer, &QTimer::timeout, this, &BaseScreen::standbyButtonReleased);
}

void BaseScreen::standbyButtonPressed()
{
    if (standbyHoldTimer)
        standbyHoldTimer->start();
}

// A tap shows the standby level controls, so the level can be set in the
// dark; a hold of the full time, or its end, wakes the system unless those
// controls are shown.
void BaseScreen::standbyButtonReleased()
{
    if (!standbyHoldTimer)
        return;
    QWidget *holder = ui->standby_dimming_slider_holder;
    if (standbyHoldTimer->isActive()) {
        // A tap with the standby level at 0 sets it to 8 through setBrightness, which in standby
        // writes the standby slot, so the controls can be seen.
        if (standbyBrightness == 0) {
            setBrightness(visibleStandbyBrightness, false);
            brightnessSlider->setSliderValue(standbyBrightness, false, true);
        }
        holder->show();
        holder->raise();
        brightnessSlider->showSlider();
        ui->brightness_widget->raise();
        return;
    }
    // While the level controls are shown, neither a hold nor a release wakes the system; the
    // holder hides when the slider reports it is hidden.
    if (holder->isVisible())
        return;
    standbyHoldTimer->stop();
    holder->hide();
    emit systemWakeUpSignal();
}

void BaseScreen::navigateRuntimeScreen(QString value)
{
    // Any other value is ignored.
    if (value == QLatin1String("EPV_TRANS_RIGHT"))
        ui->runtime_screens->navigateRightManually();
    else if (value == QLatin1String("EPV_TRANS_LEFT"))
        ui->runtime_screens->navigateLeftManually();
}

void BaseScreen::setConfigButtonDelegated(bool delegated)
{
    // While set, a short press only emits configButtonClicked; the direct returns emit it and then
    // navigate as usual.
    configButtonDelegated = delegated;
}

void BaseScreen::on_config_button_pressed()
{
    configButtonTimer->start();
}

// Also the timer's timeout: a running timer means a short press, a stopped
// one a press held long enough to leave for the runtime screen at once.
void BaseScreen::on_config_button_released()
{
    if (configButtonTimer->isActive()) {
        configButtonTimer->stop();
        navigateBack();
    } else {
        goDirectlyToRuntimeScreen();
    }
}

void BaseScreen::navigateBack()
{
    // The checks run in order of precedence: delegation, the scope, the runtime side, an open
    // setup system page, then back to the runtime side.
    if (configButtonDelegated) {
        emit configButtonClicked();
        return;
    }
    if (echoScopeVisible) {
        hideEchoScope();
        return;
    }
    // From the runtime side a short press opens the setup menu of the displayed system type and
    // hides the unit button.
    if (ui->stacked_basescreen->currentIndex() == 1) {
        ui->unit_button->hide();
        goToMainSetupScreen();
        return;
    }
    // A nonzero page in the setup systems stack means a system page is open; an entered inner menu
    // is left first, otherwise the main menu returns with the system that was selected before.
    if (ui->setup_screens->getSystemsStackedWidget()->currentIndex() != 0) {
        if (innerMenuStack) {
            goToHigherLevelSetupScreen();
        } else {
            goToMainSetupScreen();
            ui->setup_screens->viewPreviouslySelectedSystem();
        }
        return;
    }
    goToRuntimeScreen();
}

// The scope clears the flag from its hide event; the flag is cleared here
// too, so that Back never stays caught by a scope that cannot report.
void BaseScreen::hideEchoScope()
{
    if (EchoScopeWidget *scope = getEchoScopeWidget())
        scope->hide();
    echoScopeVisible = false;
}

void BaseScreen::echoScopeVisibilityChanged(bool is_visible)
{
    echoScopeVisible = is_visible;
}

void BaseScreen::goToMainSetupScreen()
{
    // The setup menu index is the displayed system type, e.g. type "2" opens menu page 2.
    goToSetupMenu(displayedSystemType.toInt());
    ui->title_label_right->setText(QStringLiteral("ES System Setup"));
}

void BaseScreen::goToRuntimeScreen()
{
    const int type = displayedSystemType.toInt();
    // Switching the base stack to 1 stops the inactivity timer through
    // on_stacked_basescreen_currentChanged.
    ui->stacked_basescreen->setCurrentIndex(1);
    ui->runtime_screens->getSystemsStack()->setCurrentIndex(type);
    ui->config_button->setText(QStringLiteral("Config"));
    ui->transducer_button->show();
    ui->unit_button->show();
    ui->title_label_left->setText(QStringLiteral("VGR200 EchoSounder"));
}

void BaseScreen::goToSetupMenu(int index)
{
    ui->transducer_button->hide();
    ui->stacked_basescreen->setCurrentIndex(0);
    // Switching the base stack to 0 starts the inactivity countdown; the setup systems stack
    // returns to its main page before the menu is chosen.
    ui->setup_screens->getSystemsStackedWidget()->setCurrentIndex(0);
    ui->setup_screens->getSetupMenusStackedWidget()->setCurrentIndex(index);
    ui->config_button->setText(QStringLiteral("Back"));
}

void BaseScreen::goToHigherLevelSetupScreen()
{
    if (!innerMenuStack)
        return;
    // Only one inner level is kept: the stack shows its first page and is forgotten, so the next
    // Back returns to the main setup menu.
    innerMenuStack->setCurrentIndex(0);
    innerMenuStack = nullptr;
}

// Leaves the setup side on the main setup menu for the next visit.
void BaseScreen::goDirectlyToRuntimeScreen()
{
    if (configButtonDelegated)
        emit configButtonClicked();
    if (echoScopeVisible)
        hideEchoScope();
    // Passing through the main setup menu resets the setup stacks; the base stack then ends on 1,
    // so the inactivity timer ends stopped.
    goToMainSetupScreen();
    goToRuntimeScreen();
}

void BaseScreen::goToDiagnosticSetupScreen()
{
    if (configButtonDelegated)
        emit configButtonClicked();
    if (echoScopeVisible)
        hideEchoScope();
    ui->unit_button->hide();
    goToMainSetupScreen();
    ui->setup_screens->openDiagnosticsSetupPage();
}

// The setup side returns to the runtime page by itself after two minutes
// without a press; the runtime page needs no return.
void BaseScreen::on_stacked_basescreen_currentChanged(int index)
{
    // Each change to the setup side starts the 120000 ms countdown afresh.
    if (index == 1)
        inactivityTimer->stop();
    else
        inactivityTimer->start(inactivityMs);
}

void BaseScreen::slotEnteredInnerMenu(QStackedWidget *stack)
{
    // Only the latest inner stack is remembered; goToHigherLevelSetupScreen clears it.
    innerMenuStack = stack;
}

// Shows the named widget by switching every page stack between it and the
// main page stack; a widget that is not inside the main page stack changes
// nothing.
void BaseScreen::navigateDirect(QString path)
{
    if (path.isEmpty())
        return;
    // The first widget of that object name anywhere below the custom layout is used.
    QWidget *target = ui->custom_layout->findChild<QWidget *>(path);
    if (!target)
        return;
    QList<QPair<QStackedWidget *, QWidget *>> switches;
    QWidget *child = target;
    // Walking up, each stack is paired with the child the path leaves it by; nothing is switched
    // until the base stack is reached, and then the pairs apply innermost first.
    for (QWidget *parent = target->parentWidget(); parent && parent != ui->custom_layout;
         child = parent, parent = parent->parentWidget()) {
        auto *stack = qobject_cast<QStackedWidget *>(parent);
        if (!stack)
            continue;
        switches.append({ stack, child });
        if (stack == ui->stacked_basescreen) {
            for (const auto &step : qAsConst(switches))
                step.first->setCurrentWidget(step.second);
            return;
        }
    }
}

void BaseScreen::moveUnitButton(const QPoint &position)
{
    ui->unit_button->move(position);
}

void BaseScreen::setClockReader(ClockReader reader)
{
    // The reader is file-scoped, so this changes the clock of every instance.
    clockReader = reader ? reader : readClockServices;
}

// The colon blinks: shown for one tick of 2000 ms, a blank for the next.
// "LOC" is the local time by the received offset, UTC in italics the received
// UTC time, no suffix the computer's own local time.
void BaseScreen::repaintClockLabel()
{
    // UTC is read only when UTC time is received but no valid offset is; a valid offset takes
    // precedence and reads the local time.
    bool utc = false;
    if (isUtcToLocalOffsetValid()) {
        clockSuffix = QStringLiteral("LOC");
    } else if (isUtcTimeReceived()) {
        clockSuffix = QStringLiteral("<i>UTC</i>");
        utc = true;
    } else {
        clockSuffix.clear();
    }
    lastClockTime = clockReader(utc).time();

    QString text;
    if (lastClockTime.isValid()) {
        // At 14:05 with a valid offset the label alternates between "14:05 LOC" and "14 05 LOC".
        text = clockColonPhase ? lastClockTime.toString(QStringLiteral("HH mm"))
                               : lastClockTime.toString(QStringLiteral("HH:mm"));
        text += QLatin1Char(' ') + clockSuffix;
    } else if (!clockColonPhase) {
        // An invalid time shows "  :  " in one phase and an empty label in the other.
        text = QStringLiteral("  :  ");
    }
    clockColonPhase = !clockColonPhase;
    ui->clock_label->setText(text);
}

void BaseScreen::unitChanged(QString value)
{
    ui->unit_button->setText(value);
}

void BaseScreen::enableUnitButton()
{
    ui->unit_button->setEnabled(true);
}

// One release steps one unit; the button rests for 1500 ms so that a
// bouncing touch does not step twice.
void BaseScreen::on_unit_button_released()
{
    ui->unit_button->setEnabled(false);
    QTimer::singleShot(unitButtonRestMs, this, &BaseScreen::enableUnitButton);
    // The unit steps through the ScalesDepth enumeration of OptionsSetup; when the lookup gives
    // null nothing steps, but the button still rests.
    if (EnumPropertyInfo *unit
        = ESDataInfoClass::instance()->getSetupDataInfo()->getEnumPropertyInfo(
            QStringLiteral("ScalesDepth"), QStringLiteral("OptionsSetup")))
        unit->next(false);
}
