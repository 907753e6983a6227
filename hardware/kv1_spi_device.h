#ifndef KV1_SPI_DEVICE_H
#define KV1_SPI_DEVICE_H

#include "hardware/spi_device.h"

// The speed-log sensor board on SPI: 50-byte frames to synchronise, to read
// its six measured values and to write values 4 and 5. Nothing in the
// display unit creates it.
class KV1_SPI_Device : public SPI_Device
{
    Q_OBJECT

public:
    static constexpr int frameSize = 50;
    static constexpr int invalidValue1 = -9999;

    KV1_SPI_Device(int deviceId, const QString &deviceName, QObject *parent = nullptr);

    int sync();
    // True when the reply was transferred and carries its marker.
    bool read();
    int write();
    int setValues4And5(float a, float b);
    int setValue4(float x);

    float value1() const { return values[0]; }
    float value2() const { return values[1]; }
    float value3() const { return values[2]; }
    void setValue3(float value) { values[2] = value; }
    float value4() const { return values[3]; }
    float value5() const { return values[4]; }
    float value6() const { return values[5]; }
    int validity() const { return valid; }

private:
    int send(QByteArray &frame);

    float values[6] = {};
    int valid = 0;
};

#endif // KV1_SPI_DEVICE_H
