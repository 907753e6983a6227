#ifndef STORAGEMETER_H
#define STORAGEMETER_H

#include <QString>
#include <QtGlobal>

// What the disk-space checker learns of the file system that holds a path.
struct StorageMeasurement
{
    QString name; // the display name of the file system
    QString rootPath; // where it is mounted
    bool valid = false;
    bool ready = false;
    bool readOnly = false;
    qint64 bytesAvailable = 0; // bytes the program may still write there
};

// Measures the file system that holds a path: the nearest existing folder
// of the path decides, so a logs folder not yet created on an SD card or USB
// stick is measured on that device and not on the root file system. Tests
// give chosen figures through a subclass. Called from the checker's thread
// only.
class StorageMeter
{
public:
    virtual ~StorageMeter();
    virtual StorageMeasurement measure(const QString &path) const;

    // The path itself when it exists, else its nearest existing parent.
    static QString nearestExistingFolder(const QString &path);
};

#endif // STORAGEMETER_H
