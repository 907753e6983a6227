/*
 * Declares the member pointers and build calls of the logging setup form. Every pointer starts as
 * nullptr and only setupUi sets it, so retranslateUi and any other use must come after setupUi.
 * The row members are filled through the .cpp tables, where FORM_MEMBER takes each member's name
 * as its object name. Renaming a member here therefore renames the object the setup shell binds by
 * name.
 */
#ifndef UI_ESLOGGINGSETUPSCREEN_H
#define UI_ESLOGGINGSETUPSCREEN_H

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QWidget;

// The widget tree of the logging setup page: a stack of the navigation page,
// the history logging page and the communications logging page, whose inner
// stack shows the input, output or input error rows below the "Log To" row
// of the communication logs. The setup shell binds the "es_st_" buttons by
// their names; their texts here are placeholders. Geometry in pixels of the
// 800 x 480 base screen.
class Ui_ESLoggingSetupScreen
{
public:
    // The outer stack. Its pages go in at 0, 1 and 2: navigation, history, communications.
    QStackedWidget *stacked_es_logging_setup = nullptr;
    // The group of the two navigation buttons. Like comms_nav_btn_group, it is a child of the top
    // widget.
    QButtonGroup *logging_stp_btn_group = nullptr;
    QButtonGroup *comms_nav_btn_group = nullptr;

    QWidget *page_navigate = nullptr;
    QPushButton *history_setup_btn = nullptr;
    QPushButton *communications_setup_btn = nullptr;

    // The history page and its list: scroll area, contents and the group box the rows are built
    // on.
    QWidget *page_history = nullptr;
    QScrollArea *scrollArea_2 = nullptr;
    QWidget *scrollAreaWidgetContents_2 = nullptr;
    QGroupBox *grpBox_page_a = nullptr;
    QLabel *label_history_0 = nullptr;
    QPushButton *es_st_LogToDevice_HistorySetup_btn = nullptr;
    QLabel *label_history_1 = nullptr;
    QPushButton *es_st_LongTermLogging_HistorySetup_btn = nullptr;
    QLabel *label_history_2 = nullptr;
    QPushButton *es_st_EchogramPdfLogging_HistorySetup_btn = nullptr;
    QLabel *label_history_3 = nullptr;
    QPushButton *es_st_MarksPdfLogging_HistorySetup_btn = nullptr;
    QLabel *label_history_4 = nullptr;
    QPushButton *es_st_Mode_HistorySetup_btn = nullptr;
    QLabel *label_history_5 = nullptr;
    QPushButton *es_st_RawDataLogging_HistorySetup_btn = nullptr;

    QWidget *page_communications = nullptr;
    // The inner stack, with the input, output and error pages at indexes 0, 1 and 2.
    QStackedWidget *comms_stacked_widget = nullptr;

    QWidget *page_input = nullptr;
    QScrollArea *scrollArea_5 = nullptr;
    QWidget *scrollAreaWidgetContents_5 = nullptr;
    QGroupBox *grpBox_es_page_3 = nullptr;
    QLabel *label_input_0 = nullptr;
    QPushButton *es_st_Nmea1_InputLoggingSetup_btn = nullptr;
    QLabel *label_input_1 = nullptr;
    QPushButton *es_st_Nmea2_InputLoggingSetup_btn = nullptr;
    QLabel *label_input_2 = nullptr;
    QPushButton *es_st_Nmea3_InputLoggingSetup_btn = nullptr;
    QLabel *label_input_3 = nullptr;
    QPushButton *es_st_NmeaUdp_InputLoggingSetup_btn = nullptr;

    QWidget *page_output = nullptr;
    QScrollArea *scrollArea_7 = nullptr;
    QWidget *scrollAreaWidgetContents_7 = nullptr;
    QGroupBox *grpBox_es_page_5 = nullptr;
    QLabel *label_output_0 = nullptr;
    QPushButton *es_st_Nmea1_OutputLoggingSetup_btn = nullptr;
    QLabel *label_output_1 = nullptr;
    QPushButton *es_st_Nmea2_OutputLoggingSetup_btn = nullptr;
    QLabel *label_output_2 = nullptr;
    QPushButton *es_st_Nmea3_OutputLoggingSetup_btn = nullptr;
    QLabel *label_output_3 = nullptr;
    QPushButton *es_st_NmeaUdp_OutputLoggingSetup_btn = nullptr;

    QWidget *page_error = nullptr;
    QScrollArea *scrollArea_6 = nullptr;
    QWidget *scrollAreaWidgetContents_6 = nullptr;
    QGroupBox *grpBox_es_page_4 = nullptr;
    QLabel *label_error_0 = nullptr;
    QPushButton *es_st_Nmea1_ErrorLoggingSetup_btn = nullptr;
    QLabel *label_error_1 = nullptr;
    QPushButton *es_st_Nmea2_ErrorLoggingSetup_btn = nullptr;
    QLabel *label_error_2 = nullptr;
    QPushButton *es_st_Nmea3_ErrorLoggingSetup_btn = nullptr;
    QLabel *label_error_3 = nullptr;
    QPushButton *es_st_NmeaUdp_ErrorLoggingSetup_btn = nullptr;
    QLabel *label_error_4 = nullptr;
    QPushButton *es_st_UdpNmeaDatagram_ErrorLoggingSetup_btn = nullptr;
    QLabel *label_error_5 = nullptr;
    QPushButton *es_st_UdpBinaryDatagram_ErrorLoggingSetup_btn = nullptr;

    // The three buttons below the inner lists. Only input starts checked.
    QPushButton *output_nav_btn = nullptr;
    QPushButton *input_nav_btn = nullptr;
    QPushButton *error_nav_btn = nullptr;
    // The shared "Log To" row, built on page_communications itself.
    QLabel *label_comms_log_to = nullptr;
    QPushButton *es_st_LogToDevice_CommonLoggingSetup_btn = nullptr;

    // setupUi builds everything and ends by calling retranslateUi. A later call to retranslateUi
    // sets every text again, placeholders included.
    void setupUi(QWidget *ESLoggingSetupScreen);
    void retranslateUi(QWidget *ESLoggingSetupScreen);

private:
    // setupUi runs these in the order declared. Each adds its page to stacked_es_logging_setup, so
    // this order fixes the page indexes.
    void setupNavigationPage(QWidget *ESLoggingSetupScreen);
    void setupHistoryPage();
    void setupCommunicationsPage(QWidget *ESLoggingSetupScreen);
};

#endif // UI_ESLOGGINGSETUPSCREEN_H
