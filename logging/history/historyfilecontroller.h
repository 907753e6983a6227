#ifndef HISTORYFILECONTROLLER_H
#define HISTORYFILECONTROLLER_H

#include <QList>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>

class QTimer;

// Fetches the history file of each channel from the web server of the
// junction box into the local folder "History", retries a failed fetch, and
// announces each file that arrived. The download tool is the program "wget"
// in the folder "wget" of the working directory, one process per channel.
// It also publishes a file under the unit's web root by a symbolic link.
class HistoryFileController : public QObject
{
    Q_OBJECT

public:
    static constexpr int retryIntervalMs = 2000;
    // Retries after the first attempt of one request.
    static constexpr int maximumRetries = 10;
    static constexpr int startTimeoutMs = 5000;

    HistoryFileController(int channelCount, QObject *parent = nullptr);
    ~HistoryFileController() override;

    // One download process per channel; called once after construction.
    void createProcesses();
    // The local history file of the channel (0 for the first), relative to
    // the working directory.
    QString filePath(int channel) const;
    void publishFile(const QString &filePath, const QString &linkPath);

    int channels() const { return channelCount; }
    // Where a publishing unit's web server serves files from.
    QString webRootFolder() const { return webRoot; }
    // The wait before the next attempt of a channel.
    QTimer *retryTimer(int channel) const { return retryTimers.value(channel); }

signals:
    void newFileAvailable(int channel);

public slots:
    void downloadFiles(QString ip);
    void downloadFile(QString ip, int channel, bool previous_download_failed);
    void downloadFile(QString ip, int channel);

private slots:
    void downloadFinished(int channel, int exit_code, QProcess::ExitStatus exit_status);

private:
    // Where the tool saves the channel's file: a folder of the channel's
    // own, so that the last good local file stays until a download succeeds.
    QString downloadFolder(int channel) const;
    bool prepareDownloadFolder(int channel) const;
    // Moves a downloaded file over the local one in one step.
    bool takeDownloadedFile(int channel) const;
    void removeFilesWithSuffix() const;
    void writeProcessOutput(QProcess *process) const;

    const int channelCount;
    QList<QProcess *> processes;
    const QString baseDir = QStringLiteral("History");
    QStringList fileNames;
    const QString webRoot = QStringLiteral("/var/www/");
    QList<bool> pending;
    QString lastIp;
    QList<int> retryCounts;
    QList<QTimer *> retryTimers;
};

#endif // HISTORYFILECONTROLLER_H
