/*
 * Measures the free space and state of the file system holding a path, first walking up to the
 * nearest existing folder.
 */
#include "logging/storage/storagemeter.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

StorageMeter::~StorageMeter() = default;

StorageMeasurement StorageMeter::measure(const QString &path) const
{
    QStorageInfo storage(nearestExistingFolder(path));
    storage.refresh();
    StorageMeasurement measurement;
    measurement.name = storage.displayName();
    measurement.rootPath = storage.rootPath();
    measurement.valid = storage.isValid();
    measurement.ready = storage.isReady();
    measurement.readOnly = storage.isReadOnly();
    measurement.bytesAvailable = storage.bytesAvailable();
    return measurement;
}

QString StorageMeter::nearestExistingFolder(const QString &path)
{
    QString folder = QDir::cleanPath(QDir(path).absolutePath());
    // Example: for "/media/sd/Logs/run" with only "/media/sd" present, the loop stops there. At
    // the root the parent equals the folder, which ends the loop.
    while (!QFileInfo::exists(folder)) {
        const QString parent = QFileInfo(folder).path();
        if (parent == folder)
            break;
        folder = parent;
    }
    return folder;
}
