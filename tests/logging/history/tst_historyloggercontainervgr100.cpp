// test-constants: PRODUCT=VGR100
#include "logging/history/historyloggercontainer.h"

#include "logging/history/historyfilecontroller.h"
#include "logging/history/historylogger.h"

#include "historycontainerfixture.h"
#include "historyfixture.h"
#include "vgrtestmain.h"

#include <QTimer>

using namespace historyfixture;

// The container of the one-channel product: one logger, reloaded and marked
// at every start, and nothing for a second channel.
class TstHistoryLoggerContainerVgr100 : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void oneLoggerReloadedWithRestartMark();
    void secondChannelChangesNothing();

private:
    std::unique_ptr<HistoryContainerFixture> fixture;
};

void TstHistoryLoggerContainerVgr100::init()
{
    // The reload checks count only the files each test writes, so the History folder is emptied
    // first.
    QVERIFY(QDir(QStringLiteral("History")).removeRecursively());
    QVERIFY(QDir().mkpath(QStringLiteral("History")));
    fixture = std::make_unique<HistoryContainerFixture>();
}

void TstHistoryLoggerContainerVgr100::cleanup()
{
    fixture.reset();
}

void TstHistoryLoggerContainerVgr100::oneLoggerReloadedWithRestartMark()
{
    // 6 points on the only channel; the reload adds the restart mark, which gives 7.
    QVERIFY(writeFile("History/VGR_History_Ch1", fileBytes(dataPoints(6))));
    // Set before create, so the restart point carries this keel depth.
    fixture->set("DepthKeelCh1", 9.5);

    HistoryLoggerContainer &container = fixture->create(true, { true, true });
    QCOMPARE(container.historyLoggerCount(), 1);
    // Even with { true, true }, this product has no logger at index 1 and no long-term logger for
    // channel 0.
    QVERIFY(!container.historyLogger(1));
    QVERIFY(!container.longTermLogger(0));
    QCOMPARE(container.announcedFileIds(), QList<int>({ 0 }));
    HistoryLogger *logger = container.historyLogger(0);
    QCOMPARE(logger->historyPointCount(), 7);
    QCOMPARE(logger->lastHistoryPoint().markText, QStringLiteral("Reboot"));
    QCOMPARE(logger->lastHistoryPoint().depthKeel, 9.5f);

    QSignalSpy ready(&container, &HistoryLoggerContainer::fileReadyForDownload);
    // Fires the complete-history timer after 10 ms; the signal's first argument must be file id 0.
    logger->completeHistoryTimer()->start(10);
    QVERIFY(ready.wait(5000));
    QCOMPARE(ready.at(0).at(0).toInt(), 0);
}

void TstHistoryLoggerContainerVgr100::secondChannelChangesNothing()
{
    // Each call below addresses channel 1 or its file; none of them may add a point, announce a
    // file or emit requestSignalProperties.
    HistoryLoggerContainer &container = fixture->create();
    HistoryLogger *logger = container.historyLogger(0);
    const QList<BasicHistoryPoint> before = logger->historyPoints();
    QSignalSpy asked(&container, &HistoryLoggerContainer::requestSignalProperties);

    container.logMarkDataSlot(1, "Alarm", QDateTime::currentDateTimeUtc(), QString());
    container.logHistoryDataSlot("line", 1);
    container.enableFileDownload();
    container.downloadFile(1, 4); // the second channel's announcement
    container.setSignalProperties(1, SignalProperties());
    // A second channel's file from the junction box finds no logger.
    QVERIFY(writeFile("History/VGR_History_Ch2", fileBytes(dataPoints(3))));
    emit container.historyFileController()->newFileAvailable(1);
    // Gives any queued handling of the signal time to run before the checks.
    QTest::qWait(50);

    QCOMPARE(logger->historyPointCount(), before.size());
    QCOMPARE(logger->lastHistoryPoint().markText, QStringLiteral("Reboot"));
    QCOMPARE(container.announcedFileIds(), QList<int>({ 0 }));
    QCOMPARE(asked.count(), 0);

    // A mark for every channel reaches the one logger once.
    container.logMarkDataSlot(-1, "Alarm", QDateTime::currentDateTimeUtc(), QString());
    QCOMPARE(logger->historyPointCount(), before.size() + 1);
}

VGR_TEST_MAIN(TstHistoryLoggerContainerVgr100)
#include "tst_historyloggercontainervgr100.moc"
