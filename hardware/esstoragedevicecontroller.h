#ifndef ESSTORAGEDEVICECONTROLLER_H
#define ESSTORAGEDEVICECONTROLLER_H

#include <QMetaType>
#include <QObject>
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

// Stand-in: the storage device controller of the board. Only the queries the
// logging side asks (device roots and presence) and the presence signal are
// here; the watch of the mount table for the USB stick and the SD card is
// not, so in this build every device is the application's directory and is
// always present. The queries are virtual so that a test can answer other
// roots and switch presence.
class ESStorageDeviceController : public QObject
{
    Q_OBJECT

public:
    explicit ESStorageDeviceController(QObject *parent = nullptr);

    virtual QString getInternalStoragePath() const;
    // The root folder of the device; callers append paths that begin with "/".
    virtual QString getDevicePath(enum_LogToDevice device) const;
    virtual bool isDeviceAvailable(enum_LogToDevice device) const;

signals:
    void esDevicePresenceChanged(enum_LogToDevice dev, bool present);
};

#endif // ESSTORAGEDEVICECONTROLLER_H
