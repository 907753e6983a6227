/*
 * Polls the mount table once a second for the USB and SD mount points, and creates the product
 * folder on each device that is mounted. An SD change is reported on the spot. A USB change is
 * reported only after a worker thread has listed the stick's files. The product folder combines
 * the product name and the serial number, and it is created again on every present device whenever
 * the serial number changes.
 */
#include "hardware/storagedevicecontroller.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTimer>
#include <QtConcurrent>

namespace {

// The mount points of the table, up to its first line of fewer than two parts.
QStringList readMountPoints(QFile &table)
{
    QStringList mountPoints;
    while (true) {
        const QByteArray line = table.readLine();
        // fromLocal8Bit of the bare pointer stops at a NUL byte.
        const QStringList parts
            = QString::fromLocal8Bit(line.constData()).trimmed().split(QLatin1Char(' '));
        // The empty read at end of file splits into one part and ends the scan. For example
        // "/dev/sda1 /media/usb0 vfat rw 0 0" adds "/media/usb0".
        if (parts.size() < 2)
            break;
        mountPoints << parts.at(1);
    }
    return mountPoints;
}

void listFiles(const QString &folder)
{
    // Touches the stick so that a mount that is not ready yet shows before
    // the stick is announced; the list itself is not needed.
    QDir(folder).entryList(QDir::Files);
}

} // namespace

StorageDeviceController::StorageDeviceController(const QString &productName, QObject *parent,
    const QString &mountTablePath, const QString &usbMountPoint, const QString &sdMountPoint)
    : QObject(parent)
    , mountTablePath(mountTablePath)
    , usbMountPoint(usbMountPoint)
    , sdMountPoint(sdMountPoint)
    , pollTimer(new QTimer(this))
    , productName(productName)
{
    qRegisterMetaType<StorageDevice>("StorageDevice");
    connect(pollTimer, &QTimer::timeout, this, &StorageDeviceController::checkForDevices);
    pollTimer->start(1000);
    // Both flags start false, so a device already mounted counts as a change on this first check
    // and is reported.
    checkForDevices();
    updateProductFolder();
    connect(&usbCheckWatcher, &QFutureWatcher<void>::finished, this,
        &StorageDeviceController::usbCheckFinished);
}

void StorageDeviceController::setProductSerialNumber(QString ser_num)
{
    serialNumber = ser_num;
    updateProductFolder();
}

void StorageDeviceController::setProductSerialNumber(int ser_num)
{
    setProductSerialNumber(QString::number(ser_num));
}

void StorageDeviceController::updateProductFolder()
{
    // For example, product "ES" with the default serial gives "/ES_99999", so the USB path is
    // "/media/usb0/quelmar/ES_99999".
    productFolder = QLatin1Char('/') + productName + QLatin1Char('_') + serialNumber;
    if (usbPresent)
        QDir().mkpath(usbFolderPath());
    if (sdPresent)
        QDir().mkpath(sdFolderPath());
}

QString StorageDeviceController::usbFolderPath() const
{
    return usbMountPoint + makerFolder + productFolder;
}

QString StorageDeviceController::sdFolderPath() const
{
    return sdMountPoint + makerFolder + productFolder;
}

QString StorageDeviceController::devicePath(bool sd) const
{
    return sd ? sdFolderPath() : usbFolderPath();
}

bool StorageDeviceController::isPresent(bool sd) const
{
    qDebug().noquote() << QStringLiteral("usb present: %1, SD present: %2")
                              .arg(usbPresent ? "true" : "false", sdPresent ? "true" : "false");
    return sd ? sdPresent : usbPresent;
}

void StorageDeviceController::checkForDevices()
{
    const bool usbBefore = usbPresent;
    const bool sdBefore = sdPresent;

    QFile table(mountTablePath);
    // If the table cannot be opened, both flags keep their previous values, so no change is
    // reported on this tick.
    if (table.open(QIODevice::ReadOnly)) {
        const QStringList mountPoints = readMountPoints(table);
        usbPresent = mountPoints.contains(usbMountPoint);
        sdPresent = mountPoints.contains(sdMountPoint);
        table.close();
    }

    if (usbPresent != usbBefore) {
        // The listing runs on a worker thread so a slow mount does not hold up the poll. The
        // change is emitted from usbCheckFinished when the listing ends.
        usbCheck = QtConcurrent::run(listFiles, usbMountPoint);
        usbCheckWatcher.setFuture(usbCheck);
    }
    if (sdPresent != sdBefore) {
        if (sdPresent)
            QDir().mkpath(sdFolderPath());
        emit devicePresenceChanged(SdCard, sdPresent);
    }
}

void StorageDeviceController::usbCheckFinished()
{
    // This reads usbPresent when the listing ends. A poll in the meantime may have changed it
    // since the listing started.
    if (usbPresent)
        QDir().mkpath(usbFolderPath());
    emit devicePresenceChanged(UsbStick, usbPresent);
}
