#include "hardware/esstoragedevicecontroller.h"

#include <QCoreApplication>

ESStorageDeviceController::ESStorageDeviceController(QObject *parent) : QObject(parent)
{
    qRegisterMetaType<enum_LogToDevice>("enum_LogToDevice");
}

QString ESStorageDeviceController::getInternalStoragePath() const
{
    return QCoreApplication::applicationDirPath();
}

QString ESStorageDeviceController::getDevicePath(enum_LogToDevice device) const
{
    Q_UNUSED(device)
    return QCoreApplication::applicationDirPath();
}

bool ESStorageDeviceController::isDeviceAvailable(enum_LogToDevice device) const
{
    Q_UNUSED(device)
    return true;
}
