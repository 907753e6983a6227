/*
 * Turns presses on the simulation strip into writes of two shared settings, the diagnostics
 * simulation speed and the test screen's logging-to-disk flag, each followed by
 * serializeCurrentValue for that setting. The constructor connects both settings' change signals
 * to the caption updaters. The speed label and the log button's text therefore change only through
 * those signals, never directly from a press.
 */
#include "screens/simulationcontrolwidget.h"

#include "datamodel/esdataclass.h"
#include "datamodel/esdiagnosticssetup.h"
#include "datamodel/essetup.h"
#include "datamodel/estestscreensetup.h"
#include "ui_simulationcontrolwidget.h"

namespace {
// Bounds for the speed buttons: 1x and 50x set them directly, and doubling or halving is clamped
// to them.
const double slowest = 1.0;
const double fastest = 50.0;
} // namespace

SimulationControlWidget::SimulationControlWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::SimulationControlWidget)
    , diagnosticsSetup(ESDataClass::instance()->getSetup()->DiagnosticsSetup())
    , testScreenSetup(ESDataClass::instance()->getSetup()->TestScreenSetup())
{
    ui->setupUi(this);
    connect(diagnosticsSetup, &ESDiagnosticsSetup::SimulationSpeedChanged, this,
        &SimulationControlWidget::updateSpeedText);
    connect(testScreenSetup, &ESTestScreenSetup::LoggingToDiskChanged, this,
        &SimulationControlWidget::updateLoggingText);
}

SimulationControlWidget::~SimulationControlWidget()
{
    delete ui;
}

void SimulationControlWidget::setSpeed(double speed)
{
    // The write announces the value also when it is unchanged.
    diagnosticsSetup->setSimulationSpeed(speed);
    diagnosticsSetup->serializeCurrentValue(QStringLiteral("SimulationSpeed"));
}

void SimulationControlWidget::on_btn_1x_clicked()
{
    setSpeed(slowest);
}

void SimulationControlWidget::on_btn_50x_clicked()
{
    setSpeed(fastest);
}

void SimulationControlWidget::on_btn_speedUp_clicked()
{
    // The doubled speed passes through float before the comparison. From 40 the double is 80,
    // above 50, so 50 is set; from 3 it is 6.
    const float doubled = float(diagnosticsSetup->SimulationSpeed() * 2.0);
    setSpeed(doubled > fastest ? fastest : double(doubled));
}

void SimulationControlWidget::on_btn_slowDown_clicked()
{
    // From 1.5 the half is 0.75, below 1, so 1 is set; from 50 it is 25.
    const float halved = float(diagnosticsSetup->SimulationSpeed() / 2.0);
    setSpeed(halved < slowest ? slowest : double(halved));
}

void SimulationControlWidget::on_btn_logOnOff_clicked()
{
    // Any nonzero value counts as on and becomes 0; only 0 becomes 1.
    testScreenSetup->setLoggingToDisk(testScreenSetup->LoggingToDisk() == 0 ? 1 : 0);
    testScreenSetup->serializeCurrentValue(QStringLiteral("LoggingToDisk"));
}

void SimulationControlWidget::updateSpeedText(double speed)
{
    // One decimal place, so 50 shows as "50.0" and 12.25 as "12.2" or "12.3" by Qt's rounding.
    ui->lbl_speed->setText(QString::number(speed, 'f', 1));
}

void SimulationControlWidget::updateLoggingText(int logging)
{
    // The caption names what the next press does: while logging is on, the button reads "Log OFF".
    ui->btn_logOnOff->setText(logging != 0 ? QStringLiteral("Log OFF") : QStringLiteral("Log ON"));
}
