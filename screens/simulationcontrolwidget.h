#ifndef SIMULATIONCONTROLWIDGET_H
#define SIMULATIONCONTROLWIDGET_H

#include <QWidget>

// Stand-in: the simulation strip at the top of the main window, so far
// empty; the simulation control issue completes it.
class SimulationControlWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SimulationControlWidget(QWidget *parent = nullptr);
};

#endif // SIMULATIONCONTROLWIDGET_H
