#ifndef FILELOGGER_H
#define FILELOGGER_H

#include <QObject>
#include <QString>

// Copies finished files into a sub-folder of a logging device folder and
// removes the source afterwards. A copy never overwrites a file already on
// the device; the source is removed whether it was copied or not, so the
// temporary folder never fills.
class FileLogger : public QObject
{
    Q_OBJECT

public:
    FileLogger(bool loggingSpaceAvailable, const QString &devicePath, const QString &subFolder,
        bool loggingOn, bool deleteAfterProcessing, int deleteDelayMs, QObject *parent = nullptr);

    QString targetDirectory() const { return targetFolder; }

public slots:
    void processFile(QString src_path, bool log_file);
    void processFile(QString src_path);
    void setDevice(bool logging_space_available, bool reserved, QString dev_path);
    void setInterDevicePath(QString path);
    void setLoggingOn(bool logging_on);

private:
    void updateTargetDirectory();

    bool loggingSpaceAvailable = false;
    QString devicePath;
    QString subFolder;
    QString targetFolder;
    bool loggingOn;
    bool deleteAfterProcessing;
    int deleteDelay;
};

#endif // FILELOGGER_H
