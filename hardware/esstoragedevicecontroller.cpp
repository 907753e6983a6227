/*
 * Turns the base controller's presence signals for USB and SD into logging-device signals. Every
 * path query is answered with the application's directory. The constructor registers the enum with
 * Qt's meta-type system so it can pass through queued signal connections. It then connects the
 * base signal to the slot that translates it.
 */
#include "hardware/esstoragedevicecontroller.h"

#include <QCoreApplication>

ESStorageDeviceController::ESStorageDeviceController(QObject *parent, const QString &mountTablePath,
    const QString &usbMountPoint, const QString &sdMountPoint)
    : StorageDeviceController(
        QStringLiteral("VGR200"), parent, mountTablePath, usbMountPoint, sdMountPoint)
{
    qRegisterMetaType<enum_LogToDevice>("enum_LogToDevice");
    connect(this, &StorageDeviceController::devicePresenceChanged, this,
        &ESStorageDeviceController::devicePresenceChangedSlot);
}

void ESStorageDeviceController::devicePresenceChangedSlot(StorageDevice dev, bool present)
{
    // Every device other than the SD card is reported as LogToUsb, so LogToInternal is never
    // emitted.
    emit esDevicePresenceChanged(dev == SdCard ? LogToSd : LogToUsb, present);
}

QString ESStorageDeviceController::getInternalStoragePath() const
{
    return QCoreApplication::applicationDirPath();
}

QString ESStorageDeviceController::getDevicePath(enum_LogToDevice device) const
{
    // The device is ignored: internal memory, USB and SD all give the same folder.
    Q_UNUSED(device)
    return QCoreApplication::applicationDirPath();
}

bool ESStorageDeviceController::isDeviceAvailable(enum_LogToDevice device) const
{
    Q_UNUSED(device)
    return true;
}
