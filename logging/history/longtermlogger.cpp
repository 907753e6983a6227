/*
 * Writes each day of history points handed over by a HistoryLogger into a numbered file on the
 * logging device, in a per-channel folder. The running file number is kept in a file on internal
 * storage so that numbering continues across restarts. The number is held both in newestNumber and
 * in the header's ordinal; the constructor, recordToFile and copyShortHistoryFiles each write it
 * back after changing it. setDevice moves later files to a new device path without changing the
 * number.
 */
#include "logging/history/longtermlogger.h"

#include "logging/history/historystream.h"
#include "logging/storage/logfilesystem.h"

#include <QDataStream>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QThreadPool>

namespace {
// Added to the names of the copies taken from the junction box's own history files at startup.
const QLatin1String leftoverSuffix("_OL");
const QLatin1String shortFileSuffix("_short");

QString trueFalse(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}
} // namespace

LongTermLogger::LongTermLogger(int channel, bool loggingPossible, const QString &devicePath,
    bool recordingOn, const QString &internalPath, QObject *parent)
    : QObject(parent)
    , channel(channel)
    , loggingPossible(loggingPossible)
    , recordingOn(recordingOn)
    , devicePath(devicePath)
    , channelDirectory(QStringLiteral("/Ch") + QString::number(channel))
    , newestNumberPath(internalPath + directoryName + QStringLiteral("/Newest_File_Number_Ch")
          + QString::number(channel))
{
    // Must run before createDeviceFolders, which creates directoryPath.
    derivePaths();
    LogFileSystem::makeSharedFolder(internalPath + directoryName);
    if (loggingPossible)
        createDeviceFolders();
    // Set to 0 before the read, so the value is defined whatever the read does.
    newestNumber = 0;
    LogFileSystem::readRunningNumber(newestNumberPath, newestNumber);
    writeNewestNumber();
    qDebug().noquote() << "ch: " + QString::number(channel)
            + "   ordinal Num: " + QString::number(newestNumber);
    // The first file written gets the number read back from internal storage.
    header = HistoryFileHeader(channel, newestNumber);
}

bool LongTermLogger::writeHistoryFile(
    const QString &path, const HistoryFileHeader &header, const QList<BasicHistoryPoint> &points)
{
    // Replaced in one step: a file cut short by a power loss or a kill would
    // be offered for download and read back as a history.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qDebug() << "Can't open file for writing!";
        return false;
    }
    QDataStream out(&file);
    historystream::setFormat(out);
    out << header << points;
    // Without commit, QSaveFile discards the temporary file, so a failed write leaves any earlier
    // file at that path untouched.
    if (out.status() != QDataStream::Ok || !file.commit()) {
        qDebug().noquote() << "History file not completely written: " + path;
        return false;
    }
    return true;
}

void LongTermLogger::recordToFile(QList<BasicHistoryPoint> points)
{
    // With logging off, the day is dropped and the file number does not advance.
    if (!loggingPossible || !recordingOn)
        return;
    // An empty day still produces a file, with null first and last times in its header.
    if (points.isEmpty()) {
        header.setFirstTime(QDateTime());
        header.setLastTime(QDateTime());
    } else {
        header.setFirstTime(points.first().time.toUTC());
        header.setLastTime(points.last().time.toUTC());
    }
    const QString path = filePrefixPath + header.fileName();
    // The task keeps its own copies: the next day may come, or the device
    // change, while this one is still being written.
    const HistoryFileHeader fileHeader = header;
    // The write runs on the global thread pool and its result is not awaited; the number below
    // advances even if the write fails.
    QThreadPool::globalInstance()->start(
        [points, path, fileHeader] { writeHistoryFile(path, fileHeader, points); });
    qDebug().noquote() << "recordToFile: " + path;

    // The emitted number is the one the next file will get; the container passes it on to the
    // channel's history logger.
    header.incrementOrdinal();
    newestNumber = header.ordinal();
    emit newOrdinalNumber(uint(newestNumber));
    writeNewestNumber();
}

void LongTermLogger::setDevice(bool logging_possible, bool, QString dev_path)
{
    qDebug().noquote() << "setDevice: " + trueFalse(logging_possible) + ", path: " + dev_path;
    loggingPossible = logging_possible;
    devicePath = dev_path;
    // Only the paths change; the header's ordinal and newestNumber stay the same.
    derivePaths();
    if (loggingPossible)
        createDeviceFolders();
    qDebug().noquote() << "LongTermLogger, full dir path: " + directoryPath;
}

void LongTermLogger::setRecordingOn(bool recording_on)
{
    recordingOn = recording_on;
    qDebug().noquote() << "recordingOn: " + trueFalse(recordingOn);
}

void LongTermLogger::copyShortHistoryFiles(const QString &path)
{
    qDebug().noquote() << "1 copyShortHistoryFiles: " + path;
    // Skipped when there is no device; the ordinal is then left as it is, without being set or
    // written back.
    if (path.isEmpty() || !loggingPossible)
        return;
    qDebug().noquote() << "2 copyShortHistoryFiles: " + filePrefixPath;
    if (QFile::exists(path)) {
        // Each copy uses up a number, whether it succeeds or not.
        const QString fullCopy = filePrefixPath + nameTakenFrom(path) + leftoverSuffix;
        ++newestNumber;
        const QString shortCopy
            = filePrefixPath + nameTakenFrom(path + shortFileSuffix) + leftoverSuffix;
        ++newestNumber;
        qDebug().noquote() << "3 copyShortHistoryFiles: " + fullCopy + " \n" + shortCopy;
        if (QFile::copy(path, fullCopy))
            qDebug().noquote() << "12h file ch: " + QString::number(channel);
        if (QFile::copy(path + shortFileSuffix, shortCopy))
            qDebug().noquote() << "10min file ch: " + QString::number(channel);
    }
    header.setOrdinal(newestNumber);
    writeNewestNumber();
}

void LongTermLogger::derivePaths()
{
    // For channel 2 this gives devicePath, then directoryName, then /Ch2, and filePrefixPath adds
    // a slash and filePrefix.
    directoryPath = devicePath + directoryName + channelDirectory;
    filePrefixPath = directoryPath + QLatin1Char('/') + filePrefix;
}

void LongTermLogger::createDeviceFolders() const
{
    // mkpath creates every missing level; permissions are then set on both the shared folder and
    // the channel folder.
    QDir().mkpath(directoryPath);
    LogFileSystem::setSharedFolderPermissions(devicePath + directoryName);
    LogFileSystem::setSharedFolderPermissions(directoryPath);
}

void LongTermLogger::writeNewestNumber() const
{
    LogFileSystem::writeRunningNumber(newestNumberPath, newestNumber);
}

QString LongTermLogger::nameTakenFrom(const QString &path) const
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QDataStream in(&file);
    historystream::setFormat(in);
    HistoryFileHeader leftover;
    in >> leftover;
    // The stored ordinal is raised to at least newestNumber, so a copy never takes a number below
    // the running count; a higher stored number is kept.
    if (leftover.ordinal() < newestNumber)
        leftover.setOrdinal(newestNumber);
    return leftover.fileName();
}
