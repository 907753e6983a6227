#ifndef LONGTERMLOGGER_H
#define LONGTERMLOGGER_H

#include "logging/history/basichistorypoint.h"
#include "logging/history/historyfileheader.h"

#include <QList>
#include <QObject>
#include <QString>

// Keeps the depth history of one channel beyond the day held in memory: each
// day handed over becomes one numbered history file in the long-term folder
// of the current log folder, written on the global thread pool. The number
// of the next file survives restarts in a file in internal storage.
class LongTermLogger : public QObject
{
    Q_OBJECT

public:
    LongTermLogger(int channel, bool loggingPossible, const QString &devicePath, bool recordingOn,
        const QString &internalPath, QObject *parent = nullptr);

    // Keeps copies of the channel's history files left from before the
    // restart, under the next two numbers.
    void copyShortHistoryFiles(const QString &path);

    int newestFileNumber() const { return newestNumber; }
    QString channelFolderPath() const { return directoryPath; }
    QString newestNumberFilePath() const { return newestNumberPath; }
    bool isRecordingOn() const { return recordingOn; }

    // Writes a history file: the header with the fixed token and versions,
    // then the points. False when the file cannot be written.
    static bool writeHistoryFile(const QString &path, const HistoryFileHeader &header,
        const QList<BasicHistoryPoint> &points);

signals:
    void newOrdinalNumber(uint num);

public slots:
    void recordToFile(QList<BasicHistoryPoint> points);
    void setDevice(bool logging_possible, bool, QString dev_path);
    void setRecordingOn(bool recording_on);

private:
    void derivePaths();
    void createDeviceFolders() const;
    void writeNewestNumber() const;
    // The file name that the header of the file at the path gives, with an
    // ordinal not below the next number; empty when the file does not open.
    QString nameTakenFrom(const QString &path) const;

    const int channel;
    bool loggingPossible;
    bool recordingOn;
    QString devicePath;
    const QString directoryName = QStringLiteral("/VGR_Long_Term_History");
    const QString channelDirectory;
    const QString filePrefix = QStringLiteral("VGR_History");
    QString directoryPath;
    QString filePrefixPath;
    int newestNumber = 0;
    const QString newestNumberPath;
    HistoryFileHeader header;
};

#endif // LONGTERMLOGGER_H
