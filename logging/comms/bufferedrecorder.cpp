#include "logging/comms/bufferedrecorder.h"

#include "core/clockservices.h"

#include <QFile>
#include <QSaveFile>

#include <limits>

namespace {

const QLatin1String entryTerminator("<<");

// A damaged file yields empty reads; this many in a row end the load.
constexpr int maxEmptyReadsInRow = 10;

// The "<<" from the position on, as the cuts find them one after another.
int terminatorCount(const QString &text, int from)
{
    int found = 0;
    for (int next = text.indexOf(entryTerminator, from); next >= 0;
         next = text.indexOf(entryTerminator, next + entryTerminator.size()))
        ++found;
    return found;
}

// The time of an entry to the second. Formatting a time costs more than the
// rest of an entry, and under heavy traffic entries come by the thousand a
// second, so the text of the current second is kept.
QString entryTime()
{
    static thread_local qint64 second = std::numeric_limits<qint64>::min();
    static thread_local QString text;
    const QDateTime now = currentUtcDateTime();
    if (now.toSecsSinceEpoch() != second) {
        second = now.toSecsSinceEpoch();
        text = utcDateTimeString(now, QStringLiteral("dd-MMM-yyyy_hh:mm:ss"));
    }
    return text;
}

} // namespace

BufferedRecorder::BufferedRecorder(const QString &filePath, int entryLimit)
    : path(filePath), limit(entryLimit)
{
    loadFromFile();
    dirty = false;
}

BufferedRecorder::~BufferedRecorder()
{
    flushToFile();
}

void BufferedRecorder::addEntry(const QString &message)
{
    dirty = true;
    const int entryStart = logText.size();
    logText += entryTime();
    logText += QLatin1String(" (UTC) >> ");
    logText += message;
    logText += entryTerminator;
    // Every cut ends at the first "<<", so a "<<" inside a message counts as
    // an entry of its own: counting only one per entry would let the text
    // of such messages grow without bound.
    const int entryTerminators = terminatorCount(logText, entryStart);
    count += entryTerminators;
    if (count <= limit)
        return;

    // Find the end of the last "<<" to cut; the text before it is dropped.
    int cutEnd = head;
    while (count > limit) {
        const int next = logText.indexOf(entryTerminator, cutEnd) + entryTerminator.size();
        if (next > entryStart) {
            // The count ran ahead of the terminators in the text (a loaded
            // file counts lines, whatever they hold): cutting on would take
            // the new entry with it, and every later one. Drop all older
            // text instead and keep the new entry whole.
            cutEnd = entryStart;
            count = entryTerminators;
            break;
        }
        cutEnd = next;
        --count;
    }
    head = cutEnd;
    // A full log would otherwise move all its text for every new entry: the
    // dropped text goes once it is as long as what is kept.
    if (head >= logText.size() - head) {
        logText.remove(0, head);
        head = 0;
    }
}

QString BufferedRecorder::text() const
{
    return logText.mid(head);
}

void BufferedRecorder::addCodedEntry(int code, const QString &text)
{
    addEntry(QString::number(code) + QLatin1String(": ") + text);
}

void BufferedRecorder::setFilePath(const QString &filePath)
{
    path = filePath;
}

void BufferedRecorder::writeToFile()
{
    if (!dirty)
        return;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return; // still dirty: the next cycle tries again
    const QByteArray bytes = logText.midRef(head).toLatin1();
    if (file.write(bytes) == bytes.size())
        dirty = false;
}

void BufferedRecorder::flushToFile()
{
    QSaveFile file(path);
    const QByteArray bytes = logText.midRef(head).toLatin1();
    // A save that did not happen leaves the text to the next write.
    dirty
        = !(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit());
}

void BufferedRecorder::loadFromFile()
{
    // Raw mode: CR and LF reach the text unchanged.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    int emptyReadsInRow = 0;
    while (!file.atEnd() && count < limit) {
        const QByteArray line = file.readLine();
        const int zero = line.indexOf('\0');
        const QString text = QString::fromLatin1(zero < 0 ? line : line.left(zero));
        if (text.isEmpty()) {
            if (++emptyReadsInRow > maxEmptyReadsInRow)
                break;
        } else {
            emptyReadsInRow = 0;
        }
        logText += text;
        ++count;
    }
}
