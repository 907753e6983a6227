/*
 * Tests the desktop build of the board layer: DimmingController clamps levels to 0..255 and init
 * resets them to 128; Hardware::init fails for lack of serial devices yet builds and owns its
 * objects; GpioContainer::findPin matches pins; KV1_SPI_Device encodes and decodes frames; AD7997,
 * MainPowerAD7997 and SPI_Device return fixed readings. PreparedKv1 overrides the SPI transfer so
 * each KV1 test works without a device: it records every frame sent and answers with the prepared
 * reply and byte count. A test therefore sets reply and result before the call that transfers, and
 * reads sent afterwards.
 */
#include "hardware/ad7997.h"
#include "hardware/adcchanneltable.h"
#include "hardware/dimmingcontroller.h"
#include "hardware/esstoragedevicecontroller.h"
#include "hardware/gpiocontainer.h"
#include "hardware/hardware.h"
#include "hardware/kv1_spi_device.h"
#include "hardware/mainpowerad7997.h"
#include "hardware/nmeaports.h"
#include "hardware/serialreader.h"

#include "vgrtestmain.h"

#include <QTemporaryDir>
#include <QtEndian>

namespace {

// A KV1 board that answers each transfer with a prepared reply and keeps
// the frames it was sent.
class PreparedKv1 : public KV1_SPI_Device
{
public:
    PreparedKv1() : KV1_SPI_Device(0, "spidev1.0") { }

    // Records the first buffer, replaces it by reply unless reply is null, and returns result;
    // speed, bits, chip select and delay are ignored.
    int transfer(QList<QByteArray> &buffers, int speed, int bitsPerWord, bool csChange,
        int delayUsecs) override
    {
        Q_UNUSED(speed)
        Q_UNUSED(bitsPerWord)
        Q_UNUSED(csChange)
        Q_UNUSED(delayUsecs)
        sent << buffers.value(0);
        // A null reply leaves the sent frame in the buffer, so the device reads back what it
        // wrote.
        if (!reply.isNull())
            buffers[0] = reply;
        return result;
    }

    QByteArray reply;
    // By default the transfer reports a whole frame, which read needs to accept the reply.
    int result = KV1_SPI_Device::frameSize;
    QByteArrayList sent;
};

// A reply frame with six raw values at their offsets and the marker at
// byte 26, everything moved by `shift`.
QByteArray replyFrame(const QList<qint32> &raw, int shift = 0, bool marker = true)
{
    // Zero-filled, so bytes between the values and after the marker are 0.
    QByteArray frame(KV1_SPI_Device::frameSize, '\0');
    // Byte offsets of the six little-endian 32-bit values; with shift 1 every value moves one byte
    // and the marker moves to byte 27.
    const int offsets[6] = { 0, 4, 9, 14, 18, 22 };
    for (int index = 0; index < 6; ++index)
        qToLittleEndian<qint32>(raw.at(index), frame.data() + offsets[index] + shift);
    // Without the marker byte read rejects the frame, as the "no marker" row checks.
    if (marker)
        frame[26 + shift] = char(0xAA);
    return frame;
}

} // namespace

// The board layer of this build: backlight level rules, the hardware
// object's start, GPIO lookup, the KV1 sensor frames and the fixed readings.
class TstHardware : public QObject
{
    Q_OBJECT

private slots:
    void brightnessIsClamped_data();
    void brightnessIsClamped();
    void desktopBacklightOnlyStoresTheLevel();
    void initFailsWithoutSerialPortsAndSaysSo();
    void findPinNeverFindsAuxPin3_data();
    void findPinNeverFindsAuxPin3();
    void kv1ReadDecodesTheReply_data();
    void kv1ReadDecodesTheReply();
    void kv1FramesSent();
    void fixedReadings();
};

void TstHardware::brightnessIsClamped_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("argument");
    QTest::addColumn<int>("level");
    QTest::newRow("300 stores 255") << 128 << "set" << 300 << 255;
    QTest::newRow("-5 stores 0") << 128 << "set" << -5 << 0;
    QTest::newRow("in range") << 128 << "set" << 77 << 77;
    // 250 + 10 = 260, clamped to 255.
    QTest::newRow("+10 at 250") << 250 << "increase" << 10 << 255;
    // increaseBrightness without an argument steps by one: 254 becomes 255.
    QTest::newRow("+1 at 254") << 254 << "increase1" << 0 << 255;
    QTest::newRow("-1 at 0 stays 0") << 0 << "decrease1" << 0 << 0;
    // 10 - 20 = -10, clamped to 0.
    QTest::newRow("-20 at 10") << 10 << "decrease" << 20 << 0;
}

void TstHardware::brightnessIsClamped()
{
    QFETCH(int, start);
    QFETCH(QString, operation);
    QFETCH(int, argument);
    QFETCH(int, level);

    DimmingController dimming;
    QVERIFY(dimming.init());
    QCOMPARE(dimming.brightness(), 128);
    // The start level is checked first, so the row's operation is applied from exactly that level.
    dimming.setBrightness(start);
    QCOMPARE(dimming.brightness(), start);
    if (operation == "set")
        dimming.setBrightness(argument);
    else if (operation == "increase")
        dimming.increaseBrightness(argument);
    else if (operation == "increase1")
        dimming.increaseBrightness();
    else if (operation == "decrease")
        dimming.decreaseBrightness(argument);
    else
        dimming.decreaseBrightness();
    QCOMPARE(dimming.brightness(), level);
    // A second init resets any level back to 128.
    QVERIFY(dimming.init());
    QCOMPARE(dimming.brightness(), 128);
}

void TstHardware::desktopBacklightOnlyStoresTheLevel()
{
    QTemporaryDir dir;
    const QString file = dir.filePath("brightness");
    DimmingController dimming(nullptr, file);
    dimming.init();
    dimming.setBrightness(40);
    // On the desktop setBrightness only stores the level; the file is not created.
    QVERIFY(!QFile::exists(file));
    // Asked for directly, the level is written as text, without a shell.
    QVERIFY(dimming.writeBacklight());
    QFile written(file);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // The level is written as decimal text ending in a newline.
    QCOMPARE(written.readAll(), QByteArray("40\n"));
}

void TstHardware::initFailsWithoutSerialPortsAndSaysSo()
{
    Hardware hardware;
    // Before init the hardware holds neither a dimming controller nor NMEA ports.
    QVERIFY(!hardware.getDimming());
    QVERIFY(!hardware.nmeaPort1());
    // The failure banner is a border of 81 '!', two text lines, and the border again; each line is
    // expected, so a missing one fails the test.
    const QString border(81, '!');
    QTest::ignoreMessage(QtDebugMsg, qPrintable(border));
    QTest::ignoreMessage(QtDebugMsg,
        "!!!!!!!!!!!!!!!!!!!!!!!!!!!!  Hardware init failed   !!!!!!!!!!!!!!!!!!!!!!!!!!!!");
    QTest::ignoreMessage(QtDebugMsg,
        "!!!!!!!!!!!!!!!!!!!!!!!!!!!!  Check Hardware!        !!!!!!!!!!!!!!!!!!!!!!!!!!!!");
    QTest::ignoreMessage(QtDebugMsg, qPrintable(border));
    // The desktop opens none of the board's serial devices.
    QVERIFY(!hardware.init("lo"));

    // Nothing is undone: every object is there and owned by the hardware.
    QCOMPARE(hardware.getDimming()->brightness(), 128);
    QVERIFY(hardware.getEthernet());
    QVERIFY(hardware.getGpio());
    QVERIFY(hardware.getStorage());
    QCOMPARE(hardware.getStorage()->parent(), &hardware);
    // The ADC table maps channel24V to raw input 11 of iio:device0.
    QCOMPARE(hardware.getAdcTable()->rawFilePath(hardware.getAdcTable()->channel24V),
        QString("/sys/bus/iio/devices/iio:device0/in_voltage11_raw"));
    // The three port accessors return readers 0, 1 and 2 of the NMEA ports, and none of them is
    // null.
    QCOMPARE(hardware.nmeaPort1(), hardware.getNmeaPorts()->reader(0));
    QCOMPARE(hardware.nmeaPort2(), hardware.getNmeaPorts()->reader(1));
    QCOMPARE(hardware.nmeaPort3(), hardware.getNmeaPorts()->reader(2));
    QVERIFY(hardware.nmeaPort1() && hardware.nmeaPort2() && hardware.nmeaPort3());
}

void TstHardware::findPinNeverFindsAuxPin3_data()
{
    QTest::addColumn<QString>("pad");
    QTest::addColumn<QString>("gpio");
    QTest::addColumn<int>("found"); // 1, 2, 3 for the aux pins, 4 extra, 0 none
    QTest::newRow("aux 1") << "E24"
                           << "152" << 1;
    QTest::newRow("aux 2") << "E23"
                           << "151" << 2;
    // Aux pin 3 is in the container, but findPin does not look at it, so its own pad and gpio give
    // null.
    QTest::newRow("aux 3 is not searched") << "D18"
                                           << "114" << 0;
    // Pad and gpio must belong to the same pin; E24 with aux pin 2's gpio finds nothing.
    QTest::newRow("pad of one, gpio of another") << "E24"
                                                 << "151" << 0;
    QTest::newRow("extra pin") << "A1"
                               << "7" << 4;
}

void TstHardware::findPinNeverFindsAuxPin3()
{
    QFETCH(QString, pad);
    QFETCH(QString, gpio);
    QFETCH(int, found);

    GpioContainer container;
    // The appended extra pin is expected as index 4 of the table below.
    container.extraPins() << GpioPin("A1", "7");
    GpioPin *const expected[5] = { nullptr, &container.auxPin1(), &container.auxPin2(),
        &container.auxPin3(), &container.extraPins()[0] };
    QCOMPARE(container.findPin(pad, gpio), expected[found]);
    // For every row the aux state of 0 is false, the aux list is empty and auxName gives "No_Aux",
    // even for pins findPin returns.
    QVERIFY(!container.auxState(0));
    QVERIFY(container.auxPins().isEmpty());
    QCOMPARE(container.auxName(pad, gpio), QString("No_Aux"));
}

void TstHardware::kv1ReadDecodesTheReply_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("transferResult");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("validity");
    QTest::addColumn<QList<float>>("values");
    // Values 1 to 3 and 6 decode as tenths and values 4 and 5 as hundredths: 123 gives 12.3, 1250
    // gives 12.5, -300 gives -3.0.
    const QList<qint32> raw { 123, -45, 6789, 1250, -300, 77 };
    const QList<float> decoded { 12.3f, -4.5f, 678.9f, 12.5f, -3.0f, 7.7f };
    // These are the values decoded from the earlier read's frame: 10/10 = 1.0 and 400/100 = 4.0.
    const QList<float> before { 1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f };
    QTest::newRow("marker at 26") << replyFrame(raw) << 50 << true << 1 << decoded;
    QTest::newRow("marker at 27") << replyFrame(raw, 1) << 50 << true << 1 << decoded;
    QList<float> noValue1 = decoded;
    noValue1[0] = before[0];
    // -9999 in value 1 keeps the earlier value 1 and sets validity 0, while read still succeeds
    // and the other five values are updated.
    QTest::newRow("-9999 in value 1")
        << replyFrame({ -9999, -45, 6789, 1250, -300, 77 }) << 50 << true << 0 << noValue1;
    // Each failing row keeps all six earlier values and sets validity 0.
    QTest::newRow("no marker") << replyFrame(raw, 0, false) << 50 << false << 0 << before;
    QTest::newRow("transfer failed") << replyFrame(raw) << -1 << false << 0 << before;
    QTest::newRow("nothing moved") << replyFrame(raw) << 0 << false << 0 << before;
    // A 20-byte reply with a reported 20 bytes is too short to hold the marker and is rejected.
    QTest::newRow("short reply") << replyFrame(raw).left(20) << 20 << false << 0 << before;
}

void TstHardware::kv1ReadDecodesTheReply()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, transferResult);
    QFETCH(bool, result);
    QFETCH(int, validity);
    QFETCH(QList<float>, values);

    PreparedKv1 device;
    // Earlier values, from a valid read.
    device.reply = replyFrame({ 10, 20, 30, 400, 500, 60 });
    QVERIFY(device.read());
    QCOMPARE(device.validity(), 1);

    device.reply = reply;
    device.result = transferResult;
    QCOMPARE(device.read(), result);
    QCOMPARE(device.validity(), validity);
    const QList<float> read { device.value1(), device.value2(), device.value3(), device.value4(),
        device.value5(), device.value6() };
    QCOMPARE(read, values);
}

void TstHardware::kv1FramesSent()
{
    PreparedKv1 device;
    QCOMPARE(device.getMode(), 0);
    QCOMPARE(device.getBitsPerWord(), 8);
    QVERIFY(!device.getCsChange());
    // Each transfer below reports 50 bytes moved, which sync returns unchanged.
    device.result = 50;

    QTest::ignoreMessage(QtDebugMsg, "**SYNC to KV1***");
    QCOMPARE(device.sync(), 50);
    // A sync frame is '!' and command 1, then zeros up to 50 bytes.
    QByteArray sync(50, '\0');
    sync[0] = '!';
    sync[1] = 1;
    QCOMPARE(device.sent.last(), sync);

    // Both values are scaled by 100 into one command-2 frame: 12.345 gives 1234 and -1.5 gives
    // -150.
    device.setValues4And5(12.345f, -1.5f);
    QByteArray write(50, '\0');
    write[0] = '!';
    write[1] = 2;
    // 1234 and -150 as 24 bits, most significant byte first.
    write[2] = 0x00;
    write[3] = 0x04;
    // 1234 is 0x0004D2 and -150 in 24-bit two's complement is 0xFFFF6A.
    write[4] = char(0xD2);
    write[5] = char(0xFF);
    write[6] = char(0xFF);
    write[7] = char(0x6A);
    QCOMPARE(device.sent.last(), write);
    // After writing the device reports the floats it was given, not the scaled integers.
    QCOMPARE(device.value4(), 12.345f);
    QCOMPARE(device.value5(), -1.5f);

    // setValue4 reads first, then writes with the read value 5.
    device.reply = replyFrame({ 0, 0, 0, 0, 250, 0 });
    device.sent.clear();
    device.setValue4(2.0f);
    QCOMPARE(device.sent.size(), 2);
    // The first frame is a read request: 'K' followed by 49 zero bytes.
    QCOMPARE(device.sent.at(0).at(0), 'K');
    QCOMPARE(device.sent.at(0).count('\0'), 49);
    // The write frame carries 2.0 × 100 = 200 (0x0000C8) and the read 2.5 re-scaled to 250
    // (0x0000FA).
    QCOMPARE(device.sent.at(1).mid(0, 8),
        QByteArray::fromHex("2102"
                            "0000c8"
                            "0000fa"));
    device.setValue3(3.5f);
    QCOMPARE(device.value3(), 3.5f);
}

void TstHardware::fixedReadings()
{
    AD7997 adc;
    // The desktop ADC reports open and configured with no error, and register writes succeed.
    QVERIFY(adc.isOpen() && adc.isConfigured());
    QCOMPARE(adc.lastError(), 0);
    QVERIFY(adc.writeRegister(1, 2));
    QList<double> voltages;
    for (int channel = 0; channel < adc.channelCount(); ++channel) {
        voltages << adc.voltage(channel);
        QVERIFY(adc.isVoltageValid(channel));
    }
    // Every channel gives a fixed voltage and reports it valid.
    QCOMPARE(voltages, (QList<double> { 24.0, 5.5, 5.0, 5.0, 3.3, 0.0, 0.0, 0.0 }));
    // Channel 8 is past the eight channels and invalid; channel -1 reads 0.0.
    QVERIFY(!adc.isVoltageValid(8));
    QCOMPARE(adc.voltage(-1), 0.0);

    MainPowerAD7997 mainPower;
    QCOMPARE(mainPower.channelCount(), 2);
    QCOMPARE(mainPower.voltage(0), 24.0);
    QCOMPARE(mainPower.voltage(1), 24.0);
    QVERIFY(mainPower.isVoltageValid(1));

    SPI_Device spi(3, "spidev2.0");
    // configure and transfer both return 0, and the transfer leaves the buffer's bytes as they
    // were.
    QCOMPARE(spi.configure(1000000, 0, 8, 0, 0), 0);
    QList<QByteArray> buffers { QByteArray("abc") };
    QCOMPARE(spi.transfer(buffers, 1000000, 8, false, 0), 0);
    QCOMPARE(buffers.first(), QByteArray("abc"));
    QCOMPARE(spi.getDeviceName(), QString("spidev2.0"));
}

VGR_TEST_MAIN(TstHardware)
#include "tst_hardware.moc"
