/*
 * Measures the logging device through a StorageMeter and the folder sizes by walking them, and
 * turns the numbers into two reserves, one for main log folders and one for raw echo files.
 * reserveSpace runs the full sequence; refreshSpaceInfo reuses the reserves it left, and before
 * any reserveSpace call it finds no device and turns all logging off. Cleaning deletes the oldest
 * entries only while deleteDataIfFull is set, re-measuring after each deletion, and sets the two
 * availability flags that sigDiskInfoChanged reports. calculateAvailableBytes answers for any list
 * of paths without changing that state.
 */
#include "logging/storage/diskspacechecker.h"

#include "logging/storage/storagemeter.h"

#include <QDebug>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <limits>

namespace {

QString yesNo(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// noquote keeps the messages free of the quotes qDebug puts around strings.
void debugLine(const QString &text)
{
    qDebug().noquote() << text;
}

} // namespace

// The default meter is a StorageMeter of its own; freeBytesMin arrives as an int and is widened to
// qint64.
DiskSpaceChecker::DiskSpaceChecker(QString path, bool deleteDataIfFull, int freeBytesMin,
    QDir::Filters filters, QDir::SortFlags sortFlags, QObject *parent)
    : QObject(parent)
    , m_path(path)
    , deleteDataIfFull(deleteDataIfFull)
    , freeBytesMin(freeBytesMin)
    , folderFilters(filters)
    , folderSortFlags(sortFlags)
    , meter(std::make_shared<StorageMeter>())
{ }

DiskSpaceChecker::~DiskSpaceChecker() = default;

void DiskSpaceChecker::setStorageMeter(std::shared_ptr<const StorageMeter> storageMeter)
{
    // A null meter is ignored, so the checker always keeps one.
    if (storageMeter)
        meter = std::move(storageMeter);
}

// Reads digits right after the prefix up to the first non-digit: "Log_n00042_xyz" gives 42, while
// "Log_nx" and any name without the prefix give 0.
qint64 DiskSpaceChecker::logFolderNumber(const QString &name)
{
    static const QString prefix = QStringLiteral("Log_n");
    if (!name.startsWith(prefix))
        return 0;
    qint64 number = 0;
    for (int index = prefix.size(); index < name.size() && name.at(index).isDigit(); ++index) {
        const int digit = name.at(index).digitValue();
        // isDigit also accepts digits of other scripts and digitValue gives their value; any
        // character it cannot value ends the number.
        if (digit < 0)
            break;
        // Absurdly long numbers sort last rather than wrap around.
        if (number > (std::numeric_limits<qint64>::max() - digit) / 10)
            return std::numeric_limits<qint64>::max();
        number = number * 10 + digit;
    }
    return number;
}

void DiskSpaceChecker::setPath(QString path)
{
    m_path = path;
}

void DiskSpaceChecker::setDeleteDataIfFull(bool del)
{
    deleteDataIfFull = del;
}

void DiskSpaceChecker::setFreeBytesMin(qlonglong min)
{
    freeBytesMin = min;
}

void DiskSpaceChecker::setFilters(QDir::Filters filters)
{
    folderFilters = filters;
}

void DiskSpaceChecker::setSortFlags(QDir::SortFlags sort_flags)
{
    folderSortFlags = sort_flags;
}

void DiskSpaceChecker::setRawDataReservedBytesMax(qlonglong size)
{
    rawDataReservedBytesMax = size;
}

void DiskSpaceChecker::setRawDataPath(QString path)
{
    m_raw_data_path = path;
}

void DiskSpaceChecker::reserveSpace(bool bDevicePresent)
{
    debugLine("***Memory/Logging CU: DiskSpaceChecker::reserveSpace(), m_path: " + m_path
        + ", m_raw_data_path: " + m_raw_data_path);
    // Stored so that refreshSpaceInfo can skip measuring an absent device.
    devicePresent = bDevicePresent;
    if (devicePresent) {
        // Order matters: the main reserve is set and met first, and the raw share is then worked
        // out from what main logging still needs after that cleaning. The return values are not
        // used; the clean steps and the final refresh decide the flags.
        removeRawData_WrongNamedFiles();
        reserveSpaceForMainLogging();
        cleanMainLoggingSpace();
        reserveRawDataSpace();
        cleanRawDataSpace();
        refreshSpaceInfo();
        return;
    }
    debugLine(QStringLiteral(
        "!!!! DiskSpaceChecker::reserveSpace: !!! Logging device is not present, disable logging"));
    // Without a device both flags go false and are reported at once.
    disableAllLogging();
    emit sigDiskInfoChanged(mainLogSpaceAvailable, rawDataSpaceAvailable);
}

void DiskSpaceChecker::calculateAvailableBytes(QStringList paths, QStringList raw_data_paths)
{
    QList<qint64> values;
    for (int index = 0; index < paths.size(); ++index) {
        debugLine("****PATH: " + paths.at(index));
        const StorageMeasurement storage = meter->measure(paths.at(index));
        // Example: 500 MB free, a 100 MB raw folder, freeBytesMin 50 MB and a 200 MB raw maximum
        // give 350 MB, since the raw folder's files count as space; an unmeasurable path gives -1.
        if (storage.valid && storage.ready) {
            debugLine(QStringLiteral("PATH IS VALID"));
            // A missing raw data path counts as an empty folder.
            values << storage.bytesAvailable + getFolderSize(raw_data_paths.value(index))
                    - freeBytesMin - rawDataReservedBytesMax;
        } else {
            values << -1;
        }
    }
    emit availableBytesCalculated(values);
}

qlonglong DiskSpaceChecker::getFolderSize(QString path)
{
    // An empty path would otherwise measure the working directory.
    if (path.isEmpty())
        return 0;
    qlonglong size = 0;
    // A path that does not exist yields no entries and so a size of 0.
    QDirIterator files(path, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks,
        QDirIterator::Subdirectories);
    while (files.hasNext()) {
        files.next();
        size += files.fileInfo().size();
    }
    return size;
}

void DiskSpaceChecker::refreshSpaceInfo()
{
    debugLine("***Memory/Logging CU: DiskSpaceChecker::refreshSpaceInfo(), m_path: " + m_path
        + ", m_raw_data_path: " + m_raw_data_path);
    if (devicePresent) {
        // A device that is not ready turns all logging off; a main share that cannot be met turns
        // both off and skips the raw check; a raw share that cannot be met turns only raw logging
        // off.
        if (!updateDeviceInfo())
            disableAllLogging();
        else if (!cleanMainLoggingSpace())
            disableAllLogging();
        else if (!cleanRawDataSpace())
            disableRawLogging();
    } else {
        debugLine(QStringLiteral("!!!! DiskSpaceChecker::refreshSpaceInfo: !!! Logging device is "
                                 "not present, disable logging"));
        disableAllLogging();
    }
    // Emitted in every case, even when neither flag changed.
    emit sigDiskInfoChanged(mainLogSpaceAvailable, rawDataSpaceAvailable);
}

bool DiskSpaceChecker::updateDeviceInfo()
{
    // The folder sizes are taken even when the device then turns out not to be ready.
    usedByLogs = getFolderSize(m_path);
    usedByRawData = getFolderSize(m_raw_data_path);

    // The file system that holds the logs: an SD card or USB stick is
    // measured on itself, the internal memory on the root file system.
    const StorageMeasurement storage = meter->measure(m_path);
    debugLine("updateDeviceInfo: name: " + storage.name + ", isValid: " + yesNo(storage.valid)
        + ", isReady: " + yesNo(storage.ready) + ", isReadOnly: " + yesNo(storage.readOnly));
    if (storage.valid && storage.ready) {
        totalFreeBytes = storage.bytesAvailable;
        // Example: 25 MB free leaves 0 usable, 130 MB free leaves 100 MB.
        usableFreeBytes = totalFreeBytes > storageMargin ? totalFreeBytes - storageMargin : 0;
        debugLine(QStringLiteral("***DiskSpaceChecker::updateDeviceInfo***** Total free: %1, used "
                                 "Logs: %2, used Raw: %3")
                      .arg(totalFreeBytes)
                      .arg(usedByLogs)
                      .arg(usedByRawData));
        return true;
    }
    totalFreeBytes = 0;
    usableFreeBytes = 0;
    debugLine("***!!!!!!!!!! DiskSpaceChecker::updateDeviceInfo*****, media: " + storage.name
        + " is not ready");
    return false;
}

bool DiskSpaceChecker::reserveSpaceForMainLogging()
{
    debugLine(QStringLiteral("DiskSpaceChecker::reserveSpaceForMainLogging()"));
    if (!updateDeviceInfo()) {
        disableAllLogging();
        return false;
    }
    // Space the logs and raw files already use counts toward the total: a 600 MB total gives the
    // 20 MB reserve, above 1 GB it is 40 MB, and 20 MB or less gives none.
    const qint64 total = usableFreeBytes + usedByLogs + usedByRawData;
    bool reserved = true;
    if (total > largeDeviceLimit) {
        mainLogReserved = largeMainReserve;
    } else if (total > smallMainReserve) {
        mainLogReserved = smallMainReserve;
    } else {
        mainLogReserved = 0;
        reserved = false;
    }
    debugLine(QStringLiteral("Reserved for main logging: %1").arg(mainLogReserved));
    return reserved;
}

bool DiskSpaceChecker::reserveRawDataSpace()
{
    debugLine(QStringLiteral("DiskSpaceChecker::reserveRawDataSpace()"));
    if (!updateDeviceInfo()) {
        disableAllLogging();
        return false;
    }
    // Only the part of the main reserve that logs have not yet filled is set aside.
    const qint64 needed = mainLogReserved > usedByLogs ? mainLogReserved - usedByLogs : 0;
    const qint64 room = usableFreeBytes + usedByRawData;
    if (needed > room) {
        debugLine(QStringLiteral("!!! Not enough space for raw data logging. Usable free space: "
                                 "%1, needs for main logging: %2")
                      .arg(usableFreeBytes)
                      .arg(needed));
        // On this path rawDataReserved keeps the value it had before.
        return false;
    }
    // Example: a 40 MB main reserve with 15 MB of logs, 500 MB usable and 100 MB of raw files give
    // 25 MB needed, 600 MB room and a 575 MB raw share; above 4 GB the share is capped, below 10
    // MB it becomes 0.
    const qint64 share = room - needed;
    if (share > rawReserveCap) {
        rawDataReserved = rawReserveCap;
    } else if (share < leastRawReserve) {
        rawDataReserved = 0;
        debugLine(QStringLiteral("!!! Raw data reserved space is to low: %1").arg(rawDataReserved));
        return false;
    } else {
        rawDataReserved = share;
    }
    debugLine(QStringLiteral("Reserved for RawData logging: %1").arg(rawDataReserved));
    return true;
}

void DiskSpaceChecker::removeRawData_WrongNamedFiles()
{
    debugLine(QStringLiteral("DiskSpaceChecker::removeRawData_WrongNamedFiles()"));
    updateDeviceInfo();
    // Names are kept when the template, with any channel, exactly seven digits as ordinal and any
    // time, matches somewhere in them.
    const QRegularExpression pattern(rawFileNameTemplate.arg(
        QStringLiteral(".*"), QStringLiteral("[0-9]{7}"), QStringLiteral(".*")));
    const QDir folder(m_raw_data_path);
    if (m_raw_data_path.isEmpty() || !folder.exists())
        return;
    // Only files directly in the raw folder are checked; subfolders are left alone.
    const QStringList names = folder.entryList(QDir::Files);
    for (const QString &name : names) {
        if (pattern.match(name).hasMatch())
            continue;
        debugLine("!!!! Wrong RawData file name: " + name + ". Delete");
        QFile::remove(folder.filePath(name));
    }
}

bool DiskSpaceChecker::cleanMainLoggingSpace()
{
    debugLine(QStringLiteral("DiskSpaceChecker::cleanMainLoggingSpace()"));
    // With Loop off a full share cannot be freed, so main logging stops without deleting anything.
    if (!deleteDataIfFull && usedByLogs >= mainLogReserved) {
        debugLine(QStringLiteral("!!!cleanMainLoggingSpace: Loop is off and not enough space"));
        disableMainLogging();
        return false;
    }
    // Without any reserve no amount of deleting makes room: the old folders
    // stay and main logging stops.
    if (mainLogReserved <= 0) {
        disableMainLogging();
        return false;
    }
    // Each pass removes one whole oldest folder and re-measures; a folder that cannot be removed
    // or a device that stops being ready ends the loop with main logging off.
    while (usedByLogs >= mainLogReserved) {
        debugLine(QStringLiteral(
            "To much used for main logging. Used: %1, Reserved: %2. Delete oldest folder")
                      .arg(usedByLogs)
                      .arg(mainLogReserved));
        if (!deleteOldestFolder(m_path) || !updateDeviceInfo()) {
            disableMainLogging();
            return false;
        }
    }
    // Only success sets the flag again; the raw flag is left to cleanRawDataSpace.
    mainLogSpaceAvailable = true;
    return true;
}

bool DiskSpaceChecker::cleanRawDataSpace()
{
    debugLine(QStringLiteral("DiskSpaceChecker::cleanRawDataSpace()"));
    if (!deleteDataIfFull && usedByRawData >= rawDataReserved) {
        disableRawLogging();
        debugLine(QStringLiteral("!!!cleanRawDataSpace: Loop is off and not enough space"));
        return false;
    }
    // A share too small for raw logging switches it off; the files stay.
    if (rawDataReserved <= 0) {
        disableRawLogging();
        return false;
    }
    // The loop ends once the raw files use no more than the share; each pass removes at most one
    // file per channel and stops with raw logging off when neither removal succeeds.
    while (usedByRawData > rawDataReserved) {
        // The oldest file of each channel that has one: a unit with one
        // channel fills only the first channel's files.
        const bool first = deleteOldestFile(m_raw_data_path, QStringLiteral("EchoData_ch1_n*"));
        const bool second = deleteOldestFile(m_raw_data_path, QStringLiteral("EchoData_ch2_n*"));
        if ((!first && !second) || !updateDeviceInfo()) {
            disableRawLogging();
            return false;
        }
    }
    rawDataSpaceAvailable = true;
    return true;
}

bool DiskSpaceChecker::deleteOldestFolder(QString path)
{
    // The filters and sort flags given at construction decide which entries count and their order
    // before the numeric sort.
    QFileInfoList entries = QDir(path).entryInfoList(folderFilters, folderSortFlags);
    // Ordinals grow past five digits, so the name alone does not tell the
    // oldest folder: the number decides, the listed order breaks ties.
    std::stable_sort(entries.begin(), entries.end(), [](const QFileInfo &a, const QFileInfo &b) {
        // Names without the prefix get 0 and so come ahead of every numbered folder; Log_n99999
        // sorts before Log_n100000, which plain name order would reverse.
        return logFolderNumber(a.fileName()) < logFolderNumber(b.fileName());
    });
    QString list = QStringLiteral("folder list: ");
    for (const QFileInfo &entry : qAsConst(entries))
        list += "\n" + entry.fileName();
    debugLine(list);
    if (entries.isEmpty()) {
        debugLine(QStringLiteral("nothing to delete"));
        return false;
    }
    const QFileInfo oldest = entries.first();
    debugLine("Deleting folder: " + oldest.absoluteFilePath());
    // A link is removed as a link: what it points to lies outside the logs.
    if (oldest.isSymLink() || !oldest.isDir())
        return QFile::remove(oldest.absoluteFilePath());
    return QDir(oldest.absoluteFilePath()).removeRecursively();
}

bool DiskSpaceChecker::deleteOldestFile(QString folder, QString nameFilter)
{
    const QDir dir(folder);
    // With no sort given, the QDir's default name order applies, so with a seven-digit ordinal the
    // first name of a channel is its lowest ordinal.
    const QStringList names = dir.entryList(QStringList(nameFilter), QDir::Files);
    if (names.isEmpty()) {
        debugLine(QStringLiteral("***Memory/Logging nothing to delete"));
        return false;
    }
    debugLine("***Memory/Logging, deleting from: " + folder + " oldest file: " + names.first());
    // A failed removal returns false, which the caller treats like having nothing to delete.
    const bool removed = QFile::remove(dir.filePath(names.first()));
    debugLine(QStringLiteral("***Memory/Logging deleted"));
    return removed;
}

// Same link rule as deleteOldestFolder, applied to the given path.
bool DiskSpaceChecker::deleteFolder(QString path)
{
    debugLine("Deleting folder: " + path);
    const QFileInfo entry(path);
    if (entry.isSymLink())
        return QFile::remove(path);
    return QDir(path).removeRecursively();
}

void DiskSpaceChecker::disableAllLogging()
{
    debugLine(QStringLiteral("!!! DISABLE ALL LOGGING"));
    // Only the flags change; listeners learn of it from the next sigDiskInfoChanged.
    mainLogSpaceAvailable = false;
    rawDataSpaceAvailable = false;
}

void DiskSpaceChecker::disableMainLogging()
{
    debugLine(QStringLiteral("!!! DISABLE MAIN LOGGING"));
    mainLogSpaceAvailable = false;
}

void DiskSpaceChecker::disableRawLogging()
{
    debugLine(QStringLiteral("!!! DISABLE RAW LOGGING"));
    rawDataSpaceAvailable = false;
}
