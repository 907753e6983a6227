#ifndef SETUPSCREENS_H
#define SETUPSCREENS_H

#include <QStackedWidget>
#include <QString>
#include <QWidget>

class CommunicationInformationTable;
class EchoScopeWidget;
class ESHistoryScreen;
class QAbstractButton;

namespace Ui {
class SetupScreens;
}

// The setup half of the main window (its page 0): the setup menu, a column
// of buttons that open the echo-sounder setup pages and the display setup
// page, the STANDBY button, the choice of the displayed system, and the
// depth and page texts of the title bar. Its constructor binds every
// settings button of all setup pages to its setting by the button's name.
class SetupScreens : public QWidget
{
    Q_OBJECT

public:
    explicit SetupScreens(QWidget *parent = nullptr);
    ~SetupScreens() override;

    // Once, when the whole program is built: hands the main window's dialog
    // to the pages. Later calls do nothing.
    void initialize();

    // The echo-sounder page stack for a name containing "es" in any case,
    // otherwise the display setup page's inner stack.
    QStackedWidget *getInnerStackedWidget(const QString &name) const;
    QStackedWidget *getSystemsStackedWidget() const;
    QStackedWidget *getSetupMenusStackedWidget() const;
    CommunicationInformationTable *getCommunicationInformationTable() const;
    EchoScopeWidget *getEchoScopeWidget() const;
    ESHistoryScreen *getHistoryScreen() const;

    // As if the DIAGNOSTICS menu button had been pressed.
    void openDiagnosticsSetupPage();

    // Binds every push button below this widget whose name reads
    // kind_st_property_group_btn[_suffix] to that setting; of several
    // buttons of one setting the last one in creation order keeps it. The
    // constructor runs it once, after every page has been built.
    void bindSetupButtons();

signals:
    void sigEnteredInnerMenu(QStackedWidget *stack);
    void signalLeftTitleLabelText(QString text);
    void signalRightTitleLabelText(QString text);

public slots:
    void selectDisplay();
    void viewPreviouslySelectedSystem();

protected slots:
    void selectSystem(QString system_name, int system_index);
    void slotEnteredInnerMenu(QStackedWidget *stack);
    void esSetupButtonWasClicked(QAbstractButton *button);
    void changeCurrentSystem();

private slots:
    void on_system_setup_btn_clicked();
    // The system setup page: a touched tile of the grid shows its type, ID
    // and state; the check boxes set the selected system's state (a paired
    // system changes only by pairing another one); "Refresh Systems" shows
    // one more system on each press, after all of them only the first.
    void slotSystemSelected(int index);
    void on_checkBox_paired_clicked();
    void on_checkBox_repeater_clicked();
    void on_checkBox_disconnected_clicked();
    void on_refresh_button_clicked();
    void on_system_standby_btn_clicked();
    void changeSystem();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void arrangeSetupMenuButtons();
    void makeConnections();
    void applySystemSelection();
    void askToChangeSystem();
    void dropSystemQuestion();
    void setSelectedSystemState(int state);
    QString depthTitle() const;

    Ui::SetupScreens *ui;
    int chosenSystemType = 0;
    int chosenSystemIndex = 0;
    QString chosenSystemName;
    bool initialized = false;
};

#endif // SETUPSCREENS_H
