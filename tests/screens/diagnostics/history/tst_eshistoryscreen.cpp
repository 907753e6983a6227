/*
 * Tests the history screen against a history logger container built by a fixture, covering its
 * form, its channel and mark-type settings, its graph buttons and its table. Helpers build a day
 * of depth points with marks mixed in, feed them to a logger as history or mark data, and read
 * back the message column the table shows. Every test constructs its own ESHistoryScreen. init
 * resets the shown channel and mark type to 0 before each test, so a setting changed in one test
 * does not reach the next. Tests that need data call fixture.create() first and pass the container
 * to setHistoryLoggers.
 */
#include "screens/diagnostics/history/eshistoryscreen.h"

#include "logging/history/historylogger.h"
#include "screens/customlayout.h"
#include "screens/diagnostics/history/eshistoryfilterproxymodel.h"
#include "screens/diagnostics/history/eshistorymodel.h"
#include "screens/diagnostics/history/eshistorywidget.h"

#include "historyscreenfixture.h"
#include "setupbuttonnames.h"
#include "vgrtestmain.h"
#include "widgettesting.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

using namespace historyscreen;

namespace {

// The text for a mark is chosen by its thousand-block, cycling every six blocks. The mark at index
// 500 gets "Depth Alarm", 1500 gets "Manual mark" and 5500 gets "auto gain". At 6500 the cycle
// wraps back to "Depth Alarm".
const QStringList dayMarks
    = { "Depth Alarm", "Manual mark", "auto Range", "Reboot", "Alert lost", "auto gain" };

// A day of depths with a mark every 1000 points, at the depth of its time.
QList<BasicHistoryPoint> markedDay()
{
    const QList<BasicHistoryPoint> day = historygraph::day();
    QList<BasicHistoryPoint> points;
    for (int index = 0; index < day.size(); ++index) {
        points.append(day.at(index));
        // Only the middle of each block of 1000 carries a mark. For example, index 2500 gives 2500
        // / 1000 % 6 = 2, which is "auto Range".
        if (index % 1000 == 500) {
            BasicHistoryPoint mark = day.at(index);
            // The mark copies the depth of its point but is stamped five seconds later, so the two
            // entries never share a timestamp.
            mark.time = mark.time.addSecs(5);
            mark.markText = dayMarks.at(index / 1000 % dayMarks.size());
            mark.hasMark = true;
            points.append(mark);
        }
    }
    return points;
}

// Points go to the logger in list order. Entries with hasMark go through addMarkData and all
// others through addHistoryData. The QuietDebug object lives for the whole loop.
void feedAll(HistoryLogger &logger, const QList<BasicHistoryPoint> &points)
{
    historyfixture::QuietDebug quiet;
    for (const BasicHistoryPoint &point : points) {
        if (point.hasMark)
            logger.addMarkData(point);
        else
            logger.addHistoryData(point);
    }
}

// Reads column 2 through the view's current model, which is the filter proxy the table shows, so
// only the rows that pass the filter are returned. An empty model gives an empty list.
QStringList tableMessages(const QTableView *view)
{
    QStringList messages;
    const QAbstractItemModel *model = view->model();
    for (int row = 0; row < model->rowCount(); ++row)
        messages.append(model->index(row, 2).data().toString());
    return messages;
}

} // namespace

// The history page over the real history logger container: the form, the
// channel and mark-type settings, the graph buttons and the table.
class TstESHistoryScreen : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void widgets_data();
    void widgets();
    void setupRows_data();
    void setupRows();
    void setupButtonsBind();
    void styleSheetsKeepMarkers();
    void startsOnGraphPage();
    void channelSettingSwitchesGraphAndTable();
    void markTypeSettingFiltersTable();
    void zoomAndMoveTogether();
    void tableButtonScrollsToNewest();
    void reloadDetachesOnlyShownModel();
    void tableLayout_data();
    void tableLayout();
    void pictures();

private:
    // Supplies the HistoryLoggerContainer that tests receive from create().
    HistoryContainerFixture fixture;
};

// The settings are global and several tests change them, so each test starts from channel 0 and
// mark type 0.
void TstESHistoryScreen::init()
{
    local()->setHistoryShowChannel(0);
    local()->setMarkTypeToShowOnHistoryScreen(0);
}

// Each row holds the expected object name, class, parent object name, geometry, text and point
// size of one form widget. widgets checks these against the screen.
void TstESHistoryScreen::widgets_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("parentName");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pointSize");

    QTest::newRow("stack") << "es_history_stacked_widget"
                           << "QStackedWidget"
                           << "ESHistoryScreen" << QRect(0, 0, 508, 380) << QString() << -1;
    QTest::newRow("graph 1") << "graph_widget_ch1"
                             << "ESHistoryWidget"
                             << "graph_page_ch1" << QRect(0, 0, 508, 380) << QString() << -1;
    QTest::newRow("graph 2") << "graph_widget_ch2"
                             << "ESHistoryWidget"
                             << "graph_page_ch2" << QRect(0, 0, 508, 380) << QString() << -1;
    QTest::newRow("zoom in") << "zoom_in_btn"
                             << "QPushButton"
                             << "page_graph" << QRect(10, 320, 41, 31) << "+" << 13;
    QTest::newRow("zoom out") << "zoom_out_btn"
                              << "QPushButton"
                              << "page_graph" << QRect(53, 320, 41, 31) << "-" << 13;
    QTest::newRow("move left") << "move_left_btn"
                               << "QPushButton"
                               << "page_graph" << QRect(108, 320, 41, 31) << QString() << 11;
    QTest::newRow("move right") << "move_right_btn"
                                << "QPushButton"
                                << "page_graph" << QRect(151, 320, 41, 31) << QString() << 11;
    QTest::newRow("table") << "tableView"
                           << "QTableView"
                           << "page_table" << QRect(20, 10, 450, 361) << QString() << 10;
    QTest::newRow("setup column") << "scrollArea_4"
                                  << "QScrollArea"
                                  << "ESHistoryScreen" << QRect(510, 0, 291, 322) << QString()
                                  << -1;
    QTest::newRow("setup group") << "grpBox_es_history_setup"
                                 << "QGroupBox"
                                 << "scrollAreaWidgetContents_5" << QRect(0, 0, 291, 320)
                                 << QString() << -1;
    QTest::newRow("graph button") << "page_graph_btn"
                                  << "QPushButton"
                                  << "ESHistoryScreen" << QRect(20, 390, 81, 41) << "Graph" << 13;
    QTest::newRow("table button") << "page_table_btn"
                                  << "QPushButton"
                                  << "ESHistoryScreen" << QRect(102, 390, 81, 41) << "Table" << 13;
}

// formWidgetMismatch returns an empty string when the widget matches. Otherwise it returns a
// description, which QVERIFY2 prints.
void TstESHistoryScreen::widgets()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QString, parentName);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(int, pointSize);

    ESHistoryScreen screen;
    QCOMPARE(screen.objectName(), QStringLiteral("ESHistoryScreen"));
    QCOMPARE(screen.size(), QSize(800, 448));
    const QString mismatch = vgrtest::formWidgetMismatch(
        screen.findChild<QWidget *>(name), className, parentName, geometry, text, pointSize);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

// The five setup rows are stacked 64 pixels apart, at tops 0, 64, 128, 192 and 256. Their shades
// alternate between 149 and 206. The placeholder is the text the button carries straight after
// construction.
void TstESHistoryScreen::setupRows_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("shade");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("placeholder");

    QTest::newRow("show marks") << "label_45"
                                << "Show Marks" << 0 << 149
                                << "ls_st_ShowMarksOnHistoryScreen_OtherLocalSettings_btn"
                                << "500 m";
    QTest::newRow("mark type") << "label_46"
                               << "Mark Type\nTo Show" << 64 << 206
                               << "ls_st_MarkTypeToShowOnHistoryScreen_OtherLocalSettings_btn"
                               << "None";
    QTest::newRow("range") << "label_47"
                           << "Range" << 128 << 149 << "ls_st_HistoryRange_OtherLocalSettings_btn"
                           << "500 m";
    QTest::newRow("recording") << "label_48"
                               << "Recording" << 192 << 206 << "es_st_Recording_HistorySetup_btn"
                               << "ON";
    QTest::newRow("show channel") << "label_49"
                                  << "Show Channel" << 256 << 149
                                  << "ls_st_HistoryShowChannel_OtherLocalSettings_btn"
                                  << "Channel 1";
}

void TstESHistoryScreen::setupRows()
{
    QFETCH(QString, label);
    QFETCH(QString, text);
    QFETCH(int, top);
    QFETCH(int, shade);
    QFETCH(QString, button);
    QFETCH(QString, placeholder);

    ESHistoryScreen screen;
    auto *rowLabel = screen.findChild<QLabel *>(label);
    auto *rowButton = screen.findChild<QPushButton *>(button);
    QVERIFY(rowLabel && rowButton);
    QCOMPARE(rowLabel->parentWidget()->objectName(), QStringLiteral("grpBox_es_history_setup"));
    QCOMPARE(rowButton->parentWidget(), rowLabel->parentWidget());
    QCOMPARE(rowLabel->text(), text);
    // The label spans the group's full width of 291. Its button sits at x 165 and 11 pixels below
    // the row top. For the range row at top 128 that gives QRect(165, 139, 100, 40).
    QCOMPARE(rowLabel->geometry(), QRect(0, top, 291, 64));
    QCOMPARE(rowLabel->font().pointSize(), 14);
    QCOMPARE(rowLabel->indent(), 10);
    QCOMPARE(
        rowLabel->styleSheet(), QStringLiteral("background-color:rgb(%1, %1, %1);").arg(shade));
    QCOMPARE(rowButton->geometry(), QRect(165, top + 11, 100, 40));
    QCOMPARE(rowButton->font().pointSize(), 11);
    QCOMPARE(rowButton->text(), placeholder);
    QVERIFY(rowButton->styleSheet().isEmpty());
    // The button lies above its label.
    const QObjectList siblings = rowLabel->parentWidget()->children();
    // A later index among the parent's children means the button is painted over the label.
    QVERIFY(siblings.indexOf(rowButton) > siblings.indexOf(rowLabel));

    // The shade as drawn.
    rowLabel->resize(291, 64);
    QCOMPARE(rowLabel->grab().toImage().pixelColor(3, 3), QColor(shade, shade, shade));
}

// The screen carries five setup buttons, and the binding must resolve every one of them.
void TstESHistoryScreen::setupButtonsBind()
{
    ESHistoryScreen screen;
    QCOMPARE(vgrtest::setupButtonNames(&screen).size(), 5);
    const QStringList unbound = vgrtest::unboundSetupButtons(&screen);
    QVERIFY2(unbound.isEmpty(), qPrintable(unbound.join('\n')));

    // The helper catches what the binding would leave unbound.
    QPushButton stray(&screen);
    stray.setObjectName(QStringLiteral("ls_st_NoSuchProperty_OtherLocalSettings_btn"));
    QPushButton wrongTree(&screen);
    wrongTree.setObjectName(QStringLiteral("es_st_HistoryShowChannel_OtherLocalSettings_btn"));
    QPushButton noObject(&screen);
    noObject.setObjectName(QStringLiteral("es_st_Recording_NoSuchSetup_btn_2"));
    QCOMPARE(vgrtest::unboundSetupButtons(&screen).size(), 3);
}

// The style sheets must keep their selector and theme comment markers next to the literal colours.
// The loop then checks that each arrow picture the sheets use loads from the resources.
void TstESHistoryScreen::styleSheetsKeepMarkers()
{
    ESHistoryScreen screen;
    const QString navigation = child<QPushButton>(screen, "page_graph_btn")->styleSheet();
    QVERIFY(navigation.contains(QLatin1String("QPushButton:WindowsHover")));
    QVERIFY(navigation.contains(QLatin1String("/*selector=*=s*//*theme1:background-color*/")));
    QVERIFY(navigation.contains(QLatin1String("rgb(195, 195, 195)")));
    const QString graphButtons = child<QWidget>(screen, "page_graph")->styleSheet();
    QVERIFY(graphButtons.contains(QLatin1String("QPushButton:WindowsHover")));
    QVERIFY(graphButtons.contains(QLatin1String("/*selector=*=s*//*theme1:color*/")));
    QVERIFY(graphButtons.contains(QLatin1String("rgba(180, 180, 180, 80)")));
    const QString tableSheet = table(screen)->styleSheet();
    QVERIFY(tableSheet.contains(QLatin1String("/*selector=*=s*//*theme1:color*/")));
    QVERIFY(
        tableSheet.contains(QLatin1String("/*selector=notUsed-*=s*//*theme1:gridline-color*/")));
    QVERIFY(tableSheet.contains(QLatin1String(":/Resources/arrow_up_scrollbar.png")));
    QVERIFY(tableSheet.contains(QLatin1String(":/Resources/arrow_down_scrollbar.png")));
    for (const char *picture : { ":/Resources/arrow_left.png", ":/Resources/arrow_right.png",
             ":/Resources/arrow_up_scrollbar.png", ":/Resources/arrow_down_scrollbar.png" })
        QVERIFY2(!QImage(QLatin1String(picture)).isNull(), picture);
}

// A fresh screen shows page 0 with the graph button checked in an exclusive group. The table sits
// on the filter proxy, whose source is channel 0's model.
void TstESHistoryScreen::startsOnGraphPage()
{
    ESHistoryScreen screen;
    QCOMPARE(child<QStackedWidget>(screen, "es_history_stacked_widget")->currentIndex(), 0);
    QVERIFY(child<QPushButton>(screen, "page_graph_btn")->isChecked());
    QVERIFY(child<QButtonGroup>(screen, "history_navigation_btn_grp")->exclusive());
    QCOMPARE(table(screen)->model(), screen.tableFilter());
    QCOMPARE(screen.tableFilter()->sourceModel(), screen.channelModel(0));
    QVERIFY(table(screen)->verticalHeader()->isHidden());
    QVERIFY(!table(screen)->horizontalHeader()->isHidden());
    QCOMPARE(table(screen)->horizontalHeader()->font().pixelSize(), 13);
    QVERIFY(table(screen)->horizontalHeader()->font().bold());
    QCOMPARE(child<QWidget>(screen, "scrollAreaWidgetContents_5")->size(), QSize(291, 320));
    // At 24 h only zooming in is possible.
    QVERIFY(child<QPushButton>(screen, "zoom_in_btn")->isEnabled());
    QVERIFY(!child<QPushButton>(screen, "zoom_out_btn")->isEnabled());
    QVERIFY(!child<QPushButton>(screen, "move_left_btn")->isEnabled());
    QVERIFY(!child<QPushButton>(screen, "move_right_btn")->isEnabled());
    // Unknown buttons change nothing.
    QPushButton other;
    other.setObjectName(QStringLiteral("page_other_btn"));
    screen.navigationButtonClicked(&other);
    screen.navigationButtonClicked(nullptr);
    QCOMPARE(child<QStackedWidget>(screen, "es_history_stacked_widget")->currentIndex(), 0);
}

// Each of the two loggers holds one manual mark, so the table text shows which logger is the
// source.
void TstESHistoryScreen::channelSettingSwitchesGraphAndTable()
{
    HistoryLoggerContainer &container = fixture.create();
    QCOMPARE(container.historyLoggerCount(), 2);
    feedAll(*container.historyLogger(0),
        { historyfixture::markPoint(historyfixture::utc(0), QStringLiteral("Manual mark 1")) });
    feedAll(*container.historyLogger(1),
        { historyfixture::markPoint(historyfixture::utc(0), QStringLiteral("Manual mark 2")) });
    // The channel is set before construction, so the screen must start on channel 1 and show graph
    // page 1.
    local()->setHistoryShowChannel(1);
    ESHistoryScreen screen;
    QCOMPARE(screen.currentChannel(), 1);
    QCOMPARE(graphStack(screen)->currentIndex(), 1);
    screen.setHistoryLoggers(&container);
    QCOMPARE(tableMessages(table(screen)), QStringList({ "Manual mark 2" }));

    // Changing the setting while the screen exists switches the graph page and the table's source
    // together, in both directions.
    local()->setHistoryShowChannel(0);
    QCOMPARE(graphStack(screen)->currentIndex(), 0);
    QCOMPARE(tableMessages(table(screen)), QStringList({ "Manual mark 1" }));
    local()->setHistoryShowChannel(1);
    QCOMPARE(graphStack(screen)->currentIndex(), 1);
    QCOMPARE(tableMessages(table(screen)), QStringList({ "Manual mark 2" }));
}

// The first 6000 entries of markedDay are 5994 depth points and the marks at 500, 1500, 2500,
// 3500, 4500 and 5500.
void TstESHistoryScreen::markTypeSettingFiltersTable()
{
    HistoryLoggerContainer &container = fixture.create();
    ESHistoryScreen screen;
    screen.setHistoryLoggers(&container);
    // 5994 points and the six marks, live.
    feedAll(*container.historyLogger(0), markedDay().mid(0, 6000));
    // The default shows alarms, alerts, warnings, manual marks and reboots.
    QCOMPARE(tableMessages(table(screen)),
        QStringList({ "Depth Alarm", "Manual mark", "Reboot", "Alert lost" }));
    // Mark type 2 leaves only "auto gain" of the six marks.
    local()->setMarkTypeToShowOnHistoryScreen(2);
    QCOMPARE(tableMessages(table(screen)), QStringList({ "auto gain" }));
    local()->setMarkTypeToShowOnHistoryScreen(1);
    // Mark type 1 gives 1000 rows, and 999 of them have an empty message, so only one row carries
    // a mark text.
    QCOMPARE(tableMessages(table(screen)).count(QString()), 999);
    QCOMPARE(table(screen)->model()->rowCount(), 1000);
    local()->setMarkTypeToShowOnHistoryScreen(3);
    // Mark type 3 gives 1005 rows, five more than type 1.
    QCOMPARE(table(screen)->model()->rowCount(), 1005);
}

// Both channel graphs must follow the same buttons. Four zoom-ins take 24 h through 12, 6 and 3
// down to 1 h. At 1 h zooming in is disabled and zooming out is enabled.
void TstESHistoryScreen::zoomAndMoveTogether()
{
    ESHistoryScreen screen;
    auto *zoomIn = child<QPushButton>(screen, "zoom_in_btn");
    auto *zoomOut = child<QPushButton>(screen, "zoom_out_btn");
    auto *left = child<QPushButton>(screen, "move_left_btn");
    auto *right = child<QPushButton>(screen, "move_right_btn");
    for (int click = 0; click < 4; ++click)
        zoomIn->click();
    QVERIFY(!zoomIn->isEnabled());
    QVERIFY(zoomOut->isEnabled());
    QCOMPARE(graph(screen, 0)->shownHours(), 1);
    QCOMPARE(graph(screen, 1)->shownHours(), 1);
    QVERIFY(left->isEnabled());
    QVERIFY(!right->isEnabled());

    // At 1 h each move left adds 1 h to the offset, so two moves give 2.0 on both graphs. One move
    // right returns to 1.0.
    left->click();
    left->click();
    QCOMPARE(graph(screen, 0)->offsetHours(), 2.0f);
    QCOMPARE(graph(screen, 1)->offsetHours(), 2.0f);
    QVERIFY(right->isEnabled());
    right->click();
    QCOMPARE(graph(screen, 1)->offsetHours(), 1.0f);
    // After zooming out the two graphs must still agree in window and offset.
    zoomOut->click();
    QCOMPARE(graph(screen, 1)->shownHours(), graph(screen, 0)->shownHours());
    QCOMPARE(graph(screen, 1)->offsetHours(), graph(screen, 0)->offsetHours());
    QVERIFY(zoomIn->isEnabled());
}

// All 1000-point blocks of markedDay with mark type 3 give the table enough rows to scroll.
// shownScreen provides a shown screen, so the scroll bar gets a real maximum.
void TstESHistoryScreen::tableButtonScrollsToNewest()
{
    HistoryLoggerContainer &container = fixture.create();
    feedAll(*container.historyLogger(0), markedDay());
    local()->setMarkTypeToShowOnHistoryScreen(3);
    auto screen = shownScreen();
    screen->setHistoryLoggers(&container);
    vgrtest::touchClick(child<QPushButton>(*screen, "page_table_btn"));
    QCOMPARE(child<QStackedWidget>(*screen, "es_history_stacked_widget")->currentIndex(), 1);
    QVERIFY(child<QPushButton>(*screen, "page_table_btn")->isChecked());
    const QScrollBar *bar = table(*screen)->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    // Opening the table page must leave it scrolled to the last row.
    QCOMPARE(bar->value(), bar->maximum());
    vgrtest::touchClick(child<QPushButton>(*screen, "page_graph_btn"));
    QCOMPARE(child<QStackedWidget>(*screen, "es_history_stacked_widget")->currentIndex(), 0);
}

// Logger 0 gets 60 step points and logger 1 gets 120. With mark type 3 the shown channel 0 gives
// 10 table rows.
void TstESHistoryScreen::reloadDetachesOnlyShownModel()
{
    HistoryLoggerContainer &container = fixture.create();
    feedAll(*container.historyLogger(0), historygraph::steps(60));
    feedAll(*container.historyLogger(1), historygraph::steps(120));
    local()->setMarkTypeToShowOnHistoryScreen(3);
    ESHistoryScreen screen;
    screen.setHistoryLoggers(&container);
    QCOMPARE(table(screen)->model()->rowCount(), 10);

    // While the shown model reloads, the table has no rows.
    QList<int> rowsDuringReload;
    // Both models record how many rows the table shows at the moment they start reloading.
    connect(screen.channelModel(0), &ESHistoryModel::aboutToInitialize, &screen,
        [&] { rowsDuringReload.append(table(screen)->model()->rowCount()); });
    connect(screen.channelModel(1), &ESHistoryModel::aboutToInitialize, &screen,
        [&] { rowsDuringReload.append(table(screen)->model()->rowCount()); });
    QSignalSpy reset(screen.tableFilter(), &QAbstractItemModel::modelReset);
    // Reloading the shown channel 0 must detach the filter first, so its handler sees 0 rows. The
    // detach and the reattach each reset the filter, so there are at least two resets. Afterwards
    // the filter is back on channel 0 with 10 rows.
    emit container.historyLogger(0)->completeHistoryChanged();
    QCOMPARE(rowsDuringReload, QList<int>({ 0 }));
    QVERIFY(reset.count() >= 2);
    QCOMPARE(table(screen)->model()->rowCount(), 10);
    QCOMPARE(screen.tableFilter()->sourceModel(), screen.channelModel(0));

    reset.clear();
    // Reloading the hidden channel 1 leaves the table alone. Its handler sees the 10 rows still
    // shown, and the filter emits no reset. Channel 1's own model ends with 20 rows.
    emit container.historyLogger(1)->completeHistoryChanged();
    QCOMPARE(rowsDuringReload, QList<int>({ 0, 10 }));
    QCOMPARE(reset.count(), 0);
    QCOMPARE(screen.channelModel(1)->rowCount(), 20);
}

void TstESHistoryScreen::tableLayout_data()
{
    QTest::addColumn<QSize>("screenSize");
    QTest::addColumn<QList<int>>("columns");
    QTest::addColumn<int>("rowHeight");
    QTest::addColumn<int>("headerHeight");

    QTest::newRow("design size") << QSize(800, 480) << QList<int>({ 168, 84, 168 }) << 22 << 24;
    // 422 x 1.28 = 540 pixels for the columns, 361 x 1.25 = 451 for the rows.
    QTest::newRow("1024 x 600") << QSize(1024, 600) << QList<int>({ 216, 108, 216 }) << 28 << 30;
}

void TstESHistoryScreen::tableLayout()
{
    QFETCH(QSize, screenSize);
    QFETCH(QList<int>, columns);
    QFETCH(int, rowHeight);
    QFETCH(int, headerHeight);

    // The screen scale factors are those of the main window's layout.
    CustomLayout layout;
    layout.resize(screenSize);
    layout.updateScaleFactors();
    // The screen is built while the layout holds the test size's factors.
    auto screen = shownScreen();
    screen->setModelEnabled(0, true);
    // The sizes are checked only after the layout is set back to 800 x 480. So the table must keep
    // the sizes it took while the larger factors held, and later tests see the design factors
    // again.
    layout.resize(800, 480);
    layout.updateScaleFactors();

    const QHeaderView *horizontal = table(*screen)->horizontalHeader();
    QCOMPARE(QList<int>({ horizontal->sectionSize(0), horizontal->sectionSize(1),
                 horizontal->sectionSize(2) }),
        columns);
    QCOMPARE(table(*screen)->verticalHeader()->defaultSectionSize(), rowHeight);
    QCOMPARE(horizontal->height(), headerHeight);
    QCOMPARE(horizontal->sectionResizeMode(0), QHeaderView::Fixed);
    QCOMPARE(table(*screen)->verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
}

// Channel 0 gets the marked day and channel 1 gets day(4000). With mark type 3 every row shows.
void TstESHistoryScreen::pictures()
{
    HistoryLoggerContainer &container = fixture.create();
    feedAll(*container.historyLogger(0), markedDay());
    feedAll(*container.historyLogger(1), historygraph::day(4000));
    local()->setMarkTypeToShowOnHistoryScreen(3);
    auto screen = shownScreen();
    screen->setHistoryLoggers(&container);
    QVERIFY(QTest::qWaitForWindowExposed(screen.get()));
    QVERIFY(
        !vgrtest::saveScreenshot(screen.get(), QStringLiteral("eshistoryscreen_graph")).isEmpty());

    // Two zoom-ins give 6 h, and one move left shows the previous 6 h.
    screen->on_zoom_in_btn_clicked();
    screen->on_zoom_in_btn_clicked();
    screen->on_move_left_btn_clicked();
    QVERIFY(!vgrtest::saveScreenshot(screen.get(), QStringLiteral("eshistoryscreen_graph_6h"))
                 .isEmpty());

    vgrtest::touchClick(child<QPushButton>(*screen, "page_table_btn"));
    QVERIFY(
        !vgrtest::saveScreenshot(screen.get(), QStringLiteral("eshistoryscreen_table")).isEmpty());
    // Mark type 0 filters the table down to alarms and similar marks. processEvents lets the view
    // repaint before the screenshot.
    local()->setMarkTypeToShowOnHistoryScreen(0);
    QCoreApplication::processEvents();
    QVERIFY(!vgrtest::saveScreenshot(screen.get(), QStringLiteral("eshistoryscreen_table_alarms"))
                 .isEmpty());

    // The oldest alarm row, red over the black table.
    const QTableView *view = table(*screen);
    // Row 0 is the mark at index 500 of markedDay, the oldest "Depth Alarm". Its cell is sampled 4
    // pixels in from its right edge, at its vertical centre.
    QCOMPARE(view->model()->index(0, 2).data().toString(), QStringLiteral("Depth Alarm"));
    const QRect cell = view->visualRect(view->model()->index(0, 2));
    const QColor shade
        = view->viewport()->grab().toImage().pixelColor(cell.right() - 4, cell.center().y());
    QVERIFY2(shade.red() > 60 && shade.green() < 20 && shade.blue() < 20, qPrintable(shade.name()));
}

VGR_TEST_MAIN(TstESHistoryScreen)
#include "tst_eshistoryscreen.moc"
