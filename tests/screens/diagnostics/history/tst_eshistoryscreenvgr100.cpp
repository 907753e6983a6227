// test-constants: PRODUCT=VGR100
#include "screens/diagnostics/history/eshistoryscreen.h"

#include "logging/history/historylogger.h"
#include "screens/diagnostics/history/eshistoryfilterproxymodel.h"
#include "screens/diagnostics/history/eshistorymodel.h"
#include "screens/diagnostics/history/eshistorywidget.h"

#include "historyscreenfixture.h"
#include "vgrtestmain.h"
#include "widgettesting.h"

#include <QPushButton>

using namespace historyscreen;

// The one-channel product has one history logger; channel 2 can still be
// chosen and then shows an empty graph and table.
class TstESHistoryScreenVgr100 : public QObject
{
    Q_OBJECT

private slots:
    // The container here holds a single logger, yet channel 1 is selected.
    void secondChannelStaysEmpty();

private:
    HistoryContainerFixture fixture;
};

void TstESHistoryScreenVgr100::secondChannelStaysEmpty()
{
    HistoryLoggerContainer &container = fixture.create();
    // The single-channel container holds only one logger.
    QCOMPARE(container.historyLoggerCount(), 1);
    historygraph::feed(*container.historyLogger(0), historygraph::day(600));
    local()->setMarkTypeToShowOnHistoryScreen(3);
    local()->setHistoryShowChannel(1);
    auto screen = shownScreen();
    screen->setHistoryLoggers(&container);

    // Channel 1 shows graph page 1, but with no logger its depths, curve and table stay empty.
    // Channel 0's model still loads its 101 rows from day(600) with mark type 3.
    QCOMPARE(graphStack(*screen)->currentIndex(), 1);
    QVERIFY(graph(*screen, 1)->transducerDepths().isEmpty());
    QVERIFY(graph(*screen, 1)->curveSegments().isEmpty());
    QCOMPARE(table(*screen)->model()->rowCount(), 0);
    QCOMPARE(screen->channelModel(0)->rowCount(), 100 + 1);

    // Zooming, moving and opening the table page on the empty channel must not bring rows into the
    // table.
    screen->on_zoom_in_btn_clicked();
    screen->on_move_left_btn_clicked();
    vgrtest::touchClick(child<QPushButton>(*screen, "page_table_btn"));
    QCOMPARE(table(*screen)->model()->rowCount(), 0);
    QVERIFY(!vgrtest::saveScreenshot(screen.get(), QStringLiteral("eshistoryscreen_vgr100_ch2"))
                 .isEmpty());

    // Switching back to channel 0 puts its 101 rows into the table.
    local()->setHistoryShowChannel(0);
    QCOMPARE(table(*screen)->model()->rowCount(), 100 + 1);
}

VGR_TEST_MAIN(TstESHistoryScreenVgr100)
#include "tst_eshistoryscreenvgr100.moc"
