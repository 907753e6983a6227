/*
 * Holds an SPI device's id and name and owns its file descriptor. configure and transfer accept
 * the bus settings and a list of buffers, and both return 0.
 */
#include "hardware/spi_device.h"

#include <unistd.h>

SPI_Device::SPI_Device(int deviceId, const QString &deviceName, QObject *parent)
    : QObject(parent), deviceId(deviceId), deviceName(deviceName)
{ }

SPI_Device::~SPI_Device()
{
    // A descriptor of -1 means nothing is open, and -1 is the value it starts with.
    if (fileDescriptor >= 0)
        ::close(fileDescriptor);
}

int SPI_Device::configure(int speed, int mode, int bitsPerWord, int csChange, int lsbFirst)
{
    Q_UNUSED(speed)
    Q_UNUSED(mode)
    Q_UNUSED(bitsPerWord)
    Q_UNUSED(csChange)
    Q_UNUSED(lsbFirst)
    return 0;
}

int SPI_Device::transfer(
    QList<QByteArray> &buffers, int speed, int bitsPerWord, bool csChange, int delayUsecs)
{
    Q_UNUSED(buffers)
    Q_UNUSED(speed)
    Q_UNUSED(bitsPerWord)
    Q_UNUSED(csChange)
    Q_UNUSED(delayUsecs)
    return 0;
}
