#ifndef ESSTORAGEDEVICECONTROLLER_H
#define ESSTORAGEDEVICECONTROLLER_H

#include "hardware/storagedevicecontroller.h"

#include <QMetaType>
#include <QString>

// The device that logs and saved setups go to, as stored in the settings
// ("Internal", "USB", "SD"). The fixed underlying type keeps any stored
// number a defined value.
enum enum_LogToDevice : int {
    LogToInternal = 0,
    LogToUsb = 1,
    LogToSd = 2,
};

Q_DECLARE_METATYPE(enum_LogToDevice)

// The echo sounder's view of the storage devices: the product folder of the
// "VGR200", its devices as logging devices, and where files go. Every
// device is the application's directory and always available; the queries
// are virtual so that a test can answer other roots and switch presence.
class ESStorageDeviceController : public StorageDeviceController
{
    Q_OBJECT

public:
    explicit ESStorageDeviceController(QObject *parent = nullptr,
        const QString &mountTablePath = QStringLiteral("/etc/mtab"),
        const QString &usbMountPoint = QStringLiteral("/media/usb0"),
        const QString &sdMountPoint = QStringLiteral("/media/sd0"));

    virtual QString getInternalStoragePath() const;
    // The root folder of the device; callers append paths that begin with "/".
    virtual QString getDevicePath(enum_LogToDevice device) const;
    virtual bool isDeviceAvailable(enum_LogToDevice device) const;

signals:
    void esDevicePresenceChanged(enum_LogToDevice dev, bool present);

private slots:
    void devicePresenceChangedSlot(StorageDevice dev, bool present);

private:
    // The root of the board's internal memory; the fixed answers above do not
    // need it.
    [[maybe_unused]] const QString internalStoragePath = QStringLiteral("/opt");
};

#endif // ESSTORAGEDEVICECONTROLLER_H
