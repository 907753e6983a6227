/*
 * Records a data stream by buffering writes in memory and appending the buffer to its file when
 * flushBuffers is called; replays it by reading from readPosition, a byte offset kept across calls
 * because the file is opened and closed on every read. In text files each chunk is followed by
 * CRLF, a line of 72 '#' and CRLF, and each flush adds CRLF, the group marker and CRLF. List files
 * store a list as one chunk joined with "~". Binary files hold one length-prefixed byte array per
 * flush. Reaching the end of the file rewinds to offset 0 and emits endOfFileReached.
 */
#include "screens/simulationdatafile.h"

#include <QDataStream>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QTextStream>

namespace {
// Used both when writing and when stripping lines read back.
const char *const lineEnd = "\r\n";
} // namespace

// directory is declared before file, so it is already set when the path for the QFile is built
// here; the directory itself is created only by openForAppending.
SimulationDataFile::SimulationDataFile(
    const QString &name, bool binary, bool list, int tag, QObject *parent)
    : QObject(parent)
    , name(name)
    , binary(binary)
    , list(list)
    , fileTag(tag)
    , file(new QFile(directory + name))
{ }

SimulationDataFile::~SimulationDataFile()
{
    delete file;
}

QString SimulationDataFile::filePath() const
{
    return directory + name;
}

void SimulationDataFile::setReadMode(bool read)
{
    if (file->isOpen())
        file->close();
    // Replay restarts from the beginning after every mode change.
    readPosition = 0;
    qDebug().noquote() << QStringLiteral("Reading changed to:  ")
            + QLatin1String(read ? "true" : "false");
    readMode = read;
    // Every recording starts empty.
    if (!read)
        file->remove();
}

void SimulationDataFile::writeTextChunk(QString data)
{
    qDebug().noquote() << "Writing:  " + data;
    // The write is logged even when it is then ignored because the file is disabled or replaying.
    if (!enabled || readMode)
        return;
    // Writing "A" appends "A", CRLF, 72 '#' characters and CRLF.
    textBuffer += data + QLatin1String(lineEnd) + chunkSeparator + QLatin1String(lineEnd);
}

void SimulationDataFile::writeTextList(QList<QString> data)
{
    if (data.isEmpty() || !enabled || readMode)
        return;
    // Replay splits at every "~", so an element that contains "~" comes back as two elements.
    writeTextChunk(QStringList(data).join(listSeparator));
}

void SimulationDataFile::writeBinaryChunk(QByteArray data, QString info, int channel)
{
    if (!enabled || readMode)
        return;
    // Each call appends one record (byte array, string, qint32) to the buffer; flushBinary later
    // writes the whole buffer as one block.
    QDataStream stream(&binaryBuffer, QIODevice::WriteOnly | QIODevice::Append);
    stream << data << info << qint32(channel);
}

void SimulationDataFile::flushBuffers()
{
    if (binary)
        flushBinary();
    else
        flushText();
}

bool SimulationDataFile::openForAppending()
{
    // Creates "sim_data/" when missing; the file is opened in append mode, so successive flushes
    // add groups.
    QDir().mkpath(directory);
    if (file->open(QIODevice::WriteOnly | QIODevice::Append))
        return true;
    qDebug().noquote() << "Problem opening file for writing!!";
    return false;
}

void SimulationDataFile::flushText()
{
    // A tick with nothing written adds no empty group.
    if (textBuffer.isEmpty())
        return;
    if (openForAppending()) {
        QTextStream stream(file);
        stream << textBuffer << lineEnd << groupMarker << lineEnd;
        stream.flush();
        file->flush();
        file->close();
    }
    // The buffer is cleared even when opening failed, so that tick's data is dropped rather than
    // carried into the next flush.
    textBuffer.clear();
}

void SimulationDataFile::flushBinary()
{
    if (binaryBuffer.isEmpty())
        return;
    if (openForAppending()) {
        qDebug().noquote() << "Binary buffer size (write): " + QString::number(binaryBuffer.size());
        QDataStream stream(file);
        // The buffer goes out as a single QByteArray, so readBinaryBlock gets back exactly one
        // tick's records.
        stream << binaryBuffer;
        file->flush();
        file->close();
    }
    binaryBuffer.clear();
}

void SimulationDataFile::readData()
{
    if (!readMode || !enabled)
        return;
    if (binary) {
        readBinaryBlock();
    } else if (list) {
        bool complete = false;
        const QString chunk = readListChunk(&complete);
        // A list cut short at the end of a recording is not a list.
        if (complete)
            emit textListData(chunk.split(listSeparator));
    } else {
        readTextGroup();
    }
}

QByteArray SimulationDataFile::readLine()
{
    const QByteArray raw = file->readLine();
    // Everything from the first NUL byte on is dropped from the line.
    const int zero = raw.indexOf('\0');
    return zero < 0 ? raw : raw.left(zero);
}

void SimulationDataFile::reachedEnd()
{
    // The offset is reset before the signal, so slots that rewind or read again start at 0.
    readPosition = 0;
    emit endOfFileReached();
}

QString SimulationDataFile::readTextChunk(bool *ended)
{
    // Only inside a group read is the file already open: there the group
    // marker is left for the caller.
    const bool wasOpen = file->isOpen();
    // Opened and later closed here only when the caller has not already opened the file.
    if (!wasOpen)
        file->open(QIODevice::ReadOnly);
    if (!file->isReadable()) {
        qDebug().noquote() << "Problem opening file for reading!!";
        if (ended)
            *ended = true;
        return QString();
    }
    file->seek(readPosition);

    QString result;
    bool atEnd = false;
    for (;;) {
        if (file->atEnd()) {
            atEnd = true;
            reachedEnd();
            break;
        }
        const qint64 lineStart = file->pos();
        QString line = QString::fromUtf8(readLine());
        // The marker is only looked for when called from readTextGroup; the file is seeked back so
        // the caller's own readLine sees the marker line.
        if (wasOpen && line.contains(groupMarker)) {
            file->seek(lineStart);
            readPosition = lineStart;
            break;
        }
        const bool chunkEnds = line.contains(chunkSeparator);
        // A chunk written across several lines comes back joined without line breaks; "abc" CRLF
        // becomes "abc", and the '#' line adds nothing but ends the chunk.
        if (!line.isEmpty() && line != QLatin1String(lineEnd))
            result += line.remove(chunkSeparator).remove(QLatin1String(lineEnd));
        readPosition = file->pos();
        // Hitting the end right after a line rewinds the file and reports the end, even if the
        // chunk itself was whole.
        if (file->atEnd()) {
            atEnd = true;
            reachedEnd();
            break;
        }
        if (chunkEnds)
            break;
    }
    if (!wasOpen && file->isOpen())
        file->close();
    if (ended)
        *ended = atEnd;
    return result;
}

// Returns one list per call: for "a~b", the '#' line, an empty line, the marker and "c~d", it
// returns "a~b" and leaves readPosition at "c~d". A tick that recorded two lists therefore replays
// over two ticks.
QString SimulationDataFile::readListChunk(bool *complete)
{
    *complete = false;
    if (!file->open(QIODevice::ReadOnly)) {
        qDebug().noquote() << "Problem opening file for reading!!";
        return QString();
    }
    file->seek(readPosition);
    QString result;
    bool separatorSeen = false;
    for (;;) {
        if (file->atEnd()) {
            reachedEnd();
            break;
        }
        const qint64 lineStart = file->pos();
        QString line = QString::fromUtf8(readLine());
        const bool trailer = line.contains(groupMarker) || line == QLatin1String(lineEnd);
        // Only empty lines and marker lines may follow the separator inside one list's trailer.
        if (separatorSeen && !trailer) {
            // The next list starts here.
            readPosition = lineStart;
            break;
        }
        if (!trailer && !separatorSeen) {
            separatorSeen = line.contains(chunkSeparator);
            result += line.remove(chunkSeparator).remove(QLatin1String(lineEnd));
        }
        // Each consumed line moves the offset, so the trailer is skipped; at the end of the file
        // reachedEnd sets it back to 0.
        readPosition = file->pos();
    }
    if (file->isOpen())
        file->close();
    *complete = separatorSeen;
    return result;
}

// Collects every chunk of one group and emits them only after the file is closed.
void SimulationDataFile::readTextGroup()
{
    if (!file->open(QIODevice::ReadOnly)) {
        qDebug().noquote() << "Problem opening file for reading!!";
        return;
    }
    file->seek(readPosition);
    QStringList chunks;
    for (;;) {
        bool ended = false;
        // The file is open here, so readTextChunk stops before the group marker instead of reading
        // past it.
        const QString chunk = readTextChunk(&ended);
        if (!chunk.isEmpty() && chunk != QLatin1String(lineEnd))
            chunks.append(chunk);
        // The end of the file rewinds every file, this one included.
        if (ended || !file->isOpen())
            break;
        // A lookahead: readPosition moves only past a marker line; otherwise the next
        // readTextChunk seeks back and reads this line again as part of the next chunk.
        const QByteArray line = readLine();
        if (QString::fromUtf8(line).contains(groupMarker)) {
            readPosition = file->pos();
            if (file->atEnd())
                reachedEnd();
            break;
        }
        if (file->atEnd()) {
            reachedEnd();
            break;
        }
    }
    if (file->isOpen())
        file->close();
    // Each chunk of the group is emitted separately, in recorded order.
    for (const QString &chunk : qAsConst(chunks))
        emit textChunkData(chunk);
}

void SimulationDataFile::readBinaryBlock()
{
    if (!file->open(QIODevice::ReadOnly)) {
        qDebug().noquote() << "Problem opening file for reading!!";
        return;
    }
    file->seek(readPosition);
    QDataStream stream(file);
    QByteArray block;
    stream >> block;
    const bool whole = stream.status() == QDataStream::Ok;
    // A truncated block and the last whole block both rewind the file; the last whole block is
    // still emitted below.
    if (!whole || file->atEnd())
        reachedEnd();
    else
        readPosition = file->pos();
    if (file->isOpen())
        file->close();
    // A block cut short carries nothing that can be trusted.
    if (!whole)
        return;

    QDataStream records(block);
    while (!records.atEnd()) {
        QByteArray data;
        QString info;
        qint32 channel = 0;
        // Fields are read in the order writeBinaryChunk wrote them; a record cut short ends the
        // loop without being emitted.
        records >> data >> info >> channel;
        if (records.status() != QDataStream::Ok)
            break;
        emit binaryData(data, info, channel);
    }
}
