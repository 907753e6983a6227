// test-constants: PRODUCT=VGR100 PLATFORM=LINUX
#include "echogram/multiplees_transducersbuffer.h"

#include "echolinefixture.h"
#include "vgrtestmain.h"

using namespace echoline;

// The intake of the one-channel product on the board: one set of stores for
// every channel number, and raw logging following the history setting.
class TstMultipleEsTransducersBufferVgr100 : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void everyChannelLandsInOneSet();
    void silentUnitReceivesBlankLines();
    void rawLoggingFollowsHistorySetting_data();
    void rawLoggingFollowsHistorySetting();
};

void TstMultipleEsTransducersBufferVgr100::init()
{
    // Speed 2.0 rules out repeats, so each fed line is stored once.
    setSimulationSpeed(2.0);
}

void TstMultipleEsTransducersBufferVgr100::everyChannelLandsInOneSet()
{
    Intake intake;
    MultipleES_TransducersBuffer *buffer = intake.buffer.get();
    for (const QString &name : MultipleES_TransducersBuffer::rangeNames()) {
        // Channels 0, 1 and 7 all resolve to the same stores.
        QVERIFY(buffer->dataBuffer(0, name));
        QCOMPARE(buffer->dataBuffer(1, name), buffer->dataBuffer(0, name));
        QCOMPARE(buffer->dataBuffer(7, name), buffer->dataBuffer(0, name));
    }
    QVERIFY(!buffer->dataBuffer(0, "2 min"));

    // The channels include -1 and 7, which the desktop build rejects; here every line is stored.
    const QVector<int> channels { 0, 1, 7, -1, 1, 0, 1, 0, 1, 1 };
    for (int i = 0; i < channels.size(); ++i)
        intake.echo(channels.at(i), record(i + 1));

    // One decimation counter: minutes 15, 10, 30, 15, 10, 60, ...
    QCOMPARE(intake.newData.size(), channels.size());
    const QVector<int> minutes { 15, 10, 30, 15, 10, 60, 15, 10, 30, 15 };
    for (int i = 0; i < channels.size(); ++i)
        QCOMPARE(intake.newData.at(i), (QVariantList { channels.at(i), minutes.at(i) }));
    // All ten lines sit in the one set, and the newest depth is the last record's, 10.
    QCOMPARE(intake.linesIn(0), channels.size());
    QCOMPARE(intake.linesIn(0, "1 hr"), 1);
    QCOMPARE(intake.store(0)->newestDepth(), 10.0f);
    QCOMPARE(intake.history.size(), 1);
    // The tenth line reports history with channel 0, though it arrived on channel 1.
    QCOMPARE(intake.history.at(0), (QVariantList { record(10), 0 }));

    // A short line is still dropped.
    intake.buffer->addData(samples(char(1), 499), information("Eco", record()), 1);
    QCOMPARE(intake.linesIn(0), channels.size());
}

void TstMultipleEsTransducersBufferVgr100::silentUnitReceivesBlankLines()
{
    Intake intake;
    // Worked: six ticks give two blank lines, the set's first and second lines, so they reach 15
    // and 10 min; store 1 is store 0 here.
    for (int i = 0; i < 6; ++i)
        intake.tick();
    QCOMPARE(intake.newData.size(), 2);
    QCOMPARE(intake.newData.at(0), (QVariantList { 0, 15 }));
    QCOMPARE(intake.newData.at(1), (QVariantList { 0, 10 }));
    QCOMPARE(intake.store(1)->newestDepth(), -100.0f);

    // A line of the second channel keeps the one set from going silent.
    intake.echo(1);
    // A line from any channel restarts the shared silent count: two ticks add nothing, and the
    // third adds a blank.
    intake.tick();
    intake.tick();
    QCOMPARE(intake.newData.size(), 3);
    intake.tick();
    QCOMPARE(intake.newData.size(), 4);
}

void TstMultipleEsTransducersBufferVgr100::rawLoggingFollowsHistorySetting_data()
{
    QTest::addColumn<int>("loggingToDisk");
    QTest::addColumn<int>("rawDataLogging");
    QTest::addColumn<bool>("logged");
    QTest::newRow("Loop") << 1 << 0 << true;
    QTest::newRow("Stop") << 0 << 1 << false;
}

void TstMultipleEsTransducersBufferVgr100::rawLoggingFollowsHistorySetting()
{
    QFETCH(int, loggingToDisk);
    QFETCH(int, rawDataLogging);
    QFETCH(bool, logged);
    setRawLogging(loggingToDisk, rawDataLogging);
    Intake intake;
    intake.addData("Raw", record(5.0, "23-59-59-999"), 1);
    QCOMPARE(intake.logger.size(), logged ? 1 : 0);
    // Raw lines reach the raw scope in both settings.
    QCOMPARE(intake.rawScope.size(), 1);
    if (logged)
        QCOMPARE(intake.logger.at(0), (QVariantList { samples(), record(5.0, "23-59-59-999"), 1 }));
}

VGR_TEST_MAIN(TstMultipleEsTransducersBufferVgr100)
#include "tst_multiplees_transducersbuffervgr100.moc"
