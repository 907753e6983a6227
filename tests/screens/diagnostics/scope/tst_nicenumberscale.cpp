/*
 * Qt Test suite for NiceNumberScale, a scale that turns a value interval into a tick spacing,
 * rounded bounds and a number of decimals. The scale rows set an interval from 0 and check
 * spacing, niceMin, niceMax and decimals; the niceNumber rows check the static rounding of one
 * value, either to the nearest nice value or upward, including zero, negative, NaN, infinite and
 * largest-float input. The degenerate rows require a positive, finite spacing and bounds that
 * enclose the input, however odd the interval or tick count.
 */
#include "screens/diagnostics/scope/nicenumberscale.h"

#include <cmath>
#include <limits>

#include "vgrtestmain.h"

class TstNiceNumberScale : public QObject
{
    Q_OBJECT

private slots:
    void scale_data();
    void scale();
    void niceNumber_data();
    void niceNumber();
    void degenerateInputStaysFinite_data();
    void degenerateInputStaysFinite();
};

void TstNiceNumberScale::scale_data()
{
    QTest::addColumn<float>("max");
    QTest::addColumn<float>("spacing");
    QTest::addColumn<float>("niceMax");
    QTest::addColumn<int>("decimals");
    // With max 19.94 the spacing is 2 and niceMax rounds up to the next multiple, 20; decimals
    // follow the spacing, so 0.5 gives 1 and 0.01 gives 2.
    QTest::newRow("scope default 258 counts") << 19.94f << 2.0f << 20.0f << 0;
    QTest::newRow("rounded up to the spacing") << 15.5f << 2.0f << 16.0f << 0;
    QTest::newRow("on a multiple stays") << 20.0f << 2.0f << 20.0f << 0;
    QTest::newRow("below one") << 0.75f << 0.1f << 0.8f << 1;
    QTest::newRow("fifty counts") << 50 * 0.0773f << 0.5f << 4.0f << 1;
    // 311 times 0.0773 is about 24.04, so spacing 5 puts niceMax at 25 with no decimals.
    QTest::newRow("311 counts") << 311 * 0.0773f << 5.0f << 25.0f << 0;
    QTest::newRow("one count") << 0.0773f << 0.01f << 0.08f << 2;
}

void TstNiceNumberScale::scale()
{
    QFETCH(float, max);
    QFETCH(float, spacing);
    QFETCH(float, niceMax);
    QFETCH(int, decimals);
    NiceNumberScale scale;
    scale.setMinMax(0.0f, max);
    QCOMPARE(scale.tickSpacing(), spacing);
    QCOMPARE(scale.niceMin(), 0.0f);
    QCOMPARE(scale.niceMax(), niceMax);
    QCOMPARE(scale.decimals(), decimals);
}

void TstNiceNumberScale::niceNumber_data()
{
    QTest::addColumn<float>("x");
    QTest::addColumn<bool>("nearest");
    QTest::addColumn<float>("result");
    // The nearest rows round 1.49 down to 1 and 1.5 up to 2, while the loose rows keep 5 but take
    // 5.01 up to 10.
    QTest::newRow("nearest 1.49") << 1.49f << true << 1.0f;
    QTest::newRow("nearest 1.5") << 1.5f << true << 2.0f;
    QTest::newRow("nearest 3") << 3.0f << true << 5.0f;
    QTest::newRow("nearest 7") << 7.0f << true << 10.0f;
    QTest::newRow("nearest 2.22") << 2.22f << true << 2.0f;
    QTest::newRow("loose 1") << 1.0f << false << 1.0f;
    QTest::newRow("loose 2") << 2.0f << false << 2.0f;
    QTest::newRow("loose 5") << 5.0f << false << 5.0f;
    QTest::newRow("loose 5.01") << 5.01f << false << 10.0f;
    QTest::newRow("loose 19.94") << 19.94f << false << 20.0f;
    QTest::newRow("loose 0.75") << 0.75f << false << 1.0f;
    QTest::newRow("loose 4200") << 4200.0f << false << 5000.0f;
    // Zero, negative, NaN and infinite inputs all give 1, and the largest float comes back
    // unchanged rather than overflowing.
    QTest::newRow("zero") << 0.0f << false << 1.0f;
    QTest::newRow("negative") << -3.0f << true << 1.0f;
    QTest::newRow("not a number") << std::numeric_limits<float>::quiet_NaN() << true << 1.0f;
    QTest::newRow("infinite") << std::numeric_limits<float>::infinity() << false << 1.0f;
    QTest::newRow("largest float")
        << std::numeric_limits<float>::max() << false << std::numeric_limits<float>::max();
}

void TstNiceNumberScale::niceNumber()
{
    QFETCH(float, x);
    QFETCH(bool, nearest);
    QFETCH(float, result);
    QCOMPARE(NiceNumberScale::niceNumber(x, nearest), result);
}

// Empty, inverted and tiny intervals and too few ticks: the owner divides by
// the spacing and takes logarithms of it.
void TstNiceNumberScale::degenerateInputStaysFinite_data()
{
    QTest::addColumn<float>("min");
    QTest::addColumn<float>("max");
    QTest::addColumn<int>("maxTicks");
    // Covers equal bounds, reversed bounds, subnormal extents down to the smallest float, and tick
    // counts of 2, 1, 0 and -5.
    QTest::newRow("empty at 0") << 0.0f << 0.0f << 10;
    QTest::newRow("empty at 5") << 5.0f << 5.0f << 10;
    QTest::newRow("inverted") << 10.0f << 0.0f << 10;
    QTest::newRow("subnormal extent") << 0.0f << 1e-40f << 10;
    QTest::newRow("smallest extent") << 0.0f << std::numeric_limits<float>::denorm_min() << 10;
    QTest::newRow("one tick") << 0.0f << 20.0f << 1;
    QTest::newRow("no ticks") << 0.0f << 20.0f << 0;
    QTest::newRow("negative ticks") << 0.0f << 20.0f << -5;
    QTest::newRow("two ticks") << 0.0f << 20.0f << 2;
}

void TstNiceNumberScale::degenerateInputStaysFinite()
{
    QFETCH(float, min);
    QFETCH(float, max);
    QFETCH(int, maxTicks);
    NiceNumberScale scale;
    // The tick limit is set before the interval, and the checks read the state after both calls.
    scale.setMaxTicks(maxTicks);
    scale.setMinMax(min, max);
    QVERIFY(scale.tickSpacing() > 0.0f);
    QVERIFY(std::isfinite(scale.tickSpacing()));
    QVERIFY(std::isfinite(scale.niceMin()));
    QVERIFY(std::isfinite(scale.niceMax()));
    // For the inverted row (10 to 0) this only needs niceMin at most 10 and niceMax at least 0.
    QVERIFY(scale.niceMin() <= min);
    QVERIFY(scale.niceMax() >= max);
    QVERIFY(scale.decimals() >= 0);
}

VGR_TEST_MAIN(TstNiceNumberScale)
#include "tst_nicenumberscale.moc"
