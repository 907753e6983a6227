/*
 * Checks the echogram colour scales: the print scale and the four screen scales each give a
 * 256-entry table whose last entry is the inactive colour, and screen indexes outside 0–3 fall
 * back to scale 0. It also checks how a single EchogramColorScale builds its gradient from stops,
 * truncating each channel and giving black outside 0 to 1. Finally it checks that stop edits are
 * validated and rebuild the table, and that the shared ESDataClass instance hands out scales equal
 * to a fresh set.
 */
#include "datamodel/esdataclass.h"
#include "echogram/echogramcolorscale.h"
#include "echogram/echogramcolorscales.h"

#include "vgrtestmain.h"

namespace {

// A sentinel outside the screen indexes 0–3, so tableOf can route it to the print table instead of
// a screen scale.
enum { printScale = -100 };

// Lets one data-driven test cover the print scale and the screen scales through the same column.
QVector<QRgb> tableOf(const EchogramColorScales &scales, int scale)
{
    return scale == printScale ? scales.printColorTable() : scales.colorTable(scale);
}

} // namespace

class TstEchogramColorScales : public QObject
{
    Q_OBJECT

private slots:
    void tableRuns_data();
    void tableRuns();
    void inactiveColorIsLastEntry_data();
    void inactiveColorIsLastEntry();
    void indexOutsideScreenScalesSelectsFirst_data();
    void indexOutsideScreenScalesSelectsFirst();
    void gradientTruncatesAndClamps_data();
    void gradientTruncatesAndClamps();
    void stopConstructorSkipsPairsOutsideRange();
    void setColorAt();
    void hubHandsOutTheScales();
};

void TstEchogramColorScales::tableRuns_data()
{
    QTest::addColumn<int>("scale");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<QColor>("color");
    // An entry next to the run that no longer has its colour; -1: none.
    QTest::addColumn<int>("different");

    // Entries first to last must all be the colour; for example the print scale is white over 0–31
    // and entry 32 is not.
    QTest::newRow("print: three white stops")
        << int(printScale) << 0 << 31 << QColor(Qt::white) << 32;
    QTest::newRow("print: last stop at 15/16")
        << int(printScale) << 240 << 254 << QColor(40, 0, 0) << -1;
    QTest::newRow("brown: first stop") << 0 << 0 << 0 << QColor(40, 120, 252) << -1;
    QTest::newRow("brown: last stop at 18/19") << 0 << 242 << 254 << QColor(40, 0, 0) << -1;
    QTest::newRow("orange: two black stops") << 1 << 0 << 42 << QColor(Qt::black) << 43;
    // Only entry 128 has this colour, so the run is a single entry.
    QTest::newRow("orange: truncated just past 1/2") << 1 << 128 << 128 << QColor(125, 60, 0) << -1;
    QTest::newRow("orange: last stop at 5/6") << 1 << 213 << 254 << QColor(255, 128, 0) << 212;
    QTest::newRow("yellow: last stop at 9/10") << 2 << 230 << 254 << QColor(207, 239, 24) << 229;
    QTest::newRow("grey: last stop at 9/10") << 3 << 230 << 254 << QColor(135, 240, 255) << 229;
}

void TstEchogramColorScales::tableRuns()
{
    QFETCH(int, scale);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(QColor, color);
    QFETCH(int, different);

    const EchogramColorScales scales;
    const QVector<QRgb> table = tableOf(scales, scale);
    // Every table has 256 entries, whether print or screen.
    QCOMPARE(table.size(), 256);
    for (int i = first; i <= last; ++i)
        QCOMPARE(QColor(table.at(i)), color);
    if (different >= 0)
        QVERIFY(QColor(table.at(different)) != color);
}

void TstEchogramColorScales::inactiveColorIsLastEntry_data()
{
    QTest::addColumn<int>("scale");
    QTest::addColumn<QColor>("inactive");

    QTest::newRow("print") << int(printScale) << QColor(Qt::white);
    QTest::newRow("brown") << 0 << QColor(41, 110, 253);
    QTest::newRow("orange") << 1 << QColor(25, 25, 25);
    QTest::newRow("yellow") << 2 << QColor(25, 25, 25);
    QTest::newRow("grey") << 3 << QColor(25, 25, 25);
}

void TstEchogramColorScales::inactiveColorIsLastEntry()
{
    QFETCH(int, scale);
    QFETCH(QColor, inactive);

    const EchogramColorScales scales;
    // The table's entry 255 and the inactive-colour accessor must agree.
    QCOMPARE(QColor(tableOf(scales, scale).at(255)), inactive);
    QCOMPARE(
        scale == printScale ? scales.printInactiveColor() : scales.inactiveColor(scale), inactive);
    // Four screen scales, so only indexes 0 to 3 pick their own table.
    QCOMPARE(scales.screenScaleCount(), 4);
}

void TstEchogramColorScales::indexOutsideScreenScalesSelectsFirst_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("one past the last") << 4;
    QTest::newRow("negative") << -1;
    QTest::newRow("far off") << 1000;
}

void TstEchogramColorScales::indexOutsideScreenScalesSelectsFirst()
{
    QFETCH(int, index);
    const EchogramColorScales scales;
    // Indexes 4, -1 and 1000 all give scale 0's table and its inactive colour.
    QCOMPARE(scales.colorTable(index), scales.colorTable(0));
    QCOMPARE(scales.inactiveColor(index), QColor(41, 110, 253));
}

void TstEchogramColorScales::gradientTruncatesAndClamps_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<QColor>("color");

    // Stops: black at 0, (100, 201, 50) at 0.5, white at 1.
    QTest::newRow("below the range") << -0.1 << QColor(Qt::black);
    QTest::newRow("above the range") << 1.1 << QColor(Qt::black);
    QTest::newRow("not a number") << qQNaN() << QColor(Qt::black);
    QTest::newRow("on a stop") << 0.5 << QColor(100, 201, 50);
    QTest::newRow("at the end") << 1.0 << QColor(Qt::white);
    // Half way: (50, 100.5, 25), truncated, never rounded.
    QTest::newRow("truncated toward zero") << 0.25 << QColor(50, 100, 25);
}

void TstEchogramColorScales::gradientTruncatesAndClamps()
{
    QFETCH(double, x);
    QFETCH(QColor, color);
    // Only the stops at 0.5 and 1.0 are passed; the stop at 0 is black without being given.
    const EchogramColorScale scale({ { 0.5, QColor(100, 201, 50) }, { 1.0, QColor(Qt::white) } });
    QCOMPARE(scale.gradientColorAt(x), color);
}

void TstEchogramColorScales::stopConstructorSkipsPairsOutsideRange()
{
    const EchogramColorScale replaced(
        { { 0.0, QColor(Qt::red) }, { 1.5, QColor(Qt::green) }, { -0.5, QColor(Qt::blue) } });
    // The pairs at 1.5 and -0.5 are dropped, leaving red at 0 as the only stop, so every entry up
    // to 254 is red.
    QCOMPARE(QColor(replaced.colorTable().at(0)), QColor(Qt::red));
    QCOMPARE(QColor(replaced.colorTable().at(254)), QColor(Qt::red));
    // Entry 255 stays the gradient colour of 1.0 until an inactive colour is
    // set.
    QCOMPARE(QColor(replaced.colorTable().at(255)), QColor(Qt::red));
    // With no inactive colour set, the scale reports (25, 25, 25) while its table still ends in
    // red.
    QCOMPARE(replaced.inactiveColor(), QColor(25, 25, 25));

    const EchogramColorScale plain;
    // A scale with no stops is black in all 256 entries.
    QCOMPARE(plain.colorTable(), QVector<QRgb>(256, QColor(Qt::black).rgb()));
    QCOMPARE(plain.inactiveColor(), QColor(25, 25, 25));
}

void TstEchogramColorScales::setColorAt()
{
    // With black at 0 and white at 0.4, entries from about 102 up are white.
    EchogramColorScale scale({ { 0.4, QColor(Qt::white) } });
    scale.setInactiveColor(Qt::blue);
    const QVector<QRgb> before = scale.colorTable();
    QCOMPARE(QColor(before.at(0)), QColor(Qt::black));
    QCOMPARE(QColor(before.at(255)), QColor(Qt::blue));

    // Positions above 1, below 0 and NaN are rejected with false and leave the table untouched.
    QVERIFY(!scale.setColorAt(1.5, Qt::red));
    QVERIFY(!scale.setColorAt(-0.01, Qt::red));
    QVERIFY(!scale.setColorAt(qQNaN(), Qt::red));
    QCOMPARE(scale.colorTable(), before);

    // An accepted stop at 0 replaces the black there and rebuilds the table.
    QVERIFY(scale.setColorAt(0.0, Qt::red));
    QCOMPARE(QColor(scale.colorTable().at(0)), QColor(Qt::red));
    // A rebuild recomputes every entry: 255 is the gradient's again.
    QCOMPARE(QColor(scale.colorTable().at(255)), QColor(Qt::white));

    // colorAt divides by 256 (green 161.87), the table by 255 (green 162.5).
    QCOMPARE(scale.colorAt(65), QColor(255, 161, 161));
    // Index 321 wraps to the colour of 65, so colorAt takes indexes modulo 256 at least here.
    QCOMPARE(scale.colorAt(256 + 65), QColor(255, 161, 161));
    QCOMPARE(QColor(scale.colorTable().at(65)), QColor(255, 162, 162));
}

void TstEchogramColorScales::hubHandsOutTheScales()
{
    // The application-wide instance must exist and match a default-built set of scales.
    const EchogramColorScales *scales = ESDataClass::instance()->getColorScales();
    QVERIFY(scales);
    QCOMPARE(scales->colorTable(1), EchogramColorScales().colorTable(1));
}

VGR_TEST_MAIN(TstEchogramColorScales)
#include "tst_echogramcolorscales.moc"
