#ifndef STORAGEDEVICECONTROLLER_H
#define STORAGEDEVICECONTROLLER_H

#include <QFuture>
#include <QFutureWatcher>
#include <QMetaType>
#include <QObject>
#include <QString>

class QTimer;

enum StorageDevice : int {
    UsbStick = 0,
    SdCard = 1,
};

Q_DECLARE_METATYPE(StorageDevice)

// Watches the mount table once a second for the USB stick and the SD card,
// creates the product's folder on a device when it is mounted and reports
// every change of presence. The mount table and both mount points are
// parameters so that the watch can run on folders of a test.
class StorageDeviceController : public QObject
{
    Q_OBJECT

public:
    StorageDeviceController(const QString &productName, QObject *parent = nullptr,
        const QString &mountTablePath = QStringLiteral("/etc/mtab"),
        const QString &usbMountPoint = QStringLiteral("/media/usb0"),
        const QString &sdMountPoint = QStringLiteral("/media/sd0"));

    void updateProductFolder();
    QString usbFolderPath() const;
    QString sdFolderPath() const;
    QString devicePath(bool sd) const;
    bool isUsbPresent() const { return usbPresent; }
    bool isSdPresent() const { return sdPresent; }
    bool isPresent(bool sd) const;

public slots:
    void setProductSerialNumber(QString ser_num);
    void setProductSerialNumber(int ser_num);

signals:
    void devicePresenceChanged(StorageDevice dev, bool present);

private slots:
    void checkForDevices();
    void usbCheckFinished();

private:
    const QString mountTablePath;
    const QString usbMountPoint;
    const QString sdMountPoint;
    const QString makerFolder = QStringLiteral("/quelmar");
    QString productFolder;
    QString serialNumber = QStringLiteral("99999");
    bool usbPresent = false;
    bool sdPresent = false;
    QTimer *pollTimer;
    QFutureWatcher<void> usbCheckWatcher;
    QFuture<void> usbCheck;
    const QString productName;
};

#endif // STORAGEDEVICECONTROLLER_H
