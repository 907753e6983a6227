#include "screens/diagnostics/calibration/snrcalibrationwidget.h"

SnrCalibrationWidget::SnrCalibrationWidget(QWidget *parent) : QWidget(parent) { }
