/*
 * Builds the SNR calibration wizard's widget tree in code. setupUi creates the stack and adds its
 * six pages in a fixed order: waiting, channel selection, manual depth entry, ready, running and
 * finished. Each page's stack index therefore equals its creation order, from 0 to 5. Small
 * helpers give every page the same panel geometry, icon, label font and button size, so only
 * positions differ per page. retranslateUi fills in every text afterwards and needs all the
 * controls to exist already.
 */
#include "screens/diagnostics/calibration/ui_snrcalibrationwidget.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QFont>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>

namespace {

// The translation context for every text set in retranslateUi; translations are looked up under
// this name.
const char *const context = "SnrCalibrationWidget";

// The rules of every panel. The first selector is a bare QWidget on the
// panels whose children may take the panel's look, and the panel's own
// name on the two panels whose children must not.
QString panelStyleSheet(const QString &panelSelector)
{
    // For running_widget the result begins "QWidget#running_widget {", so only that panel gets the
    // dark background and the 5 px border. The QLabel and QPushButton rules below still reach all
    // its children.
    return panelSelector
        + QStringLiteral(" {\n"
                         "    background-color: rgba(40, 40, 40, 240);\n"
                         "    border: 5px solid rgb(170, 170, 170);\n"
                         "}\n"
                         "\n"
                         "QLabel {\n"
                         "    color: rgb(82, 255, 96);\n"
                         "    background-color: transparent;\n"
                         "    border-color: transparent;\n"
                         "    qproperty-alignment: AlignCenter;\n"
                         "}\n"
                         "\n"
                         "QPushButton {\n"
                         "    color: rgb(82, 255, 96);\n"
                         "    background-color: rgb(130, 130, 130);\n"
                         "    border: 2px solid rgb(99, 99, 99);\n"
                         "    text-align: center;\n"
                         "    border-radius: 6px;\n"
                         "}\n"
                         "\n"
                         "QPushButton:pressed {\n"
                         "    background-color: rgb(95, 95, 95);\n"
                         "    border: 1px solid rgb(82, 255, 96);\n"
                         "}\n"
                         "\n"
                         "QPushButton:disabled {\n"
                         "    background-color: rgb(75, 75, 75);\n"
                         "    border: 1px solid rgb(160, 160, 160);\n"
                         "    color: rgb(160, 160, 160);\n"
                         "}");
}

// The bar's track is light grey, its filled part green and its percentage text black.
const char *const progressBarStyle = "QProgressBar {\n"
                                     "    border: 2px solid grey;\n"
                                     "    color: black;\n"
                                     "    background-color: rgb(200, 200, 200);\n"
                                     "}\n"
                                     "\n"
                                     "QProgressBar::chunk {\n"
                                     "    background-color: rgb(82, 255, 96);\n"
                                     "}";

// Ends with the colour-theme markers that the screen shell turns into
// rules of the current theme.
const char *const resultsTableStyle
    = "QTableView {\n"
      "    background-color: black;\n"
      "    gridline-color: grey;\n"
      "    color: rgb(82, 255, 96);\n"
      "    border: 1px solid grey;\n"
      "    text-align: center;\n"
      "}\n"
      "\n"
      "QHeaderView::section {\n"
      "    background-color: rgb(149, 149, 149);\n"
      "    color: black;\n"
      "    border: 1px solid grey;\n"
      "    padding-left: 5px;\n"
      "    padding-right: 5px;\n"
      "}\n"
      "\n"
      "QTableCornerButton::section {\n"
      "    background-color: rgb(149, 149, 149);\n"
      "}\n"
      "/*selector=*=s*//*theme1:color*/\n"
      "/*selector=notUsed-*=s*//*theme1:gridline-color*/\n"
      "/*selector=notUsed-QHeaderView::section=s*//*theme1:color*/\n"
      "/*selector=notUsed-QHeaderView::section=s*//*theme1:border-color*/";

// The colour for hint labels. It is set as each label's own sheet, so the panel's green QLabel
// rule is overridden for them.
const char *const greyStyle = "color:grey";

// Both panel kinds share x 30 and width 741 and end at y 260 (36 + 224 and 79 + 181); only their
// top edge differs.
enum class Panel { Tall, Short };

const QRect tallPanel(30, 36, 741, 224);
const QRect shortPanel(30, 79, 741, 181);
// Each icon starts 20 px left of its panel and 23 px above its top edge (36 - 13 and 79 - 59), so
// it sits across the panel's top-left corner.
const QPoint tallIcon(10, 13);
const QPoint shortIcon(10, 59);
const int iconSide = 51;
const QSize buttonSize(141, 51);
// Rows measured from the panel's top. Buttons 51 px high then end 10 px above the bottom of either
// panel: 163 + 51 = 214 of 224, and 120 + 51 = 171 of 181.
const int tallButtonRow = 163;
const int shortButtonRow = 120;
const int labelPoints = 13;
const int buttonPoints = 14;

int buttonRow(Panel panel)
{
    return panel == Panel::Tall ? tallButtonRow : shortButtonRow;
}

// Starts from the widget's current font, so only the size changes and the other font attributes
// stay.
void setPointSize(QWidget *widget, int points)
{
    QFont font = widget->font();
    font.setPointSize(points);
    widget->setFont(font);
}

// Created without a parent; addWidget reparents it to the stack, which then owns it. Its index is
// the number of pages added before it.
QWidget *stackPage(QStackedWidget *stack, const char *name)
{
    auto *page = new QWidget();
    page->setObjectName(QLatin1String(name));
    stack->addWidget(page);
    return page;
}

// ownRulesOnly picks the selector that panelStyleSheet puts in front of its first rule.
QWidget *panelWidget(QWidget *page, const char *name, Panel panel, bool ownRulesOnly)
{
    auto *widget = new QWidget(page);
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(panel == Panel::Tall ? tallPanel : shortPanel);
    widget->setProperty("frameColored", false);
    widget->setStyleSheet(
        panelStyleSheet(ownRulesOnly ? QStringLiteral("QWidget#") + QLatin1String(name)
                                     : QStringLiteral("QWidget")));
    return widget;
}

// A child of the page rather than the panel, so it can reach past the panel's edge and is not
// clipped by it. Made after the panel, it is drawn on top.
QLabel *iconLabel(QWidget *page, const char *name, Panel panel)
{
    auto *icon = new QLabel(page);
    icon->setObjectName(QLatin1String(name));
    // For a tall panel this gives the square (10, 13, 51, 51).
    icon->setGeometry(
        QRect(panel == Panel::Tall ? tallIcon : shortIcon, QSize(iconSide, iconSide)));
    icon->setStyleSheet(QStringLiteral("background-color: transparent;\nborder: none;"));
    icon->setPixmap(QPixmap(QStringLiteral(":/Resources/information.png")));
    icon->setScaledContents(true);
    return icon;
}

// Labels are word-wrapped and centred by the panel's QLabel rule; grey ones get greyStyle in place
// of the green.
QLabel *textLabel(QWidget *panel, const char *name, const QRect &geometry, bool grey = false)
{
    auto *label = new QLabel(panel);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    setPointSize(label, labelPoints);
    label->setWordWrap(true);
    if (grey)
        label->setStyleSheet(QLatin1String(greyStyle));
    return label;
}

// Every button is 141 x 51 px with 14 pt text; only its position varies.
QPushButton *pushButton(QWidget *panel, const char *name, const QPoint &position)
{
    auto *button = new QPushButton(panel);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(QRect(position, buttonSize));
    setPointSize(button, buttonPoints);
    button->setFlat(false);
    return button;
}

} // namespace

void Ui_SnrCalibrationWidget::setupUi(QWidget *SnrCalibrationWidget)
{
    // A name the caller already gave is kept.
    if (SnrCalibrationWidget->objectName().isEmpty())
        SnrCalibrationWidget->setObjectName(QStringLiteral("SnrCalibrationWidget"));
    SnrCalibrationWidget->resize(800, 260);

    stackedWidget = new QStackedWidget(SnrCalibrationWidget);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    stackedWidget->setGeometry(0, 0, 800, 261);

    // An empty page at index 0, the one shown when setup ends.
    page_waiting = stackPage(stackedWidget, "page_waiting");
    setupChannelSelectionPage();
    setupManualDepthEntryPage();
    setupReadyPage();
    setupRunningPage();
    setupFinishedPage();

    // Runs last because it sets text on controls made by all the page functions above.
    retranslateUi(SnrCalibrationWidget);
    stackedWidget->setCurrentIndex(0);
}

void Ui_SnrCalibrationWidget::setupChannelSelectionPage()
{
    page_channel_selection = stackPage(stackedWidget, "page_channel_selection");
    QWidget *panel = channel_selection_widget
        = panelWidget(page_channel_selection, "channel_selection_widget", Panel::Tall, false);
    channel_selection_label = textLabel(panel, "channel_selection_label", QRect(10, 10, 721, 31));
    ch1_selection_label = textLabel(panel, "ch1_selection_label", QRect(210, 50, 151, 31));
    ch2_selection_label = textLabel(panel, "ch2_selection_label", QRect(380, 50, 151, 31));
    ch1_selection_btn = pushButton(panel, "ch1_selection_btn", QPoint(216, 80));
    ch2_selection_btn = pushButton(panel, "ch2_selection_btn", QPoint(386, 80));
    next_btn = pushButton(panel, "next_btn", QPoint(10, buttonRow(Panel::Tall)));
    cancel_btn_4 = pushButton(panel, "cancel_btn_4", QPoint(590, buttonRow(Panel::Tall)));
    // Made after the panel, so it lies above the panel's corner.
    icon_label_4 = iconLabel(page_channel_selection, "icon_label_4", Panel::Tall);
}

void Ui_SnrCalibrationWidget::setupManualDepthEntryPage()
{
    page_manual_depth_entry = stackPage(stackedWidget, "page_manual_depth_entry");
    QWidget *panel = manual_depth_entry_widget
        = panelWidget(page_manual_depth_entry, "manual_depth_entry_widget", Panel::Short, false);
    manual_depth_entry_label_5
        = textLabel(panel, "manual_depth_entry_label_5", QRect(10, 2, 721, 91));
    manual_depth_entry_label_6
        = textLabel(panel, "manual_depth_entry_label_6", QRect(200, 66, 331, 31), true);
    manual_depth_entry_label_7
        = textLabel(panel, "manual_depth_entry_label_7", QRect(240, 90, 101, 31), true);
    manual_depth_entry_label_8
        = textLabel(panel, "manual_depth_entry_label_8", QRect(390, 90, 101, 31), true);
    dpt_ch1_btn = pushButton(panel, "dpt_ch1_btn", QPoint(220, buttonRow(Panel::Short)));
    dpt_ch2_btn = pushButton(panel, "dpt_ch2_btn", QPoint(370, buttonRow(Panel::Short)));
    cancel_btn_3 = pushButton(panel, "cancel_btn_3", QPoint(590, buttonRow(Panel::Short)));
    icon_label_5 = iconLabel(page_manual_depth_entry, "icon_label_5", Panel::Short);
}

void Ui_SnrCalibrationWidget::setupReadyPage()
{
    page_ready = stackPage(stackedWidget, "page_ready");
    QWidget *panel = ready_widget = panelWidget(page_ready, "ready_widget", Panel::Short, false);
    ready_label_1 = textLabel(panel, "ready_label_1", QRect(10, 2, 721, 91));
    ready_label_2 = textLabel(panel, "ready_label_2", QRect(270, 90, 191, 31), true);
    start_btn = pushButton(panel, "start_btn", QPoint(10, buttonRow(Panel::Short)));
    manual_entry_btn = pushButton(panel, "manual_entry_btn", QPoint(295, buttonRow(Panel::Short)));
    cancel_btn = pushButton(panel, "cancel_btn", QPoint(590, buttonRow(Panel::Short)));
    icon_label = iconLabel(page_ready, "icon_label", Panel::Short);
}

void Ui_SnrCalibrationWidget::setupRunningPage()
{
    page_running = stackPage(stackedWidget, "page_running");
    icon_label_2 = iconLabel(page_running, "icon_label_2", Panel::Short);
    QWidget *panel = running_widget
        = panelWidget(page_running, "running_widget", Panel::Short, true);
    running_label = textLabel(panel, "running_label", QRect(10, 0, 721, 91));

    progressBar = new QProgressBar(panel);
    progressBar->setObjectName(QStringLiteral("progressBar"));
    progressBar->setGeometry(130, 92, 461, 21);
    QFont barFont = progressBar->font();
    barFont.setPointSize(12);
    barFont.setBold(true);
    progressBar->setFont(barFont);
    progressBar->setStyleSheet(QLatin1String(progressBarStyle));
    // The default range is 0 to 100, so the bar shows 24% until its value is changed.
    progressBar->setValue(24);
    progressBar->setAlignment(Qt::AlignCenter);
    progressBar->setTextVisible(true);

    restart_btn = pushButton(panel, "restart_btn", QPoint(440, buttonRow(Panel::Short)));
    cancel_btn_5 = pushButton(panel, "cancel_btn_5", QPoint(590, buttonRow(Panel::Short)));
    // Created before the panel, drawn over its corner.
    icon_label_2->raise();
}

void Ui_SnrCalibrationWidget::setupFinishedPage()
{
    page_finished = stackPage(stackedWidget, "page_finished");
    // Like the running panel, this uses only its own rules, so the table keeps its own style
    // rather than the panel's border and background.
    QWidget *panel = finished_widget
        = panelWidget(page_finished, "finished_widget", Panel::Tall, true);

    results_table_view = new QTableView(panel);
    results_table_view->setObjectName(QStringLiteral("results_table_view"));
    results_table_view->setGeometry(40, 10, 651, 151);
    setPointSize(results_table_view, 12);
    results_table_view->setStyleSheet(QLatin1String(resultsTableStyle));
    // Without scroll bars, the 651 x 151 px view shows only the rows and columns that fit.
    results_table_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    results_table_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The table is display-only: no editing, dragging or selection.
    results_table_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    results_table_view->setDropIndicatorShown(false);
    results_table_view->setDragDropOverwriteMode(false);
    results_table_view->setAlternatingRowColors(false);
    results_table_view->setSelectionMode(QAbstractItemView::NoSelection);
    results_table_view->setCornerButtonEnabled(false);

    finished_note_label = textLabel(panel, "finished_note_label", QRect(153, 159, 281, 61), true);
    // The three buttons share the bottom row of the tall panel, at x 10, 440 and 590.
    accept_btn = pushButton(panel, "accept_btn", QPoint(10, buttonRow(Panel::Tall)));
    restart_btn_2 = pushButton(panel, "restart_btn_2", QPoint(440, buttonRow(Panel::Tall)));
    cancel_btn_6 = pushButton(panel, "cancel_btn_6", QPoint(590, buttonRow(Panel::Tall)));
    icon_label_3 = iconLabel(page_finished, "icon_label_3", Panel::Tall);
}

void Ui_SnrCalibrationWidget::retranslateUi(QWidget *SnrCalibrationWidget)
{
    // Texts go to the stored members, so the passed widget is not needed.
    Q_UNUSED(SnrCalibrationWidget)
    const auto tr = [](const char *text) { return QCoreApplication::translate(context, text); };
    // Shared by the cancel buttons of the first four pages. The finished page's cancel_btn_6 gets
    // its own "Reject" text instead.
    const QString cancelText = tr("Cancel\nCalibration");
    const QString restartText = tr("Restart\nCalibration");

    channel_selection_label->setText(tr("Select which transducers to calibrate:"));
    ch1_selection_label->setText(tr("FWD / 50 kHz"));
    ch2_selection_label->setText(tr("FWD / 50 kHz"));
    ch1_selection_btn->setText(tr("Yes"));
    ch2_selection_btn->setText(tr("Yes"));
    next_btn->setText(tr("Next"));
    cancel_btn_4->setText(cancelText);

    manual_depth_entry_label_5->setText(
        tr("Please enter the current depth for active channel(s)."));
    manual_depth_entry_label_6->setText(tr("Click to enter depth below transducer"));
    manual_depth_entry_label_7->setText(tr("Ch 1 Depth"));
    manual_depth_entry_label_8->setText(tr("Ch 2 Depth"));
    dpt_ch1_btn->setText(tr("Ch 1 Depth"));
    dpt_ch2_btn->setText(tr("Ch 2 Depth"));
    cancel_btn_3->setText(cancelText);

    // Line breaks are part of the source text, so a translation has to keep the same key including
    // the spaces before each break.
    ready_label_1->setText(tr("System has tried to detect bottom on selected channel(s). \n"
                              "If detected depth on either channel is incorrect, \n"
                              "please enter the correct depth(s) again.\n"
                              "Start calibration if depth(s) are detected correctly."));
    ready_label_2->setText(tr("Click to enter depth(s)"));
    start_btn->setText(tr("Start\nCalibration"));
    manual_entry_btn->setText(tr("Change \nDepth(s)"));
    cancel_btn->setText(cancelText);

    running_label->setText(
        tr("Calibration is running, please wait...\n"
           "If system starts showing incorrect depth on selected channel(s), please restart "
           "or cancel the calibration."));
    restart_btn->setText(restartText);
    cancel_btn_5->setText(cancelText);

    // The quotes are part of the translated text, marking the status word as it appears in the
    // table.
    finished_note_label->setText(
        tr("\"Unacceptable\" results will be ignored if calibration is accepted."));
    accept_btn->setText(tr("Accept\nCalibration"));
    restart_btn_2->setText(restartText);
    cancel_btn_6->setText(tr("Reject\nCalibration"));
}
