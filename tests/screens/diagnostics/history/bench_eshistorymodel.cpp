#include "screens/diagnostics/history/eshistorymodel.h"

#include "logging/history/historylogger.h"
#include "screens/diagnostics/history/eshistoryfilterproxymodel.h"

#include "historygraphfixture.h"
#include "vgrtestmain.h"

using historyfixture::utc;

namespace {

const QStringList marks
    = { "Depth Alarm", "Manual mark", "auto Range", "Reboot", "Alert lost", "auto gain" };

} // namespace

// Each history point appends a row, trimming at a full day; a reload formats
// a day of points; a mark-type change re-filters the whole table.
class BenchESHistoryModel : public QObject
{
    Q_OBJECT

private slots:
    void initializeData();
    void appendRowOnFullDay();
    void refilter_data();
    void refilter();
};

// A day of points with 200 marks among them.
void BenchESHistoryModel::initializeData()
{
    auto logger = historygraph::logger();
    {
        historyfixture::QuietDebug quiet;
        const QList<BasicHistoryPoint> day = historygraph::day();
        for (int index = 0; index < day.size(); ++index) {
            logger->addHistoryData(day.at(index));
            if (index % 43 == 0 && index / 43 < 200)
                logger->addMarkData(historyfixture::markPoint(
                    day.at(index).time.addSecs(5), marks.at(index % marks.size())));
        }
    }
    QCOMPARE(logger->historyPointCount(), 8640 + 200);
    ESHistoryModel model(0);
    model.setHistoryLogger(logger.get());
    QCOMPARE(model.rowCount(), 1440 + 200);
    QBENCHMARK
    {
        model.initializeData();
    }
}

// Each new depth row drops the oldest one.
void BenchESHistoryModel::appendRowOnFullDay()
{
    ESHistoryModel model(0);
    for (int minute = 0; minute < ESHistoryModel::maxDepthRows; ++minute)
        model.appendRow(utc(60 * minute), 25.0f, QString());
    int minute = ESHistoryModel::maxDepthRows;
    QBENCHMARK
    {
        model.appendRow(utc(60 * minute++), 25.0f, QString());
    }
    QCOMPARE(model.depthRows(), ESHistoryModel::maxDepthRows);
}

void BenchESHistoryModel::refilter_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("alarms and manual") << 0;
    QTest::newRow("basic") << 1;
    QTest::newRow("other") << 2;
    QTest::newRow("all") << 3;
}

// About 1700 rows: a day of depth rows and some 260 marks.
void BenchESHistoryModel::refilter()
{
    QFETCH(int, type);
    ESHistoryModel model(0);
    ESHistoryFilterProxyModel filter;
    filter.setSourceModel(&model);
    for (int minute = 0; minute < ESHistoryModel::maxDepthRows; ++minute) {
        model.appendRow(utc(60 * minute), 25.0f, QString());
        if (minute % 11 == 0 || minute % 13 == 0)
            model.appendRow(utc(60 * minute + 5), 25.0f, marks.at(minute % marks.size()));
    }
    QVERIFY(model.rowCount() > 1650 && model.rowCount() < 1750);
    QBENCHMARK
    {
        filter.setMarkType(type);
    }
}

VGR_TEST_MAIN(BenchESHistoryModel)
#include "bench_eshistorymodel.moc"
