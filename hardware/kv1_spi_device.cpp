/*
 * Builds 50-byte frames, exchanges them with the board through the inherited SPI transfer, and
 * decodes the reply. Each exchange is full duplex: send hands the frame over and replaces it with
 * what came back. read fills the six values and the validity flag from a 'K' request. write sends
 * values 4 and 5 in a '!' frame with command byte 2, and sync uses command byte 1.
 */
#include "hardware/kv1_spi_device.h"

#include <QDebug>
#include <QtEndian>

namespace {

constexpr char markerByte = char(0xAA);
constexpr int markerOffset = 26;
constexpr int valueOffsets[6] = { 0, 4, 9, 14, 18, 22 };
constexpr float valueDivisors[6] = { 10, 10, 10, 100, 100, 10 };

QByteArray emptyFrame()
{
    return QByteArray(KV1_SPI_Device::frameSize, '\0');
}

// Writes the value truncated to an integer as 24 bits, most significant first.
void put24Bits(QByteArray &frame, int offset, float value)
{
    // The value is truncated, not rounded: 12.345 * 100 gives 1234.5, which is sent as 1234, the
    // bytes 0x00 0x04 0xD2.
    const qint32 number = qint32(value);
    frame[offset] = char((number >> 16) & 0xFF);
    frame[offset + 1] = char((number >> 8) & 0xFF);
    frame[offset + 2] = char(number & 0xFF);
}

} // namespace

KV1_SPI_Device::KV1_SPI_Device(int deviceId, const QString &deviceName, QObject *parent)
    : SPI_Device(deviceId, deviceName, parent)
{
    mode = 0;
    bitsPerWord = 8;
    csChange = false;
}

int KV1_SPI_Device::send(QByteArray &frame)
{
    QList<QByteArray> buffers { frame };
    const int result = transfer(buffers, speed, bitsPerWord, csChange, 0);
    // If the transfer leaves the list empty, value(0) yields an empty array, and read then rejects
    // it by size.
    frame = buffers.value(0);
    return result;
}

int KV1_SPI_Device::sync()
{
    qDebug().noquote() << "**SYNC to KV1***";
    QByteArray frame = emptyFrame();
    frame[0] = '!';
    frame[1] = 1;
    return send(frame);
}

bool KV1_SPI_Device::read()
{
    QByteArray frame = emptyFrame();
    frame[0] = 'K';
    // A reply shorter than its frame holds no values; it counts as failed.
    if (send(frame) <= 0 || frame.size() < frameSize) {
        valid = 0;
        return false;
    }
    int shift = 0;
    // The marker is also accepted one byte late; in that case every value is read one byte further
    // on.
    if (frame.at(markerOffset) != markerByte) {
        if (frame.at(markerOffset + 1) != markerByte) {
            valid = 0;
            return false;
        }
        shift = 1;
    }
    qint32 raw[6];
    for (int index = 0; index < 6; ++index)
        raw[index] = qFromLittleEndian<qint32>(frame.constData() + valueOffsets[index] + shift);
    // An invalid first value keeps its earlier reading, but the other five are still decoded and
    // read still succeeds.
    if (raw[0] == invalidValue1) {
        valid = 0;
    } else {
        // For example, a raw 253 with divisor 10 becomes 25.3.
        values[0] = raw[0] / valueDivisors[0];
        valid = 1;
    }
    for (int index = 1; index < 6; ++index)
        values[index] = raw[index] / valueDivisors[index];
    return true;
}

int KV1_SPI_Device::write()
{
    QByteArray frame = emptyFrame();
    frame[0] = '!';
    frame[1] = 2;
    put24Bits(frame, 2, values[3] * 100);
    put24Bits(frame, 5, values[4] * 100);
    return send(frame);
}

int KV1_SPI_Device::setValues4And5(float a, float b)
{
    values[3] = a;
    values[4] = b;
    return write();
}

int KV1_SPI_Device::setValue4(float x)
{
    read();
    values[3] = x;
    return write();
}
