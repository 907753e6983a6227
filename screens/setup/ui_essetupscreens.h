/*
 * Declares the holder of the widget pointers for the ES setup pages. setupUi builds the whole tree
 * under the form it is given and fills these fields, and each private helper fills the fields of
 * one page.
 */
#ifndef UI_ESSETUPSCREENS_H
#define UI_ESSETUPSCREENS_H

class AuxStatesDisplayingWidget;
class CommunicationInformationTable;
class ESDiagnosticsSetupScreen;
class ESHistoryScreen;
class ESLoggingSetupScreen;
class ESRuntimeSetupScreen;
class ESSetupSetupScreen;
class EviromentalTestScreen;
class InformationWidget;
class QGroupBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QWidget;

// The widget tree of the echo-sounder setup pages: one page stack with the
// six screens of their own and the six pages of setup rows (alerts,
// communications, AUX, junction box, Windows screen, printing) with their
// information panels. Row labels and buttons not named here are found by
// their object names. Geometry in pixels of the 800 x 480 base screen.
class Ui_EsSetupScreens
{
public:
    // Set by setupUi before any page. Page indices follow the order in which setupUi appends the
    // pages, ending with print at 11, where the stack opens.
    QStackedWidget *stacked_es_setup = nullptr;

    // Every pointer stays null until setupUi runs. The class deletes none of them; the widgets
    // belong to the Qt parent tree under the form.
    QWidget *page_es_runtime_setup = nullptr;
    ESRuntimeSetupScreen *es_runtime_setup = nullptr;

    QWidget *page_es_alert_setup = nullptr;
    InformationWidget *info_widget_alert = nullptr;
    QScrollArea *scrollArea_6 = nullptr;
    // Fixed at 271 x 1125, tall enough for all sixteen alert rows.
    QWidget *scrollAreaWidgetContents_8 = nullptr;
    QGroupBox *grpBox_es_alert_setup = nullptr;
    // The only alert-table buttons kept here. setupAlertPage fetches them by name after building
    // the rows, and each stays null if its lookup finds nothing.
    QPushButton *es_st_AlertPowerFailureAcID_AlertSetup_btn_5 = nullptr;
    QPushButton *es_st_AlertPowerReductionAcID_AlertSetup_btn_5 = nullptr;
    QPushButton *es_st_AlertUnsynchronizedClockID_AlertSetup_btn_4 = nullptr;

    QWidget *page_es_diagnostics_setup = nullptr;
    ESDiagnosticsSetupScreen *es_diagnostics_setup = nullptr;

    QWidget *page_es_es_setup = nullptr;
    ESSetupSetupScreen *es_setup_setup = nullptr;

    QWidget *page_es_comms_setup = nullptr;
    CommunicationInformationTable *ES_CommunicationInformationWifget = nullptr;
    QLabel *label_valid_message = nullptr;
    QLabel *label_unrecognized_message = nullptr;
    QLabel *label_invalid_data_message = nullptr;
    QLabel *label_error_message = nullptr;
    QLabel *label_channel = nullptr;
    QPushButton *ComNumber_btn = nullptr;
    QStackedWidget *stackedCommunicationsWidget = nullptr;

    // The logging, AUX and environmental test pages have no accessible name.
    QWidget *page_es_logging_setup = nullptr;
    ESLoggingSetupScreen *es_logging_setup = nullptr;

    QWidget *page_es_aux_setup = nullptr;
    QGroupBox *grpBox_es_aux_setup = nullptr;
    AuxStatesDisplayingWidget *AuxStatesIndicationWidget = nullptr;

    QWidget *page_es_history_setup = nullptr;
    ESHistoryScreen *es_history_screen = nullptr;

    QWidget *page_es_cx40_setup = nullptr;
    InformationWidget *info_widget_jb_setup = nullptr;
    QGroupBox *grpBox_es_cx40_setup = nullptr;

    QWidget *page_es_windowsscreen_setup = nullptr;
    InformationWidget *info_widget_windowsscreen = nullptr;
    QPushButton *WindowsLocalSfi_alternative_btn = nullptr;
    QPushButton *WindowsPairedSfi_alternative_btn = nullptr;

    QWidget *page_es_enviromentaltestscreen_setup = nullptr;
    EviromentalTestScreen *enviromental_test_widget = nullptr;

    QWidget *page_es_print_setup = nullptr;
    InformationWidget *info_widget_print = nullptr;
    QPushButton *es_st_PrintingOnOff_CX40Setup_btn = nullptr;
    QPushButton *es_st_Printer_CX40Setup_btn = nullptr;
    QPushButton *es_st_PrintEchoMarks_CX40Setup_btn = nullptr;
    QPushButton *es_st_PrintChannel_CX40Setup_btn = nullptr;
    QPushButton *es_st_PrintDepth_CX40Setup_btn = nullptr;
    QPushButton *es_st_PrintGPS1_CX40Setup_btn = nullptr;
    QPushButton *es_st_PrintGPS2_CX40Setup_btn = nullptr;

    void setupUi(QWidget *EsSetupScreens);

private:
    // Creates an unparented page, names it and appends it to stacked_es_setup, which must already
    // exist; it sets the translated title as accessible name only when title is not null.
    QWidget *addPage(const char *name, const char *title);
    // Each helper builds on its page field, so setupUi must assign that field first.
    void setupAlertPage();
    void setupCommsPage();
    void setupAuxPage();
    void setupJunctionBoxPage();
    void setupWindowsScreenPage();
    void setupPrintPage();
};

#endif // UI_ESSETUPSCREENS_H
