// test-needs: netns
#include "logging/history/historyfilecontroller.h"

#include "../storage/storagefixture.h"
#include "historyfixture.h"
#include "httpfileserver.h"
#include "vgrtestmain.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTimer>

#include <algorithm>
#include <memory>

using namespace historyfixture;
using storagefixture::DebugCapture;
using vgrtest::HttpFileServer;

namespace {

// The loopback address of the test's network namespace, where the server listens.
const QString local = QStringLiteral("127.0.0.1");
// The paths the server answers for channel indexes 0 and 1. The controller requests them as the
// address followed by this path, as the command check shows.
const QString channel1Path = QStringLiteral("/VGR_History_Ch1");
const QString channel2Path = QStringLiteral("/VGR_History_Ch2");

// Counts the debug lines captured since init made the DebugCapture. The controller's commands,
// finished runs and errors are all checked through these lines.
int linesStartingWith(const QString &start)
{
    int count = 0;
    for (const QString &line : DebugCapture::lines())
        count += line.startsWith(start) ? 1 : 0;
    return count;
}

} // namespace

// The download of the junction box's history files with the real download
// tool from a web server on the loopback interface of the test's private
// network namespace.
class TstHistoryFileController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void constructionRemovesNumberedLeftovers_data();
    void constructionRemovesNumberedLeftovers();
    void servedFileReplacesTheLocalFile();
    void oneRequestAtATimePerChannel();
    void failingDownloadIsRetriedTenTimes();
    void pendingRequestAfterFailureRunsWithoutRetry();
    void failedDownloadKeepsTheLastGoodFile_data();
    void failedDownloadKeepsTheLastGoodFile();
    void unsafeAddressStartsNothing_data();
    void unsafeAddressStartsNothing();
    void addressIsPassedInPlainDecimal();
    void missingToolStartsNothingAndRetriesNothing();
    void publishedFileIsLinked();
    void publishingWithoutFileDoesNothing();

private:
    void create(int channels = 2);
    bool waitForRequests(int count, int timeoutMs = 30000);

    std::unique_ptr<HttpFileServer> server;
    std::unique_ptr<HistoryFileController> controller;
    std::unique_ptr<QSignalSpy> fileSpy;
    std::unique_ptr<DebugCapture> debug;
    QByteArray dayFile;
};

void TstHistoryFileController::initTestCase()
{
    // Links the download tool into the working directory, where the controller runs it as
    // wget/wget. dayFile is a file of 30 points, used as channel 1's served and local content.
    QVERIFY2(HttpFileServer::linkDownloadTool(QDir::currentPath()),
        "the download tool is missing: scripts/install-dependencies.sh installs it");
    dayFile = fileBytes(dataPoints(30));
}

void TstHistoryFileController::init()
{
    // Each test starts without a History folder; removeRecursively also returns true when there is
    // none.
    QVERIFY(QDir(QStringLiteral("History")).removeRecursively());
    server = std::make_unique<HttpFileServer>();
    debug = std::make_unique<DebugCapture>();
}

void TstHistoryFileController::cleanup()
{
    // The spy watches the controller, so it goes before the controller does.
    fileSpy.reset();
    controller.reset();
    server.reset();
    debug.reset();
}

void TstHistoryFileController::create(int channels)
{
    controller = std::make_unique<HistoryFileController>(channels);
    // The spy is set on newFileAvailable, whose first argument is the channel index.
    controller->createProcesses();
    fileSpy
        = std::make_unique<QSignalSpy>(controller.get(), &HistoryFileController::newFileAvailable);
}

bool TstHistoryFileController::waitForRequests(int count, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    // Polls every 10 ms while processing events, so the server can take requests, until enough
    // requests arrive or the time runs out.
    while (server->requests.size() < count && timer.elapsed() < timeoutMs)
        QTest::qWait(10);
    return server->requests.size() >= count;
}

void TstHistoryFileController::constructionRemovesNumberedLeftovers_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("kept");
    const QStringList channelFiles { "VGR_History_Ch1", "VGR_History_Ch1_short", "VGR_History_Ch2",
        "VGR_History_Ch2_short" };
    // Only the four channel file names survive construction; any other name containing a dot goes,
    // whatever follows the dot.
    QTest::newRow("channel files stay") << channelFiles << channelFiles;
    QTest::newRow("numbered copies of the tool go")
        << (channelFiles + QStringList { "VGR_History_Ch1.1", "VGR_History_Ch2_short.12" })
        << channelFiles;
    QTest::newRow("any suffix goes") << QStringList { "VGR_History_Ch1", "notes.txt", ".hidden",
        "a.b.c" } << QStringList { "VGR_History_Ch1" };
}

void TstHistoryFileController::constructionRemovesNumberedLeftovers()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, kept);

    // folder.d has a dot in its name but is a folder, and it is expected to stay in every row.
    QVERIFY(QDir().mkpath("History/folder.d"));
    for (const QString &name : files)
        QVERIFY(writeFile("History/" + name, "x"));
    create();
    kept << "folder.d";
    kept.sort();
    QCOMPARE(storagefixture::entries("History"), kept);
    // File paths are relative to the working directory, one per channel index.
    QCOMPARE(controller->filePath(0), QStringLiteral("History/VGR_History_Ch1"));
    QCOMPARE(controller->filePath(1), QStringLiteral("History/VGR_History_Ch2"));
}

void TstHistoryFileController::servedFileReplacesTheLocalFile()
{
    server->serve(channel1Path, dayFile);
    const QByteArray secondFile = fileBytes(dataPoints(5));
    server->serve(channel2Path, secondFile);
    QVERIFY(server->listen());
    create();
    // An older local file, so the check below shows that the download replaced it.
    QVERIFY(writeFile(controller->filePath(0), "old day"));

    controller->downloadFiles(local);
    QTRY_COMPARE_WITH_TIMEOUT(fileSpy->count(), 2, 10000);
    QStringList requests = server->requests; // both channels at once
    requests.sort();
    QCOMPARE(requests, QStringList({ channel1Path, channel2Path }));
    // Each signal carries its channel index. The two downloads can finish in either order, so the
    // indexes are sorted before comparing.
    QList<int> channels { fileSpy->at(0).at(0).toInt(), fileSpy->at(1).at(0).toInt() };
    std::sort(channels.begin(), channels.end());
    QCOMPARE(channels, QList<int>({ 0, 1 }));
    QCOMPARE(readFile(controller->filePath(0)), dayFile);
    QCOMPARE(readFile(controller->filePath(1)), secondFile);

    const QString tool = QDir::currentPath() + "/wget/wget";
    // The tool gets a ten-second timeout and the per-channel folder History/Download_Ch1, with the
    // address and path as the URL.
    QVERIFY(DebugCapture::lines().contains("CMD: " + tool + " -T10 -P" + QDir::currentPath()
        + "/History/Download_Ch1 http://127.0.0.1/VGR_History_Ch1"));
    QCOMPARE(linesStartingWith("DOWNLOAD FINISHED... EXIT CODE: 0"), 2);
}

void TstHistoryFileController::oneRequestAtATimePerChannel()
{
    server->serve(channel1Path, dayFile);
    QVERIFY(server->listen());
    create();

    controller->downloadFile(local, 0);
    // A second request for the same channel while the first runs is kept waiting, not started
    // alongside it.
    controller->downloadFile(local, 0);
    QTRY_COMPARE_WITH_TIMEOUT(fileSpy->count(), 1, 10000);
    QCOMPARE(server->requests, QStringList({ channel1Path, channel1Path }));
    QCOMPARE(linesStartingWith("CMD: "), 2);
    // The first run ended with the second request waiting: only the second
    // run announces its file.
    QCOMPARE(linesStartingWith("DOWNLOAD FINISHED"), 2);
    // A pause to see that no later signal arrives.
    QTest::qWait(200);
    QCOMPARE(fileSpy->count(), 1);
    QCOMPARE(readFile(controller->filePath(0)), dayFile);
}

void TstHistoryFileController::failingDownloadIsRetriedTenTimes()
{
    QVERIFY(server->listen());
    create();
    // Each channel has its own single-shot retry timer of 2000 ms. It is shortened to 20 ms here
    // to keep the retries quick.
    QTimer *retry = controller->retryTimer(0);
    QVERIFY(retry->isSingleShot());
    QCOMPARE(retry->interval(), 2000);
    retry->setInterval(20);

    controller->downloadFile(local, 0);
    // One first run plus ten retries makes eleven requests, each at least one retry interval after
    // the one before.
    QVERIFY(waitForRequests(11));
    QTRY_VERIFY(!retry->isActive());
    // After the timer stops, the pause shows that no twelfth run starts.
    QTest::qWait(300);
    QCOMPARE(server->requests.size(), 11);
    for (int run = 1; run < 11; ++run)
        QVERIFY(server->requestTimes.at(run) - server->requestTimes.at(run - 1) >= 20);
    // The server serves nothing here, so each of the eleven runs fails and logs the same error
    // line.
    QCOMPARE(linesStartingWith("History file not downloaded. Wget returned with an error code: "
                               "8"),
        11);

    // A fresh request counts from 0 again.
    controller->downloadFile(local, 0);
    // 22 = two series of eleven runs, and no file is announced for any failure.
    QVERIFY(waitForRequests(22));
    QTRY_VERIFY(!retry->isActive());
    QTest::qWait(300);
    QCOMPARE(server->requests.size(), 22);
    QCOMPARE(fileSpy->count(), 0);
}

void TstHistoryFileController::pendingRequestAfterFailureRunsWithoutRetry()
{
    QVERIFY(server->listen());
    create();
    QTimer *retry = controller->retryTimer(0);
    retry->setInterval(20);

    controller->downloadFile(local, 0);
    controller->downloadFile(local, 0);
    // The first failure gives way to the waiting request: 1 + 11 runs in all.
    QVERIFY(waitForRequests(12));
    QTRY_VERIFY(!retry->isActive());
    QTest::qWait(300);
    QCOMPARE(server->requests.size(), 12);
    // Twelve failed runs but eleven such lines: one of the runs logs no failure line.
    QCOMPARE(linesStartingWith("History file not downloaded."), 11);
}

void TstHistoryFileController::failedDownloadKeepsTheLastGoodFile_data()
{
    QTest::addColumn<bool>("listening");
    // 404: the server runs but serves no file. Connection refused: nothing listens, so no request
    // reaches a server.
    QTest::newRow("404") << true;
    QTest::newRow("connection refused") << false;
}

void TstHistoryFileController::failedDownloadKeepsTheLastGoodFile()
{
    QFETCH(bool, listening);

    if (listening)
        QVERIFY(server->listen());
    create();
    QVERIFY(writeFile(controller->filePath(0), dayFile));
    // The short file beside the channel file must also be left as it was.
    QVERIFY(writeFile(controller->filePath(0) + "_short", "short"));

    controller->downloadFile(local, 0);
    // A running retry timer marks that the failure has been handled; by then both local files must
    // be unchanged.
    QTRY_VERIFY_WITH_TIMEOUT(controller->retryTimer(0)->isActive(), 10000);
    QCOMPARE(server->requests.size(), listening ? 1 : 0);
    QCOMPARE(fileSpy->count(), 0);
    QCOMPARE(readFile(controller->filePath(0)), dayFile);
    QCOMPARE(readFile(controller->filePath(0) + "_short"), QByteArray("short"));
}

void TstHistoryFileController::unsafeAddressStartsNothing_data()
{
    // Anything but four dot-separated plain decimal numbers from 0 to 255 is refused. This
    // includes added options, shell text, hexadecimal, signs, paths, overlong input and non-ASCII
    // digits.
    QTest::addColumn<QString>("ip");
    QTest::newRow("empty") << "";
    QTest::newRow("three parts") << "1.2.3";
    QTest::newRow("two parts") << "10.1";
    QTest::newRow("added option") << "10.0.0.1 -O x";
    QTest::newRow("shell separator") << "10.0.0.1;x";
    QTest::newRow("long") << QString(1000, QLatin1Char('1'));
    QTest::newRow("hexadecimal") << "0x7f.0.0.1";
    QTest::newRow("above 255") << "127.0.0.256";
    QTest::newRow("sign") << "+127.0.0.1";
    QTest::newRow("path") << "127.0.0.1/../x";
    QTest::newRow("other digits") << QString::fromUtf8("١٢٧.0.0.1");
}

void TstHistoryFileController::unsafeAddressStartsNothing()
{
    QFETCH(QString, ip);

    server->serve(channel1Path, dayFile);
    QVERIFY(server->listen());
    create();
    QVERIFY(writeFile(controller->filePath(0), "last good"));

    controller->downloadFile(ip, 0);
    // Channel indexes outside 0 to channels − 1 are refused as well.
    controller->downloadFile(local, 7); // no such channel
    controller->downloadFile(local, -1);
    // Refused requests log no command, start no retry and leave the local file as it was.
    QCOMPARE(linesStartingWith("CMD: "), 0);
    QVERIFY(!controller->retryTimer(0)->isActive());
    QTest::qWait(100);
    QCOMPARE(server->requests.size(), 0);
    QCOMPARE(readFile(controller->filePath(0)), QByteArray("last good"));
}

void TstHistoryFileController::addressIsPassedInPlainDecimal()
{
    server->serve(channel2Path, dayFile);
    QVERIFY(server->listen());
    create();

    // Leading zeros are accepted, and the command carries the address rewritten as 127.0.0.1.
    controller->downloadFile("127.000.0.01", 1);
    QTRY_COMPARE_WITH_TIMEOUT(fileSpy->count(), 1, 10000);
    QCOMPARE(fileSpy->at(0).at(0).toInt(), 1);
    QCOMPARE(linesStartingWith("CMD: "), 1);
    QVERIFY(DebugCapture::lines().filter("CMD: ").first().endsWith(
        " http://127.0.0.1/VGR_History_Ch2"));
}

void TstHistoryFileController::missingToolStartsNothingAndRetriesNothing()
{
    // With the tool moved away, starting it fails.
    QVERIFY(QFile::rename("wget/wget", "wget/moved"));
    server->serve(channel1Path, dayFile);
    QVERIFY(server->listen());
    create();

    controller->downloadFile(local, 0);
    // The command is still logged once, but no request reaches the server and no retry is
    // scheduled.
    QCOMPARE(linesStartingWith("CMD: "), 1);
    QTest::qWait(100);
    QVERIFY(!controller->retryTimer(0)->isActive());
    QCOMPARE(server->requests.size(), 0);

    // The next request starts afresh.
    QVERIFY(QFile::rename("wget/moved", "wget/wget"));
    controller->downloadFile(local, 0);
    QTRY_COMPARE_WITH_TIMEOUT(fileSpy->count(), 1, 10000);
}

void TstHistoryFileController::publishedFileIsLinked()
{
    create();
    QVERIFY(QDir().mkpath("www"));
    QVERIFY(writeFile(controller->filePath(0), dayFile));
    QVERIFY(writeFile("www/VGR_History_Ch1", "older"));
    // A dangling link that already sits at the second destination.
    QVERIFY(QFile::link(QDir::currentPath() + "/nowhere", "www/VGR_History_Ch2"));

    controller->publishFile(controller->filePath(0), "www/VGR_History_Ch1");
    controller->publishFile("History/new_file", "www/VGR_History_Ch2");

    const QFileInfo first("www/VGR_History_Ch1");
    QVERIFY(first.isSymLink());
    // The link points at the absolute path of the source file, and reading through it gives the
    // source's bytes.
    QCOMPARE(first.symLinkTarget(), QFileInfo(controller->filePath(0)).absoluteFilePath());
    QCOMPARE(readFile("www/VGR_History_Ch1"), dayFile);
    const QFile::Permissions all = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
        | QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
        | QFile::WriteOther | QFile::ExeOther;
    // Masking with the nine rwx bits leaves out Qt's separate user bits, so only owner, group and
    // other are compared.
    QCOMPARE(first.permissions() & all,
        QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup
            | QFile::ReadOther); // rw-rw-r--

    // A file not there yet is created empty and the old link gives way.
    const QFileInfo second("www/VGR_History_Ch2");
    QVERIFY(second.isSymLink());
    QCOMPARE(second.symLinkTarget(), QFileInfo("History/new_file").absoluteFilePath());
    QCOMPARE(readFile("History/new_file"), QByteArray());
    // webRootFolder is a fixed absolute path, which the tests avoid by passing their own www
    // destinations.
    QCOMPARE(controller->webRootFolder(), QStringLiteral("/var/www/"));
}

void TstHistoryFileController::publishingWithoutFileDoesNothing()
{
    create();
    QVERIFY(QDir().mkpath("www"));
    controller->publishFile("no/such/folder/file", "www/link");
    // A source that cannot be opened logs this line and makes no link.
    QVERIFY(DebugCapture::lines().contains("Can not open file!"));
    QVERIFY(!QFileInfo("www/link").isSymLink());
}

VGR_TEST_MAIN(TstHistoryFileController)
#include "tst_historyfilecontroller.moc"
