#ifndef UI_SNRCALIBRATIONWIDGET_H
#define UI_SNRCALIBRATIONWIDGET_H

class QLabel;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTableView;
class QWidget;

// The widget tree of the SNR calibration wizard: a stack of six pages, one
// per calibration status, each but the first a framed panel of texts and
// buttons with the information icon over its top-left corner. The wizard
// reaches every control through these members; no slot is connected by
// name. Geometry in pixels of the 800 x 480 base screen.
class Ui_SnrCalibrationWidget
{
public:
    QStackedWidget *stackedWidget = nullptr;

    QWidget *page_waiting = nullptr;

    QWidget *page_channel_selection = nullptr;
    QWidget *channel_selection_widget = nullptr;
    QLabel *channel_selection_label = nullptr;
    QLabel *ch1_selection_label = nullptr;
    QLabel *ch2_selection_label = nullptr;
    QPushButton *ch1_selection_btn = nullptr;
    QPushButton *ch2_selection_btn = nullptr;
    QPushButton *next_btn = nullptr;
    QPushButton *cancel_btn_4 = nullptr;
    QLabel *icon_label_4 = nullptr;

    QWidget *page_manual_depth_entry = nullptr;
    QWidget *manual_depth_entry_widget = nullptr;
    QLabel *manual_depth_entry_label_5 = nullptr;
    QLabel *manual_depth_entry_label_6 = nullptr;
    QLabel *manual_depth_entry_label_7 = nullptr;
    QLabel *manual_depth_entry_label_8 = nullptr;
    QPushButton *dpt_ch1_btn = nullptr;
    QPushButton *dpt_ch2_btn = nullptr;
    QPushButton *cancel_btn_3 = nullptr;
    QLabel *icon_label_5 = nullptr;

    QWidget *page_ready = nullptr;
    QWidget *ready_widget = nullptr;
    QLabel *ready_label_1 = nullptr;
    QLabel *ready_label_2 = nullptr;
    QPushButton *start_btn = nullptr;
    QPushButton *manual_entry_btn = nullptr;
    QPushButton *cancel_btn = nullptr;
    QLabel *icon_label = nullptr;

    QWidget *page_running = nullptr;
    QLabel *icon_label_2 = nullptr;
    QWidget *running_widget = nullptr;
    QLabel *running_label = nullptr;
    QProgressBar *progressBar = nullptr;
    QPushButton *restart_btn = nullptr;
    QPushButton *cancel_btn_5 = nullptr;

    QWidget *page_finished = nullptr;
    QWidget *finished_widget = nullptr;
    QTableView *results_table_view = nullptr;
    QLabel *finished_note_label = nullptr;
    QPushButton *accept_btn = nullptr;
    QPushButton *restart_btn_2 = nullptr;
    QPushButton *cancel_btn_6 = nullptr;
    QLabel *icon_label_3 = nullptr;

    void setupUi(QWidget *SnrCalibrationWidget);
    void retranslateUi(QWidget *SnrCalibrationWidget);

private:
    void setupChannelSelectionPage();
    void setupManualDepthEntryPage();
    void setupReadyPage();
    void setupRunningPage();
    void setupFinishedPage();
};

#endif // UI_SNRCALIBRATIONWIDGET_H
