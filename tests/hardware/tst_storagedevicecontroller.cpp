/*
 * Checks ESStorageDeviceController against a mount table that the test writes itself, with the
 * usb0 and sd0 folders of a temporary folder serving as mount points. init makes a fresh folder
 * and both mount points for each test, and cleanup deletes them again. A test writes the table
 * with writeTable and then builds the controller through create(), which hands over the table path
 * and both mount points. Presence is read through isUsbPresent, isSdPresent, isPresent and the two
 * presence signals, and the folder "quelmar/VGR200_<serial>" that is created under a mounted point
 * is checked on disk.
 */
#include "hardware/esstoragedevicecontroller.h"

#include "vgrtestmain.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

// The storage devices seen through a mount table of the test's own, with
// the USB stick and the SD card mounted on folders of a temporary folder.
class TstStorageDeviceController : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void mountPointsMatchExactly_data();
    void mountPointsMatchExactly();
    void serialNumberNamesTheUsbFolder_data();
    void serialNumberNamesTheUsbFolder();
    void sdCardIsReportedWithinOnePoll();
    void usbStickIsReportedAfterItsCheck();
    void presenceIsLogged();
    void fixedAnswersOfTheLoggingSide();

private:
    QString usbMount() const { return dir->filePath("usb0"); }
    QString sdMount() const { return dir->filePath("sd0"); }
    QString table() const { return dir->filePath("mtab"); }
    void writeTable(const QStringList &lines);
    std::unique_ptr<ESStorageDeviceController> create()
    {
        // The controller reads the test's own table and mount points instead of the system's.
        return std::make_unique<ESStorageDeviceController>(nullptr, table(), usbMount(), sdMount());
    }
    // The line the system writes for a mount point.
    static QString mountLine(const QString &mountPoint)
    {
        // Fields are separated by single spaces, in the format of the "exact" row.
        return "/dev/sda1 " + mountPoint + " vfat rw,relatime 0 0";
    }

    std::unique_ptr<QTemporaryDir> dir;
};

void TstStorageDeviceController::init()
{
    // A new temporary folder for each test keeps tables and created folders from carrying over;
    // cleanup's reset removes it.
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    QDir(dir->path()).mkdir("usb0");
    QDir(dir->path()).mkdir("sd0");
}

void TstStorageDeviceController::cleanup()
{
    dir.reset();
}

void TstStorageDeviceController::writeTable(const QStringList &lines)
{
    QFile file(table());
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Each line gets a '\n'; the file is closed when the QFile goes out of scope.
    for (const QString &line : lines)
        file.write(line.toLocal8Bit() + '\n');
}

void TstStorageDeviceController::mountPointsMatchExactly_data()
{
    // "%usb" and "%sd" stand for the two mount points, "%USB" for the USB
    // mount point in capitals.
    QTest::addColumn<bool>("hasTable");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("usb");
    QTest::addColumn<bool>("sd");
    const QString root = "rootfs / rootfs rw 0 0";
    const QString usb = "/dev/sda1 %usb vfat rw 0 0";
    const QString sd = "/dev/mmcblk0p1 %sd vfat rw 0 0";
    // The mount point must equal the second field exactly: a trailing slash, an extra digit or
    // capital letters all fail to match.
    QTest::newRow("exact") << true << QStringList { root, usb } << true << false;
    QTest::newRow("both") << true << QStringList { sd, root, usb } << true << true;
    QTest::newRow("trailing slash")
        << true << QStringList { root, "/dev/sda1 %usb/ vfat rw 0 0" } << false << false;
    QTest::newRow("extra digit") << true
                                 << QStringList { "/dev/sda1 %usb1 vfat", "/dev/mmc %sd0 vfat" }
                                 << false << false;
    QTest::newRow("other case") << true << QStringList { "/dev/sda1 %USB vfat" } << false << false;
    // Reading stops at an empty line, so the SD card listed before it is found while the USB stick
    // after it is not.
    QTest::newRow("after an empty line")
        << true << QStringList { root, sd, "", usb } << false << true;
    // A line of one field also stops reading: the USB stick before it counts and the SD card after
    // it does not.
    QTest::newRow("after a one-part line")
        << true << QStringList { usb, "none", sd } << true << false;
    // Leading blanks are allowed, but two spaces between fields break the match.
    QTest::newRow("leading blanks") << true << QStringList { "   " + usb } << true << false;
    QTest::newRow("double space") << true << QStringList { "/dev/sda1  %usb vfat" } << false
                                  << false;
    QTest::newRow("no table") << false << QStringList() << false << false;
}

void TstStorageDeviceController::mountPointsMatchExactly()
{
    QFETCH(bool, hasTable);
    QFETCH(QStringList, lines);
    QFETCH(bool, usb);
    QFETCH(bool, sd);

    // The placeholders become the real temporary paths before the table is written; the "no table"
    // row writes no file.
    if (hasTable) {
        lines.replaceInStrings("%usb", usbMount());
        lines.replaceInStrings("%USB", usbMount().toUpper());
        lines.replaceInStrings("%sd", sdMount());
        writeTable(lines);
    }
    const auto controller = create();
    QCOMPARE(controller->isUsbPresent(), usb);
    QCOMPARE(controller->isSdPresent(), sd);
}

void TstStorageDeviceController::serialNumberNamesTheUsbFolder_data()
{
    QTest::addColumn<bool>("asText");
    QTest::newRow("int") << false;
    QTest::newRow("text") << true;
}

void TstStorageDeviceController::serialNumberNamesTheUsbFolder()
{
    QFETCH(bool, asText);
    writeTable({ mountLine(usbMount()) });
    const auto controller = create();
    QSignalSpy presence(controller.get(), &ESStorageDeviceController::esDevicePresenceChanged);
    // With the USB stick already mounted at creation, the controller announces it within 2 s and
    // creates the folder under the default serial number 99999.
    QVERIFY(presence.wait(2000));
    QCOMPARE(presence.first().at(0).value<enum_LogToDevice>(), LogToUsb);
    QVERIFY(QDir(usbMount() + "/quelmar/VGR200_99999").exists());

    // Both overloads of setProductSerialNumber create the folder named after 1234.
    if (asText)
        controller->setProductSerialNumber(QString("1234"));
    else
        controller->setProductSerialNumber(1234);
    QVERIFY(QDir(usbMount() + "/quelmar/VGR200_1234").exists());
    QCOMPARE(controller->usbFolderPath(), usbMount() + "/quelmar/VGR200_1234");
    QCOMPARE(controller->devicePath(false), controller->usbFolderPath());
    // devicePath(true) gives the path on the SD card and devicePath(false) the USB folder, both
    // named after the same serial number.
    QCOMPARE(controller->devicePath(true), sdMount() + "/quelmar/VGR200_1234");
    // The SD card is not mounted: nothing is created on its mount point.
    QVERIFY(!QDir(sdMount() + "/quelmar").exists());
}

void TstStorageDeviceController::sdCardIsReportedWithinOnePoll()
{
    writeTable({ "rootfs / rootfs rw 0 0" });
    const auto controller = create();
    QSignalSpy presence(controller.get(), &ESStorageDeviceController::esDevicePresenceChanged);

    // The SD card is found by polling: its mounting and its removal each give exactly one signal
    // within 1.5 s.
    writeTable({ "rootfs / rootfs rw 0 0", mountLine(sdMount()) });
    QVERIFY(presence.wait(1500));
    QCOMPARE(presence.size(), 1);
    QCOMPARE(presence.at(0).at(0).value<enum_LogToDevice>(), LogToSd);
    QCOMPARE(presence.at(0).at(1).toBool(), true);
    QVERIFY(QDir(sdMount() + "/quelmar/VGR200_99999").exists());

    writeTable({ "rootfs / rootfs rw 0 0" });
    QVERIFY(presence.wait(1500));
    QCOMPARE(presence.size(), 2);
    QCOMPARE(presence.at(1).at(0).value<enum_LogToDevice>(), LogToSd);
    QCOMPARE(presence.at(1).at(1).toBool(), false);
}

void TstStorageDeviceController::usbStickIsReportedAfterItsCheck()
{
    const auto controller = create();
    QSignalSpy presence(controller.get(), &StorageDeviceController::devicePresenceChanged);
    writeTable({ mountLine(usbMount()) });
    // With AutoConnection on the same thread the check runs at once, so isUsbPresent is already
    // true when the call returns.
    QVERIFY(QMetaObject::invokeMethod(controller.get(), "checkForDevices"));
    QVERIFY(controller->isUsbPresent());
    // Announced only when the listing of the stick has finished.
    QCOMPARE(presence.size(), 0);
    QVERIFY(presence.wait(2000));
    QCOMPARE(presence.at(0).at(0).value<StorageDevice>(), UsbStick);
    QCOMPARE(presence.at(0).at(1).toBool(), true);
    QVERIFY(QDir(usbMount() + "/quelmar/VGR200_99999").exists());

    QFile::remove(table());
    QVERIFY(QMetaObject::invokeMethod(controller.get(), "checkForDevices"));
    // An unreadable table changes nothing.
    QVERIFY(controller->isUsbPresent());
    // No presence signal arrives within 1.2 s.
    QVERIFY(!presence.wait(1200));
}

void TstStorageDeviceController::presenceIsLogged()
{
    writeTable({ mountLine(usbMount()) });
    const auto controller = create();
    // Each isPresent call logs both states; true asks about the SD card and false about the USB
    // stick, as the two results show.
    QTest::ignoreMessage(QtDebugMsg, "usb present: true, SD present: false");
    QVERIFY(!controller->isPresent(true));
    QTest::ignoreMessage(QtDebugMsg, "usb present: true, SD present: false");
    QVERIFY(controller->isPresent(false));
}

void TstStorageDeviceController::fixedAnswersOfTheLoggingSide()
{
    writeTable({ mountLine(usbMount()), mountLine(sdMount()) });
    const auto controller = create();
    const QString appDir = QCoreApplication::applicationDirPath();
    // Although both media are mounted, the logging side returns the application folder for every
    // device and reports each one as available.
    QCOMPARE(controller->getInternalStoragePath(), appDir);
    for (enum_LogToDevice device : { LogToInternal, LogToUsb, LogToSd }) {
        QCOMPARE(controller->getDevicePath(device), appDir);
        QVERIFY(controller->isDeviceAvailable(device));
    }
}

VGR_TEST_MAIN(TstStorageDeviceController)
#include "tst_storagedevicecontroller.moc"
