// test-needs: netns
#include "logging/history/historyloggercontainer.h"

#include "datamodel/escx40setup.h"
#include "datamodel/eshistorysetup.h"
#include "datamodel/markclass.h"
#include "datamodel/serializationcontroller.h"
#include "logging/history/historyfilecontroller.h"
#include "logging/history/historylogger.h"

#include "historycontainerfixture.h"
#include "historyfixture.h"
#include "httpfileserver.h"
#include "vgrtestmain.h"

#include <QRegularExpression>
#include <QTimer>

#include <cmath>
#include <limits>

using namespace historyfixture;
using storagefixture::DebugCapture;
using vgrtest::HttpFileServer;

namespace {

// Shorthand for the value a field holds when its runtime source is not valid or cannot be
// converted.
constexpr float missing = BasicHistoryPoint::missingValue;
// The download address handed to the container; the test server is reached through it.
const QString local = QStringLiteral("127.0.0.1");

// The fields of a point that come from the runtime values, in the order
// depths (transducer, keel, surface, log), latitude, longitude, heading,
// rate of turn, speeds (GPS, log SOG, log STW).
QList<float> runtimeFields(const BasicHistoryPoint &point)
{
    // Returned as one list so a single QCOMPARE checks all eleven fields and reports the first
    // that differs.
    return { point.depthTransducer, point.depthKeel, point.depthSurface, point.logDepth,
        point.latitude, point.longitude, point.heading, point.rateOfTurn, point.sogGps,
        point.sogLog, point.stwLog };
}

int commandLines()
{
    // Counts captured debug lines that start with "CMD: "; the tests treat each one as a download
    // command run, so this is the number of downloads started.
    return DebugCapture::lines().filter(QRegularExpression("^CMD: ")).size();
}

} // namespace

// The container of a two-channel display unit: points from the runtime
// values, marks, announced files and their download from a web server on the
// loopback interface of the test's private network namespace.
class TstHistoryLoggerContainer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void displayUnitStartsEmpty();
    void pointHoldsTheRuntimeValues_data();
    void pointHoldsTheRuntimeValues();
    void markReachesItsChannels_data();
    void markReachesItsChannels();
    void dataPointTakesFreshSignalProperties();
    void announcedFileDownloadsOnlyWhenNewer_data();
    void announcedFileDownloadsOnlyWhenNewer();
    void servedFileFillsTheLogger();
    void badServerAnswers_data();
    void badServerAnswers();
    void disablingForgetsAnnouncedNumbers();
    void oneDownloadPerSchedule();
    void settingsAndExchangeDriveTheContainer();

private:
    // Recreated for every test in init() and dropped in cleanup(), so no test sees another test's
    // loggers, served files, requests or captured lines.
    std::unique_ptr<HistoryContainerFixture> fixture;
    std::unique_ptr<HttpFileServer> server;
    std::unique_ptr<DebugCapture> debug;
};

void TstHistoryLoggerContainer::initTestCase()
{
    // Every download runs an external tool; if it cannot be linked into the working directory, the
    // whole test case stops here.
    QVERIFY2(HttpFileServer::linkDownloadTool(QDir::currentPath()),
        "the download tool is missing: scripts/install-dependencies.sh installs it");
}

void TstHistoryLoggerContainer::init()
{
    // removeRecursively also returns true when the directory does not exist, so this fails only if
    // old files cannot be removed.
    QVERIFY(QDir(QStringLiteral("History")).removeRecursively());
    fixture = std::make_unique<HistoryContainerFixture>();
    server = std::make_unique<HttpFileServer>();
    debug = std::make_unique<DebugCapture>();
}

void TstHistoryLoggerContainer::cleanup()
{
    // Released in this order: the container, then the server, then the capture that collected
    // their debug output.
    fixture.reset();
    server.reset();
    debug.reset();
}

void TstHistoryLoggerContainer::displayUnitStartsEmpty()
{
    // A channel file already on disk is not read at creation: both loggers start with no points.
    QVERIFY(QDir().mkpath("History"));
    QVERIFY(writeFile("History/VGR_History_Ch1", fileBytes(dataPoints(5))));
    HistoryLoggerContainer &container = fixture->create();
    QCOMPARE(container.historyLoggerCount(), 2);
    QCOMPARE(container.historyLogger(0)->historyPointCount(), 0);
    QCOMPARE(container.historyLogger(1)->historyPointCount(), 0);
    // Indexes past the two channels give no logger, and no long-term logger exists for channel 0
    // here.
    QVERIFY(!container.historyLogger(2));
    QVERIFY(!container.longTermLogger(0));
    // Downloads start disabled, and both announced numbers start at 0.
    QVERIFY(container.isFileDownloadDisabled());
    QCOMPARE(container.announcedFileIds(), QList<int>({ 0, 0 }));
    QCOMPARE(container.historyFileController()->channels(), 2);

    // Recording follows the setting.
    container.setRecordingOn(false);
    // The text argument plays no part in the point; recording alone decides whether the point is
    // kept.
    container.logHistoryDataSlot("line", 0);
    QCOMPARE(container.historyLogger(0)->historyPointCount(), 0);
    container.setRecordingOn(true);
    container.logHistoryDataSlot("line", 0);
    QCOMPARE(container.historyLogger(0)->historyPointCount(), 1);
}

void TstHistoryLoggerContainer::pointHoldsTheRuntimeValues_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<QVariantMap>("values");
    QTest::addColumn<QList<float>>("fields");

    // All eleven fields missing, the expectation when no runtime value is set.
    const QList<float> none = QVector<float>(11, missing).toList();
    QTest::newRow("nothing valid, first channel") << 0 << QVariantMap() << none;
    QTest::newRow("nothing valid, second channel") << 1 << QVariantMap() << none;

    // One map sets both channels' depths. Each channel picks its own three depths, while log
    // depth, position, heading, rate of turn and speeds are shared. Latitude and longitude arrive
    // as strings.
    const QVariantMap all { { "DepthTransducerCh1", 11.5 }, { "DepthKeelCh1", 10.5 },
        { "DepthSurfaceCh1", 13.5 }, { "DepthTransducerCh2", 21.5 }, { "DepthKeelCh2", 20.5 },
        { "DepthSurfaceCh2", 23.5 }, { "LOGDepth", 30.25 }, { "LatitudeDegreesSigned", "-59.5" },
        { "LongitudeDegreesSigned", "10.75" }, { "Heading", 84.0 }, { "ROT", -1.5 },
        { "SpeedGPS", 12.25 }, { "SpeedSOGLog", 12.0 }, { "SpeedSTWLog", 11.5 } };
    QTest::newRow("first channel's depths") << 0 << all
                                            << QList<float> { 11.5f, 10.5f, 13.5f, 30.25f, -59.5f,
                                                   10.75f, 84.0f, -1.5f, 12.25f, 12.0f, 11.5f };
    QTest::newRow("second channel's depths") << 1 << all
                                             << QList<float> { 21.5f, 20.5f, 23.5f, 30.25f, -59.5f,
                                                    10.75f, 84.0f, -1.5f, 12.25f, 12.0f, 11.5f };

    const double infinity = std::numeric_limits<double>::infinity();
    // Values a float cannot hold and strings that are not numbers all become missing: NaN, both
    // infinities, 1e39 and -1e39 beyond float range, "59.5N" and "". -3.4e38 is still within float
    // range and 0.0 is a valid value, so both are kept.
    const QVariantMap unconvertible { { "DepthTransducerCh1", std::nan("") },
        { "DepthKeelCh1", infinity }, { "DepthSurfaceCh1", 1e39 }, { "LOGDepth", -1e39 },
        { "LatitudeDegreesSigned", "59.5N" }, { "LongitudeDegreesSigned", "" },
        { "Heading", -infinity }, { "ROT", -3.4e38 }, { "SpeedGPS", 0.0 } };
    QTest::newRow("unconvertible values")
        << 0 << unconvertible
        << QList<float> { missing, missing, missing, missing, missing, missing, missing, -3.4e38f,
               0.0f, missing, missing };
}

void TstHistoryLoggerContainer::pointHoldsTheRuntimeValues()
{
    QFETCH(int, channel);
    QFETCH(QVariantMap, values);
    QFETCH(QList<float>, fields);

    HistoryLoggerContainer &container = fixture->create();
    // A value that is stored but not valid counts as missing.
    fixture->runtime.setHeading(45.0);
    // Each key names a runtime value that the fixture sets, passed as latin-1 bytes.
    for (auto value = values.cbegin(); value != values.cend(); ++value)
        fixture->set(value.key().toLatin1().constData(), value.value());

    // Taken before the point is built; the point's time must fall between 1 s before and 5 s after
    // it.
    const QDateTime before = QDateTime::currentDateTimeUtc();
    // Empty mark text builds a data point: no mark, no gap and default signal properties.
    const BasicHistoryPoint point = container.createHistoryPoint(channel, QString());
    QCOMPARE(runtimeFields(point), fields);
    QVERIFY(point.time >= before.addSecs(-1) && point.time <= before.addSecs(5));
    QCOMPARE(point.time.timeSpec(), Qt::UTC);
    QCOMPARE(point.gapSteps, 0);
    QVERIFY(!point.hasMark);
    QVERIFY(point.markText.isEmpty());
    QCOMPARE(point.signalProperties, SignalProperties());

    // Non-empty text makes the same call build a mark that carries that text.
    const BasicHistoryPoint mark = container.createHistoryPoint(channel, "Alarm");
    QVERIFY(mark.hasMark);
    QCOMPARE(mark.markText, QStringLiteral("Alarm"));
}

void TstHistoryLoggerContainer::markReachesItsChannels_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<QList<int>>("marked");
    // -1 reaches every channel; any other index outside 0 and 1 reaches none.
    QTest::newRow("every channel") << -1 << QList<int> { 0, 1 };
    QTest::newRow("first channel") << 0 << QList<int> { 0 };
    QTest::newRow("second channel") << 1 << QList<int> { 1 };
    QTest::newRow("no such channel") << 2 << QList<int>();
    QTest::newRow("below every channel") << -2 << QList<int>();
}

void TstHistoryLoggerContainer::markReachesItsChannels()
{
    QFETCH(int, channel);
    QFETCH(QList<int>, marked);

    HistoryLoggerContainer &container = fixture->create();
    fixture->set("DepthTransducerCh1", 11.5);
    fixture->set("DepthTransducerCh2", 21.5);
    MarkClass marks;
    // A string-based connection, the way MarkClass's signal is wired; QVERIFY fails if the
    // signatures do not match.
    QVERIFY(QObject::connect(&marks, SIGNAL(markReceived(int, QString, QDateTime, QString)),
        &container, SLOT(logMarkDataSlot(int, QString, QDateTime, QString)), Qt::UniqueConnection));
    QSignalSpy firstMarks(container.historyLogger(0), &HistoryLogger::newMarkPointSig);
    QSignalSpy secondMarks(container.historyLogger(1), &HistoryLogger::newMarkPointSig);

    // Each marked logger gets exactly one mark point, and its depth comes from its own channel's
    // runtime value: 11.5 for channel 0, 21.5 for channel 1.
    emit marks.markReceived(channel, "Manual mark", QDateTime::currentDateTimeUtc(), "12.0");
    QCOMPARE(firstMarks.count(), marked.contains(0) ? 1 : 0);
    QCOMPARE(secondMarks.count(), marked.contains(1) ? 1 : 0);
    for (int index : marked) {
        HistoryLogger *logger = container.historyLogger(index);
        QCOMPARE(logger->historyPointCount(), 1);
        const BasicHistoryPoint point = logger->lastHistoryPoint();
        QVERIFY(point.hasMark);
        QCOMPARE(point.markText, QStringLiteral("Manual mark"));
        QCOMPARE(point.depthTransducer, index == 0 ? 11.5f : 21.5f);
    }
}

void TstHistoryLoggerContainer::dataPointTakesFreshSignalProperties()
{
    HistoryLoggerContainer &container = fixture->create();
    SignalProperties fresh;
    fresh.values.fill(7.5f);
    QList<int> asked;
    // The container asks for signal properties while it builds the point; the lambda answers at
    // once over a direct connection, so the point carries the fresh values.
    connect(&container, &HistoryLoggerContainer::requestSignalProperties, this, [&](int channel) {
        asked << channel;
        container.setSignalProperties(channel, fresh);
    });
    QSignalSpy points(container.historyLogger(1), &HistoryLogger::newHistoryPointSig);

    container.logHistoryDataSlot("ignored text", 1);
    QCOMPARE(asked, QList<int>({ 1 }));
    QCOMPARE(points.count(), 1);
    const auto point = points.at(0).at(0).value<BasicHistoryPoint>();
    QCOMPARE(point.signalProperties, fresh);
    QVERIFY(!point.hasMark);
    // Only channel 1's logger receives the point.
    QCOMPARE(container.historyLogger(0)->historyPointCount(), 0);

    // A channel without a logger asks for nothing.
    container.logHistoryDataSlot("ignored text", 2);
    // Properties for channel 5 go nowhere; the test needs only that the call returns.
    container.setSignalProperties(5, fresh);
    QCOMPARE(asked, QList<int>({ 1 }));
}

void TstHistoryLoggerContainer::announcedFileDownloadsOnlyWhenNewer_data()
{
    // stored is announced while downloads are still disabled, which only records it; announced
    // comes afterwards. A download starts only when downloads are enabled and announced is above
    // stored: -1 never is, the largest int is, and after the largest int no smaller number counts
    // as newer.
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("announced");
    QTest::addColumn<bool>("downloads");
    const int largest = std::numeric_limits<int>::max();
    QTest::newRow("newer") << true << 0 << 3 << true;
    QTest::newRow("same") << true << 3 << 3 << false;
    QTest::newRow("older") << true << 3 << 2 << false;
    QTest::newRow("disabled") << false << 0 << 3 << false;
    QTest::newRow("minus one") << true << 0 << -1 << false;
    QTest::newRow("largest") << true << 0 << largest << true;
    QTest::newRow("after the largest") << true << largest << 1 << false;
}

void TstHistoryLoggerContainer::announcedFileDownloadsOnlyWhenNewer()
{
    QFETCH(bool, enabled);
    QFETCH(int, stored);
    QFETCH(int, announced);
    QFETCH(bool, downloads);

    HistoryLoggerContainer &container = fixture->create();
    container.setDownloadIp(local);
    container.downloadFile(1, stored); // while downloads are still disabled
    if (enabled)
        container.enableFileDownload();
    // Neither the stored announcement nor enabling runs a download command.
    QCOMPARE(commandLines(), 0);

    container.downloadFile(1, announced);
    QCOMPARE(commandLines(), downloads ? 1 : 0);
    // The channel's announced number takes the new value even when no download starts.
    QCOMPARE(container.announcedFileIds(), QList<int>({ 0, announced }));
    // The entry line logs the announced number, then both channels' numbers as they were before
    // it.
    QVERIFY(DebugCapture::lines().contains("DOWNLOAD FILE entered, file ID, current file ID: "
        + QString::number(announced) + " (0, " + QString::number(stored) + ")"));
}

void TstHistoryLoggerContainer::servedFileFillsTheLogger()
{
    // 30 data points and a mark at 300 s: 31 points the logger must hold after the download.
    const QList<BasicHistoryPoint> day = dataPoints(30) << markPoint(utc(300), "Alarm");
    server->serve("/VGR_History_Ch1", fileBytes(day));
    QVERIFY(server->listen());
    HistoryLoggerContainer &container = fixture->create();
    container.setDownloadIp(local);
    container.enableFileDownload();
    QSignalSpy files(container.historyFileController(), &HistoryFileController::newFileAvailable);

    // The same number twice: the second is not newer, so only one command and one request follow.
    container.downloadFile(0, 3);
    container.downloadFile(0, 3);
    // Waits for the downloaded file, then polls the point count, which reaches 31 only once the
    // logger has read the file.
    QVERIFY(files.wait(10000));
    QTRY_COMPARE_WITH_TIMEOUT(container.historyLogger(0)->historyPointCount(), day.size(), 5000);
    QCOMPARE(container.historyLogger(0)->lastHistoryPoint().markText, QStringLiteral("Alarm"));
    // Channel 1 was never announced and stays empty.
    QCOMPARE(container.historyLogger(1)->historyPointCount(), 0);
    QCOMPARE(commandLines(), 1);
    QCOMPARE(server->requests, QStringList({ "/VGR_History_Ch1" }));
}

void TstHistoryLoggerContainer::badServerAnswers_data()
{
    QTest::addColumn<int>("answer"); // -1 nobody listens
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("reloaded");
    QTest::addColumn<QString>("message");
    // A 404 and a connection nobody answers both leave no file: the logger keeps its own point and
    // a retry is armed. The logged exit code is 8 for the 404 and 4 when nobody listens.
    QTest::newRow("404") << int(HttpFileServer::NotFound) << QByteArray() << false
                         << "History file not downloaded. Wget returned with an error code: 8";
    QTest::newRow("silence") << -1 << QByteArray() << false
                             << "History file not downloaded. Wget returned with an error code: 4";
    // An empty body, a meaningless body or a file of another major version still arrives as a
    // downloaded file: the reload runs, refuses the header, clears the logger and arms no retry.
    QTest::newRow("empty body") << int(HttpFileServer::EmptyBody) << QByteArray() << true
                                << "History file header error: Wrong Token";
    QTest::newRow("garbage") << int(HttpFileServer::File) << QByteArray(5000, '\x5a') << true
                             << "History file header error: Wrong Token";
    QByteArray wrongVersion = fileBytes(dataPoints(3));
    wrongVersion[4 + 44 + 3] = 4; // major version 4
    QTest::newRow("other format") << int(HttpFileServer::File) << wrongVersion << true
                                  << "History file header error: Wrong Major Version";
}

void TstHistoryLoggerContainer::badServerAnswers()
{
    QFETCH(int, answer);
    QFETCH(QByteArray, body);
    QFETCH(bool, reloaded);
    QFETCH(QString, message);

    // File serves body, any other non-negative answer makes the server reply with that answer, and
    // -1 leaves the server not listening at all.
    if (answer == HttpFileServer::File)
        server->serve("/VGR_History_Ch1", body);
    else if (answer >= 0)
        server->answer("/VGR_History_Ch1", HttpFileServer::Answer(answer));
    if (answer >= 0)
        QVERIFY(server->listen());
    HistoryLoggerContainer &container = fixture->create();
    container.logHistoryDataSlot("line", 0); // a point of its own before the download
    container.setDownloadIp(local);
    container.enableFileDownload();

    container.downloadFile(0, 1);
    // Waits up to 10 s for the row's message, then 50 ms more so the steps that follow it have
    // run.
    QTRY_VERIFY_WITH_TIMEOUT(DebugCapture::lines().contains(message), 10000);
    QTest::qWait(50);
    // The one point added before the download survives only when no reload ran.
    QCOMPARE(container.historyLogger(0)->historyPointCount(), reloaded ? 0 : 1);
    QCOMPARE(container.historyFileController()->retryTimer(0)->isActive(), !reloaded);
}

void TstHistoryLoggerContainer::disablingForgetsAnnouncedNumbers()
{
    HistoryLoggerContainer &container = fixture->create();
    // Numbers announced while downloads are disabled are still recorded.
    container.downloadFile(0, 5);
    container.downloadFile(1, 6);
    QCOMPARE(container.announcedFileIds(), QList<int>({ 5, 6 }));
    container.enableFileDownload();
    QVERIFY(!container.isFileDownloadDisabled());

    // Disabling resets both announced numbers to 0 and logs a marker line.
    container.disableFileDownload();
    QVERIFY(container.isFileDownloadDisabled());
    QCOMPARE(container.announcedFileIds(), QList<int>({ 0, 0 }));
    QVERIFY(DebugCapture::lines().contains("*********************Disable file download"));
    container.downloadFile(2, 9); // no such channel
    QCOMPARE(container.announcedFileIds(), QList<int>({ 0, 0 }));
    // None of these calls ran a download command.
    QCOMPARE(commandLines(), 0);
}

void TstHistoryLoggerContainer::oneDownloadPerSchedule()
{
    server->serve("/VGR_History_Ch1", fileBytes(dataPoints(3)));
    server->serve("/VGR_History_Ch2", fileBytes(dataPoints(4)));
    QVERIFY(server->listen());
    HistoryLoggerContainer &container = fixture->create();
    container.setDownloadIp(local);
    QTimer *timer = container.downloadScheduleTimer();
    // The schedule delays downloads through a 5 s single-shot timer.
    QVERIFY(timer->isSingleShot());
    QCOMPARE(timer->interval(), 5000);

    // Scheduling enables downloads as well as starting the timer.
    container.scheduleFilesDownload();
    QVERIFY(!container.isFileDownloadDisabled());
    QVERIFY(timer->isActive());
    timer->setInterval(100); // restarts it
    // A second schedule while the timer runs adds no download of its own; nothing has run yet.
    container.scheduleFilesDownload();
    QCOMPARE(commandLines(), 0);
    // The two files may be read in either order.
    QTRY_COMPARE_WITH_TIMEOUT(container.historyLogger(1)->historyPointCount(), 4, 15000);
    QTRY_COMPARE_WITH_TIMEOUT(container.historyLogger(0)->historyPointCount(), 3, 15000);
    // Waits a little longer so that any late command line is counted too.
    QTest::qWait(300);
    QCOMPARE(commandLines(), 2); // one download of both files
    QCOMPARE(server->requests.size(), 2);

    // A schedule after the download is a new one.
    container.scheduleFilesDownload();
    // Two more requests, one for each channel's file.
    QTRY_COMPARE_WITH_TIMEOUT(server->requests.size(), 4, 15000);
}

// The connections the system object makes at start-up.
void TstHistoryLoggerContainer::settingsAndExchangeDriveTheContainer()
{
    server->serve("/VGR_History_Ch2", fileBytes(dataPoints(4)));
    QVERIFY(server->listen());
    ESHistorySetup history;
    ESCX40Setup box;
    SerializationController *exchange = SerializationController::instance();
    HistoryLoggerContainer &container
        = fixture->create(history.Recording() == 0, { history.LongTermLogging() == 1, false });
    connect(&history, &ESHistorySetup::RecordingChanged, &container,
        [&](int value) { container.setRecordingOn(value == 0); });
    connect(&box, &ESCX40Setup::IPChanged, &container, &HistoryLoggerContainer::setDownloadIp);
    // About to deserialize disables downloads, which forgets announced numbers; finishing enables
    // them again and schedules downloads only for a new connection.
    QVERIFY(connect(exchange, SIGNAL(aboutToDeserializeCompleteSetup()), &container,
        SLOT(disableFileDownload())));
    connect(exchange, &SerializationController::finishedDeserializingCompleteSetup, &container,
        [&](bool newConnection) {
            container.enableFileDownload();
            if (newConnection)
                container.scheduleFilesDownload();
        });
    connect(&history, &ESHistorySetup::NewFileReadyCounterCh1Changed, &container,
        [&](int number) { container.downloadFile(0, number); });
    connect(&history, &ESHistorySetup::NewFileReadyCounterCh2Changed, &container,
        [&](int number) { container.downloadFile(1, number); });

    box.setIP(local);
    history.setNewFileReadyCounterCh2(1); // before the exchange: stored only
    emit exchange->aboutToDeserializeCompleteSetup();
    emit exchange->finishedDeserializingCompleteSetup(false);
    // The exchange in between reset the announced number, and without a new connection nothing was
    // scheduled.
    QCOMPARE(container.announcedFileIds(), QList<int>({ 0, 0 }));
    QVERIFY(!container.downloadScheduleTimer()->isActive());
    // Announcing 1 again after the exchange is newer than the reset 0, so it downloads channel 2's
    // file alone.
    history.setNewFileReadyCounterCh2(1);
    QTRY_COMPARE_WITH_TIMEOUT(container.historyLogger(1)->historyPointCount(), 4, 15000);
    QCOMPARE(server->requests, QStringList({ "/VGR_History_Ch2" }));

    history.setRecording(1); // "off"
    // With recording now off, the new line adds no point: channel 2's logger keeps its 4
    // downloaded points.
    container.logHistoryDataSlot("line", 1);
    QCOMPARE(container.historyLogger(1)->historyPointCount(), 4);
}

VGR_TEST_MAIN(TstHistoryLoggerContainer)
#include "tst_historyloggercontainer.moc"
