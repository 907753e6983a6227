#include "screens/simulationcontrolwidget.h"

SimulationControlWidget::SimulationControlWidget(QWidget *parent) : QWidget(parent) { }
