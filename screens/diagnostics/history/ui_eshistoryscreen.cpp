/*
 * Builds the history screen's widget tree on an 800 × 448 root. A stacked widget holds a graph
 * page and a table page, a scrolling column of five labelled setting buttons sits at the right,
 * and two checkable buttons below pick the page. The graph page stacks one ESHistoryWidget per
 * channel and lays the zoom and move buttons over it. setupUi makes the outer stack first, because
 * both page builders add to it, then sets the texts and starts on channel 1's graph.
 * connectSlotsByName at the end links the root's slots named on_objectName_signal to these
 * children, so renaming an object drops its slot.
 */
#include "screens/diagnostics/history/ui_eshistoryscreen.h"

#include "screens/diagnostics/history/eshistorywidget.h"
#include "widgets/formstylesheets.h"
#include "widgets/setuprowbuilder.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QFont>
#include <QGroupBox>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTableView>

namespace {

// The zoom and move buttons lie over the graph, half transparent.
const char *const graphButtonStyle = "QPushButton:enabled {\n"
                                     "    background-color: rgba(180, 180, 180, 170);\n"
                                     "    color: black;\n"
                                     "    border: 1px solid rgb(60, 60, 60);\n"
                                     "    border-radius: 2px;\n"
                                     "}\n"
                                     "QPushButton:WindowsHover {\n"
                                     "    background-color: rgba(140, 140, 140, 170);\n"
                                     "}\n"
                                     "QPushButton:pressed {\n"
                                     "    background-color: rgba(100, 100, 100, 170);\n"
                                     "    color: black;\n"
                                     "    border: 2px solid rgb(20, 20, 20);\n"
                                     "    border-radius: 2px;\n"
                                     "}\n"
                                     "QPushButton:disabled {\n"
                                     "    background-color: rgba(180, 180, 180, 80);\n"
                                     "    color: rgb(90, 90, 90);\n"
                                     "    border: 1px solid rgb(90, 90, 90);\n"
                                     "    border-radius: 2px;\n"
                                     "}\n"
                                     "/*selector=*=s*//*theme1:color*/";

// Black table with green text. The scroll bar style gives a 25-pixel bar with 25-pixel arrow
// buttons, and the handle's 27-pixel margins keep it clear of them.
const char *const tableStyle = "QTableView {\n"
                               "    background-color: black;\n"
                               "    gridline-color: grey;\n"
                               "    color: rgb(82, 255, 96);\n"
                               "    border: 1px solid grey;\n"
                               "}\n"
                               "QHeaderView::section {\n"
                               "    background-color: rgb(149, 149, 149);\n"
                               "    color: black;\n"
                               "    border: 1px solid grey;\n"
                               "}\n"
                               "QScrollBar:vertical {\n"
                               "    background: rgb(186, 186, 186);\n"
                               "    width: 25px;\n"
                               "    border: 1px solid rgb(140, 140, 140);\n"
                               "    border-radius: 5px;\n"
                               "    padding-top: 0px;\n"
                               "    padding-bottom: 0px;\n"
                               "}\n"
                               "QScrollBar::handle:vertical {\n"
                               "    background: rgb(84, 84, 84);\n"
                               "    min-height: 25px;\n"
                               "    border: 1px solid rgb(121, 121, 121);\n"
                               "    border-radius: 5px;\n"
                               "    margin-top: 27px;\n"
                               "    margin-bottom: 27px;\n"
                               "}\n"
                               "QScrollBar::add-line:vertical {\n"
                               "    height: 25px;\n"
                               "    width: 25px;\n"
                               "    background: rgb(160, 160, 160);\n"
                               "    border: 1px solid rgb(50, 50, 50);\n"
                               "    subcontrol-position: bottom;\n"
                               "    subcontrol-origin: margin;\n"
                               "}\n"
                               "QScrollBar::sub-line:vertical {\n"
                               "    height: 25px;\n"
                               "    width: 25px;\n"
                               "    background: rgb(160, 160, 160);\n"
                               "    border: 1px solid rgb(50, 50, 50);\n"
                               "    subcontrol-position: top;\n"
                               "    subcontrol-origin: margin;\n"
                               "}\n"
                               "QScrollBar::up-arrow:vertical {\n"
                               "    width: 15px;\n"
                               "    height: 15px;\n"
                               "    image: url(:/Resources/arrow_up_scrollbar.png);\n"
                               "}\n"
                               "QScrollBar::down-arrow:vertical {\n"
                               "    width: 15px;\n"
                               "    height: 15px;\n"
                               "    image: url(:/Resources/arrow_down_scrollbar.png);\n"
                               "}\n"
                               "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical {\n"
                               "    background: none;\n"
                               "}\n"
                               "QScrollArea {\n"
                               "    spacing: 0px;\n"
                               "}\n"
                               "/*selector=*=s*//*theme1:color*/\n"
                               "/*selector=notUsed-*=s*//*theme1:gridline-color*/\n"
                               "/*selector=notUsed-QHeaderView::section=s*//*theme1:color*/\n"
                               "/*selector=notUsed-QHeaderView::section=s*//*theme1:border-color*/";

// The size of the outer stack, the per-channel stack and each graph; the setup column starts just
// right of it.
const QSize graphSize(508, 380);

QFont pointFont(const QWidget *widget, int points, bool bold = false)
{
    // Copies the widget's own font and sets only size and weight, so the family and other settings
    // carry over.
    QFont font = widget->font();
    font.setPointSize(points);
    font.setBold(bold);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    return font;
}

ESHistoryWidget *graphOn(QWidget *page, const char *name)
{
    auto *graph = new ESHistoryWidget(page);
    graph->setObjectName(QLatin1String(name));
    // Each graph fills its channel page from the origin.
    graph->setGeometry(QRect(QPoint(0, 0), graphSize));
    graph->setBaseSize(graphSize);
    return graph;
}

QPushButton *graphButton(QWidget *page, const char *name, int x, int points, bool bold)
{
    auto *button = new QPushButton(page);
    button->setObjectName(QLatin1String(name));
    // All four graph buttons share row y 320, near the bottom of the 380-high graph, and the size
    // 41 × 31; only x and the font differ.
    button->setGeometry(x, 320, 41, 31);
    button->setFont(pointFont(button, points, bold));
    return button;
}

QPushButton *navigationButton(QWidget *root, const char *name, int x)
{
    auto *button = new QPushButton(root);
    button->setObjectName(QLatin1String(name));
    // Sits below the 380-high stack; checkable so that the button group can keep one of the two
    // checked.
    button->setGeometry(x, 390, 81, 41);
    button->setFont(pointFont(button, 13));
    button->setStyleSheet(FormStyleSheets::pageNavigation());
    button->setCheckable(true);
    return button;
}

} // namespace

void Ui_ESHistoryScreen::setupUi(QWidget *ESHistoryScreen)
{
    // A name the caller already set is kept.
    if (ESHistoryScreen->objectName().isEmpty())
        ESHistoryScreen->setObjectName(QStringLiteral("ESHistoryScreen"));
    ESHistoryScreen->resize(800, 448);

    // Made before the pages, which add themselves to it in order: index 0 is the graph page, 1 the
    // table page.
    es_history_stacked_widget = new QStackedWidget(ESHistoryScreen);
    es_history_stacked_widget->setObjectName(QStringLiteral("es_history_stacked_widget"));
    es_history_stacked_widget->setGeometry(QRect(QPoint(0, 0), graphSize));
    es_history_stacked_widget->setBaseSize(graphSize);
    es_history_stacked_widget->setFrameShape(QFrame::NoFrame);
    es_history_stacked_widget->setLineWidth(0);
    setupGraphPage();
    setupTablePage();

    setupSetupColumn(ESHistoryScreen);
    setupNavigation(ESHistoryScreen);

    // Texts are set only after every widget exists, since retranslateUi writes to each label and
    // button.
    retranslateUi(ESHistoryScreen);
    // Both stacks start on their first page: the graph, channel 1.
    es_history_stacked_widget->setCurrentIndex(0);
    channels_graph_stack->setCurrentIndex(0);
    // Must come last, so that every named child exists when the slots are matched.
    QMetaObject::connectSlotsByName(ESHistoryScreen);
}

void Ui_ESHistoryScreen::setupGraphPage()
{
    // Made without a parent; addWidget at the end puts it into the outer stack, which then owns
    // it.
    page_graph = new QWidget();
    page_graph->setObjectName(QStringLiteral("page_graph"));
    page_graph->setBaseSize(500, 380);
    // Set on the page, so the half-transparent button style reaches the four buttons made as its
    // children below.
    page_graph->setStyleSheet(QLatin1String(graphButtonStyle));

    // Made before the buttons, so the buttons, as later siblings, are drawn above the graphs.
    channels_graph_stack = new QStackedWidget(page_graph);
    channels_graph_stack->setObjectName(QStringLiteral("channels_graph_stack"));
    channels_graph_stack->setGeometry(QRect(QPoint(0, 0), graphSize));
    // Page 0 holds channel 1's graph, page 1 channel 2's.
    graph_page_ch1 = new QWidget();
    graph_page_ch1->setObjectName(QStringLiteral("graph_page_ch1"));
    graph_widget_ch1 = graphOn(graph_page_ch1, "graph_widget_ch1");
    channels_graph_stack->addWidget(graph_page_ch1);
    graph_page_ch2 = new QWidget();
    graph_page_ch2->setObjectName(QStringLiteral("graph_page_ch2"));
    graph_widget_ch2 = graphOn(graph_page_ch2, "graph_widget_ch2");
    channels_graph_stack->addWidget(graph_page_ch2);

    // The zoom pair sits at x 10 and 53 and the move pair at 108 and 151, each button 41 wide: a
    // 2-pixel gap within a pair and 14 pixels between the pairs.
    zoom_in_btn = graphButton(page_graph, "zoom_in_btn", 10, 13, true);
    zoom_out_btn = graphButton(page_graph, "zoom_out_btn", 53, 13, true);
    move_left_btn = graphButton(page_graph, "move_left_btn", 108, 11, false);
    // The move buttons show only icons; retranslateUi gives them empty text.
    move_left_btn->setIcon(QIcon(QStringLiteral(":/Resources/arrow_left.png")));
    move_right_btn = graphButton(page_graph, "move_right_btn", 151, 11, false);
    move_right_btn->setIcon(QIcon(QStringLiteral(":/Resources/arrow_right.png")));

    es_history_stacked_widget->addWidget(page_graph);
}

void Ui_ESHistoryScreen::setupTablePage()
{
    page_table = new QWidget();
    page_table->setObjectName(QStringLiteral("page_table"));
    page_table->setBaseSize(500, 380);

    tableView = new QTableView(page_table);
    tableView->setObjectName(QStringLiteral("tableView"));
    // Inset 20 by 10 within the 380-high page.
    tableView->setGeometry(20, 10, 450, 361);
    tableView->setBaseSize(450, 361);
    tableView->setFont(pointFont(tableView, 10));
    tableView->setStyleSheet(QLatin1String(tableStyle));
    tableView->setLineWidth(2);
    tableView->setMidLineWidth(2);
    tableView->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    tableView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Read-only, with no selection and no drag and drop, so the table only shows rows.
    tableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableView->setDropIndicatorShown(false);
    tableView->setDragDropOverwriteMode(false);
    tableView->setAlternatingRowColors(false);
    tableView->setSelectionMode(QAbstractItemView::NoSelection);
    // One line per cell, so that a time too wide for its column loses the
    // blanks between date and time first.
    tableView->setWordWrap(false);
    tableView->setTextElideMode(Qt::ElideMiddle);
    tableView->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // With both headers hidden the cells start at the view's edges, and columns default to 100
    // wide.
    tableView->horizontalHeader()->setVisible(false);
    tableView->horizontalHeader()->setDefaultSectionSize(100);
    tableView->horizontalHeader()->setHighlightSections(false);
    tableView->verticalHeader()->setVisible(false);
    tableView->verticalHeader()->setHighlightSections(false);

    es_history_stacked_widget->addWidget(page_table);
}

void Ui_ESHistoryScreen::setupSetupColumn(QWidget *root)
{
    scrollArea_4 = new QScrollArea(root);
    scrollArea_4->setObjectName(QStringLiteral("scrollArea_4"));
    // Starts right of the 508-wide stack, at x 510.
    scrollArea_4->setGeometry(510, 0, 291, 322);
    scrollArea_4->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Not resizable, so the contents keep the fixed 291 × 320 set below instead of following the
    // area.
    scrollArea_4->setWidgetResizable(false);
    scrollAreaWidgetContents_5 = new QWidget();
    scrollAreaWidgetContents_5->setObjectName(QStringLiteral("scrollAreaWidgetContents_5"));
    scrollAreaWidgetContents_5->setGeometry(0, 0, 291, 320);

    grpBox_es_history_setup = new QGroupBox(scrollAreaWidgetContents_5);
    grpBox_es_history_setup->setObjectName(QStringLiteral("grpBox_es_history_setup"));
    grpBox_es_history_setup->setGeometry(0, 0, 291, 320);
    grpBox_es_history_setup->setTitle(QString());
    grpBox_es_history_setup->setStyleSheet(QString());

    // Each row hands back its label and button, which are kept in the members named like them.
    const SetupRowBuilder rows(grpBox_es_history_setup);
    SetupRowBuilder::Row row = rows.addRow(QStringLiteral("label_45"),
        QStringLiteral("ls_st_ShowMarksOnHistoryScreen_OtherLocalSettings_btn"), 0);
    label_45 = row.label;
    ls_st_ShowMarksOnHistoryScreen_OtherLocalSettings_btn = row.button;
    row = rows.addRow(QStringLiteral("label_46"),
        QStringLiteral("ls_st_MarkTypeToShowOnHistoryScreen_OtherLocalSettings_btn"), 1);
    label_46 = row.label;
    ls_st_MarkTypeToShowOnHistoryScreen_OtherLocalSettings_btn = row.button;
    row = rows.addRow(
        QStringLiteral("label_47"), QStringLiteral("ls_st_HistoryRange_OtherLocalSettings_btn"), 2);
    label_47 = row.label;
    ls_st_HistoryRange_OtherLocalSettings_btn = row.button;
    row = rows.addRow(
        QStringLiteral("label_48"), QStringLiteral("es_st_Recording_HistorySetup_btn"), 3);
    label_48 = row.label;
    es_st_Recording_HistorySetup_btn = row.button;
    row = rows.addRow(QStringLiteral("label_49"),
        QStringLiteral("ls_st_HistoryShowChannel_OtherLocalSettings_btn"), 4);
    label_49 = row.label;
    ls_st_HistoryShowChannel_OtherLocalSettings_btn = row.button;

    // Filled with all five rows before it is handed to the area, which then owns it.
    scrollArea_4->setWidget(scrollAreaWidgetContents_5);
}

void Ui_ESHistoryScreen::setupNavigation(QWidget *root)
{
    page_graph_btn = navigationButton(root, "page_graph_btn", 20);
    // Starts checked, matching the graph page that setupUi makes current.
    page_graph_btn->setChecked(true);
    page_table_btn = navigationButton(root, "page_table_btn", 102);
    history_navigation_btn_grp = new QButtonGroup(root);
    history_navigation_btn_grp->setObjectName(QStringLiteral("history_navigation_btn_grp"));
    // Exclusive: checking one page button unchecks the other.
    history_navigation_btn_grp->setExclusive(true);
    history_navigation_btn_grp->addButton(page_graph_btn);
    history_navigation_btn_grp->addButton(page_table_btn);
}

void Ui_ESHistoryScreen::retranslateUi(QWidget *ESHistoryScreen)
{
    // All strings go through the ESHistoryScreen translation context.
    const auto tr
        = [](const char *text) { return QCoreApplication::translate("ESHistoryScreen", text); };
    ESHistoryScreen->setWindowTitle(tr("Form"));
    zoom_in_btn->setText(tr("+"));
    zoom_out_btn->setText(tr("-"));
    move_left_btn->setText(QString());
    move_right_btn->setText(QString());
    label_45->setText(tr("Show Marks"));
    ls_st_ShowMarksOnHistoryScreen_OtherLocalSettings_btn->setText(tr("500 m"));
    label_46->setText(tr("Mark Type\nTo Show"));
    ls_st_MarkTypeToShowOnHistoryScreen_OtherLocalSettings_btn->setText(tr("None"));
    label_47->setText(tr("Range"));
    ls_st_HistoryRange_OtherLocalSettings_btn->setText(tr("500 m"));
    label_48->setText(tr("Recording"));
    es_st_Recording_HistorySetup_btn->setText(tr("ON"));
    label_49->setText(tr("Show Channel"));
    ls_st_HistoryShowChannel_OtherLocalSettings_btn->setText(tr("Channel 1"));
    page_graph_btn->setText(tr("Graph"));
    page_table_btn->setText(tr("Table"));
}
