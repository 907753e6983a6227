#ifndef SNRCALIBRATIONWIDGET_H
#define SNRCALIBRATIONWIDGET_H

#include <QString>
#include <QWidget>

class ESTransducerSelectSetup;
class QPushButton;
class SnrCalibrationResultsModel;
class SnrCalibrationSetup;
class Ui_SnrCalibrationWidget;

// The SNR calibration wizard, an overlay of the main window. The junction
// box runs the calibration and reports its state, progress and results in
// "SnrCalibSetup"; the wizard shows the page of the reported state, lets the
// operator choose the channels and enter the depths through buttons bound to
// those settings, and sends the operator's decisions as momentary commands.
// It never changes the state itself. Nothing is read when the settings are
// handed over (apart from the bound buttons' texts): pages, enable states,
// labels and the results table follow change signals only. GUI thread only.
class SnrCalibrationWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SnrCalibrationWidget(QWidget *parent = nullptr);
    ~SnrCalibrationWidget() override;

    // Called once, before setTransducerSelectSetup.
    void setSnrCalibrationSetup(SnrCalibrationSetup *setup);
    void setTransducerSelectSetup(ESTransducerSelectSetup *setup);

private slots:
    // 0 to 5 select the page of that state (0 also empties the table); any
    // other value leaves the page.
    void setCalibrationStatus(int v);
    void startCalibration();
    void restartCalibration();
    void cancelCalibration();
    void acceptCalibration();
    void goToManualDepthEntry();
    void updateNextButtonEnabled();
    void updateDepthButtonEnabled(int channel);
    void updateResult(int channel, bool low_freq, QString result_str);

private:
    void createResultsModel();
    void connectButtons();
    void bindManualDepthButtons();
    void bindChannelSelection();
    void bindProgress();
    void sendCommand(const QString &name);
    QPushButton *depthButton(int channel) const;

    Ui_SnrCalibrationWidget *ui;
    SnrCalibrationSetup *snrSetup = nullptr;
    ESTransducerSelectSetup *transducerSetup = nullptr;
    SnrCalibrationResultsModel *resultsModel = nullptr;
};

#endif // SNRCALIBRATIONWIDGET_H
