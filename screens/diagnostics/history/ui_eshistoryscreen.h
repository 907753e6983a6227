#ifndef UI_ESHISTORYSCREEN_H
#define UI_ESHISTORYSCREEN_H

class ESHistoryWidget;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QTableView;
class QWidget;

// The widget tree of the history page: the graph and table stack on the
// left with its Graph and Table buttons, the column of five setup rows on
// the right. Geometry in pixels of the 800 x 480 base screen.
class Ui_ESHistoryScreen
{
public:
    QStackedWidget *es_history_stacked_widget = nullptr;
    QWidget *page_graph = nullptr;
    QStackedWidget *channels_graph_stack = nullptr;
    QWidget *graph_page_ch1 = nullptr;
    ESHistoryWidget *graph_widget_ch1 = nullptr;
    QWidget *graph_page_ch2 = nullptr;
    ESHistoryWidget *graph_widget_ch2 = nullptr;
    QPushButton *zoom_in_btn = nullptr;
    QPushButton *zoom_out_btn = nullptr;
    QPushButton *move_left_btn = nullptr;
    QPushButton *move_right_btn = nullptr;
    QWidget *page_table = nullptr;
    QTableView *tableView = nullptr;
    QScrollArea *scrollArea_4 = nullptr;
    QWidget *scrollAreaWidgetContents_5 = nullptr;
    QGroupBox *grpBox_es_history_setup = nullptr;
    QLabel *label_45 = nullptr;
    QPushButton *ls_st_ShowMarksOnHistoryScreen_OtherLocalSettings_btn = nullptr;
    QLabel *label_46 = nullptr;
    QPushButton *ls_st_MarkTypeToShowOnHistoryScreen_OtherLocalSettings_btn = nullptr;
    QLabel *label_47 = nullptr;
    QPushButton *ls_st_HistoryRange_OtherLocalSettings_btn = nullptr;
    QLabel *label_48 = nullptr;
    QPushButton *es_st_Recording_HistorySetup_btn = nullptr;
    QLabel *label_49 = nullptr;
    QPushButton *ls_st_HistoryShowChannel_OtherLocalSettings_btn = nullptr;
    QPushButton *page_graph_btn = nullptr;
    QPushButton *page_table_btn = nullptr;
    QButtonGroup *history_navigation_btn_grp = nullptr;

    void setupUi(QWidget *ESHistoryScreen);
    void retranslateUi(QWidget *ESHistoryScreen);

private:
    void setupGraphPage();
    void setupTablePage();
    void setupSetupColumn(QWidget *root);
    void setupNavigation(QWidget *root);
};

#endif // UI_ESHISTORYSCREEN_H
