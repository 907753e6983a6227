/*
 * Downloads each channel's history file with an external wget process, one per channel, and swaps
 * each good download over the local file. The constructor sets up each channel's retry count,
 * pending flag, file name and single-shot retry timer. createProcesses must run afterwards, or
 * every request is dropped. When a process ends, a queued request wins, a clean exit with a file
 * is renamed into place and announced, and anything else starts the retry timer.
 */
#include "logging/history/historyfilecontroller.h"

#include "datamodel/ipvalidator.h"
#include "logging/storage/logfilesystem.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <cstdio>

namespace {
// With the working directory these give the program "<cwd>/wget/wget" and folders such as
// "History/Download_Ch1".
const QLatin1String toolFolder("/wget/");
const QLatin1String toolName("wget");
const QLatin1String downloadFolderPrefix("/Download_Ch");
} // namespace

HistoryFileController::HistoryFileController(int channelCount, QObject *parent)
    : QObject(parent), channelCount(channelCount)
{
    Q_ASSERT(channelCount >= 1);
    for (int channel = 0; channel < channelCount; ++channel) {
        retryCounts << 0;
        pending << false;
        fileNames << QStringLiteral("VGR_History_Ch%1").arg(channel + 1);
        auto *timer = new QTimer(this);
        timer->setSingleShot(true);
        timer->setInterval(retryIntervalMs);
        connect(timer, &QTimer::timeout, this,
            [this, channel] { downloadFile(lastIp, channel, true); });
        retryTimers << timer;
    }
    QDir().mkpath(baseDir);
    // History files have no suffix, so this clears only leftovers; the download folders are
    // directories and are not listed.
    removeFilesWithSuffix();
}

HistoryFileController::~HistoryFileController()
{
    // A download still running ends here; its end must not reach this
    // controller any more.
    for (QProcess *process : qAsConst(processes)) {
        // Disconnected before the kill, so the finished signal cannot reach downloadFinished on a
        // controller being destroyed.
        disconnect(process, nullptr, this, nullptr);
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished(1000);
        }
    }
}

void HistoryFileController::createProcesses()
{
    // Starts at the current count, so a second call adds no duplicate processes.
    for (int channel = processes.size(); channel < channelCount; ++channel) {
        pending[channel] = false;
        auto *process = new QProcess(this);
        connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            [this, channel](int exitCode, QProcess::ExitStatus exitStatus) {
                downloadFinished(channel, exitCode, exitStatus);
            });
        processes << process;
    }
}

QString HistoryFileController::filePath(int channel) const
{
    return baseDir + QLatin1Char('/') + fileNames.value(channel);
}

void HistoryFileController::downloadFiles(QString ip)
{
    for (int channel = 0; channel < channelCount; ++channel)
        downloadFile(ip, channel, false);
}

void HistoryFileController::downloadFile(QString ip, int channel)
{
    downloadFile(ip, channel, false);
}

void HistoryFileController::downloadFile(QString ip, int channel, bool previous_download_failed)
{
    if (channel < 0 || channel >= channelCount) {
        qDebug() << "History download for an unknown channel:" << channel;
        return;
    }
    if (previous_download_failed) {
        // With maximumRetries at 10, failures 1 to 10 try again; the eleventh resets the count and
        // gives up.
        if (++retryCounts[channel] > maximumRetries) {
            retryCounts[channel] = 0;
            return;
        }
    } else {
        // A fresh request takes the place of a retry still waiting.
        retryCounts[channel] = 0;
        retryTimers.at(channel)->stop();
    }
    lastIp = ip;
    pending[channel] = false;
    // Before createProcesses the request is dropped, though lastIp is kept.
    if (channel >= processes.size())
        return;
    QProcess *process = processes.at(channel);
    if (process->state() != QProcess::NotRunning) {
        // Queued rather than started twice; downloadFinished then runs it as a fresh request.
        pending[channel] = true;
        return;
    }

    // The address comes from the junction box's settings: it goes to the
    // tool only as four plain numbers, inside one argument of its own.
    const QString address = IpValidator::dottedDecimalAddress(ip);
    if (address.isNull()) {
        // Only the first 64 characters go to the log.
        qDebug() << "History file not downloaded, not an IPv4 address:" << ip.left(64);
        return;
    }
    if (!prepareDownloadFolder(channel)) {
        qDebug().noquote() << "History file not downloaded, cannot prepare "
                + downloadFolder(channel);
        return;
    }
    const QString workingDirectory = QDir::currentPath();
    const QString program = workingDirectory + toolFolder + toolName;
    const QStringList arguments { QStringLiteral("-T10"),
        QStringLiteral("-P") + workingDirectory + QLatin1Char('/') + downloadFolder(channel),
        QStringLiteral("http://") + address + QLatin1Char('/') + fileNames.at(channel) };
    qDebug().noquote() << "CMD: " + program + QLatin1Char(' ') + arguments.join(QLatin1Char(' '));
    process->start(program, arguments, QIODevice::ReadWrite);
    // Blocks for up to startTimeoutMs while the process starts.
    process->waitForStarted(startTimeoutMs);
    qDebug() << "started";
    writeProcessOutput(process);
}

void HistoryFileController::downloadFinished(
    int channel, int exit_code, QProcess::ExitStatus exit_status)
{
    writeProcessOutput(processes.at(channel));
    qDebug().noquote() << "DOWNLOAD FINISHED... EXIT CODE: " + QString::number(exit_code);
    // A request that arrived during the run replaces this run's outcome: nothing is announced and
    // no retry starts for it.
    if (pending.at(channel)) {
        downloadFile(lastIp, channel, false);
        return;
    }
    if (exit_code == 0 && exit_status == QProcess::NormalExit && takeDownloadedFile(channel)) {
        emit newFileAvailable(channel);
        return;
    }
    // After retryIntervalMs the timer calls downloadFile with the failure flag set.
    retryTimers.at(channel)->start();
    qDebug().noquote() << "History file not downloaded. Wget returned with an error code: "
            + QString::number(exit_code);
}

void HistoryFileController::publishFile(const QString &filePath, const QString &linkPath)
{
    QFile file(filePath);
    // A missing target is created empty so the link has something to point at.
    if (!file.exists() && !file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        qDebug() << "Can not open file!";
        return;
    }
    file.close();
    // An absolute target keeps the link valid wherever the link is placed.
    const QString target = QFileInfo(filePath).absoluteFilePath();
    qDebug().noquote() << "ABS FILE PATH: " + target;
    // An earlier link or file of that name gives way to the new link.
    const QFileInfo link(linkPath);
    // isSymLink catches a dangling link, which exists() reports as absent; a directory is left in
    // place and the link then fails.
    if ((link.exists() || link.isSymLink()) && !link.isDir())
        QFile::remove(linkPath);
    if (!QFile::link(target, linkPath)) {
        qDebug().noquote() << "History file not published at " + linkPath;
        return;
    }
    LogFileSystem::setSharedFilePermissions(linkPath);
}

QString HistoryFileController::downloadFolder(int channel) const
{
    return baseDir + downloadFolderPrefix + QString::number(channel + 1);
}

bool HistoryFileController::prepareDownloadFolder(int channel) const
{
    const QString folder = downloadFolder(channel);
    const QFileInfo info(folder);
    // A symbolic link is only unlinked, so the contents of whatever it points to are not deleted.
    if (info.isDir() && !info.isSymLink())
        QDir(folder).removeRecursively();
    else if (info.exists() || info.isSymLink())
        QFile::remove(folder);
    // Requires an empty folder, so only a file the tool saves now can be taken as downloaded.
    return QDir().mkpath(folder) && QDir(folder).isEmpty();
}

bool HistoryFileController::takeDownloadedFile(int channel) const
{
    const QString downloaded = downloadFolder(channel) + QLatin1Char('/') + fileNames.at(channel);
    if (!QFileInfo(downloaded).isFile()) {
        qDebug().noquote() << "History download left no file " + downloaded;
        return false;
    }
    // Replaces the local file in one step, so a reader never meets a
    // missing or half-written history.
    if (std::rename(QFile::encodeName(downloaded).constData(),
            QFile::encodeName(filePath(channel)).constData())
        != 0) {
        qDebug().noquote() << "History download cannot replace " + filePath(channel);
        return false;
    }
    return true;
}

void HistoryFileController::removeFilesWithSuffix() const
{
    const QFileInfoList files = QDir(baseDir).entryInfoList(
        QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &file : files) {
        // For example "VGR_History_Ch1.part" is removed while "VGR_History_Ch1" stays.
        if (!file.isDir() && !file.completeSuffix().isEmpty())
            QFile::remove(file.filePath());
    }
}

void HistoryFileController::writeProcessOutput(QProcess *process) const
{
    const QByteArray output = process->readAllStandardOutput();
    if (!output.isEmpty())
        qDebug().noquote() << QString::fromLocal8Bit(output);
    const QByteArray errors = process->readAllStandardError();
    if (!errors.isEmpty())
        qDebug().noquote() << QString::fromLocal8Bit(errors);
}
