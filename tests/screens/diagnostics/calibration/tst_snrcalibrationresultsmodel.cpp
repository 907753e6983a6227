/*
 * Tests the SNR results table, fed directly through setResult with channel, band, frequency label,
 * position text and the junction box's result text. A result text splits at underscores into two
 * figures, a rating letter and a comment whose dots become blanks. A row is listed only for the
 * letters G, D, P and U, and rows sort channel 1 before 2 and the high band before the low.
 * setResult on channel 1 or 2 resets the model, clearResults empties it, and hasUnacceptableResult
 * follows the listed U rows.
 */
#include "screens/diagnostics/calibration/snrcalibrationresultsmodel.h"

#include <QAbstractItemModelTester>
#include <QBrush>
#include <QSignalSpy>

#include "modeltexts.h"
#include "vgrtestmain.h"

using vgrtest::rowHeaderTexts;
using vgrtest::rowTexts;

namespace {

// Builds indexes the views never would: rows past the listed ones.
class IndexingModel : public SnrCalibrationResultsModel
{
public:
    using SnrCalibrationResultsModel::createIndex;
};

} // namespace

// The SNR result table: the junction box's result texts, which rows they
// list, in which order, and how the cells and headers read.
class TstSnrCalibrationResultsModel : public QObject
{
    Q_OBJECT

private slots:
    void resultText_data();
    void resultText();
    void statusColour_data();
    void statusColour();
    void unratedResultRemovesTheRow();
    void fourResultsListHighBeforeLow();
    void shortTextOnlyRelabels();
    void clearResultsThenOneRow();
    void otherChannelsChangeNothing_data();
    void otherChannelsChangeNothing();
    void outOfRangeIsInvalid();
    void passesTheModelTester();
};

// The position argument carries its trailing blank, so the header reads position, then "/ ", then
// the frequency label.
void TstSnrCalibrationResultsModel::resultText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<bool>("unacceptable");

    const QString longComment(10000, QLatin1Char('x'));
    // U also raises hasUnacceptableResult; the dot in the comment becomes a blank.
    QTest::newRow("unacceptable") << "37.0_00.0_U_Bottom.lost"
                                  << QStringList { "37.0", "00.0", "Unacceptable", "Bottom lost" }
                                  << true;
    // Parts after the fourth are dropped, so "_c" never shows.
    QTest::newRow("fifth part ignored")
        << "40.1_41.2_G_a.b_c" << QStringList { "40.1", "41.2", "Good", "a b" } << false;
    QTest::newRow("decent") << "1_2_D_" << QStringList { "1", "2", "Decent", "" } << false;
    // Empty figures stay empty strings, and ".." turns into two blanks.
    QTest::newRow("poor, empty parts kept")
        << "__P_.." << QStringList { "", "", "Poor", "  " } << false;
    // A 10000-character comment comes through whole.
    QTest::newRow("10 kB comment") << "37.0_38.0_G_" + longComment
                                   << QStringList { "37.0", "38.0", "Good", longComment } << false;
    // Text beyond Latin-1 passes through unchanged apart from the dot.
    QTest::newRow("beyond Latin-1")
        << QString::fromUtf8("३७_Ω_U_底.失")
        << QStringList { QString::fromUtf8("३७"), QString::fromUtf8("Ω"), "Unacceptable",
               QString::fromUtf8("底 失") }
        << true;
    // Rows listed by none of these.
    QTest::newRow("not rated") << "37.0_37.0_N_Bottom.lost" << QStringList() << false;
    // The rating must be one of the upper-case letters exactly; lower case or a whole word lists
    // nothing.
    QTest::newRow("lower case") << "37.0_00.0_u_x" << QStringList() << false;
    QTest::newRow("letter and more") << "37.0_00.0_Good_x" << QStringList() << false;
    QTest::newRow("empty") << "" << QStringList() << false;
    QTest::newRow("separator only") << "_" << QStringList() << false;
    // Fewer than four parts list nothing on a fresh model.
    QTest::newRow("three parts") << "a_b_c" << QStringList() << false;
    // This three-part text with N second lists nothing either.
    QTest::newRow("constructor text") << "00.0_N_00.0" << QStringList() << false;
}

// Every case goes in as channel 2's high band on a fresh model, so one reset is expected even when
// nothing is listed.
void TstSnrCalibrationResultsModel::resultText()
{
    QFETCH(QString, text);
    QFETCH(QStringList, cells);
    QFETCH(bool, unacceptable);

    SnrCalibrationResultsModel model;
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    model.setResult(2, false, "200 kHz", "Fwd ", text);

    QCOMPARE(resets.count(), 1);
    QCOMPARE(model.columnCount(), 4);
    QCOMPARE(model.rowCount(), cells.isEmpty() ? 0 : 1);
    QCOMPARE(model.hasUnacceptableResult(), unacceptable);
    if (cells.isEmpty())
        return;
    QCOMPARE(rowTexts(model, 0), cells);
    QCOMPARE(model.headerData(0, Qt::Vertical).toString(), QStringLiteral("Fwd / 200 kHz"));
    QCOMPARE(model.data(model.index(0, 3), Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    QVERIFY(!model.data(model.index(0, 0), Qt::ToolTipRole).isValid());
}

// Colours carry alpha; G uses fully transparent black, the same as every column other than 2.
void TstSnrCalibrationResultsModel::statusColour_data()
{
    QTest::addColumn<QString>("letter");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("good") << "G" << QColor(0, 0, 0, 0);
    QTest::newRow("decent") << "D" << QColor(255, 255, 102, 35);
    QTest::newRow("poor") << "P" << QColor(255, 128, 0, 75);
    QTest::newRow("unacceptable") << "U" << QColor(255, 0, 0, 90);
}

// Every cell returns a solid brush, and only the status column (2) takes the rating's colour.
void TstSnrCalibrationResultsModel::statusColour()
{
    QFETCH(QString, letter);
    QFETCH(QColor, colour);

    SnrCalibrationResultsModel model;
    model.setResult(1, true, "50 kHz", "Aft ", "37.0_40.0_" + letter + "_ok");
    for (int column = 0; column < 4; ++column) {
        const QBrush brush = model.data(model.index(0, column), Qt::BackgroundRole).value<QBrush>();
        QCOMPARE(brush.style(), Qt::SolidPattern);
        QCOMPARE(brush.color(), column == 2 ? colour : QColor(0, 0, 0, 0));
    }
}

// A later N result for the same channel and band drops its row and clears the unacceptable flag;
// each setResult is one reset, two in all.
void TstSnrCalibrationResultsModel::unratedResultRemovesTheRow()
{
    SnrCalibrationResultsModel model;
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    model.setResult(2, false, "200 kHz", "Fwd ", "37.0_00.0_U_Bottom.lost");
    QCOMPARE(model.rowCount(), 1);
    QVERIFY(model.hasUnacceptableResult());

    model.setResult(2, false, "200 kHz", "Fwd ", "37.0_37.0_N_Bottom.lost");
    QCOMPARE(model.rowCount(), 0);
    QVERIFY(!model.hasUnacceptableResult());
    QCOMPARE(resets.count(), 2);
}

// Results arrive in mixed order; the rows come out channel 1 high, channel 1 low, channel 2 high,
// channel 2 low, as the comments confirm.
void TstSnrCalibrationResultsModel::fourResultsListHighBeforeLow()
{
    SnrCalibrationResultsModel model;
    model.setResult(2, true, "50 kHz", "Aft ", "1_1_G_c2low");
    model.setResult(1, true, "38 kHz", "Fwd ", "1_1_D_c1low");
    model.setResult(2, false, "200 kHz", "Aft ", "1_1_P_c2high");
    model.setResult(1, false, "210 kHz", "Fwd ", "1_1_U_c1high");

    QCOMPARE(rowHeaderTexts(model),
        QStringList({ "Fwd / 210 kHz", "Fwd / 38 kHz", "Aft / 200 kHz", "Aft / 50 kHz" }));
    QStringList comments;
    for (int row = 0; row < model.rowCount(); ++row)
        comments.append(model.data(model.index(row, 3)).toString());
    QCOMPARE(comments, QStringList({ "c1high", "c1low", "c2high", "c2low" }));
}

// A text of fewer than four parts for a slot already listed updates its position and frequency
// label but keeps the old figures, rating and comment.
void TstSnrCalibrationResultsModel::shortTextOnlyRelabels()
{
    SnrCalibrationResultsModel model;
    model.setResult(1, true, "50 kHz", "Fwd ", "37.0_40.0_G_ok");
    model.setResult(1, true, "38 kHz", "Port ", "a_b_c");
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.headerData(0, Qt::Vertical).toString(), QStringLiteral("Port / 38 kHz"));
    QCOMPARE(rowTexts(model, 0), QStringList({ "37.0", "40.0", "Good", "ok" }));

    // A row that never had a rating stays out.
    model.setResult(1, false, "200 kHz", "Fwd ", "37.0_40.0");
    QCOMPARE(model.rowCount(), 1);
}

// clearResults is one reset and removes every row and the unacceptable flag raised by the U row; a
// slot filled afterwards is listed normally.
void TstSnrCalibrationResultsModel::clearResultsThenOneRow()
{
    SnrCalibrationResultsModel model;
    model.setResult(1, true, "50 kHz", "Fwd ", "1_2_G_a");
    model.setResult(1, false, "200 kHz", "Fwd ", "1_2_U_b");
    model.setResult(2, true, "50 kHz", "Aft ", "1_2_P_c");
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    model.clearResults();
    QCOMPARE(resets.count(), 1);
    QCOMPARE(model.rowCount(), 0);
    QVERIFY(!model.hasUnacceptableResult());

    model.setResult(2, false, "200 kHz", "Aft ", "3_4_D_d");
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(rowTexts(model, 0), QStringList({ "3", "4", "Decent", "d" }));
    QCOMPARE(model.headerData(0, Qt::Vertical).toString(), QStringLiteral("Aft / 200 kHz"));
}

void TstSnrCalibrationResultsModel::otherChannelsChangeNothing_data()
{
    QTest::addColumn<int>("channel");
    QTest::newRow("zero") << 0;
    QTest::newRow("three") << 3;
    QTest::newRow("negative") << -1;
}

// Channels other than 1 and 2 are ignored entirely: no reset, no new row, no unacceptable flag
// even from a U text, and the listed row keeps its texts and label.
void TstSnrCalibrationResultsModel::otherChannelsChangeNothing()
{
    QFETCH(int, channel);
    SnrCalibrationResultsModel model;
    model.setResult(2, true, "50 kHz", "Aft ", "1_2_G_listed");
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);

    model.setResult(channel, true, "24 kHz", "Strb ", "9_9_U_other");
    QCOMPARE(resets.count(), 0);
    QCOMPARE(model.rowCount(), 1);
    QVERIFY(!model.hasUnacceptableResult());
    QCOMPARE(rowTexts(model, 0), QStringList({ "1", "2", "Good", "listed" }));
    QCOMPARE(model.headerData(0, Qt::Vertical).toString(), QStringLiteral("Aft / 50 kHz"));
}

// IndexingModel reaches the protected createIndex, so data() can be asked about indexes that
// index() would refuse. Column 3's header reads Comment; vertical section 1 is invalid because
// only one row is listed.
void TstSnrCalibrationResultsModel::outOfRangeIsInvalid()
{
    IndexingModel model;
    model.setResult(1, true, "50 kHz", "Fwd ", "1_2_G_a");
    QCOMPARE(model.headerData(3, Qt::Horizontal).toString(), QStringLiteral("Comment"));
    // A cell is no parent of rows.
    QCOMPARE(model.rowCount(model.index(0, 0)), 0);
    QCOMPARE(model.columnCount(model.index(0, 0)), 0);
    QCOMPARE(model.headerData(0, Qt::Horizontal, Qt::ToolTipRole), QVariant());
    QCOMPARE(model.headerData(0, Qt::Vertical, Qt::ToolTipRole), QVariant());
    for (int section : { -1, 4 })
        QCOMPARE(model.headerData(section, Qt::Horizontal), QVariant());
    for (int section : { -1, 1, 4 })
        QCOMPARE(model.headerData(section, Qt::Vertical), QVariant());
    for (Qt::ItemDataRole role : { Qt::DisplayRole, Qt::BackgroundRole, Qt::TextAlignmentRole }) {
        QCOMPARE(model.data(model.createIndex(0, 4), role), QVariant());
        QCOMPARE(model.data(model.createIndex(1, 0), role), QVariant());
        QCOMPARE(model.data(model.createIndex(-1, 0), role), QVariant());
        QCOMPARE(model.data(QModelIndex(), role), QVariant());
    }
}

void TstSnrCalibrationResultsModel::passesTheModelTester()
{
    SnrCalibrationResultsModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Step parity makes channel 1 always the low band and channel 2 always the high band, while
    // the texts cycle through G, U, N, a one-part text and a five-part text; the tester checks
    // each reset.
    const QString texts[] = { "1_2_G_a", "1_2_U_b.c", "1_2_N_d", "x", "1_2_P_e_f" };
    int step = 0;
    for (const QString &text : texts) {
        for (int channel = 1; channel <= 2; ++channel) {
            model.setResult(channel, step % 2 == 0, "50 kHz", "Fwd ", text);
            ++step;
        }
    }
    model.clearResults();
    // After clearing, a single high-band result lists exactly one row.
    model.setResult(1, false, "200 kHz", "Fwd ", "1_2_D_g");
    QCOMPARE(model.rowCount(), 1);
}

VGR_TEST_MAIN(TstSnrCalibrationResultsModel)
#include "tst_snrcalibrationresultsmodel.moc"
