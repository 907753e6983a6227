/*
 * Helpers for log storage: running numbers kept as one big-endian qint32 in a small file, and
 * group-writable permissions on folders and files.
 */
#include "logging/storage/logfilesystem.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <limits>

bool LogFileSystem::readRunningNumber(const QString &path, int &number)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QDataStream stream(&file);
    qint32 stored = 0;
    stream >> stored;
    // A short file leaves the stream out of Ok. The maximum is refused so that the caller can add
    // one without overflow.
    if (stream.status() != QDataStream::Ok || stored < 0
        || stored == std::numeric_limits<qint32>::max())
        return false;
    number = stored;
    return true;
}

bool LogFileSystem::writeRunningNumber(const QString &path, int number)
{
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves the old number in place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream stream(&file);
    stream << qint32(number);
    return file.commit();
}

bool LogFileSystem::makeSharedFolder(const QString &path)
{
    // mkpath also succeeds when the folder already exists, so the permissions are set again each
    // time. They are not tried when creation fails.
    return QDir().mkpath(path) && setSharedFolderPermissions(path);
}

bool LogFileSystem::setSharedFolderPermissions(const QString &path)
{
    return QFile::setPermissions(path,
        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
            | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
}

bool LogFileSystem::setSharedFilePermissions(const QString &path)
{
    return QFile::setPermissions(path,
        QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup
            | QFile::ReadOther);
}
