#ifndef ESDIAGNOSTICSSETUPSCREEN_H
#define ESDIAGNOSTICSSETUPSCREEN_H

#include <QWidget>

class CustomDialog;
class EchoScopeWidget;
class ESTestScreenSetup;
class QAbstractButton;
class Ui_ESDiagnosticsSetupScreen;

// The diagnostics page of the echo-sounder setup pages: five pages of
// setup rows, the echo scope and the test results as overlays, the supply
// voltage read-outs, the noise self-test dialogue with its per-channel
// summary, the start of the SNR calibration, and the pinging, sensor and
// auto-function buttons enabled as the settings they depend on allow.
// Every procedure runs in the junction box: the page only writes command
// values into shared settings, which are sent as single-property records,
// and shows what comes back. Main thread only.
class ESDiagnosticsSetupScreen : public QWidget
{
    Q_OBJECT

public:
    explicit ESDiagnosticsSetupScreen(QWidget *parent = nullptr);
    ~ESDiagnosticsSetupScreen() override;

    EchoScopeWidget *getEchoScopeWidget() const;
    // The shell's shared dialog; needed before the noise self test starts.
    void setCustomDialog(CustomDialog *dialog);

protected:
    // Always opens on the simulation page.
    void showEvent(QShowEvent *event) override;

private slots:
    void navigation_button_clicked(QAbstractButton *button);
    void goBackFromScopeScreen();
    void on_es_st_TransducerPartNumber_btn_clicked();
    void on_page_scope_btn_clicked();
    void selfTestStateChanged(int v);
    void endSelfTest();
    void showSelfTestQuestionDialog();
    void startSelfTest();
    void destroyConnectionsToSelfTestQuestionDialog();
    void startSnrCalibration();
    void showTestAndCalibResults();
    void showNoiseTestResults();

private:
    void addSupplyVoltageRows();
    void requestTransceiverRebootInfo();
    void makeSensorButtonsReadOnly();
    void applyPingingSequence(int v);
    void applySinglePing(int v);
    void applyPingingFrequency(int v);
    void applyAutoFunctions(int v);

    Ui_ESDiagnosticsSetupScreen *ui;
    EchoScopeWidget *scope = nullptr;
    CustomDialog *dialog = nullptr;
    ESTestScreenSetup *testScreenSetup = nullptr;
};

#endif // ESDIAGNOSTICSSETUPSCREEN_H
