/*
 * Wraps a QSerialPort whose device file comes from a port name resolved against one process-wide
 * device folder. The name is resolved only at construction and in setPortName, so a later folder
 * change affects only devices named afterwards. The wrapper keeps the baud rate so that open can
 * apply it again. It forwards readyRead, and the destructor closes the port.
 */
#include "hardware/serialdevice.h"

#include "core/systeminformation.h"
#include "hardware/rs485control.h"

#include <QSerialPort>
#include <QStringList>

SerialDevice::SerialDevice(const QString &portName, QueryMode queryMode, QObject *parent)
    : QObject(parent), port(new QSerialPort(this)), name(portName), mode(queryMode)
{
    port->setPortName(deviceLocation(portName));
    connect(port, &QSerialPort::readyRead, this, &SerialDevice::readyRead);
}

SerialDevice::~SerialDevice()
{
    close();
}

namespace {
const char defaultDeviceFolder[] = "/dev";

QString &boardDeviceFolder()
{
    // A function-local static, created on first use and shared by every device.
    static QString folder = QString::fromLatin1(defaultDeviceFolder);
    return folder;
}

// The serial devices of the board's NMEA ports and transceiver line.
bool isBoardPortName(const QString &portName)
{
    static const QStringList names { QStringLiteral("ttyS1"), QStringLiteral("ttyS2"),
        QStringLiteral("ttyS3") };
    return names.contains(portName);
}
} // namespace

QString SerialDevice::deviceLocation(const QString &portName)
{
    if (portName.startsWith(QLatin1Char('/')))
        return portName;
    // For example, "ttyS1" on Linux with the default folder gives "/dev/ttyS1", while "ttyUSB0",
    // or any board name off Linux, gives an empty location.
    if (!SystemInformation::instance().isLinux || !isBoardPortName(portName))
        return QString();
    return boardDeviceFolder() + QLatin1Char('/') + portName;
}

QString SerialDevice::deviceFolder()
{
    return boardDeviceFolder();
}

void SerialDevice::setDeviceFolder(const QString &folder)
{
    boardDeviceFolder() = folder.isEmpty() ? QString::fromLatin1(defaultDeviceFolder) : folder;
}

void SerialDevice::setPortName(const QString &portName)
{
    name = portName;
    port->setPortName(deviceLocation(portName));
}

void SerialDevice::setBaudRate(int baudRate)
{
    rate = baudRate;
    port->setBaudRate(baudRate);
}

void SerialDevice::setFlowControlOff()
{
    port->setFlowControl(QSerialPort::NoFlowControl);
}

void SerialDevice::setParityNone()
{
    port->setParity(QSerialPort::NoParity);
}

void SerialDevice::setDataBits8()
{
    port->setDataBits(QSerialPort::Data8);
}

void SerialDevice::setStopBits1()
{
    port->setStopBits(QSerialPort::OneStop);
}

void SerialDevice::setRs485(bool enabled)
{
    rs485 = enabled;
    // The board call's result is not kept; useRs485 reports the requested setting.
    Rs485Control::setRs485(name, enabled);
}

bool SerialDevice::open(QIODevice::OpenMode openMode)
{
    // An empty location means there is no device, so open fails without asking the port class.
    if (port->portName().isEmpty())
        return false;
    if (!port->open(openMode))
        return false;
    // The port class applies its settings on open; the rate set while
    // closed is applied again in case the device refused it earlier.
    port->setBaudRate(rate);
    return true;
}

void SerialDevice::close()
{
    // Closing a port that is not open does nothing, so the destructor can call this after a failed
    // open.
    if (!port->isOpen())
        return;
    // Text handed over just before a close (a baud rate change) still goes out.
    port->flush();
    port->close();
}

bool SerialDevice::isOpen() const
{
    return port->isOpen();
}

bool SerialDevice::isWritable() const
{
    return port->isWritable();
}

bool SerialDevice::canReadLine() const
{
    return port->canReadLine();
}

qint64 SerialDevice::bytesAvailable() const
{
    return port->bytesAvailable();
}

QByteArray SerialDevice::readAll()
{
    return port->readAll();
}

qint64 SerialDevice::write(const QByteArray &data)
{
    return port->write(data);
}
