/*
 * Backs each logging device with a folder under one temporary folder and keeps device presence in
 * a map that the test switches. The path and presence queries read these two, and only
 * setDeviceAvailable changes presence.
 */
#include "teststoragedevicecontroller.h"

#include <QDir>

namespace {

QString folderName(enum_LogToDevice device)
{
    switch (device) {
    case LogToInternal:
        return QStringLiteral("Internal");
    case LogToUsb:
        return QStringLiteral("USB");
    case LogToSd:
        return QStringLiteral("SD");
    }
    // A value outside the three gives, for example, "Device_3" for 3; the constructor creates no
    // folder for it.
    return QStringLiteral("Device_%1").arg(int(device));
}

} // namespace

TestStorageDeviceController::TestStorageDeviceController(QObject *parent)
    // No mount table: the presence of the devices is the test's to switch.
    : ESStorageDeviceController(parent, QString())
{
    // All three folders exist and read as present before any test runs.
    for (enum_LogToDevice device : { LogToInternal, LogToUsb, LogToSd }) {
        QDir(roots.path()).mkpath(folderName(device));
        available.insert(device, true);
    }
}

QString TestStorageDeviceController::getInternalStoragePath() const
{
    return getDevicePath(LogToInternal);
}

QString TestStorageDeviceController::getDevicePath(enum_LogToDevice device) const
{
    return roots.filePath(folderName(device));
}

bool TestStorageDeviceController::isDeviceAvailable(enum_LogToDevice device) const
{
    return available.value(device, false);
}

void TestStorageDeviceController::setDeviceAvailable(enum_LogToDevice device, bool present)
{
    // A device missing from the map reads as absent, so a first call with false for it emits
    // nothing.
    if (available.value(device, false) == present)
        return;
    available.insert(device, present);
    emit esDevicePresenceChanged(device, present);
}
