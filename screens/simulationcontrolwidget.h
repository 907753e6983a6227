#ifndef SIMULATIONCONTROLWIDGET_H
#define SIMULATIONCONTROLWIDGET_H

#include <QWidget>

class ESDiagnosticsSetup;
class ESTestScreenSetup;

namespace Ui {
class SimulationControlWidget;
}

// The simulation strip at the top of the main window: the simulation speed
// and the logging-to-disk switch, both settings shared with the junction
// box. Each press stores the new value, announces it and sends it at once;
// the captions follow the settings' change signals, whoever changed them.
class SimulationControlWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SimulationControlWidget(QWidget *parent = nullptr);
    ~SimulationControlWidget() override;

private slots:
    void on_btn_1x_clicked();
    void on_btn_50x_clicked();
    void on_btn_speedUp_clicked();
    void on_btn_slowDown_clicked();
    void on_btn_logOnOff_clicked();
    void updateSpeedText(double speed);
    void updateLoggingText(int logging);

private:
    void setSpeed(double speed);

    Ui::SimulationControlWidget *ui;
    ESDiagnosticsSetup *diagnosticsSetup;
    ESTestScreenSetup *testScreenSetup;
};

#endif // SIMULATIONCONTROLWIDGET_H
