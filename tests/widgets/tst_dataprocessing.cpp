/*
 * Checks the DataProcessing functions on rows of signed 8-bit samples held in std::vector<qint8>
 * and passed as a pointer and a count. Covered are the smoothing filter, the steepest-rise search
 * and its scaled form, block sums, searches for the largest value and for the minimum and maximum,
 * and the leading-edge search on a single row or on a row of a matrix. Row is registered as a
 * metatype so that data functions can use it as a column type. The test runs without an
 * application object.
 */
#include "widgets/dataprocessing.h"

#include <QtTest>

#include <vector>

namespace {

using Row = std::vector<qint8>;

// Builds count copies of value cast to qint8.
Row constantRow(int count, int value)
{
    return Row(count, static_cast<qint8>(value));
}

} // namespace

// Needed for QTest::addColumn<Row> and QFETCH(Row, ...) in the data-driven tests.
Q_DECLARE_METATYPE(Row)

class TstDataProcessing : public QObject
{
    Q_OBJECT

private slots:
    void filterKeepsConstantRows_data();
    void filterKeepsConstantRows();
    void filterFollowsStepSlowly();
    void filterDampsSingleSpike();
    void filterWritesNothingForEmptyRow();
    void steepestRise_data();
    void steepestRise();
    void blockSumsReadUnsigned();
    void indexOfLargest_data();
    void indexOfLargest();
    void minMaxPositions_data();
    void minMaxPositions();
    void leadingEdge_data();
    void leadingEdge();
    void leadingEdgeReadsNothingBeforeTheFirstSample();
    void echoEdgeInRow_data();
    void echoEdgeInRow();
};

void TstDataProcessing::filterKeepsConstantRows_data()
{
    QTest::addColumn<int>("value");
    QTest::newRow("zero") << 0;
    QTest::newRow("middle") << 64;
    QTest::newRow("largest") << 127;
}

void TstDataProcessing::filterKeepsConstantRows()
{
    QFETCH(int, value);
    const Row in = constantRow(500, value);
    // Pre-filled with -1 so that any output the filter fails to write shows up in the comparison.
    Row out(500, qint8(-1));
    DataProcessing::filterSamples(in.data(), int(in.size()), out.data());
    // A constant input comes out unchanged, at 0 and at the upper limit 127 as well.
    QCOMPARE(out, in);
}

void TstDataProcessing::filterFollowsStepSlowly()
{
    Row in = constantRow(400, 0);
    // A step from 0 to 100 at index 100.
    std::fill(in.begin() + 100, in.end(), qint8(100));
    Row out(400, qint8(-1));
    DataProcessing::filterSamples(in.data(), int(in.size()), out.data());
    QCOMPARE(out.at(99), qint8(0));
    // The output rises monotonically behind the step and never overshoots 100.
    for (int i = 101; i < 400; ++i)
        QVERIFY(out.at(i) >= out.at(i - 1) && out.at(i) <= 100);
    // The settled gain of about 0.066 takes a sixteenth of the distance per
    // sample, and truncation stops the estimate once that is below 1.
    QCOMPARE(QVector<int>({ out.at(100), out.at(110), out.at(120), out.at(399) }),
        QVector<int>({ 6, 49, 71, 85 }));
}

void TstDataProcessing::filterDampsSingleSpike()
{
    Row in = constantRow(200, 20);
    in[150] = 127;
    Row out(200, qint8(-1));
    DataProcessing::filterSamples(in.data(), int(in.size()), out.data());
    // The single 127 among samples of 20 shows as only 27, and 49 samples later the output is back
    // at 20.
    QCOMPARE(out.at(150), qint8(27));
    QCOMPARE(out.at(199), qint8(20));
}

void TstDataProcessing::filterWritesNothingForEmptyRow()
{
    Row out(3, qint8(9));
    DataProcessing::filterSamples(nullptr, 0, out.data());
    DataProcessing::filterSamples(nullptr, -4, out.data());
    // A count of zero or below writes nothing and must not read the null input.
    QCOMPARE(out, constantRow(3, 9));
}

void TstDataProcessing::steepestRise_data()
{
    QTest::addColumn<Row>("samples");
    QTest::addColumn<int>("index");
    Row dipAndPeak9 = constantRow(30, 50);
    dipAndPeak9[3] = 0;
    dipAndPeak9[12] = 127;
    Row dipAndPeak10 = dipAndPeak9;
    dipAndPeak10[12] = 50;
    // Moving the peak to 13 puts it ten positions after the dip at 3 but nine after index 4, whose
    // 50 rises by 77 to it, and the expected index becomes 4.
    dipAndPeak10[13] = 127;
    Row ramp = constantRow(40, 0);
    for (int i = 0; i < 40; ++i)
        ramp[i] = qint8(qMin(127, i >= 20 ? (i - 20) * 12 : 0));
    Row falling(20);
    for (int i = 0; i < 20; ++i)
        falling[i] = qint8(100 - i);
    Row twoEqual = constantRow(40, 50);
    twoEqual[5] = 0;
    twoEqual[10] = 100;
    twoEqual[25] = 0;
    twoEqual[30] = 100;
    Row lastSample = constantRow(20, 0);
    // The only rise ends on the last sample, and the expected result is index 0, the same as for a
    // row with no rise.
    lastSample[19] = 127;

    QTest::newRow("rise over 9 positions is one rise") << dipAndPeak9 << 3;
    QTest::newRow("rise over 10 positions is not") << dipAndPeak10 << 4;
    QTest::newRow("ramp: where it leaves the floor") << ramp << 20;
    QTest::newRow("falling row") << falling << 0;
    QTest::newRow("equal rises: the earliest") << twoEqual << 5;
    QTest::newRow("the last sample is not reached") << lastSample << 0;
    QTest::newRow("empty") << Row() << 0;
}

void TstDataProcessing::steepestRise()
{
    QFETCH(Row, samples);
    QFETCH(int, index);
    QCOMPARE(DataProcessing::steepestRiseIndex(samples.data(), int(samples.size())), index);
    // For every row the scaled form is 25 times the plain index.
    QCOMPARE(
        DataProcessing::scaledSteepestRiseIndex(samples.data(), int(samples.size())), index * 25);
}

void TstDataProcessing::blockSumsReadUnsigned()
{
    const Row samples = { 1, 2, 3, -1, 127, 0, -128, 5, 99 };
    std::vector<int> sums(4, -7);
    DataProcessing::blockSums(samples.data(), 3, 3, sums.data());
    // Blocks of three samples are summed with each byte read as unsigned, so -1 counts as 255 and
    // -128 as 128, and the fourth slot keeps its -7.
    QCOMPARE(sums, std::vector<int>({ 6, 255 + 127, 128 + 5 + 99, -7 }));
    // A block count of 0 writes nothing, so the first sum is still 6.
    DataProcessing::blockSums(samples.data(), 0, 3, sums.data());
    QCOMPARE(sums.at(0), 6);
}

void TstDataProcessing::indexOfLargest_data()
{
    QTest::addColumn<Row>("samples");
    QTest::addColumn<int>("index");
    // Rows whose largest value is 0 or below, and the empty row, all give index 0.
    QTest::newRow("all zero") << constantRow(50, 0) << 0;
    QTest::newRow("all negative") << constantRow(50, -3) << 0;
    QTest::newRow("empty") << Row() << 0;
    QTest::newRow("single peak") << Row({ 0, 4, 9, 3 }) << 2;
    QTest::newRow("equal peaks: the first") << Row({ 0, 9, 2, 9, 1 }) << 1;
    QTest::newRow("rising to the end") << Row({ 1, 2, 3, 127 }) << 3;
}

void TstDataProcessing::indexOfLargest()
{
    QFETCH(Row, samples);
    QFETCH(int, index);
    QCOMPARE(DataProcessing::indexOfLargestSample(samples.data(), int(samples.size())), index);
    const std::vector<int> values(samples.begin(), samples.end());
    // The same rows widened to int must give the same index from the search over sums.
    QCOMPARE(DataProcessing::indexOfLargestSum(values.data(), int(values.size())), index);
}

void TstDataProcessing::minMaxPositions_data()
{
    QTest::addColumn<Row>("samples");
    QTest::addColumn<int>("minPos");
    QTest::addColumn<int>("maxPos");
    QTest::newRow("plain") << Row({ 5, 9, 1, 7 }) << 2 << 1;
    QTest::newRow("equal extremes: the first") << Row({ 3, 8, 3, 8 }) << 0 << 1;
    // With all samples 0 the minimum is written at index 0, while the maximum stays unwritten.
    QTest::newRow("all zero: no maximum") << constantRow(4, 0) << 0 << -1;
    QTest::newRow("negative samples count as they are") << Row({ 4, -5, 6, -9 }) << 3 << 2;
    QTest::newRow("empty: nothing written") << Row() << -1 << -1;
}

void TstDataProcessing::minMaxPositions()
{
    QFETCH(Row, samples);
    QFETCH(int, minPos);
    QFETCH(int, maxPos);
    // Start at -1 so that an output the function does not write stays visible as -1.
    int foundMin = -1;
    int foundMax = -1;
    DataProcessing::minMaxPositions(samples.data(), int(samples.size()), &foundMin, &foundMax);
    QCOMPARE(foundMin, minPos);
    QCOMPARE(foundMax, maxPos);
}

void TstDataProcessing::leadingEdge_data()
{
    QTest::addColumn<Row>("samples");
    QTest::addColumn<int>("peak");
    QTest::addColumn<int>("window");
    QTest::addColumn<int>("edge");
    // Window 2..9 of { 0, 0, 10, 20, 40, 80, 100, 120, 127, 127, 127 }:
    // span 10..127, threshold 127 - 117 * 30 / 100 = 92.
    const Row echo = { 0, 0, 10, 20, 40, 80, 100, 120, 127, 127, 127 };
    // Index 5 (80) is the latest sample in the window below 92; index 6 (100) already lies above
    // it.
    QTest::newRow("first sample below the threshold") << echo << 10 << 8 << 5;
    const Row lowPeak = { 100, 100, 100, 100, 10 };
    QTest::newRow("peak itself below the threshold") << lowPeak << 4 << 4 << 4;
    const Row flat = constantRow(12, 60);
    // With every sample at 60 none is below the threshold, and the window start 11 - 6 = 5 is
    // returned.
    QTest::newRow("nothing below the threshold: the start") << flat << 11 << 6 << 5;
    QTest::newRow("window 0") << echo << 6 << 0 << 6;
    // Here the result is peak minus window, 6 - (-2) = 8.
    QTest::newRow("negative window") << echo << 6 << -2 << 8;
    // Threshold 50 - (50 - 0) * 30 / 100 = 35; a sample at it is not below.
    const Row atThreshold = { 0, 50, 34, 35, 50 };
    // Index 3 holds exactly 35 and is not below the threshold, so the edge falls back to index 2
    // (34).
    QTest::newRow("at the threshold is not below") << atThreshold << 4 << 4 << 2;
}

void TstDataProcessing::leadingEdge()
{
    QFETCH(Row, samples);
    QFETCH(int, peak);
    QFETCH(int, window);
    QFETCH(int, edge);
    QCOMPARE(DataProcessing::leadingEdge(samples.data(), peak, window), edge);
}

void TstDataProcessing::leadingEdgeReadsNothingBeforeTheFirstSample()
{
    // The window of 10 before peak 4 would begin 6 samples before the row.
    // The row alone puts the threshold at 110 - 100 * 30 / 100 = 80, which
    // sample 1 is not below; the guard samples in front would raise it to
    // 92 and make sample 1 the edge.
    Row buffer = constantRow(20, 127);
    // Only sample 0 (10) lies under 80, so the edge is 0.
    const Row row = { 10, 85, 100, 110, 120 };
    // The row sits at offset 10 of a buffer of 127s, so the function reads guard samples if it
    // looks in front of the pointer.
    std::copy(row.begin(), row.end(), buffer.begin() + 10);
    QCOMPARE(DataProcessing::leadingEdge(buffer.data() + 10, 4, 10), 0);
}

void TstDataProcessing::echoEdgeInRow_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("edge");
    QTest::newRow("first row") << 0 << 1;
    QTest::newRow("second row") << 1 << 8;
    QTest::newRow("third row reaches into the row before") << 2 << 8;
}

void TstDataProcessing::echoEdgeInRow()
{
    QFETCH(int, row);
    QFETCH(int, edge);
    // Three rows of width 5, each with a rising echo.
    const Row matrix = {
        0, 5, 90, 127, 20, // row 0: peak at 3
        0, 0, 40, 80, 100, // row 1: peak at 9
        110, 120, 125, 127, 0, // row 2: peak at 13
    };
    // Edges are indices into the whole matrix, so rows 1 and 2 both give index 8 (80); in row 2
    // the edge lies back in row 1.
    QCOMPARE(DataProcessing::echoEdgeInRow(matrix.data(), row, 5), edge);
}

QTEST_APPLESS_MAIN(TstDataProcessing)
#include "tst_dataprocessing.moc"
