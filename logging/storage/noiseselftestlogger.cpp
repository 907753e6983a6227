#include "logging/storage/noiseselftestlogger.h"

#include "core/threadedfilewriter.h"

#include <QDebug>
#include <QDir>

namespace {
const int resultLines = 100;
} // namespace

NoiseSelfTestLogger::NoiseSelfTestLogger(ESStorageDeviceController *storage,
    enum_LogToDevice device, const QString &folder, const QString &fileName, QObject *parent)
    : QObject(parent)
    , storage(storage)
    , writer(new ThreadedFileWriter(this))
    , device(device)
    , folder(folder)
    , fileName(fileName)
{
    writer->setMaxBufferSize(resultLines);
    // A new result beyond the limit pushes the oldest out.
    writer->setIgnoreSizeLimit(true);
    // Fixed here: the device's root does not move while the unit runs.
    path = storage->getDevicePath(device) + folder + fileName;
    writer->setFilePath(path);
    devicePresenceChanged(device, storage->isDeviceAvailable(device));
    connect(storage, &ESStorageDeviceController::esDevicePresenceChanged, this,
        &NoiseSelfTestLogger::devicePresenceChanged);
}

void NoiseSelfTestLogger::devicePresenceChanged(enum_LogToDevice dev, bool present)
{
    if (dev != device || !present)
        return;
    const QDir directory(storage->getDevicePath(device) + folder);
    qDebug().noquote() << "DIR : " + directory.absolutePath();
    if (!directory.exists())
        directory.mkpath(QStringLiteral("."));
}

void NoiseSelfTestLogger::logTestResults(QString res)
{
    const bool available = storage->isDeviceAvailable(device);
    // Earlier results on the device stay in the file.
    if (writer->isBufferEmpty() && available)
        writer->loadFileToBuffer();
    writer->appendLine(res);
    if (available)
        writer->writeBufferToFile();
}
