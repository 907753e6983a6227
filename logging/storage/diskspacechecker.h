#ifndef DISKSPACECHECKER_H
#define DISKSPACECHECKER_H

#include <QDir>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class StorageMeter;

// Keeps logging within the space of the logging device: measures the free
// space and what the main logs ("/Logs") and the raw echo data files
// ("/Raw_Echo_Data") already use, reserves a share for each, deletes the
// oldest log folders and raw files when a share is exceeded and deletion is
// allowed (mode Loop), and tells whether main and raw logging may go on.
// Lives in a thread of its own and is driven only by queued calls by slot
// name; it takes no locks.
class DiskSpaceChecker : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 storageMargin = 30000000;
    static constexpr qint64 largeDeviceLimit = 1000000000;
    static constexpr qint64 largeMainReserve = 40000000;
    static constexpr qint64 smallMainReserve = 20000000;
    static constexpr qint64 rawReserveCap = 4000000000LL;
    static constexpr qint64 leastRawReserve = 10000000;

    DiskSpaceChecker(QString path, bool deleteDataIfFull, int freeBytesMin, QDir::Filters filters,
        QDir::SortFlags sortFlags, QObject *parent = nullptr);
    ~DiskSpaceChecker() override;

    // Replaces the measurement of the file systems; before the checker is
    // moved to its thread.
    void setStorageMeter(std::shared_ptr<const StorageMeter> meter);

    // The number after "Log_n" at the start of a log folder's name; 0 when
    // there is none.
    static qint64 logFolderNumber(const QString &name);

signals:
    void sigDiskInfoChanged(bool mainLogSpaceAvaiable, bool rawDataSpaceAvaiable);
    void availableBytesCalculated(QList<qint64> disks_space);
    void sigSpaceInfoRefreshed(
        qulonglong totalFreeSize, qulonglong usedForLogFiles, qulonglong reservedForRawData);

public slots:
    void setPath(QString path);
    void setDeleteDataIfFull(bool del);
    void setFreeBytesMin(qlonglong min);
    void setFilters(QDir::Filters filters);
    void setSortFlags(QDir::SortFlags sort_flags);
    void setRawDataReservedBytesMax(qlonglong size);
    void setRawDataPath(QString path);
    // The full check: new reserves, clean-up, verdict.
    void reserveSpace(bool bDevicePresent);
    void calculateAvailableBytes(QStringList paths, QStringList raw_data_paths);
    // Symbolic links are neither counted nor walked into, so a link loop on
    // a stick ends and nothing outside the folder counts.
    qlonglong getFolderSize(QString path);
    // The re-check against the reserves of the last full check.
    void refreshSpaceInfo();

private:
    bool updateDeviceInfo();
    bool reserveSpaceForMainLogging();
    bool reserveRawDataSpace();
    void removeRawData_WrongNamedFiles();
    bool cleanMainLoggingSpace();
    bool cleanRawDataSpace();
    bool deleteOldestFolder(QString path);
    bool deleteOldestFile(QString folder, QString nameFilter);
    bool deleteFolder(QString path);
    void disableAllLogging();
    void disableMainLogging();
    void disableRawLogging();

    QString m_path;
    bool deleteDataIfFull;
    qint64 freeBytesMin;
    QDir::Filters folderFilters;
    QDir::SortFlags folderSortFlags;
    qint64 rawDataReservedBytesMax = 0;
    QString m_raw_data_path;
    const QString rawFileNameTemplate = QStringLiteral("EchoData_ch%1_n%2_utc%3.bin");
    qint64 totalFreeBytes = 0;
    qint64 usableFreeBytes = 0;
    qint64 usedByLogs = 0;
    qint64 usedByRawData = 0;
    bool rawDataSpaceAvailable = false;
    bool mainLogSpaceAvailable = false;
    qint64 rawDataReserved = 0;
    qint64 mainLogReserved = 0;
    bool devicePresent = false;
    std::shared_ptr<const StorageMeter> meter;
};

#endif // DISKSPACECHECKER_H
