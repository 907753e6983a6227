/*
 * Checks the time-varied gain helpers: the absorption table lookup, removing gain from one 32-bit
 * sample, building a 16-bit gain curve, and removing or applying gain across a line of samples.
 * Ranges below 1 m, zero, negative or NaN are expected to compute at 1 m. The rows fix the limits:
 * 16-bit outputs saturate at 65535 and give 65535 for invalid samples, while 32-bit results cap at
 * 4294967294. A zero or negative scale, level or point count gives zeros or an empty result.
 */
#include "echogram/tvgfunctions.h"

#include "vgrtestmain.h"

#include <limits>

// Expected values worked out by hand in single precision: F(r) =
// 10^(a r) r^(S / 10), a = table value / 10000.
class TstTvgFunctions : public QObject
{
    Q_OBJECT

private slots:
    void absorption_data();
    void absorption();
    void removeTvgFromOneSample_data();
    void removeTvgFromOneSample();
    void curve_data();
    void curve();
    void samples_data();
    void samples();
};

namespace {
// All 32 bits set: the value that marks an invalid sample.
const quint32 invalid32 = 4294967295u;
// Used for range rows that must fall back to the 1 m value.
const float notANumber = std::numeric_limits<float>::quiet_NaN();
} // namespace

void TstTvgFunctions::absorption_data()
{
    QTest::addColumn<uint>("index");
    QTest::addColumn<float>("value");
    const float table[] = { 60.0f, 16.0f, 10.92f, 62.16f, 35.0f, 8.8f, 7.53f, 4.99f };
    // Indices 0 to 7 read the table; index 8 and anything above give 0, meaning no absorption.
    for (uint index = 0; index < 8; ++index)
        QTest::addRow("index %u", index) << index << table[index];
    QTest::newRow("index 8: no absorption") << 8u << 0.0f;
    QTest::newRow("largest index") << 4294967295u << 0.0f;
}

void TstTvgFunctions::absorption()
{
    QFETCH(uint, index);
    QFETCH(float, value);
    QCOMPARE(absorptionForFrequency(index), value);
}

void TstTvgFunctions::removeTvgFromOneSample_data()
{
    QTest::addColumn<quint32>("sample");
    QTest::addColumn<float>("range");
    QTest::addColumn<float>("spreading");
    QTest::addColumn<uint>("index");
    QTest::addColumn<float>("scale");
    QTest::addColumn<quint32>("result");

    // 1000 / 10^2
    QTest::newRow("no absorption") << 1000u << 10.0f << 20.0f << 8u << 1.0f << 10u;
    // 1000 / (10^0.06 * 100) = 8.71
    QTest::newRow("200 kHz") << 1000u << 10.0f << 20.0f << 0u << 1.0f << 8u;
    // 50000 / 10^0.0016 = 49816.1, at 1 m
    QTest::newRow("0.3 m computes at 1 m") << 50000u << 0.3f << 13.0f << 1u << 1.0f << 49816u;
    // Range 0, a negative range and NaN give the same 49816 as 0.3 m, since all are computed at 1
    // m.
    QTest::newRow("range 0") << 50000u << 0.0f << 13.0f << 1u << 1.0f << 49816u;
    QTest::newRow("negative range") << 50000u << -5.0f << 13.0f << 1u << 1.0f << 49816u;
    QTest::newRow("range not a number") << 50000u << notANumber << 13.0f << 1u << 1.0f << 49816u;
    QTest::newRow("index 8 and S 0: F is 1") << 777u << 55.0f << 0.0f << 8u << 1.0f << 777u;
    QTest::newRow("largest index") << 777u << 55.0f << 0.0f << 4294967295u << 1.0f << 777u;
    // With F = 100, the scale multiplies the result: 10 × 3 = 30.
    QTest::newRow("scale") << 1000u << 10.0f << 20.0f << 8u << 3.0f << 30u;
    QTest::newRow("sample 0") << 0u << 10.0f << 20.0f << 0u << 1.0f << 0u;
    // The float of 4294967294 is 2^32, beyond 32 bits.
    QTest::newRow("largest sample") << 4294967294u << 1.0f << 0.0f << 8u << 1.0f << 4294967294u;
    // Half of the float 2^32 is exactly 2^31.
    QTest::newRow("2^31") << 4294967294u << 1.0f << 0.0f << 8u << 0.5f << 2147483648u;
    // Doubling goes beyond 32 bits and is capped at 4294967294, one below the invalid marker.
    QTest::newRow("result beyond 32 bits")
        << 4294967294u << 1.0f << 0.0f << 8u << 2.0f << 4294967294u;
    // In the single-sample function the invalid marker converts like any value near 2^32 and comes
    // out capped, not passed through.
    QTest::newRow("invalid marker is no result")
        << invalid32 << 1.0f << 0.0f << 8u << 1.0f << 4294967294u;
    // A zero or negative scale gives 0, even for a non-zero sample.
    QTest::newRow("scale 0") << 1000u << 10.0f << 20.0f << 0u << 0.0f << 0u;
    QTest::newRow("sample 0, scale 0") << 0u << 10.0f << 20.0f << 0u << 0.0f << 0u;
    QTest::newRow("negative scale") << 1000u << 10.0f << 20.0f << 0u << -1.0f << 0u;
    // At 1e9 m, absorption makes F infinite; without absorption, r^2 = 1e18 still makes 1000 / F
    // round to 0.
    QTest::newRow("range 1e9 with absorption") << 1000u << 1e9f << 13.0f << 0u << 1.0f << 0u;
    QTest::newRow("range 1e9 without absorption") << 1000u << 1e9f << 20.0f << 8u << 1.0f << 0u;
}

void TstTvgFunctions::removeTvgFromOneSample()
{
    QFETCH(quint32, sample);
    QFETCH(float, range);
    QFETCH(float, spreading);
    QFETCH(uint, index);
    QFETCH(float, scale);
    QFETCH(quint32, result);
    QCOMPARE(removeTvgFromSample(sample, range, spreading, index, scale), result);
}

void TstTvgFunctions::curve_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<float>("range");
    QTest::addColumn<float>("gainDb");
    QTest::addColumn<float>("k1");
    QTest::addColumn<uint>("index");
    QTest::addColumn<int>("first");
    QTest::addColumn<QVector<quint16>>("expected"); // points first, first + 1 and n - 1

    // G = 10^(40 / 20) * 10 * (1 * 2) = 2000; S = 13, 200 kHz.
    // step 5 / 50 is slightly above 0.1: 1 / step is just below 10.
    QTest::newRow("5 m: 0.9 m, 1.0 m, 4.9 m")
        << 50 << 5.0f << 40.0f << 10.0f << 0u << 9 << QVector<quint16> { 2265, 1972, 236 };
    QTest::newRow("20 m: 0.8 m, 1.2 m, 19.6 m")
        << 50 << 20.0f << 40.0f << 10.0f << 0u << 2 << QVector<quint16> { 2643, 1552, 31 };
    QTest::newRow("100 m: first raised to 1, 2 m, 4 m, 98 m")
        << 50 << 100.0f << 40.0f << 10.0f << 0u << 1 << QVector<quint16> { 790, 312, 1 };
    // A 200 dB gain saturates every point at 65535; -200 dB and a negative level give 0.
    QTest::newRow("quotient above 65535")
        << 50 << 5.0f << 200.0f << 10.0f << 0u << 9 << QVector<quint16> { 65535, 65535, 65535 };
    QTest::newRow("gain -200 dB") << 50 << 5.0f << -200.0f << 10.0f << 0u << 9
                                  << QVector<quint16> { 0, 0, 0 };
    QTest::newRow("negative level")
        << 50 << 5.0f << 40.0f << -10.0f << 0u << 9 << QVector<quint16> { 0, 0, 0 };
    // F(1 m) = 10^0.006: 2000 / 1.01391 = 1972.6 everywhere.
    QTest::newRow("range 1 m: the value at 1 m")
        << 50 << 1.0f << 40.0f << 10.0f << 0u << 0 << QVector<quint16> { 1972, 1972, 1972 };
    QTest::newRow("range 0") << 50 << 0.0f << 40.0f << 10.0f << 0u << 0
                             << QVector<quint16> { 1972, 1972, 1972 };
    QTest::newRow("negative range")
        << 50 << -20.0f << 40.0f << 10.0f << 0u << 0 << QVector<quint16> { 1972, 1972, 1972 };
    QTest::newRow("range not a number")
        << 50 << notANumber << 40.0f << 10.0f << 0u << 0 << QVector<quint16> { 1972, 1972, 1972 };
    // A single point also gives the 1 m value.
    QTest::newRow("one point") << 1 << 5.0f << 40.0f << 10.0f << 0u << 0
                               << QVector<quint16> { 1972, 1972, 1972 };
    QTest::newRow("range 1e9: infinite gain")
        << 50 << 1e9f << 40.0f << 10.0f << 0u << 1 << QVector<quint16> { 0, 0, 0 };
    // Zero or negative point counts give an empty curve.
    QTest::newRow("no points") << 0 << 5.0f << 40.0f << 10.0f << 0u << 0 << QVector<quint16>();
    QTest::newRow("negative n") << -4 << 5.0f << 40.0f << 10.0f << 0u << 0 << QVector<quint16>();
}

void TstTvgFunctions::curve()
{
    QFETCH(int, n);
    QFETCH(float, range);
    QFETCH(float, gainDb);
    QFETCH(float, k1);
    QFETCH(uint, index);
    QFETCH(int, first);
    QFETCH(QVector<quint16>, expected);

    // The fixed arguments 1.0, 2.0 and 13.0 are the factors and the S used in the G and S figures
    // of curve_data.
    const QVector<quint16> curve
        = calculateTvgCurve(n, range, gainDb, k1, 1.0f, 2.0f, 13.0f, index);
    if (expected.isEmpty()) {
        QVERIFY(curve.isEmpty());
        return;
    }
    QCOMPARE(curve.size(), n);
    // qMin keeps the second index inside a one-point curve.
    QCOMPARE(QVector<quint16>({ curve.at(first), curve.at(qMin(first + 1, n - 1)), curve.last() }),
        expected);
    // The points inside the first metre copy the first point beyond it.
    for (int i = 0; i < first; ++i)
        QCOMPARE(curve.at(i), curve.at(first));
}

void TstTvgFunctions::samples_data()
{
    QTest::addColumn<QVector<quint32>>("input");
    QTest::addColumn<int>("spacing");
    QTest::addColumn<int>("outSize");
    QTest::addColumn<QVector<quint16>>("removed");
    QTest::addColumn<QVector<quint32>>("applied");

    // 20 cm apart: the first 5 samples only scaled; then F(r) = r^2 with
    // S = 20 and no absorption, scale 1 for removing and 2 for applying.
    const QVector<quint32> line { 1000, 1000, invalid32, 4294967294u, 1000, 1000, 1001, invalid32,
        70000, 0, 1000, 200000 };
    // Applying multiplies by F and divides by the scale 2: 1001 × 1.2^2 / 2 = 720.7 gives 720, and
    // 200000 × 2.2^2 / 2 = 484000. The first five are only halved, and invalid samples stay
    // invalid.
    const QVector<quint32> applied { 500, 500, invalid32, 2147483648u, 500, 500, 720, invalid32,
        89600, 0, 2000, 484000 };
    // Removing divides by F at scale 1: 1001 / 1.44 = 695.1 gives 695 and 70000 / 2.56 = 27343.75
    // gives 27343. The largest valid sample caps at 65534, and invalid samples become 65535.
    QTest::newRow("20 cm") << line << 20 << 12
                           << QVector<quint16> { 1000, 1000, 65535, 65534, 1000, 1000, 695, 65535,
                                  27343, 0, 250, 41322 }
                           << applied;
    // Only as many entries as the output holds are written, while applying still covers the whole
    // input.
    QTest::newRow("output shorter than the input")
        << line << 20 << 3 << QVector<quint16> { 1000, 1000, 65535 } << applied;
    // Every sample beyond the first metre: 2 m and more.
    QTest::newRow("2 m apart") << QVector<quint32> { 1000, 1000, 4294967294u } << 200 << 3
                               << QVector<quint16> { 65534, 250, 65534 }
                               << QVector<quint32> { 0, 2000, 4294967294u };
    // Zero or negative spacing leaves the output at its fill value 7 and the input unchanged.
    QTest::newRow("spacing 0 changes nothing")
        << line << 0 << 12 << QVector<quint16>(12, 7) << line;
    QTest::newRow("negative spacing") << line << -20 << 12 << QVector<quint16>(12, 7) << line;
}

void TstTvgFunctions::samples()
{
    QFETCH(QVector<quint32>, input);
    QFETCH(int, spacing);
    QFETCH(int, outSize);
    QFETCH(QVector<quint16>, removed);
    QFETCH(QVector<quint32>, applied);

    // Filled with 7, so any entry the function leaves unwritten stays visible.
    QVector<quint16> out(outSize, 7);
    removeTvgFromSamples(input, out, spacing, 20.0f, 8u, 1.0f);
    QCOMPARE(out, removed);

    QVector<quint32> samples = input;
    applyTvgToSamples(samples, spacing, 20.0f, 8u, 2.0f);
    QCOMPARE(samples, applied);

    // A negative scale: valid samples 0, invalid ones kept.
    samples = input;
    applyTvgToSamples(samples, 20, 20.0f, 8u, -1.0f);
    out.fill(7);
    removeTvgFromSamples(input, out, 20, 20.0f, 8u, -1.0f);
    for (int i = 0; i < input.size(); ++i) {
        QCOMPARE(samples.at(i), input.at(i) == invalid32 ? invalid32 : 0u);
        if (i < out.size())
            QCOMPARE(out.at(i), quint16(input.at(i) == invalid32 ? 65535 : 0));
    }
}

VGR_TEST_MAIN(TstTvgFunctions)
#include "tst_tvgfunctions.moc"
