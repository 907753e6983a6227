/*
 * Tests the noise test results table against the shared ESDataClass settings. Helpers write each
 * channel's position, band frequencies and test dates. Each test builds a model, attaches it to
 * the noise container and the transducer selection, then checks rows, headers and cell texts. init
 * puts both channels back to the same positions, bands, dates and Min figures before every test.
 * Rows are rebuilt only once the event loop runs, so tests change settings first and then call
 * processEvents, or call updateValidResults directly.
 */
#include "screens/diagnostics/calibration/noisetestresultsmodel.h"

#include "datamodel/esdataclass.h"
#include "datamodel/essetup.h"
#include "datamodel/essetupsetup.h"
#include "datamodel/estransducerselectsetup.h"
#include "datamodel/estransducersetup.h"
#include "datamodel/noiseselftestcontainer.h"
#include "datamodel/noiseselftestresults.h"

#include <QAbstractItemModelTester>
#include <QBrush>
#include <QSignalSpy>

#include <limits>

#include "modeltexts.h"
#include "vgrtestmain.h"

using vgrtest::rowHeaderTexts;
using vgrtest::rowTexts;

namespace {

// Indexes of the enumerations of a transducer's settings.
constexpr int fwd = 0;
constexpr int aft = 1;
// Position 4 is the one the model treats as not connected: such a channel lists no rows at all.
constexpr int notConnected = 4;
// Frequency enumeration indexes; the labels expected in listedRows_data read 0 as 200 kHz, 1 as
// 50, 2 as 38 and 7 as 24.
constexpr int khz200 = 0;
constexpr int khz50 = 1;
constexpr int khz38 = 2;
constexpr int khz24 = 7;

// Any date text counts as tested; only text equal to notTested keeps a band out, as the row "not
// tested compared exactly" checks.
const QString tested = QStringLiteral("14.Nov.2022 17:31:33");
const QString notTested = QStringLiteral("Not_Tested");

// Every helper reaches the one settings object held by ESDataClass, so a change here reaches every
// model attached to it, in this test and the ones after it.
ESSetup *setup()
{
    return ESDataClass::instance()->getSetup();
}

EsTransducerSetup *transducer(int channel)
{
    // Channel 1 maps to TransducerSetup1; any other value, not only 2, gives TransducerSetup2.
    ESTransducerSelectSetup *select = setup()->SetupSetup()->TransducerSelectSetup();
    return channel == 1 ? select->TransducerSetup1() : select->TransducerSetup2();
}

// Chooses one of the four result sets by channel and band: low picks the low-frequency set, and
// any channel but 1 reads as channel 2.
NoiseSelfTestResults *results(int channel, bool low)
{
    NoiseSelfTestContainer *noise = setup()->NoiseSelfTest();
    if (channel == 1)
        return low ? noise->NoiseTestResultsCh1FreqLow() : noise->NoiseTestResultsCh1FreqHigh();
    return low ? noise->NoiseTestResultsCh2FreqLow() : noise->NoiseTestResultsCh2FreqHigh();
}

// One channel's settings as a row of test data: position and the two frequency indexes as
// enumeration values, then the test dates of the low and the high band.
struct ChannelState
{
    int position;
    int low;
    int high;
    QString lowTested;
    QString highTested;
};

// Writes all five values of one channel; each setter may notify attached models, which rebuild
// their rows only once the event loop runs.
void applyChannel(int channel, const ChannelState &state)
{
    transducer(channel)->setPosition(state.position);
    transducer(channel)->setSensorFrequencyLow(state.low);
    transducer(channel)->setSensorFrequencyHigh(state.high);
    results(channel, true)->setTestDateTime(state.lowTested);
    results(channel, false)->setTestDateTime(state.highTested);
}

} // namespace

// Registers the struct so addColumn and QFETCH can carry it as a column of test data.
Q_DECLARE_METATYPE(ChannelState)

// The noise test table over the real shared settings: which channels and
// bands it lists, how it labels them, and how the figures read.
class TstNoiseTestResultsModel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void listedRows_data();
    void listedRows();
    void nothingReadAtConstruction();
    void transducerChangesRebuildTheRows();
    void figures_data();
    void figures();
    void noiseTypeChoosesTheFigures();
    void outOfRangeIsInvalid();
    void passesTheModelTester();

private:
    // Hands the model both settings objects; nothing is read at that moment, so tests without a
    // later settings change call updateValidResults themselves.
    void attach(NoiseTestResultsModel &model);
};

void TstNoiseTestResultsModel::attach(NoiseTestResultsModel &model)
{
    model.setNoiseSelfTestContainer(setup()->NoiseSelfTest());
    model.setTransducerSelectSetup(setup()->SetupSetup()->TransducerSelectSetup());
}

// Worked numbers for the Min figures: channel 1 low gets external 1*10+1 = 11 and internal 101,
// channel 2 high gets 20 and 200; noiseTypeChoosesTheFigures reads these back as 11.00, 101.00,
// 20.00 and 200.00.
void TstNoiseTestResultsModel::init()
{
    applyChannel(1, { fwd, khz50, khz200, tested, tested });
    applyChannel(2, { aft, khz38, khz200, tested, tested });
    for (int channel = 1; channel <= 2; ++channel) {
        for (bool low : { true, false }) {
            results(channel, low)->setExternalNoiseMin(channel * 10 + low);
            results(channel, low)->setInternalNoiseMin(channel * 100 + low);
        }
    }
    // Runs the notifications these setters queued now, so they can't reach a model that the test
    // builds afterwards.
    QCoreApplication::processEvents();
}

void TstNoiseTestResultsModel::listedRows_data()
{
    QTest::addColumn<ChannelState>("channel1");
    QTest::addColumn<ChannelState>("channel2");
    QTest::addColumn<QStringList>("labels");

    // Rows go channel 1 before channel 2, and within a channel the low band before the high band.
    QTest::newRow("all four, low before high")
        << ChannelState { fwd, khz50, khz200, tested, tested }
        << ChannelState { aft, khz38, khz24, tested, tested }
        << QStringList { "Fwd / 50 kHz", "Fwd / 200 kHz", "Aft / 38 kHz", "Aft / 24 kHz" };
    // A not-connected channel drops both its bands even though both were tested.
    QTest::newRow("channel 2 not connected")
        << ChannelState { fwd, khz50, khz200, tested, tested }
        << ChannelState { notConnected, khz38, khz24, tested, tested }
        << QStringList { "Fwd / 50 kHz", "Fwd / 200 kHz" };
    // Equal low and high frequencies yield a single row, from the low band.
    QTest::newRow("equal frequencies: low only")
        << ChannelState { fwd, khz50, khz50, tested, tested }
        << ChannelState { notConnected, khz38, khz24, tested, tested }
        << QStringList { "Fwd / 50 kHz" };
    // A band whose date is exactly notTested is left out; channel 2 here has both bands out.
    QTest::newRow("high band not tested")
        << ChannelState { fwd, khz50, khz200, tested, notTested }
        << ChannelState { aft, khz38, khz24, notTested, notTested }
        << QStringList { "Fwd / 50 kHz" };
    QTest::newRow("low band not tested") << ChannelState { fwd, khz50, khz200, notTested, tested }
                                         << ChannelState { aft, khz38, khz24, notTested, tested }
                                         << QStringList { "Fwd / 200 kHz", "Aft / 24 kHz" };
    // Text that differs in case or has a trailing blank counts as a test date, so both bands stay
    // listed.
    QTest::newRow("not tested compared exactly")
        << ChannelState { fwd, khz50, khz200, "not_tested", "Not_Tested " }
        << ChannelState { notConnected, khz38, khz24, tested, tested }
        << QStringList { "Fwd / 50 kHz", "Fwd / 200 kHz" };
    // A not-connected channel 1 and a fully untested channel 2 give an empty table.
    QTest::newRow("none") << ChannelState { notConnected, khz50, khz200, tested, tested }
                          << ChannelState { aft, khz38, khz24, notTested, notTested }
                          << QStringList();
}

// The spy shows the rows are rebuilt from the event loop, not inside the setters: no reset before
// processEvents, at least one after.
void TstNoiseTestResultsModel::listedRows()
{
    QFETCH(ChannelState, channel1);
    QFETCH(ChannelState, channel2);
    QFETCH(QStringList, labels);

    NoiseTestResultsModel model;
    attach(model);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    applyChannel(1, channel1);
    applyChannel(2, channel2);
    QCOMPARE(resets.count(), 0);
    QCoreApplication::processEvents();

    QVERIFY(resets.count() > 0);
    QCOMPARE(rowHeaderTexts(model), labels);
    QCOMPARE(model.rowCount(), labels.size());
}

// Even with settings that would list four rows, an attached model shows none until a settings
// change or updateValidResults; the column count is four regardless.
void TstNoiseTestResultsModel::nothingReadAtConstruction()
{
    NoiseTestResultsModel model;
    attach(model);
    QCoreApplication::processEvents();
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.columnCount(), 4);
}

// Each settings change after attach gives exactly one reset once events run. Channel 1 moving to
// Aft relabels the first row; channel 2's high band set to 38 kHz equals its low band, leaving
// three rows; moving channel 2's low band to 24 kHz makes the bands differ and gives four rows
// again.
void TstNoiseTestResultsModel::transducerChangesRebuildTheRows()
{
    NoiseTestResultsModel model;
    attach(model);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    transducer(1)->setPosition(aft);
    QCoreApplication::processEvents();
    QCOMPARE(resets.count(), 1);
    QCOMPARE(model.headerData(0, Qt::Vertical).toString(), QStringLiteral("Aft / 50 kHz"));

    transducer(2)->setSensorFrequencyHigh(khz38);
    QCoreApplication::processEvents();
    QCOMPARE(resets.count(), 2);
    QCOMPARE(
        rowHeaderTexts(model), QStringList({ "Aft / 50 kHz", "Aft / 200 kHz", "Aft / 38 kHz" }));

    transducer(2)->setSensorFrequencyLow(khz24);
    QCoreApplication::processEvents();
    QCOMPARE(resets.count(), 3);
    QCOMPARE(model.rowCount(), 4);
}

// Figures print with two decimals after passing through float: 0.045 as a float lies just above
// the halfway point and gives 0.05, while 1e300 overflows float to inf.
void TstNoiseTestResultsModel::figures_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("rounded as a float") << 0.045 << "0.05";
    QTest::newRow("top of the range") << 65535.0 << "65535.00";
    QTest::newRow("zero") << 0.0 << "0.00";
    QTest::newRow("below zero") << -1.5 << "-1.50";
    QTest::newRow("beyond float") << 1e300 << "inf";
    QTest::newRow("beyond float, negative") << -1e300 << "-inf";
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << "inf";
    QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity() << "-inf";
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << "nan";
}

// Only row 0 is checked, which with init's settings is channel 1's low band. All four figures get
// the same value so each column's source is exercised; the background is fully transparent black
// in every cell.
void TstNoiseTestResultsModel::figures()
{
    QFETCH(double, value);
    QFETCH(QString, text);

    NoiseTestResultsModel model;
    attach(model);
    model.updateValidResults();
    NoiseSelfTestResults *row = results(1, true);
    row->setExternalNoiseMin(value);
    row->setExternalNoiseAvg(value);
    row->setExternalNoiseMax(value);
    row->setExternalNoisePeakMax(value);
    // Read at every call: no reset needed for a new figure.
    for (int column = 0; column < 4; ++column) {
        const QModelIndex index = model.index(0, column);
        QCOMPARE(model.data(index).toString(), text);
        QCOMPARE(model.data(index, Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
        QCOMPARE(model.data(index, Qt::BackgroundRole).value<QBrush>().color(), QColor(0, 0, 0, 0));
    }
}

// The default noise type is External: row 0 column 0 reads channel 1 low's external Min of 11 from
// init, and row 3 is channel 2 high with Min, Avg, Max and Peak in column order.
void TstNoiseTestResultsModel::noiseTypeChoosesTheFigures()
{
    NoiseTestResultsModel model;
    attach(model);
    model.updateValidResults();
    results(2, false)->setExternalNoiseAvg(1.25);
    results(2, false)->setInternalNoiseAvg(2.5);
    results(2, false)->setExternalNoisePeakMax(3.0);
    results(2, false)->setInternalNoisePeakMax(4.0);
    results(2, false)->setExternalNoiseMax(5.0);
    results(2, false)->setInternalNoiseMax(6.0);
    QCOMPARE(model.data(model.index(0, 0)).toString(), QStringLiteral("11.00"));
    QCOMPARE(rowTexts(model, 3), QStringList({ "20.00", "1.25", "5.00", "3.00" }));

    // Switching to Internal resets once and every figure then comes from the internal values;
    // setting the type already in force resets nothing.
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    model.setNoiseType(NoiseTestResultsModel::External);
    QCOMPARE(resets.count(), 0);
    model.setNoiseType(NoiseTestResultsModel::Internal);
    QCOMPARE(resets.count(), 1);
    QCOMPARE(model.data(model.index(0, 0)).toString(), QStringLiteral("101.00"));
    QCOMPARE(rowTexts(model, 3), QStringList({ "200.00", "2.50", "6.00", "4.00" }));
    model.setNoiseType(NoiseTestResultsModel::Internal);
    QCOMPARE(resets.count(), 1);
}

// Header texts cover exactly four columns; sections -1 and 4, tooltip roles and indexes past the
// last row or column all give an invalid QVariant.
void TstNoiseTestResultsModel::outOfRangeIsInvalid()
{
    NoiseTestResultsModel model;
    attach(model);
    model.updateValidResults();
    QCOMPARE(model.rowCount(), 4);
    // A cell is no parent of rows.
    QCOMPARE(model.rowCount(model.index(0, 0)), 0);
    QCOMPARE(model.columnCount(model.index(0, 0)), 0);
    const QStringList headers { "Min [mV]", "Avg [mV]", "Max [mV]", "Peak [mV]" };
    for (int section = 0; section < 4; ++section)
        QCOMPARE(model.headerData(section, Qt::Horizontal).toString(), headers.at(section));
    for (int section : { -1, 4 }) {
        QCOMPARE(model.headerData(section, Qt::Horizontal), QVariant());
        QCOMPARE(model.headerData(section, Qt::Vertical), QVariant());
    }
    QCOMPARE(model.headerData(0, Qt::Vertical, Qt::ToolTipRole), QVariant());
    QCOMPARE(model.data(model.index(0, 0), Qt::ToolTipRole), QVariant());
    QCOMPARE(model.data(model.index(4, 0)), QVariant());
    QCOMPARE(model.data(model.index(0, 4)), QVariant());
    QCOMPARE(model.data(QModelIndex()), QVariant());
}

// Runs the model under the tester through several rebuilds: channel 2 goes not connected, then
// channel 1 gets equal bands with an untested low band and lists nothing, and channel 2 lists only
// its tested low band. The noise type switch at the end also runs under the tester.
void TstNoiseTestResultsModel::passesTheModelTester()
{
    NoiseTestResultsModel model;
    // The tester is attached before the settings, so every reset and row change after it is
    // checked.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    attach(model);
    applyChannel(2, { notConnected, khz38, khz24, tested, tested });
    QCoreApplication::processEvents();
    applyChannel(1, { fwd, khz50, khz50, notTested, tested });
    applyChannel(2, { aft, khz38, khz24, tested, notTested });
    QCoreApplication::processEvents();
    model.setNoiseType(NoiseTestResultsModel::Internal);
    QCOMPARE(rowHeaderTexts(model), QStringList({ "Aft / 38 kHz" }));
}

VGR_TEST_MAIN(TstNoiseTestResultsModel)
#include "tst_noisetestresultsmodel.moc"
