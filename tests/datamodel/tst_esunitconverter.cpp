/*
 * Checks the ESUnitConverter functions: depth, speed and distance conversions reached by unit text
 * and by enum, conversions to and from km/h, string formatting, the exception texts for units and
 * enum values it does not handle, packing floats into scaled qint32 values and unpacking them, and
 * angle conversion. Conversion results are compared to five significant digits through agrees.
 * Each conversion row runs both the text route and the enum route and requires the two floats to
 * be equal. Packing rows cover truncation, saturation and the missing-value marker.
 */
#include "datamodel/esunitconverter.h"

#include "throwntext.h"
#include "vgrtestmain.h"

#include <QtMath>

#include <functional>
#include <limits>

using namespace ESUnitConverter;

class TstESUnitConverter : public QObject
{
    Q_OBJECT

private slots:
    void conversionsByUnitTexts_data();
    void conversionsByUnitTexts();
    void kilometersPerHour();
    void formatting_data();
    void formatting();
    void unitsOutsideTheVocabularyThrow();
    void packing_data();
    void packing();
    void unpackingAndAngles();
};

// Agrees with the expected value to five significant digits.
static bool agrees(float value, double expected)
{
    // Relative tolerance: expected 32.808 allows about 0.0016 either way, while an expected value
    // of zero would need an exact match.
    return qAbs(double(value) - expected) <= 5e-5 * qAbs(expected);
}

void TstESUnitConverter::conversionsByUnitTexts_data()
{
    QTest::addColumn<QString>("measurement");
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<double>("expected");
    // 1 fm is 6 ft or 1.8288 m, so the fm rows and "m to fm" check the same factor from several
    // sides.
    QTest::newRow("m to ft") << "depth" << 10.0f << "m"
                             << "ft" << 32.808;
    QTest::newRow("fm to ft") << "depth" << 100.0f << "fm"
                              << "ft" << 600.00;
    QTest::newRow("ft to m") << "depth" << 650.0f << "ft"
                             << "m" << 198.12;
    QTest::newRow("m to fm") << "depth" << 1.8288f << "m"
                             << "fm" << 1.0;
    QTest::newRow("fm to m") << "depth" << 100.0f << "fm"
                             << "m" << 182.88;
    QTest::newRow("ft to fm") << "depth" << 6.0f << "ft"
                              << "fm" << 1.0;
    QTest::newRow("same depth unit") << "depth" << 0.3f << "ft"
                                     << "ft" << 0.3;
    QTest::newRow("m/s to kn") << "speed" << 1.0f << "m/s"
                               << "kn" << 1.9438;
    QTest::newRow("kn to m/s") << "speed" << 10.0f << "kn"
                               << "m/s" << 5.1444;
    QTest::newRow("kn to mi/h") << "speed" << 1.0f << "kn"
                                << "mi/h" << 1.1508;
    QTest::newRow("mi/h to kn") << "speed" << 1.0f << "mi/h"
                                << "kn" << 0.86898;
    QTest::newRow("m/s to mi/h") << "speed" << 1.0f << "m/s"
                                 << "mi/h" << 2.2369;
    QTest::newRow("mi/h to m/s") << "speed" << 1.0f << "mi/h"
                                 << "m/s" << 0.44704;
    QTest::newRow("mi to km") << "distance" << 1.0f << "mi"
                              << "km" << 1.6093;
    QTest::newRow("km to mi") << "distance" << 1.0f << "km"
                              << "mi" << 0.62137;
    QTest::newRow("NM to mi") << "distance" << 1.0f << "NM"
                              << "mi" << 1.1508;
    QTest::newRow("mi to NM") << "distance" << 1.15078f << "mi"
                              << "NM" << 1.0;
    QTest::newRow("NM to km") << "distance" << 2.0f << "NM"
                              << "km" << 3.704;
    QTest::newRow("km to NM") << "distance" << 1.852f << "km"
                              << "NM" << 1.0;
}

void TstESUnitConverter::conversionsByUnitTexts()
{
    QFETCH(QString, measurement);
    QFETCH(float, value);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(double, expected);
    // Any measurement other than depth or speed falls through to distance.
    float byTexts = 0;
    float byEnums = 0;
    if (measurement == "depth") {
        byTexts = convertDepthByUnitNames(value, from, to);
        byEnums = convertDepth(value, depthEnumFromString(from), depthEnumFromString(to));
    } else if (measurement == "speed") {
        byTexts = convertSpeedByUnitNames(value, from, to);
        byEnums = convertSpeed(value, speedEnumFromString(from), speedEnumFromString(to));
    } else {
        byTexts = convertDistanceByUnitNames(value, from, to);
        byEnums = convertDistance(value, distanceEnumFromString(from), distanceEnumFromString(to));
    }
    // Nine significant digits print the float exactly, so a failure shows the actual value.
    QVERIFY2(agrees(byTexts, expected), qPrintable(QString::number(byTexts, 'g', 9)));
    // Exact equality: parsing the unit text must lead to the very same float as passing the enums.
    QCOMPARE(byEnums, byTexts);
}

void TstESUnitConverter::kilometersPerHour()
{
    // 1 kn is 1.852 km/h and 1 mi/h is 1.609344 km/h; each conversion is checked in both
    // directions.
    QVERIFY(agrees(convertSpeedToKmh(10.0f, SpeedMetersPerSecond), 36.0));
    QVERIFY(agrees(convertSpeedToKmh(1.0f, SpeedKnots), 1.852));
    QVERIFY(agrees(convertSpeedToKmh(1.0f, SpeedMilesPerHour), 1.609344));
    QVERIFY(agrees(convertSpeedFromKmh(36.0f, SpeedMetersPerSecond), 10.0));
    QVERIFY(agrees(convertSpeedFromKmh(1.852f, SpeedKnots), 1.0));
    QVERIFY(agrees(convertSpeedFromKmh(1.609344f, SpeedMilesPerHour), 1.0));
}

void TstESUnitConverter::formatting_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // Arguments are value, source unit, target unit, decimals, whether to append the unit, and the
    // separator; 600 ft with 2 decimals and "_" gives 100.00_fm.
    QTest::newRow("metres with unit")
        << depthToString(2.5f, DepthMeters, DepthMeters, 1, true, " ") << "2.5 m";
    QTest::newRow("metres without unit")
        << depthToString(2.5f, DepthMeters, DepthMeters, 1, false, " ") << "2.5";
    // 10 m is 32.808 ft, which rounds to 33 with no decimals, and the empty separator joins the
    // unit directly.
    QTest::newRow("feet, no decimals, no separator")
        << depthToStringFromMeters(10.0f, DepthFeet, 0, true, "") << "33ft";
    QTest::newRow("fathoms from feet")
        << depthToString(600.0f, DepthFeet, DepthFathoms, 2, true, "_") << "100.00_fm";
    QTest::newRow("knots to m/s") << speedToStringFromKnots(10.0f, SpeedMetersPerSecond, 2, true,
        " ") << "5.14 m/s";
    QTest::newRow("mi/h to knots")
        << speedToString(1.0f, SpeedMilesPerHour, SpeedKnots, 3, false, "") << "0.869";
}

void TstESUnitConverter::formatting()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(text, expected);
}

void TstESUnitConverter::unitsOutsideTheVocabularyThrow()
{
    const QString depthEnum = "Error in ESUnitConverter: enum of type enum_ScalesDepth not "
                              "handled in conversion!";
    const QString speedEnum = "Error in ESUnitConverter: enum of type enum_ScalesSpeed not "
                              "handled in conversion!";
    const QString distanceEnum = "Error in ESUnitConverter: enum of type enum_ScalesDistance not "
                                 "handled in conversion!";
    const QString depthText
        = "Invalid unit string passed to ESUnitConverter::depthEnumFromString()!";
    const QString speedText
        = "Invalid unit string passed to ESUnitConverter::speedEnumFromString()!";
    const QString distanceText
        = "Invalid unit string passed to ESUnitConverter::distanceEnumFromString()!";
    // Unit texts match case and spacing exactly, so M, FT, KN, nm and " m/s" fail, and kn is not a
    // depth unit; the ByUnitNames calls fail with the matching EnumFromString message.
    const QList<QPair<std::function<void()>, QString>> cases = {
        { [] { convertDepthByUnitNames(1, "M", "m"); }, depthText },
        { [] { convertDepthByUnitNames(1, "m", "FT"); }, depthText },
        { [] { convertDepthByUnitNames(1, "m", "kn"); }, depthText },
        { [] { depthUnitString(enum_ScalesDepth(3)); }, depthEnum },
        { [] { convertDepth(1, DepthMeters, enum_ScalesDepth(-1)); }, depthEnum },
        { [] { convertDepth(1, enum_ScalesDepth(3), enum_ScalesDepth(3)); }, depthEnum },
        { [] { depthToStringFromMeters(1, enum_ScalesDepth(7), 1, false, ""); }, depthEnum },
        { [] { speedEnumFromString("KN"); }, speedText },
        { [] { convertSpeedByUnitNames(1, "kn", " m/s"); }, speedText },
        { [] { speedUnitString(enum_ScalesSpeed(3)); }, speedEnum },
        { [] { convertSpeedToKmh(1, enum_ScalesSpeed(3)); }, speedEnum },
        { [] { distanceEnumFromString("nm"); }, distanceText },
        { [] { distanceUnitString(enum_ScalesDistance(3)); }, distanceEnum },
        { [] { convertDistance(1, enum_ScalesDistance(5), DistanceMiles); }, distanceEnum },
    };
    // Each call's thrown text, as thrownText reports it, must equal the expected message word for
    // word.
    for (const auto &entry : cases)
        QCOMPARE(vgrtest::thrownText(entry.first), entry.second);
}

void TstESUnitConverter::packing_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<qint32>("hundredths");
    QTest::addColumn<qint32>("thousandths");
    const float largest = std::numeric_limits<float>::max();
    const qint32 largestPacked = std::numeric_limits<qint32>::max();
    const qint32 smallestPacked = std::numeric_limits<qint32>::min();
    // Packing truncates toward zero: 1.239 gives 123 hundredths and 1239 thousandths, and -1.239
    // gives -123 and -1239.
    QTest::newRow("positive, truncated") << 1.239f << 123 << 1239;
    QTest::newRow("negative, truncated toward zero") << -1.239f << -123 << -1239;
    // The float maximum marks a missing value and packs to the qint32 maximum, and NaN is treated
    // the same way.
    QTest::newRow("missing value") << largest << largestPacked << largestPacked;
    QTest::newRow("not a number is missing")
        << std::numeric_limits<float>::quiet_NaN() << largestPacked << largestPacked;
    // 3.0e7 times 100 is 3.0e9, above the qint32 maximum of 2147483647, so both scales saturate;
    // the negative row saturates to the minimum.
    QTest::newRow("beyond the integers") << 3.0e7f << largestPacked << largestPacked;
    QTest::newRow("below the integers") << -3.0e7f << smallestPacked << smallestPacked;
}

void TstESUnitConverter::packing()
{
    QFETCH(float, value);
    QFETCH(qint32, hundredths);
    QFETCH(qint32, thousandths);
    QCOMPARE(packHundredths(value), hundredths);
    QCOMPARE(packThousandths(value), thousandths);
}

void TstESUnitConverter::unpackingAndAngles()
{
    // Unpacking the qint32 maximum gives back the float maximum, so a missing value survives a
    // pack and unpack.
    QCOMPARE(
        unpackHundredths(std::numeric_limits<qint32>::max()), std::numeric_limits<float>::max());
    QCOMPARE(
        unpackThousandths(std::numeric_limits<qint32>::max()), std::numeric_limits<float>::max());
    // 150 thousandths is 0.15 and -123 hundredths is -1.23; QCOMPARE compares floats with a fuzzy
    // tolerance.
    QCOMPARE(unpackThousandths(150), 0.15f);
    QCOMPARE(unpackHundredths(-123), -1.23f);
    QCOMPARE(degreesToRadians(180.0f), float(M_PI));
    QCOMPARE(radiansToDegrees(float(M_PI / 2)), 90.0f);
}

// The moc output is included because this Q_OBJECT class is declared in the .cpp file.
VGR_TEST_MAIN(TstESUnitConverter)
#include "tst_esunitconverter.moc"
