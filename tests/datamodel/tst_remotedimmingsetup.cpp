/*
 * Checks that RemoteDimmingSetup keeps each letter property and its index twin in step, for both
 * the dimming preset and the color palette. Each row starts both pairs at day, sets one of the
 * four properties by name and compares all four values. It also counts the change signals of the
 * preset pair. The letters D, K, N and O go with indexes 0 to 3; anything else ends as "U" and -1.
 */
#include "datamodel/remotedimmingsetup.h"

#include "vgrtestmain.h"

class TstRemoteDimmingSetup : public QObject
{
    Q_OBJECT

private slots:
    void twinsStayEqual_data();
    void twinsStayEqual();
};

void TstRemoteDimmingSetup::twinsStayEqual_data()
{
    // Columns: the property to set and its value, the expected preset letter and index, the
    // expected palette letter and index, then the counts of DimmingPresetChanged and
    // DimmingPresetEnumChanged.
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("preset");
    QTest::addColumn<int>("presetIndex");
    QTest::addColumn<QString>("palette");
    QTest::addColumn<int>("paletteIndex");
    QTest::addColumn<int>("presetSignals");
    QTest::addColumn<int>("indexSignals");

    // The object starts at day: "D" and 0 for both.
    QTest::newRow("night letter") << "DimmingPreset" << QVariant("N") << "N" << 2 << "D" << 0 << 1
                                  << 1;
    QTest::newRow("twilight letter")
        << "DimmingPreset" << QVariant("K") << "K" << 1 << "D" << 0 << 1 << 1;
    QTest::newRow("off index") << "ColorPaletteEnum" << QVariant(3) << "D" << 0 << "O" << 3 << 0
                               << 0;
    QTest::newRow("palette letter")
        << "ColorPalette" << QVariant("N") << "D" << 0 << "N" << 2 << 0 << 0;
    QTest::newRow("preset index") << "DimmingPresetEnum" << QVariant(1) << "K" << 1 << "D" << 0 << 1
                                  << 1;
    // An unknown letter fires DimmingPresetChanged twice, against once for a known letter. The
    // index signal fires once, moving to -1.
    QTest::newRow("unknown letter")
        << "DimmingPreset" << QVariant("X") << "U" << -1 << "D" << 0 << 2 << 1;
    QTest::newRow("lower-case letter")
        << "DimmingPreset" << QVariant("n") << "U" << -1 << "D" << 0 << 2 << 1;
    QTest::newRow("two letters") << "ColorPalette" << QVariant("DK") << "D" << 0 << "U" << -1 << 0
                                 << 0;
    QTest::newRow("empty letter") << "ColorPalette" << QVariant("") << "D" << 0 << "U" << -1 << 0
                                  << 0;
    // An index past the four presets fires the index signal twice and the letter signal once,
    // ending at "U" and -1.
    QTest::newRow("index too large")
        << "DimmingPresetEnum" << QVariant(4) << "U" << -1 << "D" << 0 << 1 << 2;
    QTest::newRow("negative index")
        << "ColorPaletteEnum" << QVariant(-7) << "D" << 0 << "U" << -1 << 0 << 0;
    // Setting the letter already held changes nothing and fires no signal.
    QTest::newRow("same letter again")
        << "DimmingPreset" << QVariant("D") << "D" << 0 << "D" << 0 << 0 << 0;
}

// Other equipment sends letters, the dimming page uses indexes: each pair
// settles after one exchange, and anything outside the four presets ends as
// "U" and -1.
void TstRemoteDimmingSetup::twinsStayEqual()
{
    QFETCH(QString, property);
    QFETCH(QVariant, value);
    QFETCH(QString, preset);
    QFETCH(int, presetIndex);
    QFETCH(QString, palette);
    QFETCH(int, paletteIndex);
    QFETCH(int, presetSignals);
    QFETCH(int, indexSignals);

    RemoteDimmingSetup dimming(nullptr, "DimmingSetup");
    // Sets day explicitly so every row starts from "D" and 0, whatever the constructor leaves.
    dimming.setDimmingPreset("D");
    dimming.setColorPalette("D");
    QCOMPARE(dimming.DimmingPresetEnum(), 0);
    // The spies are created after the start state is set, so those first changes are not counted.
    QSignalSpy presetChanges(&dimming, &RemoteDimmingSetup::DimmingPresetChanged);
    QSignalSpy indexChanges(&dimming, &RemoteDimmingSetup::DimmingPresetEnumChanged);

    // setProperty looks the name up at run time and returns false for an unknown property name.
    QVERIFY(dimming.setProperty(qPrintable(property), value));
    QCOMPARE(dimming.DimmingPreset(), preset);
    QCOMPARE(dimming.DimmingPresetEnum(), presetIndex);
    QCOMPARE(dimming.ColorPalette(), palette);
    QCOMPARE(dimming.ColorPaletteEnum(), paletteIndex);
    QCOMPARE(presetChanges.count(), presetSignals);
    QCOMPARE(indexChanges.count(), indexSignals);
}

VGR_TEST_MAIN(TstRemoteDimmingSetup)
#include "tst_remotedimmingsetup.moc"
