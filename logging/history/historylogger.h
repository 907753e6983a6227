#ifndef HISTORYLOGGER_H
#define HISTORYLOGGER_H

#include "logging/history/basichistorypoint.h"
#include "logging/history/historyfileheader.h"

#include <QFutureWatcher>
#include <QList>
#include <QObject>
#include <QString>

class QTimer;

// The depth history of one echo-sounder channel: a day of data points (one
// every 10 s) with the marks among them, handed to the long-term writer every
// day's worth of points, and reloaded from the history files that the
// junction box publishes.
class HistoryLogger : public QObject
{
    Q_OBJECT

public:
    // Data points in a day; marks do not count.
    static constexpr int dayDataPoints = 8640;
    // The recorded-point counter stops here.
    static constexpr int recordedPointLimit = 86400;
    static constexpr int completeHistoryDelayMs = 5000;

    HistoryLogger(
        int channel, bool recordingOn, const QString &filePath, QObject *parent = nullptr);

    void reloadFromFiles();
    void setFilePath(const QString &filePath);
    void setRecordingOn(bool recordingOn);
    void setOrdinalNumber(int ordinal);

    int historyPointCount() const;
    QList<BasicHistoryPoint> historyPoints() const;
    // The newest point; the default point when the history is empty.
    BasicHistoryPoint lastHistoryPoint() const;
    // The newest point without a mark; without one, a point of the current
    // display time with every value missing.
    BasicHistoryPoint lastDataPoint() const;
    bool isHistoryShorterThanDay() const;

    void clearUnrecorded();
    void removeShortFile();
    // Removes from the old end every point up to the first one later than
    // the time, found by a linear scan or by binary search.
    static void dropPointsUpTo(
        QList<BasicHistoryPoint> &points, const QDateTime &time, bool linearSearch);
    // Moves the times back in line after the clock jumped.
    void compensateTimeJump();

    // Delays completeHistoryChanged after a reload.
    QTimer *completeHistoryTimer() const { return completeTimer; }

signals:
    void newHistoryPointSig(BasicHistoryPoint point);
    void newMarkPointSig(BasicHistoryPoint point);
    void completeHistoryChanged();
    void dataForLongTermReady(QList<BasicHistoryPoint> points);

private slots:
    void fileSavingFinished();

public slots:
    void addHistoryData(BasicHistoryPoint point);
    void addMarkData(BasicHistoryPoint point);
    void recordEntireHistoryToFile_forNext10Secs();

private:
    static void trimToDay(QList<BasicHistoryPoint> &points, int &dataCount);
    static QList<BasicHistoryPoint> joinLists(
        const QList<BasicHistoryPoint> &first, const QList<BasicHistoryPoint> &second);
    static bool shiftBackToLastRestart(QList<BasicHistoryPoint> &points, qint64 seconds);
    static void correctUtcOffsets(QList<BasicHistoryPoint> &points, int offset);
    static int dataPointCount(const QList<BasicHistoryPoint> &points);
    static void raiseHeldAt(int &counter, int limit);

    void appendPoint(const BasicHistoryPoint &point);
    // Reads a file's points into the list; false when there is no file.
    bool readFile(const QString &path, const QString &errorText, QList<BasicHistoryPoint> &points);
    void computePlotTimes();

    const int channel;
    bool recordingOn;
    QString filePath;
    QList<BasicHistoryPoint> historyList;
    QList<BasicHistoryPoint> unrecordedList;
    QList<BasicHistoryPoint> recordedSinceReload;
    QList<BasicHistoryPoint> readBuffer;
    int historyDataCount = 0;
    int unrecordedDataCount = 0;
    int recordedSinceReloadDataCount = 0;
    int recordedPointCount = 0;
    int unrecordedPointCount = 0;
    int longTermCounter = 0;
    int fullSaveCountdown = 0;
    HistoryFileHeader header;
    QFutureWatcher<void> saveWatcher;
    bool saving = false;
    bool savingShort = false;
    QTimer *const completeTimer;
};

#endif // HISTORYLOGGER_H
