/*
 * Keeps a day of history points for one channel and reloads it from the saved files. While
 * recording, points go to historyList and recordedSinceReload; otherwise they go to
 * unrecordedList. Each list is trimmed to dayDataPoints data points before a new one is added.
 * Every dayDataPoints data points the full day is emitted for long-term storage. reloadFromFiles
 * replaces the lists from the main and short files and places them on the display clock, and
 * compensateTimeJump moves points back to the latest restart mark after a clock change.
 */
#include "logging/history/historylogger.h"

#include "core/clockservices.h"
#include "logging/history/historystream.h"

#include <QDebug>
#include <QFile>
#include <QTimer>

#include <algorithm>

namespace {
// A point is a restart mark when its text contains this anywhere.
const QLatin1String restartMarkText("Reboot");
const QLatin1String shortFileSuffix("_short");
// fullSaveCountdown climbs to this limit with each data point and stays there until
// recordEntireHistoryToFile_forNext10Secs sets it back to 0.
constexpr int fullSaveCountdownLimit = 2;
constexpr int secondsPerStep = 10;
// Where a restart mark closes a gap, the point before it is placed this far
// before the mark.
constexpr qint64 restartSpacingSecs = 10;

bool isRestartMark(const BasicHistoryPoint &point)
{
    return point.markText.contains(restartMarkText);
}
} // namespace

HistoryLogger::HistoryLogger(
    int channel, bool recordingOn, const QString &filePath, QObject *parent)
    : QObject(parent)
    , channel(channel)
    , recordingOn(recordingOn)
    , filePath(filePath)
    , header(this->channel, 0)
    , completeTimer(new QTimer(this))
{
    connect(
        &saveWatcher, &QFutureWatcher<void>::finished, this, &HistoryLogger::fileSavingFinished);
    completeTimer->setSingleShot(true);
    completeTimer->setInterval(completeHistoryDelayMs);
    // Single-shot: another reload within the delay restarts it, so completeHistoryChanged fires
    // once, after the last reload.
    connect(completeTimer, &QTimer::timeout, this, &HistoryLogger::completeHistoryChanged);
}

void HistoryLogger::setFilePath(const QString &filePath)
{
    this->filePath = filePath;
}

void HistoryLogger::setRecordingOn(bool recordingOn)
{
    this->recordingOn = recordingOn;
}

void HistoryLogger::setOrdinalNumber(int ordinal)
{
    header.setOrdinal(ordinal);
}

int HistoryLogger::historyPointCount() const
{
    return historyList.size();
}

QList<BasicHistoryPoint> HistoryLogger::historyPoints() const
{
    return historyList;
}

BasicHistoryPoint HistoryLogger::lastHistoryPoint() const
{
    if (historyList.isEmpty())
        return BasicHistoryPoint();
    return historyList.last();
}

BasicHistoryPoint HistoryLogger::lastDataPoint() const
{
    for (auto point = historyList.crbegin(); point != historyList.crend(); ++point) {
        if (!point->hasMark)
            return *point;
    }
    // With no data point yet, the result carries the current display time and every value missing.
    return BasicHistoryPoint(currentDisplayDateTime());
}

bool HistoryLogger::isHistoryShorterThanDay() const
{
    return recordedPointCount < recordedPointLimit;
}

void HistoryLogger::fileSavingFinished()
{
    if (saving) {
        saving = false;
        savingShort = false;
    }
}

void HistoryLogger::recordEntireHistoryToFile_forNext10Secs()
{
    fullSaveCountdown = 0;
}

void HistoryLogger::addHistoryData(BasicHistoryPoint point)
{
    qDebug() << "CU addHistoryData";
    if (recordingOn) {
        // Counted before appending. With a full day of dayDataPoints data points held, the count
        // goes one over, trimToDay drops the oldest data point and any marks ahead of it, and the
        // append brings the list back to a full day.
        raiseHeldAt(recordedPointCount, recordedPointLimit);
        ++historyDataCount;
        trimToDay(historyList, historyDataCount);
        ++recordedSinceReloadDataCount;
        trimToDay(recordedSinceReload, recordedSinceReloadDataCount);
    } else {
        raiseHeldAt(unrecordedPointCount, recordedPointLimit);
        ++unrecordedDataCount;
        trimToDay(unrecordedList, unrecordedDataCount);
    }
    appendPoint(point);
    if (fullSaveCountdown < fullSaveCountdownLimit)
        ++fullSaveCountdown;

    // The counter counts data points only; marks added through addMarkData never move it.
    if (++longTermCounter == dayDataPoints) {
        if (recordingOn) {
            qDebug() << "CU *****************emit dataForLongTermReady, rec=ON";
            emit dataForLongTermReady(historyList);
        } else {
            // joinLists sets the gap before the first unrecorded point, so the emitted day shows
            // the break between the two lists.
            const QList<BasicHistoryPoint> day = joinLists(historyList, unrecordedList);
            qDebug() << "CU *****************emit dataForLongTermReady, rec=OFF";
            emit dataForLongTermReady(day);
        }
        longTermCounter = 0;
    }

    if (recordingOn)
        emit newHistoryPointSig(point);
}

void HistoryLogger::addMarkData(BasicHistoryPoint point)
{
    appendPoint(point);
    if (recordingOn)
        emit newMarkPointSig(point);
}

void HistoryLogger::appendPoint(const BasicHistoryPoint &point)
{
    if (recordingOn) {
        historyList.append(point);
        recordedSinceReload.append(point);
    } else {
        unrecordedList.append(point);
    }
}

void HistoryLogger::reloadFromFiles()
{
    qDebug() << "READ FROM FILE";
    historyList.clear();
    unrecordedList.clear();
    recordedSinceReload.clear();
    readBuffer.clear();
    historyDataCount = 0;
    unrecordedDataCount = 0;
    recordedSinceReloadDataCount = 0;

    // A missing main file just leaves readBuffer empty; the short file, if present, is appended
    // after it as the newest points.
    readFile(filePath, QStringLiteral("History file header error: "), readBuffer);
    qDebug().nospace().noquote() << "\n\n\n****** POINTS FROM FILE: " << readBuffer.size();

    QList<BasicHistoryPoint> shortPoints;
    if (readFile(filePath + shortFileSuffix, QStringLiteral("Short history file header error: "),
            shortPoints)) {
        readBuffer.append(shortPoints);
        qDebug().nospace().noquote() << "\nShort file: " << shortPoints.size();
        qDebug().noquote() << "\n\n\n*****";
    }

    historyList.swap(readBuffer);
    readBuffer.clear();
    // Marks are not counted, so the count matches what trimToDay expects.
    historyDataCount = dataPointCount(historyList);
    computePlotTimes();
    completeTimer->start();
}

bool HistoryLogger::readFile(
    const QString &path, const QString &errorText, QList<BasicHistoryPoint> &points)
{
    points.clear();
    // Only a missing file returns false; an open failure or a bad header returns true with no
    // points.
    if (!QFile::exists(path))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug().noquote() << "History file cannot be opened: " + path;
        return true;
    }
    QDataStream in(&file);
    historystream::setFormat(in);
    HistoryFileHeader fileHeader;
    in >> fileHeader;
    const int result = fileHeader.check();
    if (result != HistoryFileHeader::NoError)
        qDebug().noquote() << errorText + HistoryFileHeader::checkResultText(result);
    else
        in >> points;
    return true;
}

// The newest point goes to the current display time and the points keep
// their spacing, except across a restart mark: the times before a restart
// come from another run of the clock, so the point before the mark is placed
// just before it.
void HistoryLogger::computePlotTimes()
{
    if (historyList.isEmpty())
        return;
    // Example: the newest point is a restart mark at 12:00:00 and the display shows 12:05:00, so
    // shift is 300 s and the mark plots at 12:05:00. The point before it, at 08:00:00, then gets
    // 300 + 14,400 − 10 = 14,690 s and plots at 12:04:50.
    qint64 shift = historyList.last().time.secsTo(currentDisplayDateTime());
    for (int index = historyList.size() - 1; index >= 0; --index) {
        BasicHistoryPoint &point = historyList[index];
        point.plotTime = point.time.addSecs(shift);
        if (index > 0 && isRestartMark(point))
            shift += historyList.at(index - 1).time.secsTo(point.time) - restartSpacingSecs;
    }
}

void HistoryLogger::clearUnrecorded()
{
    unrecordedList.clear();
    unrecordedDataCount = 0;
}

void HistoryLogger::removeShortFile()
{
    QFile::remove(filePath + shortFileSuffix);
}

void HistoryLogger::dropPointsUpTo(
    QList<BasicHistoryPoint> &points, const QDateTime &time, bool linearSearch)
{
    if (points.isEmpty())
        return;
    auto later = points.begin();
    if (linearSearch) {
        // The linear search stops at the first later point, so only the leading run up to the time
        // is dropped; the binary search needs the list sorted by time.
        while (later != points.end() && later->time <= time)
            ++later;
    } else {
        later = std::upper_bound(points.begin(), points.end(), time,
            [](const QDateTime &limit, const BasicHistoryPoint &point) {
                return limit < point.time;
            });
    }
    points.erase(points.begin(), later);
}

void HistoryLogger::compensateTimeJump()
{
    const int offset = utcToLocalOffsetSecs();
    qint64 shift = 0;
    // The shift brings the newest point to the display time, taking an unrecorded point when there
    // is one.
    if (!unrecordedList.isEmpty()) {
        shift = unrecordedList.last().time.secsTo(currentDisplayDateTime());
        const bool restartFound = shiftBackToLastRestart(unrecordedList, shift);
        correctUtcOffsets(unrecordedList, offset);
        // A restart among the unrecorded points bounds the jump there, so the recorded lists keep
        // their times.
        if (restartFound)
            return;
    } else if (!historyList.isEmpty()) {
        shift = historyList.last().time.secsTo(currentDisplayDateTime());
    }
    shiftBackToLastRestart(historyList, shift);
    correctUtcOffsets(historyList, offset);
    if (!recordedSinceReload.isEmpty()) {
        shiftBackToLastRestart(recordedSinceReload, shift);
        correctUtcOffsets(recordedSinceReload, offset);
    }
}

bool HistoryLogger::shiftBackToLastRestart(QList<BasicHistoryPoint> &points, qint64 seconds)
{
    for (int index = points.size() - 1; index >= 0; --index) {
        BasicHistoryPoint &point = points[index];
        point.time = point.time.addSecs(seconds);
        // The mark itself is shifted too, and then the walk stops; the points before it belong to
        // an earlier clock run.
        if (isRestartMark(point))
            return true;
    }
    return false;
}

void HistoryLogger::correctUtcOffsets(QList<BasicHistoryPoint> &points, int offset)
{
    // Differences of up to 10 s count as the same offset.
    if (points.isEmpty() || qAbs(points.last().time.offsetFromUtc() - offset) <= 10)
        return;
    for (int index = points.size() - 1; index >= 0; --index) {
        BasicHistoryPoint &point = points[index];
        point.utcOffsetSecs = offset;
        // Changes only how the time is expressed; the instant stays the same.
        point.time = point.time.toOffsetFromUtc(offset);
        if (isRestartMark(point))
            return;
    }
}

void HistoryLogger::trimToDay(QList<BasicHistoryPoint> &points, int &dataCount)
{
    // Leading marks are dropped as well, until one removed data point brings the count back to the
    // limit.
    while (dataCount > dayDataPoints && !points.isEmpty()) {
        if (!points.first().hasMark)
            --dataCount;
        points.removeFirst();
    }
}

QList<BasicHistoryPoint> HistoryLogger::joinLists(
    const QList<BasicHistoryPoint> &first, const QList<BasicHistoryPoint> &second)
{
    if (first.isEmpty())
        return second;
    if (second.isEmpty())
        return first;
    QList<BasicHistoryPoint> joined = first;
    joined.append(second);
    BasicHistoryPoint &firstOfSecond = joined[first.size()];
    // Example: 95 s between the lists gives 9 steps, with the remainder dropped.
    firstOfSecond.gapSteps = int(first.last().time.secsTo(firstOfSecond.time) / secondsPerStep);
    return joined;
}

int HistoryLogger::dataPointCount(const QList<BasicHistoryPoint> &points)
{
    return int(std::count_if(points.cbegin(), points.cend(),
        [](const BasicHistoryPoint &point) { return !point.hasMark; }));
}

void HistoryLogger::raiseHeldAt(int &counter, int limit)
{
    if (counter < limit)
        ++counter;
}
