#ifndef SNRCALIBRATIONWIDGET_H
#define SNRCALIBRATIONWIDGET_H

#include <QWidget>

class ESTransducerSelectSetup;
class SnrCalibrationSetup;

// Stand-in: the SNR calibration wizard overlay, so far only keeping its
// settings objects; the SNR calibration wizard issue completes it.
class SnrCalibrationWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SnrCalibrationWidget(QWidget *parent = nullptr);

    void setSnrCalibrationSetup(SnrCalibrationSetup *setup) { snrSetup = setup; }
    void setTransducerSelectSetup(ESTransducerSelectSetup *setup) { transducerSetup = setup; }

private:
    SnrCalibrationSetup *snrSetup = nullptr;
    ESTransducerSelectSetup *transducerSetup = nullptr;
};

#endif // SNRCALIBRATIONWIDGET_H
