/*
 * Copies a finished file into a target folder made of a device path and a sub-folder, then removes
 * the source after a delay when asked to. setDevice, setInterDevicePath and setLoggingOn each
 * rebuild the target path and, while logging space is available, create that folder, so a
 * sub-folder set just before processFile decides where that file goes.
 */
#include "logging/storage/filelogger.h"

#include "logging/storage/logfilesystem.h"

#include <QDebug>
#include <QFile>
#include <QTimer>

FileLogger::FileLogger(bool loggingSpaceAvailable, const QString &devicePath,
    const QString &subFolder, bool loggingOn, bool deleteAfterProcessing, int deleteDelayMs,
    QObject *parent)
    : QObject(parent)
    , subFolder(subFolder)
    , loggingOn(loggingOn)
    , deleteAfterProcessing(deleteAfterProcessing)
    , deleteDelay(deleteDelayMs)
{
    // Sets devicePath and loggingSpaceAvailable, which the initializer list leaves out, and builds
    // the first target folder.
    setDevice(loggingSpaceAvailable, true, devicePath);
}

void FileLogger::updateTargetDirectory()
{
    // Plain concatenation, so the sub-folder carries its own leading slash: "/media/sd/Logs" +
    // "/VGR_Marks_Files/Ch2". The path is kept even without space; only the folder is not made.
    targetFolder = devicePath + subFolder;
    if (!loggingSpaceAvailable)
        return;
    // Readable and writable by the group too: the files are taken off the
    // device by other users of the unit.
    LogFileSystem::makeSharedFolder(targetFolder);
}

void FileLogger::setDevice(bool logging_space_available, bool reserved, QString dev_path)
{
    Q_UNUSED(reserved)
    qDebug().noquote() << "***Memory/Logging  FileLogger::setDevice. Logging possible: "
            + QString::fromLatin1(logging_space_available ? "true" : "false")
            + ", device path: " + dev_path;
    devicePath = dev_path;
    loggingSpaceAvailable = logging_space_available;
    updateTargetDirectory();
}

void FileLogger::setInterDevicePath(QString path)
{
    subFolder = path;
    updateTargetDirectory();
}

void FileLogger::setLoggingOn(bool logging_on)
{
    loggingOn = logging_on;
    updateTargetDirectory();
}

void FileLogger::processFile(QString src_path)
{
    processFile(src_path, true);
}

void FileLogger::processFile(QString src_path, bool log_file)
{
    qDebug().noquote() << "***Memory/Logging CU: processFile (copy to Logs)";
    if (loggingSpaceAvailable && log_file && loggingOn) {
        // Keeps what follows the last slash; with no slash lastIndexOf gives -1, so the whole path
        // becomes the name.
        const QString fileName = src_path.mid(src_path.lastIndexOf(QLatin1Char('/')) + 1);
        const QString destination = targetFolder + QLatin1Char('/') + fileName;
        // QFile::copy never replaces an existing file.
        if (QFile::copy(src_path, destination))
            qDebug().noquote() << "***OK: File logged! Source path: " + src_path
                    + "    Destination path: " + destination;
        else
            qDebug().noquote() << "File not logged! Source path: " + src_path
                    + "    Destination path: " + destination;
    }
    // Reached whether the copy was made, failed or never tried. The lambda holds its own copy of
    // the path, and the timer is tied to this object, so no removal runs once the object is gone.
    if (!deleteAfterProcessing)
        return;
    QTimer::singleShot(deleteDelay, this, [src_path] {
        qDebug().noquote() << "Deleted after processFile: " + src_path;
        QFile::remove(src_path);
    });
}
