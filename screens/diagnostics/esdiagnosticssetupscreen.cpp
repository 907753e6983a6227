#include "screens/diagnostics/esdiagnosticssetupscreen.h"

#include "core/systeminformation.h"
#include "datamodel/esdataclass.h"
#include "datamodel/esdiagnosticssetup.h"
#include "datamodel/esoptionssetup.h"
#include "datamodel/essetup.h"
#include "datamodel/essetupsetup.h"
#include "datamodel/estestscreensetup.h"
#include "datamodel/estransducerselectsetup.h"
#include "datamodel/estransducersetup.h"
#include "datamodel/noiseselftestcontainer.h"
#include "datamodel/noiseselftestresults.h"
#include "datamodel/snrcalibrationsetup.h"
#include "presentation/propertyinfo/setuppropertyinfo.h"
#include "presentation/registry/esdatainfoclass.h"
#include "screens/diagnostics/calibration/testresultswidget.h"
#include "screens/diagnostics/oneshotcommand.h"
#include "screens/diagnostics/scope/echoscopewidget.h"
#include "screens/diagnostics/ui_esdiagnosticssetupscreen.h"
#include "widgets/dialogs/customdialog.h"
#include "widgets/formstylesheets.h"
#include "widgets/informationwidget.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QPushButton>
#include <QStackedWidget>

namespace {

ESSetup *sharedSetup()
{
    return ESDataClass::instance()->getSetup();
}

ESDiagnosticsSetup *diagnosticsSetup()
{
    return sharedSetup()->DiagnosticsSetup();
}

const QString noiseSelfTest = QStringLiteral("NoiseSelfTest");

// Object name parts of the page buttons, in the order they are looked for;
// a button matching none shows the last page (the advanced one).
const char *const pageButtonParts[]
    = { "page_simulation", "page_sensor", "page_pinging", "page_auto_functions" };
constexpr int sensorPage = 1;
constexpr int advancedPage = 4;

// The frequency bands of the auto functions page, in the order of the band
// pages and of the selector's cycle.
const char *const bandNames[] = { "200/210 kHz", "50 kHz", "100 kHz", "30/33/38 kHz", "24 kHz" };
constexpr int bandCount = int(sizeof bandNames / sizeof bandNames[0]);

const QString readOnlyStyle
    = QStringLiteral("QPushButton{background-color: rgb(109, 109, 109); border: transparent; "
                     "color: rgb(200, 200, 200);}\n"
                     "QPushButton:pressed{border: 3px solid rgb(82, 255, 96);}");

constexpr int noiseTestRunning = 1;
constexpr int noiseTestIdle = 0;
constexpr int singlePingRunning = 1;
constexpr int pingDelayManual = 1;
constexpr int autoFunctionsOn = 0;
constexpr int snrCalibrationWaiting = 0;

// A transducer whose low and high frequencies differ is tested twice.
bool testsTwoFrequencies(const EsTransducerSetup *transducer)
{
    return transducer->SensorFrequencyLow() != transducer->SensorFrequencyHigh();
}

} // namespace

ESDiagnosticsSetupScreen::ESDiagnosticsSetupScreen(QWidget *parent)
    : QWidget(parent), ui(new Ui_ESDiagnosticsSetupScreen)
{
    ui->setupUi(this);
    // The pages' setup buttons have no sheet of their own and would take the
    // main window's black; the scope and result overlays keep their own.
    ui->stackedWidget->setStyleSheet(FormStyleSheets::rowButtons());
    addSupplyVoltageRows();

    ui->test_result_widget->raise();
    ui->test_result_widget->hide();

    // Made after the form, so it lies above every form widget.
    scope = new EchoScopeWidget(this);
    scope->resize(size());
    scope->layoutControls();
    scope->hide();
    connect(
        scope, &EchoScopeWidget::goBack, this, &ESDiagnosticsSetupScreen::goBackFromScopeScreen);

    ESSetupSetup *setupSetup = sharedSetup()->SetupSetup();
    connect(setupSetup->OptionsSetup(), &ESOptionsSetup::AutoFunctionsChanged, this,
        &ESDiagnosticsSetupScreen::applyAutoFunctions);

    ui->transducerStack->setCurrentIndex(0);
    ui->es_st_TransducerPartNumber_btn->setText(QLatin1String(bandNames[0]));
    ui->stackedWidget->setCurrentIndex(0);

    connect(ui->es_test_navigation_btn_group,
        QOverload<QAbstractButton *>::of(&QButtonGroup::buttonClicked), this,
        &ESDiagnosticsSetupScreen::navigation_button_clicked);

    makeSensorButtonsReadOnly();

    connect(diagnosticsSetup(), &ESDiagnosticsSetup::NoiseSelfTestChanged, this,
        &ESDiagnosticsSetupScreen::selfTestStateChanged);
    connect(ui->btn_NoiseSelfTest, &QPushButton::clicked, this,
        &ESDiagnosticsSetupScreen::showSelfTestQuestionDialog);
    NoiseSelfTestContainer *noise = sharedSetup()->NoiseSelfTest();
    for (NoiseSelfTestResults *results :
        { noise->NoiseTestResultsCh1FreqLow(), noise->NoiseTestResultsCh1FreqHigh(),
            noise->NoiseTestResultsCh2FreqLow(), noise->NoiseTestResultsCh2FreqHigh() })
        connect(results, &NoiseSelfTestResults::TestStatusChanged, this,
            &ESDiagnosticsSetupScreen::showNoiseTestResults);
    connect(ui->btn_SnrCalib, &QPushButton::clicked, this,
        &ESDiagnosticsSetupScreen::startSnrCalibration);
    connect(ui->btn_ShowResults, &QPushButton::clicked, this,
        &ESDiagnosticsSetupScreen::showTestAndCalibResults);

    testScreenSetup = sharedSetup()->TestScreenSetup();
    connect(testScreenSetup, &ESTestScreenSetup::PingingSequenceChanged, this,
        &ESDiagnosticsSetupScreen::applyPingingSequence);
    applyPingingSequence(testScreenSetup->PingingSequence());
    connect(testScreenSetup, &ESTestScreenSetup::Ch1SinglePingChanged, this,
        &ESDiagnosticsSetupScreen::applySinglePing);
    connect(testScreenSetup, &ESTestScreenSetup::Ch2SinglePingChanged, this,
        &ESDiagnosticsSetupScreen::applySinglePing);
    connect(testScreenSetup, &ESTestScreenSetup::PingingFrequencyChanged, this,
        &ESDiagnosticsSetupScreen::applyPingingFrequency);
}

ESDiagnosticsSetupScreen::~ESDiagnosticsSetupScreen()
{
    delete ui;
}

EchoScopeWidget *ESDiagnosticsSetupScreen::getEchoScopeWidget() const
{
    return scope;
}

void ESDiagnosticsSetupScreen::setCustomDialog(CustomDialog *dialog)
{
    this->dialog = dialog;
}

void ESDiagnosticsSetupScreen::showEvent(QShowEvent *event)
{
    ui->stackedWidget->setCurrentIndex(0);
    ui->page_simulation_btn->setChecked(true);
    QWidget::showEvent(event);
}

void ESDiagnosticsSetupScreen::navigation_button_clicked(QAbstractButton *button)
{
    const QString name = button->objectName();
    int page = 0;
    for (const char *part : pageButtonParts) {
        if (name.contains(QLatin1String(part), Qt::CaseInsensitive))
            break;
        ++page;
    }
    ui->stackedWidget->setCurrentIndex(qMin(page, advancedPage));
    if (page == sensorPage)
        requestTransceiverRebootInfo();
}

// The scope reports every hide, also one that comes with the whole page;
// hidden explicitly, it stays closed when the page is shown again.
void ESDiagnosticsSetupScreen::goBackFromScopeScreen()
{
    scope->hide();
}

void ESDiagnosticsSetupScreen::on_es_st_TransducerPartNumber_btn_clicked()
{
    const QString current = ui->es_st_TransducerPartNumber_btn->text();
    for (int band = 0; band < bandCount; ++band) {
        if (current == QLatin1String(bandNames[band])) {
            const int next = (band + 1) % bandCount;
            ui->transducerStack->setCurrentIndex(next);
            ui->es_st_TransducerPartNumber_btn->setText(QLatin1String(bandNames[next]));
            return;
        }
    }
}

void ESDiagnosticsSetupScreen::on_page_scope_btn_clicked()
{
    scope->show();
    scope->raise();
}

void ESDiagnosticsSetupScreen::selfTestStateChanged(int v)
{
    if (v == noiseTestRunning) {
        ui->btn_NoiseSelfTest->setEnabled(false);
        if (dialog) {
            connect(dialog, &CustomDialog::cancelButtonClicked, this,
                &ESDiagnosticsSetupScreen::endSelfTest, Qt::UniqueConnection);
            dialog->showDialog(QStringLiteral("Noise self-test is running, please wait..."),
                QStringLiteral("i"), QString(), QStringLiteral("Cancel Test"), 0);
        }
        ui->btn_NoiseSelfTest->setText(QStringLiteral("Running"));
        return;
    }
    // Whatever ended the test, "Cancel Test" no longer belongs to the
    // shared dialog: a "No" given later to another question must not send
    // an end of test the user never asked for.
    ui->btn_NoiseSelfTest->setEnabled(true);
    if (dialog) {
        disconnect(dialog, &CustomDialog::cancelButtonClicked, this,
            &ESDiagnosticsSetupScreen::endSelfTest);
        dialog->hide();
    }
    ui->btn_NoiseSelfTest->setText(QStringLiteral("Start"));
}

void ESDiagnosticsSetupScreen::endSelfTest()
{
    if (dialog)
        disconnect(dialog, &CustomDialog::cancelButtonClicked, this,
            &ESDiagnosticsSetupScreen::endSelfTest);
    // Sent also when the test has already ended here, so the junction box
    // hears the cancel in any case.
    diagnosticsSetup()->setNoiseSelfTest(noiseTestIdle);
    diagnosticsSetup()->serializeCurrentValue(noiseSelfTest);
    ui->btn_NoiseSelfTest->setText(QStringLiteral("Start"));
}

void ESDiagnosticsSetupScreen::showSelfTestQuestionDialog()
{
    if (!dialog)
        return;
    connect(dialog, &CustomDialog::okButtonClicked, this, &ESDiagnosticsSetupScreen::startSelfTest,
        Qt::UniqueConnection);
    connect(dialog, &CustomDialog::cancelButtonClicked, this,
        &ESDiagnosticsSetupScreen::destroyConnectionsToSelfTestQuestionDialog,
        Qt::UniqueConnection);
    ESTransducerSelectSetup *transducers = sharedSetup()->SetupSetup()->TransducerSelectSetup();
    const bool twoFrequencies = testsTwoFrequencies(transducers->TransducerSetup2())
        || testsTwoFrequencies(transducers->TransducerSetup1());
    const QString duration = twoFrequencies ? QStringLiteral("90") : QStringLiteral("45");
    dialog->showDialog(QStringLiteral("Noise self-test has to be performed in shallow water (up "
                                      "to 50 m deep), and it will take around ")
            + duration
            + QStringLiteral(" seconds to finish.\nAre you sure you want to run the test now?"),
        QStringLiteral("q"), 0);
}

void ESDiagnosticsSetupScreen::startSelfTest()
{
    destroyConnectionsToSelfTestQuestionDialog();
    // The change shows the running dialog at once; the value is sent even
    // when it was already 1, so a start the junction box missed is repeated.
    diagnosticsSetup()->setNoiseSelfTest(noiseTestRunning);
    diagnosticsSetup()->serializeCurrentValue(noiseSelfTest);
}

void ESDiagnosticsSetupScreen::destroyConnectionsToSelfTestQuestionDialog()
{
    if (!dialog)
        return;
    disconnect(
        dialog, &CustomDialog::okButtonClicked, this, &ESDiagnosticsSetupScreen::startSelfTest);
    disconnect(dialog, &CustomDialog::cancelButtonClicked, this,
        &ESDiagnosticsSetupScreen::destroyConnectionsToSelfTestQuestionDialog);
}

void ESDiagnosticsSetupScreen::startSnrCalibration()
{
    SnrCalibrationSetup *calibration = sharedSetup()->SnrCalibSetup();
    if (calibration->Status() != snrCalibrationWaiting)
        return;
    OneShotCommand::send(calibration, QStringLiteral("InitCalib"));
}

void ESDiagnosticsSetupScreen::showTestAndCalibResults()
{
    ui->test_result_widget->raise();
    ui->test_result_widget->show();
}

// A result of either channel recomputes both summaries; the two rows are
// added once and then follow their texts.
void ESDiagnosticsSetupScreen::showNoiseTestResults()
{
    NoiseSelfTestContainer *noise = sharedSetup()->NoiseSelfTest();
    noise->updateNoiseResult(1);
    noise->updateNoiseResult(2);
    ESDataInfoClass *infos = ESDataInfoClass::instance();
    for (const QString &name :
        { QStringLiteral("NoiseResultCH1"), QStringLiteral("NoiseResultCH2") })
        ui->info_widget_2->addPropertyInfo(
            infos->getSetupPropertyInfo(QStringLiteral("es"), name, noise->objectName()));
}

void ESDiagnosticsSetupScreen::addSupplyVoltageRows()
{
    QStringList names
        = { QStringLiteral("Cu24V"), QStringLiteral("Cu5V"), QStringLiteral("Cu3V3") };
    if (SystemInformation::instance().isVgr100)
        names += { QStringLiteral("Transceiver5V"), QStringLiteral("TransceiverPowerSupply"),
            QStringLiteral("Transceiver30V"), QStringLiteral("TransceiverDCTransmit") };
    else
        names += { QStringLiteral("Jb24V"), QStringLiteral("Jb5V"), QStringLiteral("Jb3V3") };
    ESDataInfoClass *infos = ESDataInfoClass::instance();
    for (const QString &name : qAsConst(names)) {
        PropertyInfo *info = infos->getRuntimePropertyInfo(name);
        Q_ASSERT_X(info, "ESDiagnosticsSetupScreen", qPrintable(name));
        if (info)
            ui->info_widget->addPropertyInfo(info);
    }
}

// Asks the junction box for the reboot counter and hours again.
void ESDiagnosticsSetupScreen::requestTransceiverRebootInfo()
{
    testScreenSetup->serializeCurrentValue(QStringLiteral("UpdateTransceiverRebootInfo"));
}

// Values the junction box measures or fixes: shown, still bound, but not
// to be pressed.
void ESDiagnosticsSetupScreen::makeSensorButtonsReadOnly()
{
    for (QPushButton *button : { ui->es_st_SensorChannelNumber_TestScreenSetup_btn,
             ui->es_st_SensorSampleNumber_TransducerSetup1_btn,
             ui->es_st_SensorSampleNumber_TransducerSetup2_btn,
             ui->es_st_SensorSamplingResolution_TransducerSetup1_btn,
             ui->es_st_SensorSamplingResolution_TransducerSetup2_btn,
             ui->es_st_SensorStartingPosition_TransducerSetup1_btn,
             ui->es_st_SensorStartingPosition_TransducerSetup2_btn,
             ui->es_st_SensorUltrasonicSpeed_TransducerSetup1_btn,
             ui->es_st_SensorUltrasonicSpeed_TransducerSetup2_btn }) {
        button->setEnabled(false);
        button->setStyleSheet(readOnlyStyle);
    }
}

// Single pings are given only in single-ping mode, continuous pinging is
// switched only in continuous mode.
void ESDiagnosticsSetupScreen::applyPingingSequence(int v)
{
    const bool singlePing = v != 0;
    ui->es_st_Ch1SinglePing_TestScreenSetup_btn->setEnabled(singlePing);
    ui->es_st_Ch2SinglePing_TestScreenSetup_btn->setEnabled(singlePing);
    ui->es_st_Ch1PingingOn_TestScreenSetup_btn->setEnabled(!singlePing);
    ui->es_st_Ch2PingingOn_TestScreenSetup_btn->setEnabled(!singlePing);
}

// While a single ping runs, neither another ping nor the mode can be chosen.
void ESDiagnosticsSetupScreen::applySinglePing(int v)
{
    if (testScreenSetup->PingingSequence() == 0)
        return;
    const bool idle = v != singlePingRunning;
    ui->es_st_PingingSequence_TestScreenSetup_btn->setEnabled(idle);
    ui->es_st_Ch1SinglePing_TestScreenSetup_btn->setEnabled(idle);
    ui->es_st_Ch2SinglePing_TestScreenSetup_btn->setEnabled(idle);
}

void ESDiagnosticsSetupScreen::applyPingingFrequency(int v)
{
    ui->es_st_PingDelay_TestScreenSetup_btn->setEnabled(v == pingDelayManual);
}

// With the auto functions on, the junction box chooses the pulse width.
void ESDiagnosticsSetupScreen::applyAutoFunctions(int v)
{
    ui->es_st_PulseWidthAutoFunction_OptionsSetup_btn->setEnabled(v != autoFunctionsOn);
}
