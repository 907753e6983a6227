#ifndef ECHOSOUNDERDATABUFFER_H
#define ECHOSOUNDERDATABUFFER_H

#include <QList>
#include <QMutex>
#include <QString>

#include <atomic>
#include <memory>
#include <vector>

class ESHistoryPoint;

// The newest echo lines of one channel and one display range: a ring of
// line slots of one-byte samples, with the information record and the depth
// of each line. Lines are written backwards through the block, so a run of
// neighbouring slots is one piece of memory with its newest line first.
// One writer (blocking lock) and readers in other threads (try-lock); all
// reads happen under the mutex, except the write-pending flag.
class EchosounderDataBuffer
{
public:
    // The depth of a line whose record has no valid depth, and of a slot
    // that has never received a line.
    static constexpr float invalidDepth = -100.0f;
    static constexpr float unwrittenDepth = -1000.0f;
    // Samples of a slot that has never received a line: every colour table
    // draws this value in its inactive colour.
    static constexpr unsigned char unwrittenSample = 255;

    EchosounderDataBuffer(int capacityLines, int lineLength);
    ~EchosounderDataBuffer();

    // The caller provides at least line-length samples; info loses every
    // ",Set_Mark" and is then consumed by the record's reading.
    void addLine(const char *samples, QString &info);
    // As above with the record already read (readRecord): a line that goes
    // into several stores is read only once.
    void addLine(const char *samples, const ESHistoryPoint &record);
    // What addLine does with the text: info loses every ",Set_Mark" and is
    // consumed by the reading.
    static void readRecord(ESHistoryPoint &record, QString &info);

    void lock();
    void unlock();
    bool tryLock(int timeoutMs);
    bool isWritePending() const;

    // The next run of neighbouring lines of one range, walking from the
    // newest line towards older ones; returns 1 while more runs follow and 0
    // with the last run. maxLines 0 covers every slot; with maxLines > 0 a
    // run holds at most limit lines.
    int nextRunOfEqualRange(uchar **data, int *count, float *range, int maxLines, int limit);
    // For a reader that stops before the last run, before it unlocks.
    void resetRunIterator();

    int lineLength() const;
    int capacity() const;
    const char *newestLine() const;
    float newestBufferRange() const;
    const QList<float> *depthList() const;
    // k = 0 the newest line, 1 the oldest, negative k back from the newest.
    float depthAt(int k) const;
    void lastThreeDepths(float *d2, float *d1, float *d0) const;
    // The samples and the range of a line, k as with depthAt.
    const char *samplesAt(int k) const;
    float rangeAt(int k) const;

    float newestDepth() const;
    const char *data() const;
    const char *lineAt(int slot) const;
    int wrapIndex(int k) const;
    int writeIndex() const;
    // The block, records and depths are allocated once: a capacity or line
    // length beyond what was allocated is refused.
    void setCapacity(int capacityLines);
    void setLineLength(int length);
    void setWriteIndex(int index);

private:
    Q_DISABLE_COPY(EchosounderDataBuffer)

    // Copies the samples into the newest slot and lets fill write its
    // record, under the mutex; nothing while a reader walks runs.
    template <typename Fill> void storeLine(const char *samples, Fill fill);
    int slot(int k) const;
    int wrap(qint64 k) const;
    void advanceWriteIndex();
    float rangeOfSlot(int slot) const;

    const int allocatedCapacity;
    const int allocatedLineLength;
    int lines;
    int length;
    int writePosition = 0;
    std::vector<char> samples;
    char *newest = nullptr;
    std::vector<std::unique_ptr<ESHistoryPoint>> records;
    QList<float> depths;
    QMutex mutex;
    std::atomic<bool> writePending { false };
    bool runActive = false;
    int runSlot = 0;
    int runEnd = 0;
};

#endif // ECHOSOUNDERDATABUFFER_H
