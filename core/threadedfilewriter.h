#ifndef THREADEDFILEWRITER_H
#define THREADEDFILEWRITER_H

#include <QFuture>
#include <QFutureWatcher>
#include <QMap>
#include <QObject>
#include <QString>

// A text file kept as a buffer of lines in memory, bounded by a line limit,
// and written back whole as one atomic save on a thread of the global pool,
// so the caller never waits for the disk. Line ends inside an appended text
// become visible as "<CR>" and "<LF>". Writes asked for while one runs wait,
// one per file, and follow in path order. Used from one thread only.
class ThreadedFileWriter : public QObject
{
    Q_OBJECT

public:
    explicit ThreadedFileWriter(QObject *parent = nullptr);
    // Waits for the running write and then writes what is still pending, so
    // nothing asked for is lost at shut-down.
    ~ThreadedFileWriter() override;

    void setFilePath(const QString &path) { filePath = path; }
    void setMaxBufferSize(int lines) { maxLines = lines; }
    void setIgnoreSizeLimit(bool ignore) { ignoreLimit = ignore; }
    bool ignoreSizeLimit() const { return ignoreLimit; }
    int lineCount() const { return lines; }
    bool isBufferFull() const { return lines >= maxLines; }
    bool isBufferEmpty() const { return head >= buffer.size(); }
    void clearBuffer();

    // False, with nothing changed, when the buffer is full and the limit is
    // kept; under ignoreSizeLimit the oldest lines give way instead.
    bool appendLine(QString line);
    void writeBufferToFile();
    void writeToFile(const QString &path, const QString &text);
    void loadFileToBuffer();

private slots:
    void writingToFileFinished();

private:
    void startWrite(const QString &path, const QString &text);
    void dropFirstLine();
    void compact();

    QString filePath;
    int maxLines = 0;
    int lines = 0;
    // The lines start at head; the text before it has been dropped.
    QString buffer;
    int head = 0;
    bool ignoreLimit = false;
    QMap<QString, QString> pendingWrites;
    QFutureWatcher<void> writeWatcher { this };
    QFuture<void> lastWrite;
};

#endif // THREADEDFILEWRITER_H
