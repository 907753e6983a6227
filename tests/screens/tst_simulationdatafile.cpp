/*
 * Checks recording and replay by SimulationDataFile under SimulationDataManager, byte for byte on
 * disk in a sim_data directory below the working directory. Each test gets a fresh manager whose
 * one-second timer is stopped in init, so ticks come only from tick(), which invokes
 * readWriteTimerTimeout by name; realTicks alone uses a running timer. In record mode a tick
 * writes what the files buffered since the last tick as one group. In read mode each tick replays
 * one group, block or list per file, and one file reaching its end restarts every file. The
 * helpers build the expected text layout and read or write raw files.
 */
#include "screens/simulationdatafile.h"
#include "screens/simulationdatamanager.h"

#include "logcapture.h"
#include "vgrtestmain.h"

#include <QDir>
#include <QFile>
#include <QTimer>

#include <memory>

using vgrtest::LogCapture;

namespace {
// A line of 72 '#' is written after every text chunk, between two CRLFs.
const QByteArray separator = QByteArray(72, '#');
// Marker that closes each tick's group of chunks.
const QByteArray marker = "+++++++++++++";

// Expected bytes of one stored text chunk.
QByteArray chunk(const QByteArray &text)
{
    return text + "\r\n" + separator + "\r\n";
}

// Expected group trailer, so chunk("a") + groupEnd() is a, CRLF, separator, CRLF, CRLF, marker,
// CRLF.
QByteArray groupEnd()
{
    return "\r\n" + marker + "\r\n";
}

// Returns "missing" when the file cannot be opened, so an absent file never equals an expected
// empty content.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing");
}

// Creates sim_data first, and returns true only when the whole byte array was written.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QStringLiteral("sim_data"));
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
} // namespace

// Recording and replay of the three kinds of simulation data files in a
// temporary working directory, the manager's ticks invoked by name.
class TstSimulationDataFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void textGroupsRecordedAndReplayed();
    void multiLineChunkReplaysJoined();
    void listsKeepTheirItems();
    void binaryBlockOfRecords();
    void endOfAnyFileRestartsAll();
    void recordingStartsEmptyAndQuietTicksAddNothing();
    void disabledFilesDoNothing();
    void inactiveManagerStopsForGood();
    void damagedRecordings_data();
    void damagedRecordings();
    void missingFileLeavesTheOthersReplaying();
    void realTicks();

private:
    void tick();

    std::unique_ptr<SimulationDataManager> manager;
};

void TstSimulationDataFile::init()
{
    // The timer must exist with a 1000 ms interval and already be running before the test stops
    // it.
    manager = std::make_unique<SimulationDataManager>();
    QTimer *timer = manager->findChild<QTimer *>();
    QVERIFY(timer);
    QCOMPARE(timer->interval(), 1000);
    QVERIFY(timer->isActive());
    // The test gives the ticks itself.
    timer->stop();
    // Files left by earlier tests are removed, so each recording starts from nothing.
    QDir(QStringLiteral("sim_data")).removeRecursively();
}

void TstSimulationDataFile::cleanup()
{
    manager.reset();
}

void TstSimulationDataFile::tick()
{
    QMetaObject::invokeMethod(manager.get(), "readWriteTimerTimeout");
}

void TstSimulationDataFile::textGroupsRecordedAndReplayed()
{
    // The second and third flags of addFile choose binary and list data, as binaryBlockOfRecords
    // and listsKeepTheirItems show; the tag comes back as given.
    SimulationDataFile *file = manager->addFile("text", false, false, 7);
    QCOMPARE(file->tag(), 7);
    QCOMPARE(manager->fileByName("text"), file);
    QVERIFY(!manager->fileByName("other"));
    // While recording, a and b written before the first tick form one group and c forms the
    // second, each closed by its tick's trailer.
    manager->setReadMode(false);
    file->writeTextChunk("a");
    file->writeTextChunk("b");
    tick();
    file->writeTextChunk("c");
    tick();
    QCOMPARE(
        readFile("sim_data/text"), chunk("a") + chunk("b") + groupEnd() + chunk("c") + groupEnd());

    // Replay emits one group per tick: a and b, then c together with the end-of-file signal. The
    // third tick starts over with a and b, bringing the count to 5.
    manager->setReadMode(true);
    QSignalSpy chunks(file, &SimulationDataFile::textChunkData);
    QSignalSpy ends(file, &SimulationDataFile::endOfFileReached);
    tick();
    QCOMPARE(chunks.size(), 2);
    QCOMPARE(chunks.at(0).at(0).toString(), QString("a"));
    QCOMPARE(chunks.at(1).at(0).toString(), QString("b"));
    tick();
    QCOMPARE(chunks.size(), 3);
    QCOMPARE(chunks.at(2).at(0).toString(), QString("c"));
    QCOMPARE(ends.size(), 1);
    tick();
    QCOMPARE(chunks.size(), 5);
    QCOMPARE(chunks.at(3).at(0).toString(), QString("a"));
}

void TstSimulationDataFile::multiLineChunkReplaysJoined()
{
    SimulationDataFile *file = manager->addFile("lines", false, false, 0);
    manager->setReadMode(false);
    // The CRLF inside the first chunk is not kept on replay, so "x\r\ny" comes back as "xy", while
    // non-ASCII text survives the round trip.
    file->writeTextChunk("x\r\ny");
    file->writeTextChunk("\u00e6\u00f8\u00e5 \u2248");
    tick();
    manager->setReadMode(true);
    QSignalSpy chunks(file, &SimulationDataFile::textChunkData);
    tick();
    QCOMPARE(chunks.size(), 2);
    QCOMPARE(chunks.at(0).at(0).toString(), QString("xy"));
    QCOMPARE(chunks.at(1).at(0).toString(), QString("\u00e6\u00f8\u00e5 \u2248"));
}

void TstSimulationDataFile::listsKeepTheirItems()
{
    SimulationDataFile *file = manager->addFile("list", false, true, 0);
    QVERIFY(file->isList());
    manager->setReadMode(false);
    // Items are stored joined by '~', so {p, "", q} becomes "p~~q". The empty list writes nothing
    // at all, while a list holding one empty item writes an empty chunk.
    file->writeTextList({ "p", "", "q" });
    tick();
    file->writeTextList({});
    file->writeTextList({ "r" });
    file->writeTextList({ "" });
    tick();
    QCOMPARE(readFile("sim_data/list"),
        chunk("p~~q") + groupEnd() + chunk("r") + chunk("") + groupEnd());

    manager->setReadMode(true);
    QSignalSpy lists(file, &SimulationDataFile::textListData);
    // One list a tick; the group trailer between them carries nothing.
    for (int round = 0; round < 4; ++round)
        tick();
    // The fourth list is the first one again, because replay restarted after the end.
    QCOMPARE(lists.size(), 4);
    QCOMPARE(lists.at(0).at(0).value<QList<QString>>(), QList<QString>({ "p", "", "q" }));
    QCOMPARE(lists.at(1).at(0).value<QList<QString>>(), QList<QString>({ "r" }));
    QCOMPARE(lists.at(2).at(0).value<QList<QString>>(), QList<QString>({ "" }));
    QCOMPARE(lists.at(3).at(0).value<QList<QString>>(), QList<QString>({ "p", "", "q" }));
}

void TstSimulationDataFile::binaryBlockOfRecords()
{
    SimulationDataFile *file = manager->addFile("echo", true, false, 0);
    manager->setReadMode(false);
    // The first tick stores one block holding this single record; the same expected bytes serve as
    // the intact record in damagedRecordings_data.
    file->writeBinaryChunk(QByteArray::fromHex("0102"), "ab", 1);
    tick();
    QCOMPARE(readFile("sim_data/echo"),
        QByteArray::fromHex("00000012 00000002 0102 00000004 00610062 00000001"));
    // Two records go into the block of the second tick: one of 2000 bytes, and one with empty
    // data, a null string and -1.
    file->writeBinaryChunk(QByteArray(2000, 'x'), "line 1", 0);
    file->writeBinaryChunk(QByteArray(), QString(), -1);
    tick();

    manager->setReadMode(true);
    // Replay emits one block's records per tick: the one record first, then both records of the
    // second block.
    QSignalSpy records(file, &SimulationDataFile::binaryData);
    tick();
    QCOMPARE(records.size(), 1);
    QCOMPARE(records.at(0), QList<QVariant>({ QByteArray::fromHex("0102"), QString("ab"), 1 }));
    tick();
    QCOMPARE(records.size(), 3);
    QCOMPARE(records.at(1).at(0).toByteArray(), QByteArray(2000, 'x'));
    QCOMPARE(records.at(2), QList<QVariant>({ QByteArray(), QString(), -1 }));
}

void TstSimulationDataFile::endOfAnyFileRestartsAll()
{
    // The short file gets a single group, and the long file gets three, one per tick.
    SimulationDataFile *shortFile = manager->addFile("short", false, false, 0);
    SimulationDataFile *longFile = manager->addFile("long", true, false, 0);
    manager->setReadMode(false);
    shortFile->writeTextChunk("s");
    for (int round = 0; round < 3; ++round) {
        longFile->writeBinaryChunk(QByteArray(1, char(round)), "r", round);
        tick();
    }
    manager->setReadMode(true);
    QSignalSpy records(longFile, &SimulationDataFile::binaryData);
    tick();
    tick();
    // The short file ended on the first tick, so the long one started over.
    QCOMPARE(records.size(), 2);
    QCOMPARE(records.at(1).at(2).toInt(), 0);
}

void TstSimulationDataFile::recordingStartsEmptyAndQuietTicksAddNothing()
{
    // A leftover file is kept while its file replays, is deleted when recording starts, and is not
    // recreated by a tick with nothing written.
    QVERIFY(writeFile("sim_data/old", "left over"));
    SimulationDataFile *file = manager->addFile("old", false, false, 0);
    QVERIFY(file->isReadMode());
    QCOMPARE(readFile("sim_data/old"), QByteArray("left over"));
    manager->setReadMode(false);
    QVERIFY(!QFile::exists("sim_data/old"));
    tick();
    QVERIFY(!QFile::exists("sim_data/old"));
    // A new file leaves every file replaying.
    manager->addFile("new", false, false, 0);
    QVERIFY(file->isReadMode());
    QVERIFY(manager->isReadMode());
}

void TstSimulationDataFile::disabledFilesDoNothing()
{
    // With the manager inactive the file reports itself disabled, and text flushed by hand
    // produces no file.
    SimulationDataFile *file = manager->addFile("off", false, false, 0);
    manager->setReadMode(false);
    manager->setActive(false);
    QVERIFY(!file->isEnabled());
    file->writeTextChunk("lost");
    file->flushBuffers();
    QVERIFY(!QFile::exists("sim_data/off"));
    // Replay writes nothing either.
    file->setEnabled(true);
    file->setReadMode(true);
    file->writeTextChunk("lost");
    file->flushBuffers();
    QVERIFY(!QFile::exists("sim_data/off"));
}

// Once a tick runs while the manager is inactive the timer stops, and making the manager active
// again does not restart it.
void TstSimulationDataFile::inactiveManagerStopsForGood()
{
    QTimer *timer = manager->findChild<QTimer *>();
    timer->start();
    manager->setActive(false);
    tick();
    QVERIFY(!timer->isActive());
    manager->setActive(true);
    QVERIFY(manager->isActive());
    QVERIFY(!timer->isActive());
}

// bytes becomes the file's whole content, and items is how many records or chunks replay emits
// before the end. An intact block followed by garbage still gives its one record, and text without
// a trailing separator still gives its chunk.
void TstSimulationDataFile::damagedRecordings_data()
{
    QTest::addColumn<bool>("binary");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("items");

    const QByteArray record
        = QByteArray::fromHex("00000012 00000002 0102 00000004 00610062 00000001");
    QTest::newRow("block cut short") << true << record.left(15) << 0;
    QTest::newRow("huge block length") << true << QByteArray::fromHex("FFFFFFF0 0102") << 0;
    QTest::newRow("record cut inside a whole block")
        << true << QByteArray::fromHex("00000008 00000002 0102 0000") << 0;
    QTest::newRow("record with a huge string length")
        << true << QByteArray::fromHex("0000000A 00000000 FFFFFFF0 0000") << 0;
    QTest::newRow("whole block then garbage") << true << record + "garbage" << 1;
    QTest::newRow("empty file") << true << QByteArray() << 0;
    QTest::newRow("text without its separator") << false << QByteArray("a\r\nb") << 1;
    QTest::newRow("text group without its trailer") << false << chunk("a") + chunk("b") << 2;
    QTest::newRow("garbage text") << false << QByteArray("\x00\xff\x01\r\n\r\n\x00", 7) << 0;
}

void TstSimulationDataFile::damagedRecordings()
{
    QFETCH(bool, binary);
    QFETCH(QByteArray, bytes);
    QFETCH(int, items);

    QVERIFY(writeFile("sim_data/damaged", bytes));
    SimulationDataFile *file = manager->addFile("damaged", binary, false, 0);
    QSignalSpy records(file, &SimulationDataFile::binaryData);
    QSignalSpy chunks(file, &SimulationDataFile::textChunkData);
    QSignalSpy ends(file, &SimulationDataFile::endOfFileReached);
    // Every read comes to the end of the file within two ticks, and the
    // replay starts over.
    for (int round = 0; round < 2 && ends.isEmpty(); ++round)
        tick();
    QCOMPARE(ends.size(), 1);
    QCOMPARE(records.size() + chunks.size(), items);
}

// The absent file is never written, because it got no chunk to record. Each replay tick logs one
// open failure for it, yet the present file still replays a and b without being restarted.
void TstSimulationDataFile::missingFileLeavesTheOthersReplaying()
{
    SimulationDataFile *present = manager->addFile("present", false, false, 0);
    manager->addFile("absent", false, false, 0);
    manager->setReadMode(false);
    present->writeTextChunk("a");
    tick();
    present->writeTextChunk("b");
    tick();
    manager->setReadMode(true);
    QSignalSpy chunks(present, &SimulationDataFile::textChunkData);
    LogCapture log;
    tick();
    tick();
    QCOMPARE(chunks.size(), 2);
    QCOMPARE(log.count("Problem opening file for reading!!"), 2);
}

// Uses its own manager with the timer left running. Each 2500 ms wait covers two of its 1000 ms
// ticks, first for the recording to reach disk and then for the replayed chunk.
void TstSimulationDataFile::realTicks()
{
    auto ticking = std::make_unique<SimulationDataManager>();
    SimulationDataFile *file = ticking->addFile("ticking", false, false, 0);
    ticking->setReadMode(false);
    file->writeTextChunk("one");
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists("sim_data/ticking"), 2500);
    ticking->setReadMode(true);
    QSignalSpy chunks(file, &SimulationDataFile::textChunkData);
    QVERIFY(chunks.wait(2500));
    QCOMPARE(chunks.at(0).at(0).toString(), QString("one"));
}

VGR_TEST_MAIN(TstSimulationDataFile)
#include "tst_simulationdatafile.moc"
