/*
 * Checks how the history model turns one channel's points and marks into rows of time, depth and
 * message text, and how the mark-type filter proxy picks rows from it. Rows come in three ways:
 * straight through appendRow, through addHistoryPoint with gap counts, or from a real history
 * logger that the model binds to and follows. The depth unit is a global option, so init puts it
 * back to metres before each test. The cases cover unit formatting, row colours, the thinning of
 * points into rows, trimming at a full day, model-tester checks and reloading on a complete
 * history change.
 */
#include "screens/diagnostics/history/eshistorymodel.h"

#include "datamodel/esdataclass.h"
#include "datamodel/esoptionssetup.h"
#include "datamodel/essetup.h"
#include "datamodel/essetupsetup.h"
#include "datamodel/esunitconverter.h"
#include "logging/history/historylogger.h"
#include "screens/diagnostics/history/eshistoryfilterproxymodel.h"

#include "historygraphfixture.h"
#include "vgrtestmain.h"

#include <QAbstractItemModelTester>
#include <QBrush>
#include <QSignalSpy>

#include <cmath>
#include <limits>

using historyfixture::utc;

namespace {

// This is the global option the model takes its depth unit from; a change here outlives the test,
// which is why init resets it.
ESOptionsSetup *options()
{
    return ESDataClass::instance()->getSetup()->SetupSetup()->OptionsSetup();
}

// Display-role text, which is empty when the model returns an invalid value.
QString cell(const QAbstractItemModel &model, int row, int column)
{
    return model.data(model.index(row, column)).toString();
}

// The background of a row, invalid when it has none.
QColor rowColour(const QAbstractItemModel &model, int row)
{
    const QVariant brush = model.data(model.index(row, 1), Qt::BackgroundRole);
    return brush.isValid() ? brush.value<QBrush>().color() : QColor();
}

// A 20 m point whose gapSteps decides how much it adds toward the next depth row.
BasicHistoryPoint gapPoint(int second, int gapSteps)
{
    BasicHistoryPoint point = historyfixture::dataPoint(utc(second), 20.0f);
    point.gapSteps = gapSteps;
    return point;
}

// The messages of the rows the filter shows, top to bottom.
QStringList shownMessages(const QAbstractItemModel &filter)
{
    QStringList messages;
    for (int row = 0; row < filter.rowCount(); ++row)
        messages.append(cell(filter, row, 2));
    return messages;
}

} // namespace

// One channel's history as a table of texts, and the mark-type filter over
// it, fed directly and from a real history logger.
class TstESHistoryModel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cellTexts_data();
    void cellTexts();
    void unitChangeKeepsExistingRows();
    void background_data();
    void background();
    void decimation_data();
    void decimation();
    void trimmingKeepsADayOfDepthRows();
    void outOfRangeGivesNoData();
    void markTypeFilter_data();
    void markTypeFilter();
    void modelsPassItemModelTester();
    void realLoggerLoadsFollowsAndReloads();
};

void TstESHistoryModel::init()
{
    // cellTexts and unitChangeKeepsExistingRows leave other units set, so each test begins from
    // metres.
    options()->setScalesDepth(DepthMeters);
}

void TstESHistoryModel::cellTexts_data()
{
    QTest::addColumn<QDateTime>("time");
    QTest::addColumn<float>("depth");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("timeText");
    QTest::addColumn<QString>("depthText");

    const QDateTime time(QDate(2021, 3, 5), QTime(14, 2, 11), Qt::UTC);
    // Day, abbreviated English month and year, then five spaces and hh:mm:ss, all in UTC.
    const QString timeText = QStringLiteral("05/Mar/2021     14:02:11");
    QTest::newRow("metres") << time << 12.34f << 0 << timeText << "12.3 m";
    // 12.34 m is 40.48 ft and 6.75 fm, which show as 40.5 ft and 6.7 fm at one decimal.
    QTest::newRow("feet") << time << 12.34f << 1 << timeText << "40.5 ft";
    QTest::newRow("fathoms") << time << 12.34f << 2 << timeText << "6.7 fm";
    QTest::newRow("just above 0.1 m") << time << 0.11f << 0 << timeText << "0.1 m";
    // A depth must be above 0.1 m to show. Exactly 0.1, zero, missing and NaN all give a dash,
    // while 0.11 still shows as 0.1 m.
    QTest::newRow("0.1 m") << time << 0.1f << 0 << timeText << "-";
    QTest::newRow("zero in feet") << time << 0.0f << 1 << timeText << "-";
    QTest::newRow("missing") << time << BasicHistoryPoint::missingValue << 0 << timeText << "-";
    QTest::newRow("not a number") << time << std::numeric_limits<float>::quiet_NaN() << 0
                                  << timeText << "-";
    QTest::newRow("December, single digits")
        << QDateTime(QDate(2024, 12, 1), QTime(0, 0, 5), Qt::UTC) << 3.0f << 0
        << "01/Dec/2024     00:00:05"
        << "3.0 m";
    // An invalid time leaves the time cell empty, but the depth is still formatted.
    QTest::newRow("invalid time") << QDateTime() << 3.0f << 0 << QString() << "3.0 m";
    // Unit 7 is no known scale, so the text falls back to metres.
    QTest::newRow("unit out of range shown in metres")
        << time << 12.34f << 7 << timeText << "12.3 m";
}

void TstESHistoryModel::cellTexts()
{
    QFETCH(QDateTime, time);
    QFETCH(float, depth);
    QFETCH(int, unit);
    QFETCH(QString, timeText);
    QFETCH(QString, depthText);

    // The unit is set before the row is appended, and the row's text uses the unit in force at
    // that moment.
    options()->setScalesDepth(unit);
    ESHistoryModel model(0);
    model.appendRow(time, depth, QStringLiteral("Manual mark"));
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.columnCount(), 3);
    QCOMPARE(cell(model, 0, 0), timeText);
    QCOMPARE(cell(model, 0, 1), depthText);
    QCOMPARE(cell(model, 0, 2), QStringLiteral("Manual mark"));
}

void TstESHistoryModel::unitChangeKeepsExistingRows()
{
    ESHistoryModel model(0);
    model.appendRow(utc(), 12.34f, QString());
    // The first row stays in metres after the switch to feet, so depth text is fixed when a row is
    // appended and not when it is read.
    options()->setScalesDepth(DepthFeet);
    model.appendRow(utc(10), 12.34f, QString());
    QCOMPARE(cell(model, 0, 1), QStringLiteral("12.3 m"));
    QCOMPARE(cell(model, 1, 1), QStringLiteral("40.5 ft"));
}

void TstESHistoryModel::background_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<float>("depth");
    QTest::addColumn<QColor>("colour");

    // Red marks alarms, orange marks warnings and reboots, and yellow marks a row with no usable
    // depth; the alpha values are part of the expected colours.
    const QColor red(255, 0, 0, 90);
    const QColor orange(255, 128, 0, 75);
    const QColor yellow(255, 255, 102, 35);
    QTest::newRow("alarm") << "Depth Alarm" << 20.0f << red;
    QTest::newRow("alr") << "Shallow Alr" << 20.0f << red;
    // An alarm with no depth is still red, so the alarm colour wins over the missing-depth yellow.
    QTest::newRow("alarm without depth") << "Depth Alarm" << 0.0f << red;
    QTest::newRow("warning") << "Warning deep" << 20.0f << orange;
    QTest::newRow("reboot") << "Reboot" << 20.0f << orange;
    QTest::newRow("alert only") << "Alert lost" << 20.0f << QColor();
    // An alert has no colour of its own, so at 0.1 m it gets the missing-depth yellow.
    QTest::newRow("alert without depth") << "Alert lost" << 0.1f << yellow;
    // Key words are matched case-sensitively, so a lower-case alarm gets no colour.
    QTest::newRow("lower-case alarm") << "depth alarm" << 20.0f << QColor();
    QTest::newRow("depth row without depth") << QString() << 0.05f << yellow;
    QTest::newRow("depth row") << QString() << 20.0f << QColor();
    QTest::newRow("non-Latin-1 alarm") << QStringLiteral("Глубина Alarm 深度") << 20.0f << red;
    // The key word sits at the very end of a 10 kB message and must still be found.
    QTest::newRow("10 kB ending in Warn")
        << QString(10 * 1024, QLatin1Char('x')) + QStringLiteral("Warn") << 20.0f << orange;
}

void TstESHistoryModel::background()
{
    QFETCH(QString, message);
    QFETCH(float, depth);
    QFETCH(QColor, colour);

    ESHistoryModel model(0);
    model.appendRow(utc(), depth, message);
    QCOMPARE(rowColour(model, 0), colour);
    QCOMPARE(cell(model, 0, 2), message);
    // Only the background role is coloured; the foreground stays unset.
    QVERIFY(!model.data(model.index(0, 0), Qt::ForegroundRole).isValid());
}

void TstESHistoryModel::decimation_data()
{
    QTest::addColumn<QList<int>>("gaps");
    QTest::addColumn<QList<int>>("rowPoints");

    // Each regular point adds one, so twelve points complete rows at the 6th and 12th points,
    // indexes 5 and 11.
    QTest::newRow("regular points") << QVector<int>(12, 0).toList() << QList<int>({ 5, 11 });
    // A point adds its gap modulo six plus one. A gap of 3 adds 4, and two regular points then
    // bring the count to 6 at index 2.
    QTest::newRow("gap of 3 counts as 4") << QList<int>({ 3, 0, 0 }) << QList<int>({ 2 });
    // 4 plus 1 makes only 5, so no row appears.
    QTest::newRow("gap of 3 and one point") << QList<int>({ 3, 0 }) << QList<int>();
    // A gap of 5 adds 6 on its own, so each of the two points makes a row.
    QTest::newRow("gap of 5 makes a row") << QList<int>({ 5, 5 }) << QList<int>({ 0, 1 });
    // A gap of 6 adds only 1, so six such points give a single row at index 5.
    QTest::newRow("gap of 6 counts as 1") << QVector<int>(6, 6).toList() << QList<int>({ 5 });
    // A gap of 8 adds 3, so the second point reaches 6.
    QTest::newRow("gap of 8 counts as 3") << QList<int>({ 8, 8 }) << QList<int>({ 1 });
    // A damaged file's negative gap counts forwards by its remainder.
    QTest::newRow("negative gap") << QList<int>({ -4, 0, 0, 0 }) << QList<int>({ 3 });
}

void TstESHistoryModel::decimation()
{
    QFETCH(QList<int>, gaps);
    QFETCH(QList<int>, rowPoints);

    ESHistoryModel model(0);
    // Points are 10 s apart, and each row carries the time of the point that completed it.
    for (int index = 0; index < gaps.size(); ++index)
        model.addHistoryPoint(gapPoint(10 * index, gaps.at(index)));
    QCOMPARE(model.rowCount(), rowPoints.size());
    for (int row = 0; row < rowPoints.size(); ++row)
        QCOMPARE(cell(model, row, 0), ESHistoryModel::timeText(utc(10 * rowPoints.at(row))));
    // depthRows counts depth rows only; in this test every row is one.
    QCOMPARE(model.depthRows(), rowPoints.size());
}

void TstESHistoryModel::trimmingKeepsADayOfDepthRows()
{
    ESHistoryModel model(0);
    // A mark older than the oldest depth row and one just after it.
    model.appendRow(utc(-5), 20.0f, QStringLiteral("Reboot"));
    model.appendRow(utc(0), 20.0f, QString());
    model.appendRow(utc(5), 20.0f, QStringLiteral("Manual mark"));
    for (int minute = 1; minute < ESHistoryModel::maxDepthRows; ++minute)
        model.appendRow(utc(60 * minute), 20.0f, QString());
    // maxDepthRows is reached with no trim: 1441 depth rows plus the two marks make 1443 rows.
    QCOMPARE(model.depthRows(), 1441);
    QCOMPARE(model.rowCount(), 1443);

    // Marks never trim.
    model.addMarkPoint(historyfixture::markPoint(utc(86500), QStringLiteral("Depth Alarm")));
    QCOMPARE(model.rowCount(), 1444);

    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // The first depth row past the limit trims the oldest depth row together with every row above
    // it, here the Reboot mark.
    model.appendRow(utc(86520), 20.0f, QString());
    QCOMPARE(removed.count(), 1);
    QCOMPARE(removed.at(0).at(1).toInt(), 0);
    // There is one removal, of rows 0 to 1, so 1444 - 2 + 1 = 1443 rows remain.
    QCOMPARE(removed.at(0).at(2).toInt(), 1);
    QCOMPARE(model.depthRows(), 1441);
    QCOMPARE(model.rowCount(), 1443);
    QCOMPARE(cell(model, 0, 2), QStringLiteral("Manual mark"));
    // A single dataChanged spans all three columns of the last row, 1442.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex(), model.index(1442, 0));
    QCOMPARE(changed.at(0).at(1).toModelIndex(), model.index(1442, 2));

    // The next one takes the newer mark with the oldest depth row left.
    model.appendRow(utc(86580), 20.0f, QString());
    // The Manual mark at 5 s goes with the depth row at 60 s. That leaves 1441 depth rows plus the
    // alarm at 86500 s, and row 0 is now at minute 2.
    QCOMPARE(model.rowCount(), 1441 + 1);
    QCOMPARE(cell(model, 0, 0), ESHistoryModel::timeText(utc(120)));
    QCOMPARE(model.depthRows(), 1441);
}

void TstESHistoryModel::outOfRangeGivesNoData()
{
    ESHistoryModel model(0);
    model.appendRow(utc(), 0.0f, QStringLiteral("Depth Alarm"));
    // Rows, columns and roles outside the table give an invalid value rather than text.
    QVERIFY(!model.data(model.index(1, 0)).isValid());
    QVERIFY(!model.data(QModelIndex()).isValid());
    QVERIFY(!model.data(model.index(0, 3)).isValid());
    QVERIFY(!model.data(model.index(0, 0), Qt::DecorationRole).isValid());
    // Header texts exist only for the three horizontal sections and only in the display role.
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Time (UTC)"));
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Depth"));
    QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), QStringLiteral("Message"));
    QVERIFY(!model.headerData(3, Qt::Horizontal).isValid());
    QVERIFY(!model.headerData(-1, Qt::Horizontal).isValid());
    QVERIFY(!model.headerData(0, Qt::Vertical).isValid());
    QVERIFY(!model.headerData(0, Qt::Horizontal, Qt::FontRole).isValid());
    // The table is flat, so a valid parent has no rows.
    QCOMPARE(model.rowCount(model.index(0, 0)), 0);
}

void TstESHistoryModel::markTypeFilter_data()
{
    QTest::addColumn<QString>("message");
    // Shown under mark types 0 (alarms and manual), 1 (basic), 2 (other)
    // and 3 (all).
    QTest::addColumn<QString>("shown");

    // Depth rows and plain messages, such as range changes or other text, show under basic and
    // under all.
    QTest::newRow("depth row") << QString() << "0101";
    QTest::newRow("manual mark") << "Manual mark"
                                 << "1001";
    QTest::newRow("auto range") << "auto Range"
                                << "0101";
    // Under type 2 only auto gain and the long auto message show; auto Range counts as basic, and
    // auto Alarm appears under all only.
    QTest::newRow("auto gain") << "auto gain"
                               << "0011";
    QTest::newRow("depth alarm") << "Depth Alarm"
                                 << "1001";
    QTest::newRow("alert") << "Alert lost"
                           << "1001";
    QTest::newRow("warning") << "Warn: deep"
                             << "1001";
    QTest::newRow("reboot") << "Reboot"
                            << "1001";
    QTest::newRow("automatic alarm") << "auto Alarm"
                                     << "0001";
    QTest::newRow("range change") << "Range 200 m"
                                  << "0101";
    // Manual Range shows both under alarms and manual and under basic.
    QTest::newRow("manual range") << "Manual Range"
                                  << "1101";
    QTest::newRow("other text") << "Power on"
                                << "0101";
    // Lower-case manual and reboot are not the key words, so this row counts as basic.
    QTest::newRow("lower-case words") << "manual reboot"
                                      << "0101";
    QTest::newRow("non-Latin-1") << QStringLiteral("Ручная Manual 手动") << "1001";
    // The word auto is found at the end of a 10 kB message.
    QTest::newRow("10 kB auto") << QString(10 * 1024, QLatin1Char('y')) + "auto"
                                << "0011";
}

void TstESHistoryModel::markTypeFilter()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);

    ESHistoryModel model(0);
    ESHistoryFilterProxyModel filter;
    filter.setSourceModel(&model);
    model.appendRow(utc(), 20.0f, message);
    for (int type = 0; type < 5; ++type) {
        filter.setMarkType(type);
        // Type 4 is expected to act like type 3, all, through qMin.
        const bool expected = shown.at(qMin(type, 3)) == QLatin1Char('1');
        QVERIFY2(filter.rowCount() == (expected ? 1 : 0), qPrintable(QString::number(type)));
    }
    // After type 4, setFilter with AllRows leaves mode 0 and the single row shown.
    filter.setFilter(QString(), QString(), ESHistoryFilterProxyModel::AllRows);
    QCOMPARE(filter.mode(), 0);
    QCOMPARE(filter.rowCount(), 1);
}

void TstESHistoryModel::modelsPassItemModelTester()
{
    ESHistoryModel model(0);
    ESHistoryFilterProxyModel filter;
    filter.setSourceModel(&model);
    const QStringList marks = { "Manual mark", "auto Range", "auto gain", "Depth Alarm" };
    int markCount = 0;
    const auto append = [&](int minute) {
        model.appendRow(utc(60 * minute), 20.0f, QString());
        // A mark comes a second after the depth row every 300 minutes and at every minute past
        // maxDepthRows, cycling through the four messages.
        if (minute % 300 == 0 || minute > ESHistoryModel::maxDepthRows)
            model.appendRow(utc(60 * minute + 1), 20.0f, marks.at(markCount++ % marks.size()));
    };
    // The checks run on every change, so they join just before the trimming.
    int minute = 0;
    // Beginning at minute 1438, the run crosses the limit at minute 1441 and trims five times, at
    // minutes 1441 to 1445, while the testers watch.
    for (; minute < ESHistoryModel::maxDepthRows - 3; ++minute)
        append(minute);
    QAbstractItemModelTester modelTester(
        &model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester filterTester(
        &filter, QAbstractItemModelTester::FailureReportingMode::QtTest);
    for (; minute < ESHistoryModel::maxDepthRows + 5; ++minute) {
        append(minute);
        // Changing the mark type at each step makes the filter re-filter while the source inserts
        // and removes rows.
        filter.setMarkType(minute % 4);
    }
    // The first mark left with the second depth row trimmed.
    filter.setMarkType(0);
    // The marks at minutes 0 to 1200 were Manual, auto Range, auto gain, Depth Alarm and Manual,
    // and the one at minute 0 has been trimmed. The four past the limit repeat auto Range, auto
    // gain, Depth Alarm and Manual.
    QCOMPARE(shownMessages(filter),
        QStringList({ "Depth Alarm", "Manual mark", "Depth Alarm", "Manual mark" }));
    filter.setMarkType(2);
    QCOMPARE(shownMessages(filter), QStringList({ "auto gain", "auto gain" }));
    // clearRows empties the filter as well and resets the depth row count.
    model.clearRows();
    QCOMPARE(filter.rowCount(), 0);
    QCOMPARE(model.depthRows(), 0);
}

void TstESHistoryModel::realLoggerLoadsFollowsAndReloads()
{
    auto logger = historygraph::logger();
    // Eight points and a mark before the model binds.
    QList<BasicHistoryPoint> points = historyfixture::dataPoints(8);
    historygraph::feed(*logger, points.mid(0, 4));
    logger->addMarkData(historyfixture::markPoint(utc(35), QStringLiteral("Manual mark")));
    historygraph::feed(*logger, points.mid(4));

    ESHistoryModel model(1);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy about(&model, &ESHistoryModel::aboutToInitialize);
    QSignalSpy finished(&model, &ESHistoryModel::finishedInitialization);
    // Binding loads the logger's existing history at once, between one aboutToInitialize and one
    // finishedInitialization.
    model.setHistoryLogger(logger.get());
    QCOMPARE(model.channelIndex(), 1);
    QCOMPARE(about.count(), 1);
    QCOMPARE(finished.count(), 1);
    // The sixth point, at 50 s, makes the first depth row, and the mark at 35 s sorts before it.
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(cell(model, 0, 2), QStringLiteral("Manual mark"));
    QCOMPARE(cell(model, 1, 0), ESHistoryModel::timeText(utc(50)));

    // Live: the fourth point after the sixth makes the next row.
    historygraph::feed(*logger, historyfixture::dataPoints(6, 80));
    logger->addMarkData(historyfixture::markPoint(utc(200), QStringLiteral("Depth Alarm")));
    // The points at 60 and 70 s already counted two, so 80 to 110 complete the row at 110 s. The
    // points at 120 and 130 s stay counted, and the alarm mark adds the fourth row.
    QCOMPARE(model.rowCount(), 4);
    QCOMPARE(cell(model, 2, 0), ESHistoryModel::timeText(utc(110)));
    QCOMPARE(cell(model, 3, 2), QStringLiteral("Depth Alarm"));

    // A reload rebuilds from the logger's list; the two points counted since
    // the last row carry over, so the first depth row comes at the fourth
    // point.
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    emit logger->completeHistoryChanged();
    QCOMPARE(about.count(), 2);
    QCOMPARE(finished.count(), 2);
    // All old rows go in a single removal before the rebuild.
    QCOMPARE(removed.count(), 1);
    QCOMPARE(model.rowCount(), 4);
    // The two carried points plus those at 0 to 30 s make six at 30 s. The points at 40 to 90 s
    // make the next row, and those at 100 to 130 s are left counting.
    QCOMPARE(cell(model, 0, 0), ESHistoryModel::timeText(utc(30)));
    QCOMPARE(cell(model, 1, 2), QStringLiteral("Manual mark"));
    QCOMPARE(cell(model, 2, 0), ESHistoryModel::timeText(utc(90)));
    QCOMPARE(cell(model, 3, 2), QStringLiteral("Depth Alarm"));

    // Rebinding follows only the new logger.
    auto other = historygraph::logger(1);
    model.setHistoryLogger(other.get());
    // The new logger is empty, so binding to it clears every row.
    QCOMPARE(model.rowCount(), 0);
    historygraph::feed(*logger, historyfixture::dataPoints(12, 300));
    // Points added to the old logger no longer reach the model.
    QCOMPARE(model.rowCount(), 0);
}

VGR_TEST_MAIN(TstESHistoryModel)
#include "tst_eshistorymodel.moc"
