#include "core/threadedfilewriter.h"

#include <QDebug>
#include <QFile>
#include <QSaveFile>
#include <QtConcurrent>

namespace {

// Runs on a pool thread with its own copies of path and text.
void saveText(const QString &path, const QString &text)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qDebug().noquote() << "Error: " + file.errorString();
        return;
    }
    const QByteArray bytes = text.toLatin1();
    if (file.write(bytes) != bytes.size()) {
        qDebug().noquote() << "Error: " + file.errorString();
        file.cancelWriting();
        return;
    }
    if (!file.commit())
        qDebug().noquote() << "Error: " + file.errorString();
}

} // namespace

ThreadedFileWriter::ThreadedFileWriter(QObject *parent) : QObject(parent)
{
    connect(&writeWatcher, SIGNAL(finished()), this, SLOT(writingToFileFinished()));
}

ThreadedFileWriter::~ThreadedFileWriter()
{
    lastWrite.waitForFinished();
    for (auto pending = pendingWrites.cbegin(); pending != pendingWrites.cend(); ++pending)
        saveText(pending.key(), pending.value());
}

void ThreadedFileWriter::clearBuffer()
{
    buffer.clear();
    head = 0;
    lines = 0;
}

bool ThreadedFileWriter::appendLine(QString line)
{
    if (!ignoreLimit && lines >= maxLines)
        return false;
    line.replace(QLatin1Char('\r'), QLatin1String("<CR>"));
    line.replace(QLatin1Char('\n'), QLatin1String("<LF>"));
    buffer += line;
    buffer += QLatin1Char('\n');
    ++lines;
    while (lines > maxLines)
        dropFirstLine();
    compact();
    return true;
}

void ThreadedFileWriter::dropFirstLine()
{
    const int end = buffer.indexOf(QLatin1Char('\n'), head);
    if (end >= 0)
        head = end + 1;
    --lines;
}

void ThreadedFileWriter::compact()
{
    // Dropped lines are cut off only once they make up half of the text, so
    // a full buffer does not move all its lines for every line appended.
    if (head > 0 && head >= buffer.size() - head) {
        buffer.remove(0, head);
        head = 0;
    }
}

void ThreadedFileWriter::writeBufferToFile()
{
    writeToFile(filePath, buffer.mid(head));
}

void ThreadedFileWriter::writeToFile(const QString &path, const QString &text)
{
    qDebug().noquote() << "Write 0";
    // While earlier requests wait, a new one waits behind them too: started
    // at once it could be overtaken by an older text of the same file.
    if (lastWrite.isFinished() && pendingWrites.isEmpty())
        startWrite(path, text);
    else
        pendingWrites.insert(path, text);
}

void ThreadedFileWriter::startWrite(const QString &path, const QString &text)
{
    // Deep copies: the pool thread must not share the caller's texts.
    const QString ownPath(path.constData(), path.size());
    const QString ownText(text.constData(), text.size());
    lastWrite = QtConcurrent::run(saveText, ownPath, ownText);
    writeWatcher.setFuture(lastWrite);
}

void ThreadedFileWriter::writingToFileFinished()
{
    // A finish reported for a write that a newer one has replaced is stale.
    if (!lastWrite.isFinished() || pendingWrites.isEmpty())
        return;
    const auto first = pendingWrites.begin();
    const QString path = first.key();
    const QString text = first.value();
    pendingWrites.erase(first);
    startWrite(path, text);
}

void ThreadedFileWriter::loadFileToBuffer()
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return;
    // The file was written in Latin-1, so it is read back in Latin-1.
    const QByteArray content = file.readAll();
    const int zero = content.indexOf('\0');
    buffer = QString::fromLatin1(zero < 0 ? content : content.left(zero));
    head = 0;
    lines = buffer.count(QLatin1Char('\n'));
    while (lines > maxLines)
        dropFirstLine();
    compact();
}
