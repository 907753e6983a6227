/*
 * Runs the SNR calibration wizard on top of the settings object named "SnrCalibSetup". The
 * constructor builds the form, the results model and the button-to-command table.
 * setSnrCalibrationSetup binds the page switching, the depth and channel buttons, the progress bar
 * and the four result signals. setTransducerSelectSetup then adds the rule that a not-connected
 * position disables that channel's depth button. Operator buttons only send commands through
 * OneShotCommand; the pages, enable states and table change only when the junction box reports
 * back through these signals.
 */
#include "screens/diagnostics/calibration/snrcalibrationwidget.h"

#include "datamodel/estransducerselectsetup.h"
#include "datamodel/estransducersetup.h"
#include "datamodel/snrcalibrationsetup.h"
#include "presentation/propertyinfo/setuppropertyinfo.h"
#include "presentation/registry/esdatainfoclass.h"
#include "presentation/registry/setupdatainfo.h"
#include "screens/diagnostics/calibration/snrcalibrationresultsmodel.h"
#include "screens/diagnostics/calibration/testresultswidget.h"
#include "screens/diagnostics/calibration/ui_snrcalibrationwidget.h"
#include "screens/diagnostics/oneshotcommand.h"

#include <QLabel>
#include <QList>
#include <QPair>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>

namespace {

const QString snrObjectName = QStringLiteral("SnrCalibSetup");
constexpr int notConnected = 4;
// Values of Ch1Selected and Ch2Selected as compared below. Any other value counts as neither yes
// nor no.
constexpr int selectedYes = 0;
constexpr int selectedNo = 1;
// A depth below this has not been entered yet.
constexpr double enteredDepth = 0.001;

// Callers treat a null result as a setting the registry does not know, and skip that binding.
SetupPropertyInfo *settingInfo(const QString &property, const QString &objectName)
{
    return ESDataInfoClass::instance()->getSetupDataInfo()->getSetupPropertyInfo(
        property, objectName);
}

QString transducerObjectName(int channel)
{
    return QStringLiteral("TransducerSetup") + QString::number(channel);
}

} // namespace

SnrCalibrationWidget::SnrCalibrationWidget(QWidget *parent)
    : QWidget(parent), ui(new Ui_SnrCalibrationWidget)
{
    // The form must exist first, since the results model attaches to its table view and the
    // command table reads its buttons.
    ui->setupUi(this);
    createResultsModel();
    connectButtons();
}

SnrCalibrationWidget::~SnrCalibrationWidget()
{
    // Only the generated form needs deleting here. The results model has this widget as parent and
    // is destroyed with it.
    delete ui;
}

void SnrCalibrationWidget::createResultsModel()
{
    resultsModel = new SnrCalibrationResultsModel(this);
    ui->results_table_view->setModel(resultsModel);
    TestResultsWidget::setupTableHeaders(ui->results_table_view, true);
}

void SnrCalibrationWidget::connectButtons()
{
    struct Command
    {
        void (SnrCalibrationWidget::*slot)();
        QList<QPushButton *> buttons;
    };
    // Several pages carry their own copy of a button, so one command lists every button that sends
    // it. For example, all five cancel buttons send "Cancel".
    const Command commands[] = {
        { &SnrCalibrationWidget::startCalibration, { ui->start_btn } },
        { &SnrCalibrationWidget::acceptCalibration, { ui->accept_btn } },
        { &SnrCalibrationWidget::goToManualDepthEntry, { ui->manual_entry_btn, ui->next_btn } },
        { &SnrCalibrationWidget::cancelCalibration,
            { ui->cancel_btn, ui->cancel_btn_3, ui->cancel_btn_4, ui->cancel_btn_5,
                ui->cancel_btn_6 } },
        { &SnrCalibrationWidget::restartCalibration, { ui->restart_btn, ui->restart_btn_2 } },
    };
    for (const Command &command : commands) {
        for (QPushButton *button : command.buttons)
            connect(button, &QPushButton::clicked, this, command.slot);
    }
}

void SnrCalibrationWidget::setSnrCalibrationSetup(SnrCalibrationSetup *setup)
{
    // Stored before the bind calls, because each of them connects to snrSetup.
    snrSetup = setup;
    if (setup == nullptr)
        return;
    connect(setup, &SnrCalibrationSetup::StatusChanged, this,
        &SnrCalibrationWidget::setCalibrationStatus);
    bindManualDepthButtons();
    bindChannelSelection();
    bindProgress();

    // Results arrive from the event loop, once the whole record that brought
    // them has been applied, each with its own copy of the text.
    connect(
        setup, &SnrCalibrationSetup::Ch1LowResultChanged, this,
        [this](const QString &text) { updateResult(1, true, text); }, Qt::QueuedConnection);
    connect(
        setup, &SnrCalibrationSetup::Ch1HighResultChanged, this,
        [this](const QString &text) { updateResult(1, false, text); }, Qt::QueuedConnection);
    connect(
        setup, &SnrCalibrationSetup::Ch2LowResultChanged, this,
        [this](const QString &text) { updateResult(2, true, text); }, Qt::QueuedConnection);
    connect(
        setup, &SnrCalibrationSetup::Ch2HighResultChanged, this,
        [this](const QString &text) { updateResult(2, false, text); }, Qt::QueuedConnection);
}

void SnrCalibrationWidget::bindManualDepthButtons()
{
    struct Depth
    {
        const char *property;
        QPushButton *button;
        void (SnrCalibrationSetup::*changed)(double);
    };
    const Depth depths[] = {
        { "ManDepthCh1", ui->dpt_ch1_btn, &SnrCalibrationSetup::ManDepthCh1Changed },
        { "ManDepthCh2", ui->dpt_ch2_btn, &SnrCalibrationSetup::ManDepthCh2Changed },
    };
    for (const Depth &depth : depths) {
        SetupPropertyInfo *info = settingInfo(QLatin1String(depth.property), snrObjectName);
        if (info == nullptr)
            continue;
        info->setButton(depth.button);
        info->setAlternativeText(tr("Enter Depth"));
        // The presentation pointer is captured by value. The connection's context is this widget,
        // so it ends when the widget is destroyed.
        connect(snrSetup, depth.changed, this,
            [info](double value) { info->setShowAlternativeText(value < enteredDepth); });
    }
}

void SnrCalibrationWidget::bindChannelSelection()
{
    struct Channel
    {
        int number;
        const char *selectedProperty;
        QPushButton *selectionButton;
        QLabel *label;
        void (SnrCalibrationSetup::*selectedChanged)(int);
    };
    const Channel channels[] = {
        { 1, "Ch1Selected", ui->ch1_selection_btn, ui->ch1_selection_label,
            &SnrCalibrationSetup::Ch1SelectedChanged },
        { 2, "Ch2Selected", ui->ch2_selection_btn, ui->ch2_selection_label,
            &SnrCalibrationSetup::Ch2SelectedChanged },
    };
    // A selection change re-evaluates that channel's depth button and the Next button. The channel
    // number is copied into the lambda because the table is local.
    for (const Channel &channel : channels) {
        const int number = channel.number;
        connect(snrSetup, channel.selectedChanged, this, [this, number]() {
            updateDepthButtonEnabled(number);
            updateNextButtonEnabled();
        });
    }
    for (const Channel &channel : channels) {
        SetupPropertyInfo *info
            = settingInfo(QLatin1String(channel.selectedProperty), snrObjectName);
        if (info != nullptr)
            info->setButton(channel.selectionButton);
    }
    // A position text change relabels the channel and re-checks its depth button. For example,
    // text P on channel 2 gives "P (Channel 2)".
    for (const Channel &channel : channels) {
        SetupPropertyInfo *position
            = settingInfo(QStringLiteral("Position"), transducerObjectName(channel.number));
        if (position == nullptr)
            continue;
        const int number = channel.number;
        QLabel *label = channel.label;
        const QString suffix = QStringLiteral(" (Channel %1)").arg(number);
        connect(position, &PropertyInfo::textChanged, this,
            [this, number, label, suffix](const QString &text) {
                label->setText(text + suffix);
                updateDepthButtonEnabled(number);
            });
    }
}

void SnrCalibrationWidget::bindProgress()
{
    // The bar starts empty. After that it only follows ProgressChanged; the current progress is
    // never read.
    ui->progressBar->setValue(0);
    // The bar keeps its value when asked for one outside 0 to 100.
    connect(
        snrSetup, &SnrCalibrationSetup::ProgressChanged, ui->progressBar, &QProgressBar::setValue);
}

void SnrCalibrationWidget::setTransducerSelectSetup(ESTransducerSelectSetup *setup)
{
    transducerSetup = setup;
    if (setup == nullptr)
        return;
    // Made after the position's presentation follows the same signal, so on
    // a position change this runs after the label update and its full rule:
    // the depth button then follows the position alone until the next
    // selection change.
    const QPair<EsTransducerSetup *, QPushButton *> channels[] = {
        { setup->TransducerSetup1(), ui->dpt_ch1_btn },
        { setup->TransducerSetup2(), ui->dpt_ch2_btn },
    };
    for (const auto &channel : channels) {
        QPushButton *button = channel.second;
        // This rule ignores the channel's selection: any position other than notConnected enables
        // the button.
        connect(channel.first, &EsTransducerSetup::PositionChanged, this,
            [button](int position) { button->setEnabled(position != notConnected); });
    }
}

void SnrCalibrationWidget::setCalibrationStatus(int v)
{
    QWidget *const pages[] = { ui->page_waiting, ui->page_channel_selection,
        ui->page_manual_depth_entry, ui->page_ready, ui->page_running, ui->page_finished };
    // The status value is the page index. Negative values and values past the six pages change
    // nothing.
    if (v < 0 || v >= int(sizeof(pages) / sizeof(pages[0])))
        return;
    ui->stackedWidget->setCurrentWidget(pages[v]);
    // State 0 is the waiting page, and entering it drops the previous run's results from the
    // table.
    if (v == 0)
        resultsModel->clearResults();
}

void SnrCalibrationWidget::startCalibration()
{
    sendCommand(QStringLiteral("Start"));
}

void SnrCalibrationWidget::restartCalibration()
{
    sendCommand(QStringLiteral("InitCalib"));
}

void SnrCalibrationWidget::cancelCalibration()
{
    sendCommand(QStringLiteral("Cancel"));
}

void SnrCalibrationWidget::acceptCalibration()
{
    sendCommand(QStringLiteral("AcceptCalib"));
}

void SnrCalibrationWidget::goToManualDepthEntry()
{
    sendCommand(QStringLiteral("GoToManualDepthEntry"));
}

// Without a settings object, button clicks send nothing.
void SnrCalibrationWidget::sendCommand(const QString &name)
{
    if (snrSetup != nullptr)
        OneShotCommand::send(snrSetup, name);
}

void SnrCalibrationWidget::updateNextButtonEnabled()
{
    if (snrSetup == nullptr)
        return;
    // Next is disabled only when both channels read selectedNo. For example, channel 1 No and
    // channel 2 Yes enables it.
    ui->next_btn->setEnabled(
        !(snrSetup->Ch1Selected() == selectedNo && snrSetup->Ch2Selected() == selectedNo));
}

QPushButton *SnrCalibrationWidget::depthButton(int channel) const
{
    return channel == 1 ? ui->dpt_ch1_btn : ui->dpt_ch2_btn;
}

void SnrCalibrationWidget::updateDepthButtonEnabled(int channel)
{
    // The channel check comes first, because depthButton maps any number other than 1 to channel
    // 2's button.
    if (snrSetup == nullptr || transducerSetup == nullptr || (channel != 1 && channel != 2))
        return;
    const EsTransducerSetup *transducer
        = channel == 1 ? transducerSetup->TransducerSetup1() : transducerSetup->TransducerSetup2();
    const int selected = channel == 1 ? snrSetup->Ch1Selected() : snrSetup->Ch2Selected();
    // Enabled only when the transducer is not at notConnected and its channel is selected Yes.
    depthButton(channel)->setEnabled(
        transducer->Position() != notConnected && selected == selectedYes);
}

void SnrCalibrationWidget::updateResult(int channel, bool low_freq, QString result_str)
{
    resultsModel->setTransducerResult(channel, low_freq, result_str);
    // The note is shown exactly while a listed row is Unacceptable. It is re-checked after every
    // result, including one that removes a row.
    ui->finished_note_label->setVisible(resultsModel->hasUnacceptableResult());
}
