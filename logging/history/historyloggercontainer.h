#ifndef HISTORYLOGGERCONTAINER_H
#define HISTORYLOGGERCONTAINER_H

#include "logging/history/basichistorypoint.h"
#include "logging/history/signalproperties.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

class ESLoggingDeviceController;
class ESRuntime;
class HistoryFileController;
class HistoryLogger;
class LongTermLogger;
class QTimer;

// The entry point of the depth history: one history logger per channel, the
// download of the junction box's history files and, in a junction box of the
// two-channel product, the long-term files. It turns every tenth echo line
// and every echogram mark into a history point of the current runtime
// values and reloads a channel's history when its file has arrived.
class HistoryLoggerContainer : public QObject
{
    Q_OBJECT

public:
    static constexpr int downloadDelayMs = 5000;
    static constexpr int newLogFolderDelayMs = 20000;

    // longTermEnabled holds one flag per channel; the device controller is
    // not owned.
    HistoryLoggerContainer(bool recordingOn, ESRuntime *runtime, const QList<bool> &longTermEnabled,
        ESLoggingDeviceController *loggingDeviceController, QObject *parent = nullptr);

    // The logger of the channel index (0 for the first channel); null for a
    // channel this product does not have.
    HistoryLogger *historyLogger(int channel) const;
    int historyLoggerCount() const;
    void setRecordingOn(bool recordingOn);
    void setDownloadIp(const QString &ip);
    BasicHistoryPoint createHistoryPoint(int channel, const QString &markText) const;

    HistoryFileController *historyFileController() const { return fileController; }
    // Null unless this unit keeps long-term files for the channel index.
    LongTermLogger *longTermLogger(int channel) const;
    bool isFileDownloadDisabled() const { return downloadDisabled; }
    // Per channel index the file number the junction box announced last.
    QList<int> announcedFileIds() const { return currentFileIds; }
    QTimer *downloadScheduleTimer() const { return scheduleTimer; }
    QTimer *newLogFolderTimer() const { return logFolderTimer; }

signals:
    void fileReadyForDownload(int channel);
    void requestSignalProperties(int channel);

public slots:
    void logHistoryDataSlot(QString data, int channel);
    void logMarkDataSlot(int channel, QString mark_data, QDateTime, QString);
    void setTimeReceivedCounter(int counter);
    void disableFileDownload();
    void enableFileDownload();
    void scheduleFilesDownload();
    void downloadFile(int channel, int file_id);
    void recordEntireHistoryToFile_forNext10Secs();
    void setLongTermLogging(int v);
    void setSignalProperties(int channel, SignalProperties sig_props);

private slots:
    void readFromFile(int channel);
    void setOrdinalNumber(int channel, int num);

private:
    void createLongTermLoggers(const QList<bool> &longTermEnabled);
    void createLogger(int channel, bool recordingOn, bool restarted);
    bool hasLogger(int channel) const;

    ESRuntime *const runtime;
    const int channelCount = 2;
    HistoryFileController *fileController = nullptr;
    QList<HistoryLogger *> loggers;
    QList<LongTermLogger *> longTermLoggers;
    QString downloadIp;
    bool downloadDisabled = true;
    QList<int> currentFileIds;
    ESLoggingDeviceController *const loggingDeviceController;
    bool downloadScheduled = false;
    QList<SignalProperties> signalProperties;
    QTimer *scheduleTimer = nullptr;
    QTimer *logFolderTimer = nullptr;
};

#endif // HISTORYLOGGERCONTAINER_H
