#include "hardware/serialdevice.h"

#include "hardware/rs485control.h"

#include <QSerialPort>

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

QString SerialDevice::deviceLocation(const QString &portName)
{
    if (portName.startsWith(QLatin1Char('/')))
        return portName;
    // The board's device table: empty in this build.
    return QString();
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
    Rs485Control::setRs485(name, enabled);
}

bool SerialDevice::open(QIODevice::OpenMode openMode)
{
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
