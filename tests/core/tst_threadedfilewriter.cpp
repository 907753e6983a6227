/*
 * Exercises ThreadedFileWriter: a line buffer with a maximum size that either refuses new lines or
 * drops the oldest, loading a file back into the buffer, and file writes run on the global thread
 * pool. Written files are read back with fileBytes, mostly through QTRY_COMPARE, because writes
 * finish later. PoolHold occupies the pool's only thread so several writeToFile requests queue up,
 * letting the tests check that writes run one at a time, that a pending text for a path is
 * replaced by a newer one, and that destroying the writer completes every pending write.
 */
#include "core/threadedfilewriter.h"

#include "vgrtestmain.h"

#include <QFile>
#include <QFutureWatcher>
#include <QRegularExpression>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtConcurrent>

#include <memory>
#include <thread>

namespace {

// A file that cannot be opened reads as the marker "<missing>", so an absent file compares unequal
// to an empty one.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Creates or truncates the file with exactly the given bytes; failing to open it fails the current
// test.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Holds the global pool's only thread, so that a write started now cannot
// finish until the hold is released.
class PoolHold
{
public:
    // Limits the pool to one thread, starts a task that releases started and then blocks on
    // release, and waits on started until the task runs; only then is the single thread known to
    // be taken.
    PoolHold()
    {
        QThreadPool::globalInstance()->setMaxThreadCount(1);
        QSemaphore *gate = &release;
        QSemaphore *running = &started;
        // The lambda captures pointers to the members; the object stays in place while the task
        // runs because let, called by the destructor, waits for it.
        holder = QtConcurrent::run([gate, running] {
            running->release();
            gate->acquire();
        });
        started.acquire();
    }
    // Releasing in the destructor keeps a test that fails early from leaving the pool's only
    // thread blocked.
    ~PoolHold() { let(); }
    void let()
    {
        // After the first let the task has finished, so later calls, including the destructor's,
        // return without releasing again.
        if (holder.isFinished())
            return;
        release.release();
        holder.waitForFinished();
    }

private:
    QSemaphore release;
    QSemaphore started;
    QFuture<void> holder;
};

} // namespace

// The writer's buffer with its line limit, loading back what it wrote, and
// the writes on the pool: one at a time, pending ones by path, nothing lost
// or overtaken by an older text.
class TstThreadedFileWriter : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void newWriterIsFullAndEmpty();
    void appendMakesLineEndsVisible();
    void lineLimit_data();
    void lineLimit();
    void loadKeepsTheNewestLines_data();
    void loadKeepsTheNewestLines();
    void missingFileLeavesTheBuffer();
    void nonAsciiSurvivesWriteLoadAndRewrite();
    void pendingWritesFollowInPathOrder();
    void newerTextIsNotOvertakenByAPendingOne();
    void failedOpenIsLoggedAndKeepsTheFile();
    void destroyedWriterLeavesEveryFileWithItsLastText();

private:
    QString path(const QString &name) const { return dir->filePath(name); }

    std::unique_ptr<QTemporaryDir> dir;
};

void TstThreadedFileWriter::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    // Each test starts with four pool threads again, because PoolHold lowers the count to one and
    // does not restore it.
    QThreadPool::globalInstance()->setMaxThreadCount(4);
}

void TstThreadedFileWriter::cleanup()
{
    // All pool work must end before the directory is removed, or a late write would target a
    // deleted directory.
    QThreadPool::globalInstance()->waitForDone();
    dir.reset();
}

void TstThreadedFileWriter::newWriterIsFullAndEmpty()
{
    ThreadedFileWriter writer;
    // Without setMaxBufferSize the writer is at once full and empty and refuses lines, like a
    // limit of 0 with the limit kept.
    QVERIFY(writer.isBufferFull());
    QVERIFY(writer.isBufferEmpty());
    QCOMPARE(writer.lineCount(), 0);
    QVERIFY(!writer.ignoreSizeLimit());
    QVERIFY(!writer.appendLine("refused"));
}

void TstThreadedFileWriter::appendMakesLineEndsVisible()
{
    ThreadedFileWriter writer;
    writer.setMaxBufferSize(10);
    writer.setFilePath(path("log.txt"));
    // Carriage returns and line feeds inside a line are written as the visible markers <CR> and
    // <LF>, and each line gets one real newline: "a\nb\rc" becomes "a<LF>b<CR>c\n".
    QVERIFY(writer.appendLine("$SDDPT,1.0,0.5*hh\r\n"));
    QVERIFY(writer.appendLine("a\nb\rc"));
    QCOMPARE(writer.lineCount(), 2);
    writer.writeBufferToFile();
    QTRY_COMPARE(
        fileBytes(path("log.txt")), QByteArray("$SDDPT,1.0,0.5*hh<CR><LF>\na<LF>b<CR>c\n"));
}

void TstThreadedFileWriter::lineLimit_data()
{
    QTest::addColumn<int>("maxLines");
    QTest::addColumn<bool>("ignoreLimit");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QList<bool>>("accepted");
    QTest::addColumn<QByteArray>("written");
    // With the limit kept, the fourth line is refused and only the first three are written.
    QTest::newRow("fourth refused")
        << 3 << false << QStringList { "1", "2", "3", "4" }
        << QList<bool> { true, true, true, false } << QByteArray("1\n2\n3\n");
    // With ignoreSizeLimit the oldest line is dropped to make room: four lines into three keep 2,
    // 3 and 4.
    QTest::newRow("oldest dropped")
        << 3 << true << QStringList { "1", "2", "3", "4" } << QList<bool> { true, true, true, true }
        << QByteArray("2\n3\n4\n");
    // Ten lines into three keep only the last three, 8, 9 and 10.
    QTest::newRow("many dropped") << 3 << true
                                  << QStringList { "1", "2", "3", "4", "5", "6", "7", "8", "9",
                                         "10" }
                                  << QList<bool> { true, true, true, true, true, true, true, true,
                                         true, true }
                                  << QByteArray("8\n9\n10\n");
    // A limit of 0 with the limit ignored accepts lines but keeps none, so the file is written
    // empty.
    QTest::newRow("limit 0 keeps nothing")
        << 0 << true << QStringList { "1", "2" } << QList<bool> { true, true } << QByteArray();
    QTest::newRow("limit 0 refuses")
        << 0 << false << QStringList { "1" } << QList<bool> { false } << QByteArray();
}

void TstThreadedFileWriter::lineLimit()
{
    QFETCH(int, maxLines);
    QFETCH(bool, ignoreLimit);
    QFETCH(QStringList, lines);
    QFETCH(QList<bool>, accepted);
    QFETCH(QByteArray, written);

    ThreadedFileWriter writer;
    writer.setMaxBufferSize(maxLines);
    writer.setIgnoreSizeLimit(ignoreLimit);
    writer.setFilePath(path("log.txt"));
    QList<bool> results;
    for (const QString &line : lines)
        results << writer.appendLine(line);
    QCOMPARE(results, accepted);
    // Each written line ends in one newline, so the line count equals the newlines in the expected
    // bytes.
    QCOMPARE(writer.lineCount(), written.count('\n'));
    QCOMPARE(writer.isBufferEmpty(), written.isEmpty());
    writer.writeBufferToFile();
    // The write runs on the pool; QTRY_COMPARE polls until the file holds the expected bytes or
    // the wait times out.
    QTRY_COMPARE(fileBytes(path("log.txt")), written);
}

void TstThreadedFileWriter::loadKeepsTheNewestLines_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("maxLines");
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<QByteArray>("kept");
    // Five lines into a limit of three keep the newest, 3, 4 and 5.
    QTest::newRow("five into three")
        << QByteArray("1\n2\n3\n4\n5\n") << 3 << 3 << QByteArray("3\n4\n5\n");
    QTest::newRow("fits") << QByteArray("1\n2\n") << 3 << 2 << QByteArray("1\n2\n");
    QTest::newRow("empty file") << QByteArray() << 3 << 0 << QByteArray();
    // Loading stops at a NUL byte, so the "3" after it is not read; the length 7 makes the literal
    // keep its NUL and the bytes after it.
    QTest::newRow("up to NUL") << QByteArray("1\n2\n\0"
                                             "3\n",
        7) << 3 << 2 << QByteArray("1\n2\n");
    QTest::newRow("last line open") << QByteArray("1\n2\n3") << 1 << 1 << QByteArray("2\n3");
}

void TstThreadedFileWriter::loadKeepsTheNewestLines()
{
    QFETCH(QByteArray, content);
    QFETCH(int, maxLines);
    QFETCH(int, lineCount);
    QFETCH(QByteArray, kept);

    writeBytes(path("in.txt"), content);
    ThreadedFileWriter writer;
    writer.setMaxBufferSize(maxLines);
    writer.setFilePath(path("in.txt"));
    writer.loadFileToBuffer();
    // Loading happens before loadFileToBuffer returns, so the count can be checked at once, unlike
    // a write.
    QCOMPARE(writer.lineCount(), lineCount);
    // Writing to another path leaves the input file untouched and shows exactly what the buffer
    // held after loading.
    writer.setFilePath(path("out.txt"));
    writer.writeBufferToFile();
    QTRY_COMPARE(fileBytes(path("out.txt")), kept);
}

void TstThreadedFileWriter::missingFileLeavesTheBuffer()
{
    ThreadedFileWriter writer;
    writer.setMaxBufferSize(5);
    writer.appendLine("kept");
    writer.setFilePath(path("missing.txt"));
    writer.loadFileToBuffer();
    // Loading a missing file keeps the line already buffered instead of clearing it.
    QCOMPARE(writer.lineCount(), 1);
    QVERIFY(!writer.isBufferEmpty());
}

void TstThreadedFileWriter::nonAsciiSurvivesWriteLoadAndRewrite()
{
    // The line's characters all lie in Latin-1 and the file is read back as Latin-1, so each
    // character must keep its one-byte form through a write, a load and a rewrite.
    const QString line = QStringLiteral("Tiefe unter Kiel: 5 m, Température é, ± 0,5°");
    {
        ThreadedFileWriter writer;
        writer.setMaxBufferSize(5);
        writer.setFilePath(path("log.txt"));
        writer.appendLine(line);
    }
    // A destroyed writer has written nothing it was not asked to.
    QVERIFY(!QFile::exists(path("log.txt")));

    // Round 0 loads nothing and writes the line and "0"; round 1 loads those two lines back, adds
    // "1" and rewrites, so any loss in loading would show in the final file.
    for (int round = 0; round < 2; ++round) {
        ThreadedFileWriter writer;
        writer.setMaxBufferSize(5);
        writer.setFilePath(path("log.txt"));
        writer.loadFileToBuffer();
        if (round == 0)
            writer.appendLine(line);
        writer.appendLine(QString::number(round));
        writer.writeBufferToFile();
    }
    QCOMPARE(QString::fromLatin1(fileBytes(path("log.txt"))), line + QStringLiteral("\n0\n1\n"));
}

void TstThreadedFileWriter::pendingWritesFollowInPathOrder()
{
    ThreadedFileWriter writer;
    // The watcher found among the writer's children reports each finished pool write; each report
    // takes a snapshot of files A and B.
    auto *watcher = writer.findChild<QFutureWatcherBase *>();
    QVERIFY(watcher);
    // What each file holds when each write is reported finished.
    QList<QByteArrayList> seen;
    connect(watcher, &QFutureWatcherBase::finished, this, [&] {
        seen << QByteArrayList { fileBytes(path("A")), fileBytes(path("B")) };
    });

    // With the only thread held, the write to "running" blocks and the next three requests wait;
    // "b new" replaces the waiting "b old", so three writes finish: running, then A, then B.
    PoolHold hold;
    writer.writeToFile(path("running"), "first");
    writer.writeToFile(path("B"), "b old");
    writer.writeToFile(path("A"), "a");
    writer.writeToFile(path("B"), "b new");
    hold.let();

    QTRY_COMPARE(seen.size(), 3);
    // B starts only after A has finished and been reported.
    QCOMPARE(seen.at(0).at(1), QByteArray("<missing>"));
    QCOMPARE(seen.at(1).at(0), QByteArray("a"));
    QCOMPARE(seen.at(2), (QByteArrayList { "a", "b new" }));
    // No fourth write: the older text of B was replaced, never written.
    QTest::qWait(100);
    QCOMPARE(seen.size(), 3);
}

void TstThreadedFileWriter::newerTextIsNotOvertakenByAPendingOne()
{
    ThreadedFileWriter writer;
    {
        PoolHold hold;
        writer.writeToFile(path("running"), "first");
        writer.writeToFile(path("B"), "b old");
        hold.let();
    }
    // The running write has finished, but its report has not been handled:
    // a new request for B must not start ahead of the pending old text.
    QThreadPool::globalInstance()->waitForDone();
    QVERIFY(QFile::exists(path("running")));
    writer.writeToFile(path("B"), "b new");
    // B must end as "b new" and still hold it after the old text's turn would have come.
    QTRY_COMPARE(fileBytes(path("B")), QByteArray("b new"));
    QTest::qWait(100);
    QCOMPARE(fileBytes(path("B")), QByteArray("b new"));
}

void TstThreadedFileWriter::failedOpenIsLoggedAndKeepsTheFile()
{
    ThreadedFileWriter writer;
    writer.setMaxBufferSize(5);
    writer.appendLine("text");
    writer.setFilePath(path("no folder/log.txt"));
    // The expected messages are registered before the write, which logs them from the pool thread
    // when the open fails in a directory that does not exist.
    QTest::ignoreMessage(QtDebugMsg, "Write 0");
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Error: .+"));
    writer.writeBufferToFile();
    QThreadPool::globalInstance()->waitForDone();
    QVERIFY(!QFile::exists(path("no folder/log.txt")));
    // The failed write leaves the buffered line in place.
    QCOMPARE(writer.lineCount(), 1);
}

void TstThreadedFileWriter::destroyedWriterLeavesEveryFileWithItsLastText()
{
    PoolHold hold;
    auto *writer = new ThreadedFileWriter;
    writer->writeToFile(path("running"), "first");
    writer->writeToFile(path("C"), "c old");
    writer->writeToFile(path("A"), "a");
    writer->writeToFile(path("C"), "c new");
    // The destructor waits for the running write, which goes on only when
    // the pool is let go.
    std::thread releaser([&hold] {
        QThread::msleep(50);
        hold.let();
    });
    delete writer;
    releaser.join();
    // Every path holds its last text: pending writes are carried out during destruction, not
    // dropped, and "c old" never overwrites "c new".
    QCOMPARE(fileBytes(path("running")), QByteArray("first"));
    QCOMPARE(fileBytes(path("A")), QByteArray("a"));
    QCOMPARE(fileBytes(path("C")), QByteArray("c new"));
}

VGR_TEST_MAIN(TstThreadedFileWriter)
#include "tst_threadedfilewriter.moc"
