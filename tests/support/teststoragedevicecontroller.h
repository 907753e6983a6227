#ifndef TESTSTORAGEDEVICECONTROLLER_H
#define TESTSTORAGEDEVICECONTROLLER_H

#include "hardware/esstoragedevicecontroller.h"

#include <QMap>
#include <QTemporaryDir>

// Logging devices for tests: each device is a folder of its own ("Internal",
// "USB", "SD") in a temporary folder inside the test's working directory,
// present from the start; a test takes a device away or brings it back,
// which reports the change as the board does.
class TestStorageDeviceController : public ESStorageDeviceController
{
    Q_OBJECT

public:
    explicit TestStorageDeviceController(QObject *parent = nullptr);

    QString getInternalStoragePath() const override;
    QString getDevicePath(enum_LogToDevice device) const override;
    bool isDeviceAvailable(enum_LogToDevice device) const override;

    // Emits esDevicePresenceChanged when the presence changes.
    void setDeviceAvailable(enum_LogToDevice device, bool present);

    // The folders stay when the controller goes, for a test that reads what
    // was written as it went; that test removes them.
    void keepFolders() { roots.setAutoRemove(false); }

private:
    QTemporaryDir roots { QStringLiteral("storage-devices-XXXXXX") };
    QMap<enum_LogToDevice, bool> available;
};

#endif // TESTSTORAGEDEVICECONTROLLER_H
