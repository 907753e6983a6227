/*
 * Builds the display setup page. It fills the information panels and renames the settings buttons
 * according to the product, and wires up navigation, the dimming presets, the alarm SFI mirror,
 * the loop test and the calibration signals. Calibration runs as a chain. A non-zero
 * CalibrateTouchScreen asks a question; "Yes" resets the setting, hides the window and starts the
 * tool after a delay. When the tool finishes, the window is shown again and a reboot question is
 * asked, whose "Yes" runs "reboot" through the command runner. If the tool fails to start, the
 * window is only shown again. Each question borrows the main window's shared dialog and gives its
 * connections back once it is answered.
 */
#include "screens/setup/cur207setup.h"

#include "core/systeminformation.h"
#include "datamodel/cu_r207_setup.h"
#include "datamodel/esdataclass.h"
#include "datamodel/eslocalsetup.h"
#include "datamodel/esotherlocalsettings.h"
#include "datamodel/esothersettings.h"
#include "datamodel/essetup.h"
#include "hardware/externalcommandrunner.h"
#include "presentation/propertyinfo/propertyinfo.h"
#include "presentation/propertyinfo/setuppropertyinfo.h"
#include "presentation/registry/esdatainfoclass.h"
#include "presentation/registry/setupdatainfo.h"
#include "screens/basescreen.h"
#include "screens/setup/dimmingsetupscreen.h"
#include "screens/setup/forms/ui_cur207setup.h"
#include "widgets/dialogs/customdialog.h"
#include "widgets/informationwidget.h"

#include <QButtonGroup>
#include <QDebug>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>

namespace {

// The object name used for every lookup in the local setup.
const QString displaySetupName = QStringLiteral("DisplaySetup");
const QString calibrationTool = QStringLiteral("ts_calibrate");
// The main window is hidden for this long before the tool starts.
constexpr int calibrationStartDelayMs = 500;

// Indexes into stackedWidget; they must follow the order of the pages in the form.
enum InnerPage { NavigationPage = 0, ScreenPage = 1, RemoteDimmingPage = 2, NetworkPage = 3 };

// Looks up each property by name in the given setup object and adds the panels in list order.
// Debug builds stop with "object property" when a name is not found; other builds skip it.
void addInformation(InformationWidget *widget, SetupDataInfo *registry, const QString &objectName,
    const QStringList &properties)
{
    for (const QString &property : properties) {
        PropertyInfo *info = registry->findPropertyInfo(property, objectName);
        Q_ASSERT_X(info, "CuR207Setup", qPrintable(objectName + QLatin1Char(' ') + property));
        if (info)
            widget->addPropertyInfo(info);
    }
}

CU_R207_Setup *displaySetup()
{
    return ESDataClass::instance()->getLocalSetup()->DisplaySetup();
}

} // namespace

CuR207Setup::CuR207Setup(QWidget *parent) : QWidget(parent), ui(new Ui_CuR207Setup)
{
    ui->setupUi(this);
    // The page's own runner is used until setCommandRunner supplies another one.
    ownRunner = std::make_unique<ExternalCommandRunner>();
    commandRunner = ownRunner.get();
    fillInformationWidgets();
    calibrationProcess = nullptr;

    const SystemInformation &system = SystemInformation::instance();
    // On Windows, the calibration and loop test buttons are disabled, and their signals are not
    // connected below.
    if (system.isWindows) {
        ui->ls_st_CalibrateTouchScreen_DisplaySetup_btn->setEnabled(false);
        ui->es_st_NMEALoopTest_OtherSettings_btn->setEnabled(false);
    }
    // Before the setup shell binds the buttons by their names.
    if (!system.isVgr100) {
        useDisplayNetworkSettings();
        useLocalNmeaLoopTest();
    }

    // Five settings rows and one echogram colour row.
    QWidget *dimmingColumn = ui->scrollareacontents_dimming_screen;
    dimmingColumn->setBaseSize(
        dimmingColumn->width(), 6 * ui->Label_Page_A_EchogramColor_Day->height());
    dimmingColumn->resize(dimmingColumn->baseSize());

    // Pages B and C take their colour from page A.
    ui->Label_Page_A_EchogramColor_Day->setText(tr("Echogram Color"));
    // Matches row names containing "Page_B_", "PageB_", "Page_C_" or "PageC_", so only the page A
    // rows stay visible. The pattern is static, so it is built once.
    static const QRegularExpression pageBOrC(QStringLiteral("Page_?[BC]_"));
    for (QWidget *row : ui->EchoColor_buttons_stacked_widget->findChildren<QWidget *>(pageBOrC))
        row->hide();

    // A change of dimming tab switches the echogram colour page to the matching preset.
    connect(ui->dimming_setup_screen, &DimmingSetupScreen::currentTabChanged, this,
        &CuR207Setup::showEchoColorButtons_ForSelectedDimmingSetupPreset);

    SetupPropertyInfo *alarmSfi
        = ESDataInfoClass::instance()->getSetupDataInfo()->getSetupPropertyInfo(
            QStringLiteral("AlarmSFI"), QStringLiteral("AlertSetup"));
    Q_ASSERT(alarmSfi);
    // The mirror button's text follows the alarm SFI value of the alert setup.
    connect(alarmSfi, &PropertyInfo::valueChanged, this,
        [this](const QString &value) { ui->AlarmSFI_alternative_btn->setText(value); });

    // QOverload selects the overload of buttonClicked that passes the pressed button.
    connect(ui->navigation_btn_group,
        QOverload<QAbstractButton *>::of(&QButtonGroup::buttonClicked), this,
        &CuR207Setup::navigationButtonClicked);

    if (!system.isWindows) {
        connect(displaySetup(), &CU_R207_Setup::CalibrateTouchScreenChanged, this,
            &CuR207Setup::showCalibrationDialog);
        // The loop test state is followed in the same setup object that the loop test button is
        // bound to: the shared one on VGR100, the local one elsewhere.
        if (system.isVgr100)
            connect(ESDataClass::instance()->getSetup()->OtherSettings(),
                &ESOtherSettings::NMEALoopTestChanged, this, &CuR207Setup::nmeaLoopTestChanged);
        else
            connect(ESDataClass::instance()->getLocalSetup()->OtherLocalSettings(),
                &ESOtherLocalSettings::NMEALoopTestChanged, this,
                &CuR207Setup::nmeaLoopTestChanged);
    }

    connect(ui->dimming_setup_screen, &DimmingSetupScreen::dimmingAdjustedOrDefaultChanged, this,
        &CuR207Setup::changeDimmingValueLabelText);
}

CuR207Setup::~CuR207Setup()
{
    delete ui;
}

QStackedWidget *CuR207Setup::getStackedWidget() const
{
    return ui->stackedWidget;
}

void CuR207Setup::setCommandRunner(ExternalCommandRunner *runner)
{
    commandRunner = runner ? runner : ownRunner.get();
}

BaseScreen *CuR207Setup::mainWindow() const
{
    return qobject_cast<BaseScreen *>(window());
}

void CuR207Setup::fillInformationWidgets()
{
    ESDataInfoClass *registry = ESDataInfoClass::instance();
    SetupDataInfo *shared = registry->getSetupDataInfo();
    SetupDataInfo *local = registry->getLocalSetupDataInfo();
    // On VGR100 the panels show the junction box and transceiver from the shared setup; otherwise
    // they show this display from the local setup. The property names must match the registry
    // exactly as written.
    if (SystemInformation::instance().isVgr100) {
        const QString junctionBox = QStringLiteral("CX40Setup");
        addInformation(ui->info_widget_network, shared, junctionBox,
            { QStringLiteral("IP"), QStringLiteral("LocalSFI"), QStringLiteral("SystemName"),
                QStringLiteral("Group") });
        addInformation(ui->info_widget_display, shared, junctionBox,
            { QStringLiteral("CX40SerialNumber"), QStringLiteral("MacAddress") });
        addInformation(ui->info_widget_display, shared, QStringLiteral("OptionsSetup"),
            { QStringLiteral("TranscieverHardwareVersion"),
                QStringLiteral("TranscieverFirmwareVersion"),
                QStringLiteral("TransceiverSerialNumber") });
        addInformation(ui->info_widget_display, shared, QStringLiteral("OtherSettings"),
            { QStringLiteral("NmeaPort1Status"), QStringLiteral("NmeaPort2Status"),
                QStringLiteral("TransceiverPortStatus") });
    } else {
        addInformation(ui->info_widget_network, local, displaySetupName,
            { QStringLiteral("IP"), QStringLiteral("LocalSFI"), QStringLiteral("PairedSFI"),
                QStringLiteral("Group") });
        addInformation(ui->info_widget_display, local, displaySetupName,
            { QStringLiteral("DisplaySerialNumber"), QStringLiteral("MacAddress") });
        addInformation(ui->info_widget_display, local, QStringLiteral("OtherLocalSettings"),
            { QStringLiteral("NmeaPort1Status"), QStringLiteral("NmeaPort2Status"),
                QStringLiteral("NmeaPort3Status") });
    }
    // The software version always comes from the local display setup and is added last.
    addInformation(
        ui->info_widget_display, local, displaySetupName, { QStringLiteral("SoftwareVersion") });
}

void CuR207Setup::useDisplayNetworkSettings()
{
    // The new names point the shell's binding at the local DisplaySetup properties instead of the
    // shared CX40Setup ones.
    ui->es_st_Group_CX40Setup_btn_2->setObjectName(QStringLiteral("ls_st_Group_DisplaySetup_btn"));
    ui->es_st_IP_CX40Setup_btn_s2->setObjectName(QStringLiteral("ls_st_IP_DisplaySetup_btn"));
    ui->es_st_LocalSFI_CX40Setup_btn_s2->setObjectName(
        QStringLiteral("ls_st_LocalSFI_DisplaySetup_btn"));
    // The system name button is bound to PairedSFI, and its label is changed to match.
    ui->es_st_SystemName_CX40Setup_btn_s2->setObjectName(
        QStringLiteral("ls_st_PairedSFI_DisplaySetup_btn"));
    ui->label_SystemName->setText(tr("Paired SFI"));
}

void CuR207Setup::useLocalNmeaLoopTest()
{
    ui->es_st_NMEALoopTest_OtherSettings_btn->setObjectName(
        QStringLiteral("ls_st_NMEALoopTest_OtherLocalSettings_btn"));
}

void CuR207Setup::on_AlarmSFI_alternative_btn_clicked()
{
    SetupPropertyInfo *alarmSfi
        = ESDataInfoClass::instance()->getSetupDataInfo()->getSetupPropertyInfo(
            QStringLiteral("AlarmSFI"), QStringLiteral("AlertSetup"));
    // Does nothing if the property info or its button is missing.
    if (QPushButton *button = alarmSfi ? alarmSfi->button() : nullptr)
        button->click();
}

void CuR207Setup::navigationButtonClicked(QAbstractButton *button)
{
    // Back now returns to the navigation page.
    if (BaseScreen *screen = mainWindow())
        screen->delegateConfigButton(this, &CuR207Setup::navigateBackToNavigationPage);
    const QString name = button->objectName();
    // Any button other than the two named here opens the network page.
    if (name == QLatin1String("cu_setup_setup_btn"))
        ui->stackedWidget->setCurrentIndex(ScreenPage);
    else if (name == QLatin1String("cu_remotedimming_setup_btn"))
        ui->stackedWidget->setCurrentIndex(RemoteDimmingPage);
    else
        ui->stackedWidget->setCurrentIndex(NetworkPage);
}

void CuR207Setup::navigateBackToNavigationPage()
{
    // Hands the Back button back to the main window before leaving the inner page.
    if (BaseScreen *screen = mainWindow())
        screen->endConfigButtonDelegation(this, &CuR207Setup::navigateBackToNavigationPage);
    ui->stackedWidget->setCurrentIndex(NavigationPage);
}

void CuR207Setup::showEchoColorButtons_ForSelectedDimmingSetupPreset(QString preset)
{
    QWidget *page = nullptr;
    // Only "D", "K", "N" and "O" select a page; any other preset leaves the current page shown.
    if (preset == QLatin1String("D"))
        page = ui->page_Day;
    else if (preset == QLatin1String("K"))
        page = ui->page_Twilight;
    else if (preset == QLatin1String("N"))
        page = ui->page_Night;
    else if (preset == QLatin1String("O"))
        page = ui->page_Off;
    if (page)
        ui->EchoColor_buttons_stacked_widget->setCurrentWidget(page);
}

void CuR207Setup::changeDimmingValueLabelText(QString dim)
{
    ui->lbl_current_dimming_value->setText(tr("Current Dimming \nValue ") + dim);
}

void CuR207Setup::nmeaLoopTestChanged(int v)
{
    // A running test cannot be started a second time.
    ui->es_st_NMEALoopTest_OtherSettings_btn->setEnabled(v == 0);
}

void CuR207Setup::askQuestion(const QString &text, Answer yes, Answer no)
{
    BaseScreen *screen = mainWindow();
    // Without a main window, no question is asked, and neither answer slot runs.
    if (!screen)
        return;
    CustomDialog *dialog = screen->getCustomDialog();
    // The connections use member function pointers with UniqueConnection, so asking the same
    // question again adds no second connection.
    connect(dialog, &CustomDialog::okButtonClicked, this, yes, Qt::UniqueConnection);
    connect(dialog, &CustomDialog::cancelButtonClicked, this, no, Qt::UniqueConnection);
    dialog->showDialog(text, QStringLiteral("q"), 0);
}

void CuR207Setup::dropQuestion(Answer yes, Answer no)
{
    if (BaseScreen *screen = mainWindow()) {
        CustomDialog *dialog = screen->getCustomDialog();
        // Only this question's two slots are disconnected; other users of the shared dialog keep
        // theirs.
        disconnect(dialog, &CustomDialog::okButtonClicked, this, yes);
        disconnect(dialog, &CustomDialog::cancelButtonClicked, this, no);
    }
}

void CuR207Setup::showCalibrationDialog(int v)
{
    // Only a non-zero setting on a shown page asks the question.
    if (SystemInformation::instance().isWindows || v == 0 || !isVisible())
        return;
    askQuestion(tr("Are you sure you want to start touchscreen calibration?"),
        &CuR207Setup::calibrateTouchScreen, &CuR207Setup::destroyConnectionsToCalibrationDialog);
}

void CuR207Setup::endCalibrationQuestion()
{
    CU_R207_Setup *setup = displaySetup();
    // The setting returns to 0 and is saved for both answers. If the reset is reported back,
    // showCalibrationDialog ignores it because the value is 0.
    setup->setCalibrateTouchScreen(0);
    setup->saveToFile();
    dropQuestion(
        &CuR207Setup::calibrateTouchScreen, &CuR207Setup::destroyConnectionsToCalibrationDialog);
}

void CuR207Setup::destroyConnectionsToCalibrationDialog()
{
    endCalibrationQuestion();
}

void CuR207Setup::calibrateTouchScreen()
{
    endCalibrationQuestion();
    // The tool draws its own targets on the whole screen.
    window()->hide();
    QTimer::singleShot(calibrationStartDelayMs, this, &CuR207Setup::startCalibration);
}

void CuR207Setup::startCalibration()
{
    // A new process, owned by the page, is created for each calibration.
    calibrationProcess = new QProcess(this);
    connect(calibrationProcess, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
        &CuR207Setup::calibrationFinished);
    // Without this the unit would stay without a screen for good.
    connect(
        calibrationProcess, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
            // Only a failure to start restores the window here; the other paths go through
            // calibrationFinished.
            if (error == QProcess::FailedToStart)
                calibrationNotStarted();
        });
    calibrationProcess->start(calibrationTool, QStringList(), QIODevice::ReadWrite);
}

void CuR207Setup::releaseCalibrationProcess()
{
    // deleteLater is used because this runs from within the process's own finished or
    // errorOccurred signal.
    if (calibrationProcess)
        calibrationProcess->deleteLater();
    calibrationProcess = nullptr;
}

void CuR207Setup::calibrationNotStarted()
{
    qDebug() << "Touch-screen calibration: the tool" << calibrationTool << "could not be started";
    window()->show();
    releaseCalibrationProcess();
}

void CuR207Setup::calibrationFinished()
{
    // Any exit, whatever its status, leads to the reboot question.
    window()->show();
    releaseCalibrationProcess();
    showRebootDialog();
}

void CuR207Setup::showRebootDialog()
{
    askQuestion(tr("System has to be rebooted in order for calibration to have effect. Do you "
                   "want to reboot now?"),
        &CuR207Setup::rebootSystem, &CuR207Setup::destroyConnectionsToRebootDialog);
}

void CuR207Setup::rebootSystem()
{
    // The answer is given; the dialog must not take a later question's
    // "Yes" for it.
    destroyConnectionsToRebootDialog();
    // Runs through either the injected runner or the page's own.
    commandRunner->run(QStringLiteral("reboot"), QStringList());
}

void CuR207Setup::destroyConnectionsToRebootDialog()
{
    // Used both as the "No" answer and by rebootSystem.
    dropQuestion(&CuR207Setup::rebootSystem, &CuR207Setup::destroyConnectionsToRebootDialog);
}
