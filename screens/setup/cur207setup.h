#ifndef CUR207SETUP_H
#define CUR207SETUP_H

#include <QString>
#include <QWidget>

#include <memory>

class BaseScreen;
class ExternalCommandRunner;
class QAbstractButton;
class QProcess;
class QStackedWidget;
class Ui_CuR207Setup;

// The display setup page: a navigation page and three inner pages for this
// display's own settings (screen: language, sounders, NMEA loop test, alarm
// SFI, touch-screen calibration; remote dimming: the dimming presets with
// their echogram colours; network: this display's identity on the network).
// The setup shell binds the settings buttons by their names after this page
// is built; the constructor renames the buttons whose settings depend on the
// product. While an inner page is shown the page takes over the Back button.
//
// Touch-screen calibration runs the external tool "ts_calibrate" with the
// main window hidden and then offers to reboot the unit.
class CuR207Setup : public QWidget
{
    Q_OBJECT

public:
    explicit CuR207Setup(QWidget *parent = nullptr);
    ~CuR207Setup() override;

    QStackedWidget *getStackedWidget() const;

    // Runs the "reboot" command; by default a runner of the page's own. The
    // runner is not owned and must outlive the page.
    void setCommandRunner(ExternalCommandRunner *runner);

private slots:
    // Presses the alarm SFI button of the alert setup page, so that the
    // setting is edited the same way from both pages.
    void on_AlarmSFI_alternative_btn_clicked();
    void navigationButtonClicked(QAbstractButton *button);
    void navigateBackToNavigationPage();
    void showEchoColorButtons_ForSelectedDimmingSetupPreset(QString preset);
    void showCalibrationDialog(int v);
    void destroyConnectionsToCalibrationDialog();
    void calibrateTouchScreen();
    void startCalibration();
    void calibrationFinished();
    void rebootSystem();
    void destroyConnectionsToRebootDialog();
    void nmeaLoopTestChanged(int v);
    void changeDimmingValueLabelText(QString dim);

private:
    void fillInformationWidgets();
    void useDisplayNetworkSettings();
    void useLocalNmeaLoopTest();
    using Answer = void (CuR207Setup::*)();
    // A question of the main window's dialog; each answer reaches its slot
    // once, however often the question is asked.
    void askQuestion(const QString &text, Answer yes, Answer no);
    void dropQuestion(Answer yes, Answer no);
    void showRebootDialog();
    // Both answers first put the setting back to "Calibrate" and save it.
    void endCalibrationQuestion();
    // The tool could not be started: nothing to reboot for.
    void calibrationNotStarted();
    void releaseCalibrationProcess();
    BaseScreen *mainWindow() const;

    Ui_CuR207Setup *ui;
    QProcess *calibrationProcess = nullptr;
    ExternalCommandRunner *commandRunner;
    std::unique_ptr<ExternalCommandRunner> ownRunner;
};

#endif // CUR207SETUP_H
