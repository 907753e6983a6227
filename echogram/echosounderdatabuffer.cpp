/*
 * Keeps the newest sample lines of an echosounder channel in a ring of fixed slots, each with a
 * history record and a depth. Writers store a line under the mutex; readers lock or try-lock it,
 * and isWritePending shows them that a writer waits. Lines are addressed relative to the newest:
 * slot(0) is the newest line, and slot(-1), slot(-2) and so on are older. The run iterator walks
 * from the newest line towards older ones in pieces of equal range.
 */
#include "echogram/echosounderdatabuffer.h"

#include "echogram/eshistorypoint.h"

#include <cstring>

namespace {
const QString setMarkText = QStringLiteral(",Set_Mark");
const QString depthName = QStringLiteral("DepthBlwTransducer");
} // namespace

EchosounderDataBuffer::EchosounderDataBuffer(int capacityLines, int lineLength)
    : allocatedCapacity(capacityLines)
    , allocatedLineLength(lineLength)
    , lines(capacityLines)
    , length(lineLength)
    , samples(size_t(capacityLines) * size_t(lineLength), char(unwrittenSample))
{
    Q_ASSERT(capacityLines > 0 && lineLength >= 0);
    // With writePosition at 0, slot(0) is the last slot, so the first line stored goes one slot
    // below it.
    newest = samples.data() + size_t(lines - 1) * size_t(length);
    records.reserve(size_t(capacityLines));
    for (int i = 0; i < capacityLines; ++i)
        records.push_back(std::make_unique<ESHistoryPoint>());
    depths.reserve(capacityLines);
    for (int i = 0; i < capacityLines; ++i)
        depths.append(unwrittenDepth);
}

EchosounderDataBuffer::~EchosounderDataBuffer() = default;

template <typename Fill> void EchosounderDataBuffer::storeLine(const char *lineSamples, Fill fill)
{
    // Raised before the blocking lock so that a reader holding the store can see a writer is
    // waiting and give way. It is cleared once the lock is held.
    writePending.exchange(true);
    mutex.lock();
    writePending.exchange(false);
    // While a run iteration is under way, the line is dropped, so the slots being walked keep
    // their contents.
    if (runActive) {
        mutex.unlock();
        return;
    }
    advanceWriteIndex();
    if (length > 0)
        std::memcpy(newest, lineSamples, size_t(length));
    // The depth of a line is read from its record. It is invalidDepth when the record has no valid
    // depth property.
    const int newestSlot = slot(0);
    ESHistoryPoint *record = records[size_t(newestSlot)].get();
    fill(record);
    GeneralHistoryDataPoint *values = record->generalData();
    depths[newestSlot]
        = values->isPropertyValid(depthName) ? float(values->DepthBlwTransducer()) : invalidDepth;
    mutex.unlock();
}

void EchosounderDataBuffer::addLine(const char *lineSamples, QString &info)
{
    storeLine(lineSamples, [&info](ESHistoryPoint *record) { readRecord(*record, info); });
}

void EchosounderDataBuffer::addLine(const char *lineSamples, const ESHistoryPoint &record)
{
    storeLine(
        lineSamples, [&record](ESHistoryPoint *slotRecord) { slotRecord->copyRecordFrom(record); });
}

void EchosounderDataBuffer::readRecord(ESHistoryPoint &record, QString &info)
{
    // Takes the mark text out of the caller's string as well as out of what is parsed.
    info.remove(setMarkText);
    record.deserialize(info);
}

void EchosounderDataBuffer::lock()
{
    mutex.lock();
}

void EchosounderDataBuffer::unlock()
{
    mutex.unlock();
}

bool EchosounderDataBuffer::tryLock(int timeoutMs)
{
    return mutex.tryLock(timeoutMs);
}

bool EchosounderDataBuffer::isWritePending() const
{
    return writePending.load();
}

int EchosounderDataBuffer::nextRunOfEqualRange(
    uchar **data, int *count, float *range, int maxLines, int limit)
{
    if (!runActive) {
        runActive = true;
        runSlot = slot(0);
        // The last run ends maxLines slots past the newest. For example, with 100 lines, newest
        // slot 97 and maxLines 5, the end is slot 2.
        runEnd = wrap(qint64(runSlot) + maxLines);
    }
    const int start = runSlot;
    *data = reinterpret_cast<uchar *>(samples.data() + size_t(start) * size_t(length));
    *range = rangeOfSlot(start);
    *count = 1;
    int next = wrap(qint64(start) + 1);
    // A run stays in one piece of memory: it never passes from the last
    // slot to slot 0.
    while (next != 0 && next != runEnd && (maxLines <= 0 || *count < limit)
        && rangeOfSlot(next) == *range) {
        ++*count;
        next = wrap(qint64(next) + 1);
    }
    runSlot = next;
    // A return of 0 marks the last run and resets the iterator, so the next call starts again from
    // the newest line.
    if (next == runEnd) {
        runActive = false;
        return 0;
    }
    return 1;
}

void EchosounderDataBuffer::resetRunIterator()
{
    runActive = false;
}

int EchosounderDataBuffer::lineLength() const
{
    return length;
}

int EchosounderDataBuffer::capacity() const
{
    return lines;
}

const char *EchosounderDataBuffer::newestLine() const
{
    return newest;
}

float EchosounderDataBuffer::newestBufferRange() const
{
    return rangeOfSlot(slot(0));
}

const QList<float> *EchosounderDataBuffer::depthList() const
{
    return &depths;
}

float EchosounderDataBuffer::depthAt(int k) const
{
    return depths.at(slot(k));
}

void EchosounderDataBuffer::lastThreeDepths(float *d2, float *d1, float *d0) const
{
    *d2 = depthAt(-2);
    *d1 = depthAt(-1);
    *d0 = depthAt(0);
}

const char *EchosounderDataBuffer::samplesAt(int k) const
{
    return lineAt(slot(k));
}

float EchosounderDataBuffer::rangeAt(int k) const
{
    return rangeOfSlot(slot(k));
}

float EchosounderDataBuffer::newestDepth() const
{
    return depthAt(0);
}

const char *EchosounderDataBuffer::data() const
{
    return samples.data();
}

const char *EchosounderDataBuffer::lineAt(int slotNumber) const
{
    return samples.data() + size_t(slotNumber) * size_t(length);
}

int EchosounderDataBuffer::wrapIndex(int k) const
{
    return wrap(k);
}

int EchosounderDataBuffer::writeIndex() const
{
    return writePosition;
}

void EchosounderDataBuffer::setCapacity(int capacityLines)
{
    // Only shrinks within the allocation. Values outside 1 to the allocated count are ignored.
    if (capacityLines >= 1 && capacityLines <= allocatedCapacity)
        lines = capacityLines;
}

void EchosounderDataBuffer::setLineLength(int lineLength)
{
    if (lineLength >= 0 && lineLength <= allocatedLineLength)
        length = lineLength;
}

void EchosounderDataBuffer::setWriteIndex(int index)
{
    writePosition = index;
}

int EchosounderDataBuffer::slot(int k) const
{
    // Slots run downwards as lines are written. With 100 lines and writePosition 3, slot(0) is 96
    // and slot(-1) is 97.
    return lines - 1 - wrap(qint64(writePosition) + k);
}

int EchosounderDataBuffer::wrap(qint64 k) const
{
    // A negative remainder is moved into range. For example, k = -1 with 100 lines gives 99.
    const qint64 remainder = k % lines;
    return int(remainder < 0 ? remainder + lines : remainder);
}

void EchosounderDataBuffer::advanceWriteIndex()
{
    writePosition = wrap(qint64(writePosition) + 1);
    // Kept in step with slot(0), so newestLine needs no index arithmetic.
    newest = samples.data() + size_t(lines - 1 - writePosition) * size_t(length);
}

float EchosounderDataBuffer::rangeOfSlot(int slotNumber) const
{
    return float(records[size_t(slotNumber)]->generalData()->BufferRange());
}
