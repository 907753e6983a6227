/*
 * Builds the history page: two graphs, one per channel, and a table that shows one channel's
 * history model through a shared filter proxy. The shown channel and mark type are read from the
 * local settings at start and then follow their change signals. setHistoryLoggers binds graphs and
 * models to the loggers; while a shown model reloads, the proxy is detached, then reattached and
 * the table sized again. Zoom and move buttons act on both graphs together, and their enabled
 * states are read from the first graph.
 */
#include "screens/diagnostics/history/eshistoryscreen.h"

#include "datamodel/esdataclass.h"
#include "datamodel/eslocalsetup.h"
#include "datamodel/esotherlocalsettings.h"
#include "logging/history/historyloggercontainer.h"
#include "screens/customlayout.h"
#include "screens/diagnostics/history/eshistoryfilterproxymodel.h"
#include "screens/diagnostics/history/eshistorymodel.h"
#include "screens/diagnostics/history/eshistorywidget.h"
#include "screens/diagnostics/history/ui_eshistoryscreen.h"
#include "widgets/themecolorsingleton.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>

ESHistoryScreen::ESHistoryScreen(QWidget *parent) : QWidget(parent), ui(new Ui_ESHistoryScreen)
{
    ui->setupUi(this);
    timeColumnFraction = 0.4f;
    depthColumnFraction = 0.2f;
    messageColumnFraction = 0.4f;
    visibleRows = 16;

    ui->graph_widget_ch1->setChannel(0);
    ui->graph_widget_ch2->setChannel(1);

    // Both models exist from the start, so the proxy always has a channel to show even before any
    // logger is bound.
    channel1Model = new ESHistoryModel(0, this);
    channel2Model = new ESHistoryModel(1, this);
    filterModel = new ESHistoryFilterProxyModel(this);
    connect(channel1Model, &ESHistoryModel::aboutToInitialize, this,
        [this] { setModelEnabled(0, false); });
    connect(channel1Model, &ESHistoryModel::finishedInitialization, this,
        [this] { setModelEnabled(0, true); });
    connect(channel2Model, &ESHistoryModel::aboutToInitialize, this,
        [this] { setModelEnabled(1, false); });
    connect(channel2Model, &ESHistoryModel::finishedInitialization, this,
        [this] { setModelEnabled(1, true); });

    ESOtherLocalSettings *local = ESDataClass::instance()->getLocalSetup()->OtherLocalSettings();
    // Runs before the view gets the proxy, so the view first sees a proxy that already has a
    // source and filter.
    changeShownChannel(local->HistoryShowChannel());
    changeShownMarkType(local->MarkTypeToShowOnHistoryScreen());

    ui->tableView->setModel(filterModel);
    QHeaderView *horizontal = ui->tableView->horizontalHeader();
    QHeaderView *vertical = ui->tableView->verticalHeader();
    // Fixed sections: the widths and heights come only from updateTableLayout.
    horizontal->setSectionResizeMode(QHeaderView::Fixed);
    vertical->setSectionResizeMode(QHeaderView::Fixed);
    vertical->hide();
    horizontal->show();
    QFont headerFont = horizontal->font();
    headerFont.setPixelSize(13);
    headerFont.setWeight(QFont::Bold);
    horizontal->setFont(headerFont);

    // Set again so that the theme rules of the sheet take effect.
    connect(ThemeColorSingleton::instance(), &ThemeColorSingleton::colorChanged, this,
        [this] { ui->tableView->setStyleSheet(ui->tableView->styleSheet()); });
    fitSetupColumn();
    updateNavigationButtons();
    connect(ui->history_navigation_btn_grp,
        QOverload<QAbstractButton *>::of(&QButtonGroup::buttonClicked), this,
        &ESHistoryScreen::navigationButtonClicked);
    connect(local, &ESOtherLocalSettings::MarkTypeToShowOnHistoryScreenChanged, this,
        &ESHistoryScreen::changeShownMarkType);
    connect(local, &ESOtherLocalSettings::HistoryShowChannelChanged, this,
        &ESHistoryScreen::changeShownChannel);
}

ESHistoryScreen::~ESHistoryScreen()
{
    delete ui;
}

void ESHistoryScreen::setHistoryLoggers(HistoryLoggerContainer *container)
{
    if (!container)
        return;
    ui->graph_widget_ch1->setHistoryLogger(container->historyLogger(0));
    channel1Model->setHistoryLogger(container->historyLogger(0));
    // With a single logger, channel 2's graph and model stay unbound and its model stays empty.
    if (container->historyLoggerCount() > 1) {
        ui->graph_widget_ch2->setHistoryLogger(container->historyLogger(1));
        channel2Model->setHistoryLogger(container->historyLogger(1));
    }
}

ESHistoryModel *ESHistoryScreen::channelModel(int channel) const
{
    // Any channel other than 0 gives the second model.
    return channel == 0 ? channel1Model : channel2Model;
}

void ESHistoryScreen::navigationButtonClicked(QAbstractButton *button)
{
    if (!button)
        return;
    const QString name = button->objectName();
    // Buttons are told apart by a part of their object names, not by their group ids.
    if (name.contains(QLatin1String("page_graph"))) {
        ui->es_history_stacked_widget->setCurrentIndex(0);
    } else if (name.contains(QLatin1String("page_table"))) {
        ui->es_history_stacked_widget->setCurrentIndex(1);
        // The newest rows are at the bottom; a layout still pending from
        // rows added while the table was hidden is done first.
        ui->tableView->scrollToBottom();
    }
}

void ESHistoryScreen::on_zoom_in_btn_clicked()
{
    ui->graph_widget_ch1->zoomIn();
    ui->graph_widget_ch2->zoomIn();
    // Read after the zoom so the buttons reflect the new window.
    updateNavigationButtons();
}

void ESHistoryScreen::on_zoom_out_btn_clicked()
{
    ui->graph_widget_ch1->zoomOut();
    ui->graph_widget_ch2->zoomOut();
    updateNavigationButtons();
}

void ESHistoryScreen::on_move_left_btn_clicked()
{
    ui->graph_widget_ch1->moveLeft();
    ui->graph_widget_ch2->moveLeft();
    updateNavigationButtons();
}

void ESHistoryScreen::on_move_right_btn_clicked()
{
    ui->graph_widget_ch1->moveRight();
    ui->graph_widget_ch2->moveRight();
    updateNavigationButtons();
}

void ESHistoryScreen::changeShownMarkType(int type)
{
    filterModel->setMarkType(type);
}

void ESHistoryScreen::changeShownChannel(int channel)
{
    shownChannel = channel;
    // Any value other than 0 shows the second channel.
    ui->channels_graph_stack->setCurrentIndex(channel == 0 ? 0 : 1);
    // Replacing the source resets the proxy, which refilters the new model with the current
    // patterns.
    filterModel->setSourceModel(channel == 0 ? channel1Model : channel2Model);
}

void ESHistoryScreen::setModelEnabled(int channel, bool enabled)
{
    // A reload of the hidden channel leaves the table untouched.
    if (channel != shownChannel)
        return;
    if (!enabled) {
        // Detached during the reload so the view does not follow each cleared and replayed row one
        // at a time.
        filterModel->setSourceModel(nullptr);
        return;
    }
    filterModel->setSourceModel(shownChannel == 0 ? channel1Model : channel2Model);
    // Sections are sized again once the rows are back.
    updateTableLayout();
}

void ESHistoryScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateTableLayout();
}

void ESHistoryScreen::updateNavigationButtons()
{
    // Only the first graph is asked, since every button moves both graphs alike.
    const ESHistoryWidget *graph = ui->graph_widget_ch1;
    ui->zoom_in_btn->setEnabled(graph->canZoomIn());
    ui->zoom_out_btn->setEnabled(graph->canZoomOut());
    ui->move_left_btn->setEnabled(graph->canMoveLeft());
    ui->move_right_btn->setEnabled(graph->canMoveRight());
}

void ESHistoryScreen::fitSetupColumn()
{
    QWidget *contents = ui->scrollAreaWidgetContents_5;
    // Makes the setup column's scroll contents five label heights tall.
    contents->resize(contents->width(), 5 * ui->label_49->height());
}

void ESHistoryScreen::updateTableLayout()
{
    const QSize base = ui->tableView->baseSize();
    const double scaleX = CustomLayout::getScaleX();
    const double scaleY = CustomLayout::getScaleY();
    // Room for the scroll bar and the frame.
    const int width = int((base.width() - 28) * scaleX);
    QHeaderView *horizontal = ui->tableView->horizontalHeader();
    QHeaderView *vertical = ui->tableView->verticalHeader();
    horizontal->resizeSection(0, int(float(width) * timeColumnFraction));
    horizontal->resizeSection(1, int(float(width) * depthColumnFraction));
    horizontal->resizeSection(2, int(float(width) * messageColumnFraction));
    // Example: a base of 528 by 480 at scale 1 gives width 500, sections of 200, 100 and 200, rows
    // of 480 / 16 = 30 and a header 33 high.
    vertical->setDefaultSectionSize(int(scaleY * base.height()) / visibleRows);
    horizontal->setFixedHeight(int(1.1 * vertical->defaultSectionSize()));
}
