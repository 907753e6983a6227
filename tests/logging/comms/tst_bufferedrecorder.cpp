/*
 * Exercises BufferedRecorder on files in the current folder: how addEntry and addCodedEntry format
 * and count entries, how an entry over the limit cuts the text up to its first "<<" terminator,
 * how the constructor loads an existing or damaged file line by line, and when writeToFile,
 * flushToFile, setFilePath and destruction touch the disk. Entries are read back with the
 * messages, entriesBetween, entryAt, readFile, writeFile and fileId helpers of commslogentries.h.
 * initTestCase sets the received UTC time and a German default locale before any case stamps an
 * entry, and each case uses its own file name so cases don't see each other's files.
 */
#include "logging/comms/bufferedrecorder.h"

#include "commslogentries.h"
#include "core/clockservices.h"
#include "vgrtestmain.h"

#include <QDir>
#include <QRandomGenerator>

using namespace commslog;

namespace {

// 11 December 2026 10:47:07 UTC.
QDateTime utc()
{
    // Given to setUtcDateTime and to entryAt, so the size bound in hostileMessagesKeepLimit is
    // measured on an entry stamped with this time.
    return QDateTime(QDate(2026, 12, 11), QTime(10, 47, 7), Qt::UTC);
}

// Gives a distinct sentence per index with the number padded to four digits, so sentence(7) is
// "$SDDPT,0007.5,0.8,100.0*7A\r\n" and every sentence from 1 to 9999 has the same length; the
// checksum field is the same for all of them.
QString sentence(int index)
{
    return QStringLiteral("$SDDPT,%1.5,0.8,100.0*").arg(index, 4, 10, QLatin1Char('0'))
        + QStringLiteral("7A\r\n");
}

// Counts non-overlapping occurrences; used with " (UTC) >> " to count the entries in a text.
int countOf(const QString &text, const QString &part)
{
    return text.count(part);
}

} // namespace

// One communication log file: the entry text, the limit that cuts the oldest
// entries, loading what a device holds, and writing it back.
class TstBufferedRecorder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void entryText_data();
    void entryText();
    void newEntryOverLimitCutsOldestEntry();
    void terminatorInsideMessageCutsThere();
    void hostileMessagesKeepLimit_data();
    void hostileMessagesKeepLimit();
    void writtenLogLoadsOneEntryPerLine();
    void loadDamagedFile_data();
    void loadDamagedFile();
    void countAheadOfTerminatorsKeepsNewEntries();
    void writeOnlyWhenChanged();
    void flushReplacesFileAlways();
    void failedWriteIsRetried();
    void newPathGetsTextInMemory();
    void destructionSavesFile();
    void fileIsLatin1();

private:
    QString path(const QString &name) const { return QDir::current().filePath(name); }
};

void TstBufferedRecorder::initTestCase()
{
    // Month names are English whatever the locale.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Marks a UTC time as received and sets it, so entries are stamped in UTC from the first case
    // on.
    setUtcTimeReceived(true);
    setUtcDateTime(utc(), true);
}

void TstBufferedRecorder::entryText_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");

    // A coded entry's message is the code, a colon and a space, then the text; entryText reserves
    // -1 for the plain addEntry path, so no row can test a coded -1.
    QTest::newRow("coded") << 71 << "X"
                           << "71: X";
    QTest::newRow("coded, empty text") << 82 << ""
                                       << "82: ";
    QTest::newRow("coded, negative") << -3 << "x"
                                     << "-3: x";
    QTest::newRow("plain sentence") << -1 << sentence(1) << sentence(1);
    QTest::newRow("plain, empty") << -1 << ""
                                  << "";
}

void TstBufferedRecorder::entryText()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QFETCH(QString, message);

    QFile::remove(path("entry.txt"));
    BufferedRecorder recorder(path("entry.txt"), 500);
    const QDateTime before = currentUtcDateTime();
    // Reading the clock on both sides of the add brackets the stamp, so a second ticking over
    // during the add still matches one of the candidates entriesBetween gives for that span.
    if (code == -1)
        recorder.addEntry(text);
    else
        recorder.addCodedEntry(code, text);
    const QDateTime after = currentUtcDateTime();

    QVERIFY2(entriesBetween(before, after, message).contains(recorder.text()),
        qPrintable(recorder.text()));
    QCOMPARE(recorder.entryCount(), 1);
    QVERIFY(recorder.isDirty());
    QVERIFY(!QFile::exists(path("entry.txt"))); // adding never writes
}

void TstBufferedRecorder::newEntryOverLimitCutsOldestEntry()
{
    BufferedRecorder recorder(path("limit.txt"), 500);
    for (int index = 1; index <= 500; ++index)
        recorder.addEntry(sentence(index));
    QCOMPARE(recorder.entryCount(), 500);
    const QString full = recorder.text();
    QCOMPARE(messages(full).first(), sentence(1));

    recorder.addEntry(sentence(501));

    // rest is the full text after its first terminator, that is entries 2 to 500 as they stood;
    // the cut must leave exactly that in front of the new entry.
    const QString rest = full.mid(full.indexOf(QLatin1String("<<")) + 2);
    QVERIFY(recorder.text().startsWith(rest));
    QCOMPARE(messages(recorder.text().mid(rest.size())), QStringList(sentence(501)));
    QCOMPARE(recorder.entryCount(), 500);
    QCOMPARE(messages(&recorder).size(), 500);
    QCOMPARE(messages(&recorder).first(), sentence(2));
    // The file gets the entries kept, not the text cut in memory.
    recorder.writeToFile();
    QCOMPARE(readFile(path("limit.txt")), recorder.text().toLatin1());
    recorder.addEntry(sentence(502));
    // flushToFile also writes the in-memory text, after a second cut that drops sentence(2).
    recorder.flushToFile();
    QCOMPARE(readFile(path("limit.txt")), recorder.text().toLatin1());
    QCOMPARE(messages(&recorder).first(), sentence(3));
}

void TstBufferedRecorder::terminatorInsideMessageCutsThere()
{
    // With a limit of 2 the second add already cuts. After "c" the text is "b<<" plus c's entry;
    // adding "d" cuts only that leftover "b<<", so c's entry starts the text with its stamp
    // filling the first 20 characters.
    BufferedRecorder recorder(path("inside.txt"), 2);
    recorder.addEntry(QStringLiteral("a<<b"));
    recorder.addEntry(QStringLiteral("c"));
    // The oldest entry is cut at its own "<<"; its rest stays in front until
    // the next cut.
    QVERIFY(recorder.text().startsWith(QLatin1String("b<<")));
    QCOMPARE(messages(recorder.text().mid(3)), QStringList("c"));
    QCOMPARE(recorder.entryCount(), 2);

    recorder.addEntry(QStringLiteral("d"));
    QCOMPARE(recorder.text().indexOf(QLatin1String(" (UTC) >> c<<")), 20);
    QCOMPARE(messages(&recorder), QStringList({ "c", "d" }));
    QCOMPARE(recorder.entryCount(), 2);
}

void TstBufferedRecorder::hostileMessagesKeepLimit_data()
{
    QTest::addColumn<QString>("message");

    QTest::newRow("NUL bytes") << QString::fromLatin1("$GPGGA,\0\0,1*00\r\n", 17);
    QTest::newRow("not Latin-1") << QString::fromUtf8("$GPTXT,\xe2\x82\xac \xe6\xb0\xb4*00\r\n");
    QTest::newRow("terminator inside") << QStringLiteral("$GP<<GGA<<,1*00<<\r\n");
    QTest::newRow("only terminators") << QStringLiteral("<<<<<<");
    QTest::newRow("100000 characters") << QString(100000, QLatin1Char('x'));
    QTest::newRow("100000 characters of terminators") << QString(100000, QLatin1Char('<'));
}

void TstBufferedRecorder::hostileMessagesKeepLimit()
{
    QFETCH(QString, message);
    // Fifteen adds take every row over the limit ten times; for the rows made of terminators each
    // cut lands inside the message itself.
    const int limit = 5;
    // Never more than the limit of entries, and never more text than the
    // limit of whole entries.
    const auto withinLimit = [&](const BufferedRecorder &recorder) {
        return countOf(recorder.text(), QStringLiteral(" (UTC) >> ")) <= limit
            && recorder.text().size() <= limit * entryAt(utc(), message).size();
    };
    const QString file = path("hostile.txt");
    QFile::remove(file);
    {
        BufferedRecorder recorder(file, limit);
        for (int index = 0; index < 3 * limit; ++index) {
            recorder.addEntry(message);
            QVERIFY(withinLimit(recorder));
        }
        // At least the newest message must survive the cuts, even when it is made only of "<<".
        QVERIFY(messages(&recorder).size() >= 1);
        recorder.writeToFile();
    }
    // A file without line breaks loads as one entry whatever it holds; the
    // limit then applies to the entries after it.
    BufferedRecorder reloaded(file, limit);
    const int loaded = reloaded.text().size();
    for (int index = 0; index < 2 * limit; ++index) {
        reloaded.addEntry(message);
        // Entries added after the load may add at most limit whole entries on top of what was
        // loaded.
        QVERIFY(reloaded.text().size() <= loaded + limit * entryAt(utc(), message).size());
    }
}

void TstBufferedRecorder::writtenLogLoadsOneEntryPerLine()
{
    const QString file = path("sentences.txt");
    QString written;
    {
        BufferedRecorder recorder(file, 500);
        for (int index = 1; index <= 500; ++index)
            recorder.addEntry(sentence(index));
        recorder.writeToFile();
        written = recorder.text();
    }
    const QByteArray bytes = readFile(file);
    // Each sentence ends with "\r\n", so 500 entries give 500 line breaks and the final terminator
    // sits alone after the last one.
    QCOMPARE(bytes.count('\n'), 500);
    QVERIFY(bytes.endsWith("\r\n<<")); // 501 lines, the last one only "<<"

    BufferedRecorder loaded(file, 500);
    // Loading stops at the limit of 500 lines, so the lone "<<" after the last break is not read
    // and the loaded text has no final terminator.
    QCOMPARE(loaded.entryCount(), 500);
    QVERIFY(!loaded.isDirty());
    QCOMPARE(loaded.text(), written.left(written.size() - 2)); // the last "<<" unread

    // The first new entry joins the last loaded one without a terminator
    // and cuts the first loaded entry.
    const QString loadedText = loaded.text();
    const QString rest = loadedText.mid(loadedText.indexOf(QLatin1String("<<")) + 2);
    const QDateTime before = currentUtcDateTime();
    loaded.addEntry(sentence(501));
    const QDateTime after = currentUtcDateTime();
    QStringList expected;
    for (const QString &entry : entriesBetween(before, after, sentence(501)))
        expected.append(rest + entry);
    QVERIFY(expected.contains(loaded.text()));
    QCOMPARE(loaded.entryCount(), 500);
}

void TstBufferedRecorder::loadDamagedFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("text");

    const QByteArray megabyte(1 << 20, 'A');
    QTest::newRow("empty") << QByteArray() << 0 << QString();
    QTest::newRow("one megabyte without a line break")
        << megabyte << 1 << QString::fromLatin1(megabyte);
    QTest::newRow("entries without line breaks")
        << QByteArray("a<<b<<c<<") << 1 << QStringLiteral("a<<b<<c<<");
    // A line is kept only up to its zero byte: "abc\0def\n" gives "abc" with no break, then
    // "ghi\n" follows, two entries in all.
    QTest::newRow("zero byte mid-line")
        << QByteArray("abc\0def\nghi\n", 12) << 2 << QStringLiteral("abcghi\n");
    QTest::newRow("CR kept") << QByteArray("a\r\nb\r\n") << 2 << QStringLiteral("a\r\nb\r\n");
    QTest::newRow("Latin-1") << QByteArray("\xe9\xff\n") << 1 << QString::fromLatin1("\xe9\xff\n");
    // A line of only a zero byte reads empty; ten such reads still count as entries, so ten plus
    // "tail\n" make 11.
    QTest::newRow("ten empty reads go on")
        << QByteArray("\0\n\0\n\0\n\0\n\0\n\0\n\0\n\0\n\0\n\0\ntail\n", 25) << 11
        << QStringLiteral("tail\n");
    // After "x\n", ten empty reads bring the count to 11 and the eleventh ends the load, so
    // "tail\n" is never read.
    QTest::newRow("eleven empty reads stop")
        << QByteArray("x\n\0\n\0\n\0\n\0\n\0\n\0\n\0\n\0\n\0\n\0\n\0\ntail\n", 29) << 11
        << QStringLiteral("x\n");
    // Fourteen lines against a limit of 12 load as the first 12.
    QTest::newRow("stops at the limit")
        << QByteArray("1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n13\n14\n") << 12
        << QStringLiteral("1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n");
}

void TstBufferedRecorder::loadDamagedFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, count);
    QFETCH(QString, text);

    const QString file = path("damaged.txt");
    QVERIFY(writeFile(file, bytes));
    // The limit of 12 matches the "stops at the limit" row; the adds below check the count never
    // passes it, whatever the load left.
    BufferedRecorder recorder(file, 12);
    QCOMPARE(recorder.entryCount(), count);
    QCOMPARE(recorder.text(), text);
    QVERIFY(!recorder.isDirty());

    for (int index = 0; index < 12; ++index) {
        recorder.addEntry(QStringLiteral("new"));
        QVERIFY(recorder.entryCount() <= 12);
    }
}

void TstBufferedRecorder::countAheadOfTerminatorsKeepsNewEntries()
{
    // Lines of garbage count as entries but hold no "<<": cutting for the
    // first new entry would find only the new entry's own terminator.
    const QString file = path("garbage.txt");
    QByteArray garbage;
    // The fixed seed gives the same bytes each run; 0x80 + bounded(0x7f) yields bytes 0x80 to
    // 0xFE, so no line holds '<' or a line break.
    QRandomGenerator random(27);
    for (int line = 0; line < 5; ++line) {
        for (int index = 0; index < 40; ++index)
            garbage.append(char(0x80 + random.bounded(0x7f)));
        garbage.append('\n');
    }
    QVERIFY(writeFile(file, garbage));
    BufferedRecorder recorder(file, 5);
    QCOMPARE(recorder.entryCount(), 5);

    recorder.addEntry(QStringLiteral("first"));
    // With the count at the limit and no terminator in the loaded text, the only "<<" is the new
    // entry's own, so the whole load goes, the new entry stays and the count restarts at 1.
    QCOMPARE(messages(&recorder), QStringList("first"));
    QCOMPARE(recorder.entryCount(), 1);
    for (const char *message : { "second", "third", "fourth", "fifth", "sixth" })
        recorder.addEntry(message);
    // Five more adds fill the limit again and the sixth cuts "first", as on any full recorder.
    QCOMPARE(messages(&recorder), QStringList({ "second", "third", "fourth", "fifth", "sixth" }));
    QCOMPARE(recorder.entryCount(), 5);
}

void TstBufferedRecorder::writeOnlyWhenChanged()
{
    const QString file = path("write.txt");
    BufferedRecorder recorder(file, 500);
    recorder.writeToFile();
    QVERIFY(!QFile::exists(file)); // nothing new: no file made

    recorder.addEntry(QStringLiteral("one"));
    recorder.writeToFile();
    QVERIFY(!recorder.isDirty());
    QCOMPARE(readFile(file), recorder.text().toLatin1());
    const quint64 id = fileId(file);

    // The file is changed outside the recorder; with nothing dirty, writeToFile leaves it as it
    // is.
    QVERIFY(writeFile(file, "changed elsewhere"));
    recorder.writeToFile();
    QCOMPARE(readFile(file), QByteArray("changed elsewhere"));

    // A new entry makes the recorder dirty again, so the next write puts its whole text over the
    // other content.
    recorder.addEntry(QStringLiteral("two"));
    recorder.writeToFile();
    QCOMPARE(readFile(file), recorder.text().toLatin1());
    QCOMPARE(fileId(file), id); // rewritten in place
}

void TstBufferedRecorder::flushReplacesFileAlways()
{
    const QString file = path("flush.txt");
    BufferedRecorder recorder(file, 500);
    recorder.addEntry(QStringLiteral("one"));
    recorder.writeToFile();
    const quint64 id = fileId(file);
    QVERIFY(writeFile(file, "changed elsewhere"));

    // flushToFile writes even though nothing changed since the last write, through a new file put
    // in place; the entryList check shows no "flush.txt.*" side file stays behind.
    recorder.flushToFile();
    QVERIFY(!recorder.isDirty());
    QCOMPARE(readFile(file), recorder.text().toLatin1());
    QVERIFY(fileId(file) != id); // a new file put in place in one step
    QCOMPARE(QDir::current().entryList({ "flush.txt.*" }, QDir::Files), QStringList());
}

void TstBufferedRecorder::failedWriteIsRetried()
{
    const QString folder = path("gone");
    const QString file = folder + "/retry.txt";
    BufferedRecorder recorder(file, 500);
    recorder.addEntry(QStringLiteral("while the folder is missing"));
    // The folder doesn't exist, so both the plain write and the flush fail and the recorder stays
    // dirty; once the folder exists, the same text is written on the next plain write.
    recorder.writeToFile();
    QVERIFY(recorder.isDirty());
    recorder.flushToFile();
    QVERIFY(recorder.isDirty());

    QVERIFY(QDir().mkpath(folder));
    recorder.writeToFile();
    QVERIFY(!recorder.isDirty());
    QCOMPARE(
        messages(QString::fromLatin1(readFile(file))), QStringList("while the folder is missing"));
}

void TstBufferedRecorder::newPathGetsTextInMemory()
{
    QVERIFY(writeFile(path("old.txt"), "old line\n"));
    QVERIFY(writeFile(path("new.txt"), "held by the new place\n"));
    BufferedRecorder recorder(path("old.txt"), 500);
    recorder.addEntry(QStringLiteral("moved"));
    const QString text = recorder.text();

    // setFilePath only changes the target: nothing is read from the new place and nothing is
    // written to either place until writeToFile.
    recorder.setFilePath(path("new.txt"));
    QCOMPARE(recorder.filePath(), path("new.txt"));
    QCOMPARE(recorder.text(), text); // nothing read from the new place
    QCOMPARE(readFile(path("new.txt")), QByteArray("held by the new place\n"));

    recorder.writeToFile();
    QCOMPARE(readFile(path("new.txt")), text.toLatin1());
    QCOMPARE(readFile(path("old.txt")), QByteArray("old line\n"));
}

void TstBufferedRecorder::destructionSavesFile()
{
    const QString file = path("destroyed.txt");
    QString text;
    {
        // The recorder is dirty and never written; leaving the scope runs its destructor, which
        // must put the text on disk.
        BufferedRecorder recorder(file, 500);
        recorder.addEntry(QStringLiteral("last words"));
        text = recorder.text();
    }
    QCOMPARE(readFile(file), text.toLatin1());
}

void TstBufferedRecorder::fileIsLatin1()
{
    const QString file = path("latin1.txt");
    BufferedRecorder recorder(file, 500);
    // The file holds one byte per character; the expected bytes after " >> " show how a character
    // without a Latin-1 byte and the NUL are written.
    recorder.addEntry(QString::fromUtf8("\xc3\xa9\xe2\x82\xac") + QChar(0x0) + "x");
    recorder.writeToFile();
    const QByteArray bytes = readFile(file);
    QCOMPARE(bytes.mid(bytes.indexOf(" >> ")), QByteArray(" >> \xe9?\0x<<", 10));
}

VGR_TEST_MAIN(TstBufferedRecorder)
#include "tst_bufferedrecorder.moc"
