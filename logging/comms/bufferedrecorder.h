#ifndef BUFFEREDRECORDER_H
#define BUFFEREDRECORDER_H

#include <QString>

// The text of one communication log file, kept in memory and mirrored to the
// file on request. It holds at most a fixed number of timestamped entries;
// a new entry over the limit cuts the oldest ones from the front. Adding an
// entry never touches the file. Main thread only.
//
// An entry is "dd-MMM-yyyy_hh:mm:ss (UTC) >> " + message + "<<" with nothing
// between entries, so a log of sentences (each ending with CR LF) has one
// line per entry, every line after the first beginning with the "<<" of the
// entry before it.
class BufferedRecorder
{
public:
    BufferedRecorder(const QString &filePath, int entryLimit);
    virtual ~BufferedRecorder();

    BufferedRecorder(const BufferedRecorder &) = delete;
    BufferedRecorder &operator=(const BufferedRecorder &) = delete;

    void addEntry(const QString &message);
    // An error entry: the code in decimal, ": " and the text.
    void addCodedEntry(int code, const QString &text);

    // The next write puts the text held in memory into the file at the new
    // path; nothing is read or written now.
    void setFilePath(const QString &path);
    // Rewrites the file in place, only when an entry came since the last
    // write. A write or save that fails is tried again by the next write.
    void writeToFile();
    // Replaces the file in one step, whether or not anything changed.
    void flushToFile();

    QString filePath() const { return path; }
    QString text() const;
    int entryCount() const { return count; }
    int entryLimit() const { return limit; }
    bool isDirty() const { return dirty; }

private:
    void loadFromFile();

    QString path;
    // The entries from head on; the text before it was cut and is dropped
    // in one piece later.
    QString logText;
    int head = 0;
    int count = 0;
    int limit;
    bool dirty = false;
};

#endif // BUFFEREDRECORDER_H
