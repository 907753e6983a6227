/*
 * Builds the results overlay and keeps its two tables fed. The constructor sets up the form,
 * creates the SNR and noise models as children of the widget, binds each to its table and styles
 * the headers. The SNR model is updated only through queued connections from the shared settings.
 * A new saved result text goes straight to the model. A transducer's position or frequency change
 * re-reads the stored texts so the rows get new labels. The noise model reads its containers
 * itself; the widget only switches it between the external and internal figures.
 */
#include "screens/diagnostics/calibration/testresultswidget.h"

#include "datamodel/esdataclass.h"
#include "datamodel/essetup.h"
#include "datamodel/essetupsetup.h"
#include "datamodel/estransducerselectsetup.h"
#include "datamodel/estransducersetup.h"
#include "datamodel/snrcalibrationsetup.h"
#include "screens/diagnostics/calibration/noisetestresultsmodel.h"
#include "screens/diagnostics/calibration/snrcalibrationresultsmodel.h"
#include "ui_testresultswidget.h"

#include <QFont>
#include <QHeaderView>

namespace {

// The noise button's own text holds the chosen type. Any text other than externalText sends the
// first press to External, so the form's first text decides the starting state.
const QString externalText = QStringLiteral("External");
const QString internalText = QStringLiteral("Internal");

} // namespace

TestResultsWidget::TestResultsWidget(QWidget *parent)
    : QWidget(parent), ui(new Ui::TestResultsWidget)
{
    ui->setupUi(this);
    // The model has to exist before the next line, which hands it to the table.
    initSnrResultsModel();
    ui->snr_tableview->setModel(snrResultsModel);
    // The SNR table fits its columns to their contents and lets the last one take the rest; the
    // noise table splits the width evenly.
    setupTableHeaders(ui->snr_tableview, true);
    initNoiseResultsModel();
    ui->noise_tableview->setModel(noiseResultsModel);
    setupTableHeaders(ui->noise_tableview, false);
}

TestResultsWidget::~TestResultsWidget()
{
    delete ui;
}

void TestResultsWidget::initSnrResultsModel()
{
    // A child of the widget, so it is deleted with the widget.
    snrResultsModel = new SnrCalibrationResultsModel(this);
    ESSetup *setup = ESDataClass::instance()->getSetup();
    SnrCalibrationSetup *snr = setup->SnrCalibSetup();

    // The texts travel as copies in the queued events; the label handlers
    // below read the saved texts only when they run.
    connect(
        snr, &SnrCalibrationSetup::Ch1LowSavedResChanged, this,
        [this](const QString &text) { updateSnrResults(1, true, text); }, Qt::QueuedConnection);
    connect(
        snr, &SnrCalibrationSetup::Ch1HighSavedResChanged, this,
        [this](const QString &text) { updateSnrResults(1, false, text); }, Qt::QueuedConnection);
    connect(
        snr, &SnrCalibrationSetup::Ch2LowSavedResChanged, this,
        [this](const QString &text) { updateSnrResults(2, true, text); }, Qt::QueuedConnection);
    connect(
        snr, &SnrCalibrationSetup::Ch2HighSavedResChanged, this,
        [this](const QString &text) { updateSnrResults(2, false, text); }, Qt::QueuedConnection);

    ESTransducerSelectSetup *transducers = setup->SetupSetup()->TransducerSelectSetup();
    // Pairs a channel number with its transducer and with pointers to the getters of its saved low
    // and high results, so a single loop wires both channels the same way.
    struct Channel
    {
        int number;
        EsTransducerSetup *transducer;
        QString (SnrCalibrationSetup::*low)() const;
        QString (SnrCalibrationSetup::*high)() const;
    };
    const Channel channels[] = {
        { 1, transducers->TransducerSetup1(), &SnrCalibrationSetup::Ch1LowSavedRes,
            &SnrCalibrationSetup::Ch1HighSavedRes },
        { 2, transducers->TransducerSetup2(), &SnrCalibrationSetup::Ch2LowSavedRes,
            &SnrCalibrationSetup::Ch2HighSavedRes },
    };
    for (const Channel &channel : channels) {
        // Captures the Channel by value because the channels array is gone once this function
        // returns; a reference capture would dangle when the queued call runs.
        const auto relabelLow = [this, snr, channel]() {
            updateSnrResults(channel.number, true, (snr->*channel.low)());
        };
        const auto relabelHigh = [this, snr, channel]() {
            updateSnrResults(channel.number, false, (snr->*channel.high)());
        };
        // A position change relabels both bands of the channel, while a frequency change affects
        // only its own band's row.
        connect(
            channel.transducer, &EsTransducerSetup::PositionChanged, this,
            [relabelLow, relabelHigh]() {
                relabelLow();
                relabelHigh();
            },
            Qt::QueuedConnection);
        connect(channel.transducer, &EsTransducerSetup::SensorFrequencyLowChanged, this, relabelLow,
            Qt::QueuedConnection);
        connect(channel.transducer, &EsTransducerSetup::SensorFrequencyHighChanged, this,
            relabelHigh, Qt::QueuedConnection);
    }
}

void TestResultsWidget::initNoiseResultsModel()
{
    noiseResultsModel = new NoiseTestResultsModel(this);
    ESSetup *setup = ESDataClass::instance()->getSetup();
    noiseResultsModel->setNoiseSelfTestContainer(setup->NoiseSelfTest());
    noiseResultsModel->setTransducerSelectSetup(setup->SetupSetup()->TransducerSelectSetup());
}

void TestResultsWidget::setupTableHeaders(QTableView *table, bool stretchLast)
{
    QHeaderView *vertical = table->verticalHeader();
    QHeaderView *horizontal = table->horizontalHeader();
    vertical->setSectionResizeMode(QHeaderView::Stretch);
    // With stretchLast false, every column stretches and the last-section flag is cleared, so the
    // noise table has equal columns.
    horizontal->setSectionResizeMode(
        stretchLast ? QHeaderView::ResizeToContents : QHeaderView::Stretch);
    horizontal->setStretchLastSection(stretchLast);
    vertical->setVisible(true);
    horizontal->setVisible(true);
    QFont font = horizontal->font();
    font.setWeight(QFont::Bold);
    horizontal->setFont(font);
    vertical->setFont(font);
}

void TestResultsWidget::updateSnrResults(int channel, bool low_freq, QString result_str)
{
    // Parsing and labelling happen in the model; this slot only forwards the channel, band and raw
    // text.
    snrResultsModel->setTransducerResult(channel, low_freq, result_str);
}

void TestResultsWidget::on_close_btn_clicked()
{
    hide();
}

void TestResultsWidget::on_noise_type_btn_clicked()
{
    // Each press swaps the type, and the button then shows the type now in use.
    if (ui->noise_type_btn->text() == externalText) {
        noiseResultsModel->setNoiseType(NoiseTestResultsModel::Internal);
        ui->noise_type_btn->setText(internalText);
    } else {
        noiseResultsModel->setNoiseType(NoiseTestResultsModel::External);
        ui->noise_type_btn->setText(externalText);
    }
}
