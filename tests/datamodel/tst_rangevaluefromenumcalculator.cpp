/*
 * Checks the shared range calculator. It turns a range index and a unit into a table value and
 * converts that value to meters, feet or fathoms. It also maps range indexes to and from a shorter
 * list of maximum-range indexes. Indexes past either end of the table read the nearest end, and
 * maximum-range lookups outside the table give index 3 or its values. Converted values are floats,
 * so they are compared within a relative tolerance.
 */
#include "datamodel/rangevaluefromenumcalculator.h"

#include "vgrtestmain.h"

#include <limits>

class TstRangeValueFromEnumCalculator : public QObject
{
    Q_OBJECT

private slots:
    void rangeValues_data();
    void rangeValues();
    void indexesOutsideTheListsReadTheNearestEnd_data();
    void indexesOutsideTheListsReadTheNearestEnd();
    void maximumRange_data();
    void maximumRange();

private:
    // The singleton is shared by all test functions; the tests only read from it.
    RangeValueFromEnumCalculator *calculator = RangeValueFromEnumCalculator::instance();
};

static bool agrees(float value, double expected)
{
    // Relative tolerance: for an expected 656.17 feet the float may be off by 656.17 × 5e-5 ≈
    // 0.033, which lets the table's rounded reference values pass. An expected value of 0 would
    // need an exact match.
    return qAbs(double(value) - expected) <= 5e-5 * qAbs(expected);
}

void TstRangeValueFromEnumCalculator::rangeValues_data()
{
    // Columns: range index and unit, the raw table value in that unit, then the expected meters,
    // feet and fathoms.
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("unit");
    QTest::addColumn<float>("value");
    QTest::addColumn<double>("meters");
    QTest::addColumn<double>("feet");
    QTest::addColumn<double>("fathoms");
    QTest::newRow("first, metres") << 0 << 0 << 5.0f << 5.0 << 16.404 << 2.7340;
    QTest::newRow("200 m") << 6 << 0 << 200.0f << 200.0 << 656.17 << 109.36;
    // The unit picks the table: index 6 in unit 1 is 650 ft, and 650 × 0.3048 = 198.12 m. In unit
    // 2 it is 100 fm, and 100 × 1.8288 = 182.88 m.
    QTest::newRow("650 ft") << 6 << 1 << 650.0f << 198.12 << 650.0 << 108.33;
    QTest::newRow("100 fm") << 6 << 2 << 100.0f << 182.88 << 600.0 << 100.0;
    // Unit 7 reads the same table as unit 2 and gives the same results.
    QTest::newRow("other units read fathoms") << 6 << 7 << 100.0f << 182.88 << 600.0 << 100.0;
    QTest::newRow("5000 m") << 26 << 0 << 5000.0f << 5000.0 << 16404.0 << 2734.0;
    QTest::newRow("16000 ft") << 26 << 1 << 16000.0f << 4876.8 << 16000.0 << 2666.7;
    QTest::newRow("last, fathoms") << 27 << 2 << 3250.0f << 5943.6 << 19500.0 << 3250.0;
}

void TstRangeValueFromEnumCalculator::rangeValues()
{
    QFETCH(int, index);
    QFETCH(int, unit);
    QFETCH(float, value);
    QFETCH(double, meters);
    QFETCH(double, feet);
    QFETCH(double, fathoms);
    // The raw value comes straight from the table, so it is compared exactly.
    QCOMPARE(calculator->rangeValue(index, unit), value);
    QVERIFY(agrees(calculator->rangeValueInMeters(index, unit), meters));
    QVERIFY(agrees(calculator->rangeValueInFeet(index, unit), feet));
    QVERIFY(agrees(calculator->rangeValueInFathoms(index, unit), fathoms));
}

void TstRangeValueFromEnumCalculator::indexesOutsideTheListsReadTheNearestEnd_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<float>("meters");
    // Index -1 and the lowest int both read the first entry (5 m); 28 and the highest int read the
    // last entry, which is 6000 in unit 0.
    QTest::newRow("-1") << -1 << 5.0f;
    QTest::newRow("lowest integer") << std::numeric_limits<int>::min() << 5.0f;
    QTest::newRow("28") << 28 << 6000.0f;
    QTest::newRow("highest integer") << std::numeric_limits<int>::max() << 6000.0f;
}

void TstRangeValueFromEnumCalculator::indexesOutsideTheListsReadTheNearestEnd()
{
    QFETCH(int, index);
    QFETCH(float, meters);
    QCOMPARE(calculator->rangeValue(index, 0), meters);
    QCOMPARE(calculator->rangeValueInMeters(index, 0), meters);
    // Converting a feet-unit value to feet gives the raw value back, even for a clamped index.
    QCOMPARE(calculator->rangeValueInFeet(index, 1), calculator->rangeValue(index, 1));
    // A range index outside the table maps to maximum-range index 3.
    QCOMPARE(calculator->maxRangeIndexFromRangeIndex(index), 3);
}

void TstRangeValueFromEnumCalculator::maximumRange_data()
{
    QTest::addColumn<int>("maxRangeIndex");
    QTest::addColumn<int>("rangeIndex");
    QTest::addColumn<float>("meters");
    // Maximum-range indexes 0 to 7 in order, with their range indexes and their meter values.
    const int rangeIndexes[] = { 6, 10, 12, 22, 23, 24, 25, 26 };
    const float meters[] = { 200, 400, 500, 1000, 2000, 3000, 4000, 5000 };
    for (int index = 0; index < 8; ++index)
        QTest::addRow("%d", index) << index << rangeIndexes[index] << meters[index];
    // Indexes 8 and -1 both fall back to the row of index 3: range index 22 and 1000 m.
    QTest::newRow("8") << 8 << 22 << 1000.0f;
    QTest::newRow("-1") << -1 << 22 << 1000.0f;
}

void TstRangeValueFromEnumCalculator::maximumRange()
{
    QFETCH(int, maxRangeIndex);
    QFETCH(int, rangeIndex);
    QFETCH(float, meters);
    QCOMPARE(calculator->rangeIndexFromMaxRangeIndex(maxRangeIndex), rangeIndex);
    QCOMPARE(calculator->maxRangeValueInMeters(maxRangeIndex, 0), meters);
    // The reverse mapping is checked only for the eight table rows, since 8 and -1 never come back
    // from it.
    if (maxRangeIndex >= 0 && maxRangeIndex < 8)
        QCOMPARE(calculator->maxRangeIndexFromRangeIndex(rangeIndex), maxRangeIndex);
    // Range indexes of no maximum range.
    QCOMPARE(calculator->maxRangeIndexFromRangeIndex(7), 3);
    QCOMPARE(calculator->maxRangeIndexFromRangeIndex(27), 3);
}

VGR_TEST_MAIN(TstRangeValueFromEnumCalculator)
#include "tst_rangevaluefromenumcalculator.moc"
