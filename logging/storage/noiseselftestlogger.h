#ifndef NOISESELFTESTLOGGER_H
#define NOISESELFTESTLOGGER_H

#include "hardware/esstoragedevicecontroller.h"

#include <QObject>
#include <QString>

class ThreadedFileWriter;

// The text file of noise self-test results on a logging device: one line a
// result, the newest 100 kept, the whole file saved again after each line.
// Results taken while the device is missing wait in the buffer and go out
// with the next result taken while it is present.
class NoiseSelfTestLogger : public QObject
{
    Q_OBJECT

public:
    NoiseSelfTestLogger(ESStorageDeviceController *storage, enum_LogToDevice device,
        const QString &folder, const QString &fileName, QObject *parent = nullptr);

    QString filePath() const { return path; }

public slots:
    void logTestResults(QString res);

private slots:
    void devicePresenceChanged(enum_LogToDevice dev, bool present);

private:
    ESStorageDeviceController *storage;
    ThreadedFileWriter *writer;
    enum_LogToDevice device;
    QString folder;
    QString fileName;
    QString path;
};

#endif // NOISESELFTESTLOGGER_H
