#ifndef ESSETUPSETUPSCREEN_H
#define ESSETUPSETUPSCREEN_H

#include "widgets/dialogs/systemresetdialog.h"

#include <QPointer>
#include <QString>
#include <QWidget>

class BaseScreen;
class CustomDialog;
class OptionSelector;
class QAbstractButton;
class QHideEvent;
class QLabel;
class QPushButton;
class QTimer;
class Ui_ESSetupSetupScreen;

// The ES SETUP page of the echo-sounder setup: a navigation page, the main
// setup page (general settings beside the vessel pictures, saving and
// restoring junction-box setups, the system reset) and the transducer setup
// page (the vessel-plan picker beside the settings of transducer 1 or 2).
// The setup buttons are bound to their settings by name elsewhere; this page
// lays out the rows, enables and disables buttons by the rules between the
// settings, keeps the two transducer channels consistent and, while an
// inner page is shown, takes the main window's Back button over.
class ESSetupSetupScreen : public QWidget
{
    Q_OBJECT

public:
    explicit ESSetupSetupScreen(QWidget *parent = nullptr);
    ~ESSetupSetupScreen() override;

    // Once, after the main window exists: the setup-restore objects. Later
    // calls do nothing.
    void initialize();

signals:
    void signalRightTitleLabelText(QString text);

private slots:
    void disableButton(QPushButton *button);
    void enableButton(QPushButton *button);
    void transducerNavigationButtonClicked(QAbstractButton *btn);
    void on_stacked_es_st_setup_currentChanged(int index);
    void transducerPositionChanged(QString pos, QString runtime_page, int channel);
    void transducerPartNumChanged(QString part_num, int channel);
    void primaryChannelChanged(QString value, int channel);
    void on_reset_btn_clicked();
    void systemResetOptionClicked(SystemResetOption option);
    void speedOfSoundEnumChanged(int value);
    void restoreSetupButtonClicked();
    void showSetupSelectionDialog(QString setups_str);
    void disconnectFromAvailableSetupsListSig();
    void sendSetupNameToJb(QString stp_name);
    void multliplexedPopUpMsg(int index);

protected slots:
    void navigationButtonClicked(QAbstractButton *button);
    void connectorSelected(QString connector);
    void navigateBackToNavigationPage();
    void hideEvent(QHideEvent *event) override;

private:
    void setRowTexts();
    void placeRowButton(QLabel *label, const QString &title, QPushButton *button);
    void createConnections();
    void restrictPrimaryPosition();
    void resizeScrollContents();
    void openTransducerPage();
    void showVesselPictures(const QString &vesselImage);
    void switchChannelsBasedOnDepthChanged(int value);
    void disableFrequencyButtons(int channel);
    void setTransducerNameSuffixes(const QString &pos, int channel);
    void showSameFrequencyWarning(CustomDialog *dialog);
    void sameFrequencyWarningClosed();
    void createSetupRestoreObjects();
    void resetAvailableSetupsList();
    // The five rows that the part number decides, of channel 1 or 2.
    struct FrequencyButtons
    {
        QPushButton *high;
        QPushButton *low;
        QPushButton *switchToLow;
        QPushButton *maxPower;
        QPushButton *maxRange;
    };
    FrequencyButtons frequencyButtons(int channel) const;
    BaseScreen *baseScreen() const;

    Ui_ESSetupSetupScreen *ui;
    // Deleted on an option; a restore cancelled at its question leaves it
    // until the next Reset.
    QPointer<SystemResetDialog> systemResetDialog;
    OptionSelector *setupSelector = nullptr;
    QTimer *setupListTimer = nullptr;
    bool initialized = false;
    bool transducerPageOpened = false;
    // The shared dialog shows this page's same-frequency warning.
    bool sameFrequencyWarningOpen = false;
    int mainPageRowCount = 13;
    int transducerPageRowCount = 12;
};

#endif // ESSETUPSETUPSCREEN_H
