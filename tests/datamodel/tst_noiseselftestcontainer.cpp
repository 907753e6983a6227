/*
 * Tests the noise summary that the self-test container builds for one channel. The largest of the
 * four low- and high-frequency averages picks a result, graded Good below 20, Poor from 20 and Bad
 * from 40, and the summary appends that result's test time reformatted. When the chosen result's
 * time is Not_Tested or empty, the summary is "-/- ". setResults fills one channel's two results,
 * and each row checks the text, one change signal and validity, while the other channel keeps its
 * default. The same table reruns in a child process under a French locale.
 */
#include "datamodel/noiseselftestcontainer.h"

#include "vgrtestmain.h"

#include <QLocale>
#include <QProcess>

namespace {
// Set for the copy of this test that runs under a French locale.
const char *const localeChildVariable = "VGR_NOISE_SUMMARY_LOCALE_CHILD";

// Field order matches the data rows: low external, low internal, high external, high internal.
struct Averages
{
    double lowExternal;
    double lowInternal;
    double highExternal;
    double highInternal;
};

// Channel 1 selects the CH1 results; any other value selects CH2.
void setResults(NoiseSelfTestContainer &container, int channel, const Averages &averages,
    const QString &lowTime, const QString &highTime)
{
    NoiseSelfTestResults *low = channel == 1 ? container.NoiseTestResultsCh1FreqLow()
                                             : container.NoiseTestResultsCh2FreqLow();
    NoiseSelfTestResults *high = channel == 1 ? container.NoiseTestResultsCh1FreqHigh()
                                              : container.NoiseTestResultsCh2FreqHigh();
    low->setExternalNoiseAvg(averages.lowExternal);
    low->setInternalNoiseAvg(averages.lowInternal);
    high->setExternalNoiseAvg(averages.highExternal);
    high->setInternalNoiseAvg(averages.highInternal);
    low->setTestDateTime(lowTime);
    high->setTestDateTime(highTime);
}
} // namespace

// Registered so Averages can serve as a QTest data column.
Q_DECLARE_METATYPE(Averages)

class TstNoiseSelfTestContainer : public QObject
{
    Q_OBJECT

private slots:
    void summary_data();
    void summary();
    void summaryIsEnglishUnderAnotherLocale();
    void neverTestedAtConstruction();
    void otherChannelsChangeNothing();
};

void TstNoiseSelfTestContainer::summary_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<Averages>("averages");
    QTest::addColumn<QString>("lowTime");
    QTest::addColumn<QString>("highTime");
    QTest::addColumn<QString>("result");
    // Times come as two-digit year, English month, day and time in parentheses. The summary shows
    // day.month.four-digit year time, so 21_Mar_02_(08:00:00) becomes 02.Mar.2021 08:00:00.
    const QString low = "21_Mar_02_(08:00:00)";
    const QString high = "22_Nov_14_(17:31:33)";
    // High external 25 is the largest average, which grades Poor and shows the high result's time.
    QTest::newRow("high external decides")
        << 1 << Averages { 12.5, 8.0, 25.0, 3.0 } << low << high << "Poor 14.Nov.2022 17:31:33";
    QTest::newRow("channel 2") << 2 << Averages { 12.5, 8.0, 25.0, 3.0 } << low << high
                               << "Poor 14.Nov.2022 17:31:33";
    // The chosen high result's time is Not_Tested or empty, so the summary is "-/- " whatever the
    // averages.
    QTest::newRow("reference not tested")
        << 1 << Averages { 12.5, 8.0, 25.0, 3.0 } << low << "Not_Tested"
        << "-/- ";
    QTest::newRow("reference never received") << 2 << Averages { 12.5, 8.0, 25.0, 3.0 } << low << ""
                                              << "-/- ";
    QTest::newRow("other result not tested") << 1 << Averages { 12.5, 8.0, 25.0, 3.0 }
                                             << "Not_Tested" << high << "Poor 14.Nov.2022 17:31:33";
    QTest::newRow("low internal decides")
        << 1 << Averages { 12.5, 45.0, 25.0, 3.0 } << low << high << "Bad 02.Mar.2021 08:00:00";
    QTest::newRow("high internal decides")
        << 1 << Averages { 1.0, 2.0, 3.0, 19.99 } << low << high << "Good 14.Nov.2022 17:31:33";
    // Grades switch at exactly 20 and 40; 19.99 is still Good.
    QTest::newRow("20 is poor") << 1 << Averages { 20.0, 0.0, 0.0, 0.0 } << low << high
                                << "Poor 02.Mar.2021 08:00:00";
    QTest::newRow("40 is bad") << 1 << Averages { 0.0, 0.0, 0.0, 40.0 } << low << high
                               << "Bad 14.Nov.2022 17:31:33";
    // With equal maxima the low result wins, so a not-tested high result doesn't matter.
    QTest::newRow("all zero: low decides")
        << 1 << Averages { 0.0, 0.0, 0.0, 0.0 } << low << "Not_Tested"
        << "Good 02.Mar.2021 08:00:00";
    QTest::newRow("all negative: low decides")
        << 1 << Averages { -3.0, -1.0, -2.0, -5.0 } << low << high << "Good 02.Mar.2021 08:00:00";
    QTest::newRow("equal maxima: the earlier decides")
        << 1 << Averages { 5.0, 30.0, 30.0, 30.0 } << low << high << "Poor 02.Mar.2021 08:00:00";
    // A time that doesn't parse, such as another format, an impossible date or a non-English
    // month, leaves the grade followed by an empty time.
    QTest::newRow("time not in the format")
        << 1 << Averages { 1.0, 1.0, 1.0, 1.0 } << "2021-03-02 08:00" << high << "Good ";
    QTest::newRow("no such day") << 1 << Averages { 1.0, 1.0, 1.0, 1.0 } << "21_Feb_30_(08:00:00)"
                                 << high << "Good ";
    QTest::newRow("translated month")
        << 1 << Averages { 1.0, 1.0, 1.0, 1.0 } << "21_nov._02_(08:00:00)" << high << "Good ";
    QTest::newRow("December") << 1 << Averages { 1.0, 1.0, 1.0, 1.0 } << "23_Dec_31_(23:59:59)"
                              << high << "Good 31.Dec.2023 23:59:59";
    QTest::newRow("May") << 1 << Averages { 1.0, 1.0, 1.0, 1.0 } << "24_May_01_(00:00:00)" << high
                         << "Good 01.May.2024 00:00:00";
    // Only the exact case Not_Tested counts as untested; lowercase is just an unparseable time.
    QTest::newRow("case of Not_Tested counts")
        << 1 << Averages { 1.0, 1.0, 1.0, 1.0 } << "not_tested" << high << "Good ";
}

void TstNoiseSelfTestContainer::summary()
{
    QFETCH(int, channel);
    QFETCH(Averages, averages);
    QFETCH(QString, lowTime);
    QFETCH(QString, highTime);
    QFETCH(QString, result);
    // In the child run this confirms the French locale took effect, so a pass shows that parsing
    // ignores the system locale.
    if (qEnvironmentVariableIsSet(localeChildVariable))
        QCOMPARE(QLocale::system().language(), QLocale::French);

    NoiseSelfTestContainer container;
    setResults(container, channel, averages, lowTime, highTime);
    const char *property = channel == 1 ? "NoiseResultCH1" : "NoiseResultCH2";
    // Clearing validity first lets the check below show that updateNoiseResult sets it again.
    container.setPropertyValid(property, false);
    QSignalSpy spy(&container,
        channel == 1 ? &NoiseSelfTestContainer::NoiseResultCH1Changed
                     : &NoiseSelfTestContainer::NoiseResultCH2Changed);
    container.updateNoiseResult(channel);
    QCOMPARE(container.property(property).toString(), result);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), result);
    QVERIFY(container.isPropertyValid(property));
    // The other channel keeps its summary.
    QCOMPARE(container.property(channel == 1 ? "NoiseResultCH2" : "NoiseResultCH1").toString(),
        QString("-/- "));
}

// The junction box writes English month names whatever the locale of the
// display: the same table runs again in a copy of this test under French.
void TstNoiseSelfTestContainer::summaryIsEnglishUnderAnotherLocale()
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LC_ALL", "fr_FR.UTF-8");
    environment.insert("LANG", "fr_FR.UTF-8");
    environment.insert(localeChildVariable, "1");
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // The child runs only the summary slot with its full data table, and the 60-second wait bounds
    // a hung child.
    child.start(QCoreApplication::applicationFilePath(), { "summary" });
    QVERIFY(child.waitForFinished(60000));
    const QString output = QString::fromUtf8(child.readAll());
    QVERIFY2(
        child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, qPrintable(output));
    // Besides a normal zero exit, the merged output must report no failed rows.
    QVERIFY2(output.contains(" 0 failed"), qPrintable(output));
}

// Before any result arrived the four results hold no test time: the noise
// test never ran, which is not a good result.
void TstNoiseSelfTestContainer::neverTestedAtConstruction()
{
    NoiseSelfTestContainer container;
    QCOMPARE(container.NoiseResultCH1(), QString("-/- "));
    QCOMPARE(container.NoiseResultCH2(), QString("-/- "));
    QVERIFY(container.isPropertyValid("NoiseResultCH1"));
    QVERIFY(container.isPropertyValid("NoiseResultCH2"));
    // A result's defaults are an empty test time and zero averages.
    QVERIFY(container.NoiseTestResultsCh2FreqHigh()->TestDateTime().isEmpty());
    QCOMPARE(container.NoiseTestResultsCh2FreqHigh()->ExternalNoiseAvg(), 0.0);
}

void TstNoiseSelfTestContainer::otherChannelsChangeNothing()
{
    NoiseSelfTestContainer container;
    setResults(container, 1, { 30.0, 0.0, 0.0, 0.0 }, "21_Mar_02_(08:00:00)", "Not_Tested");
    QSignalSpy first(&container, &NoiseSelfTestContainer::NoiseResultCH1Changed);
    QSignalSpy second(&container, &NoiseSelfTestContainer::NoiseResultCH2Changed);
    // Only channels 1 and 2 update. CH1 holds a Poor-level average here, yet 0, 3 and -1 emit
    // nothing and leave its summary at "-/- ".
    for (int channel : { 0, 3, -1 })
        container.updateNoiseResult(channel);
    QCOMPARE(first.count() + second.count(), 0);
    QCOMPARE(container.NoiseResultCH1(), QString("-/- "));
}

VGR_TEST_MAIN(TstNoiseSelfTestContainer)
#include "tst_noiseselftestcontainer.moc"
