#include "hardware/serialreader.h"

#include "hardware/serialdevice.h"

#include <QDebug>
#include <QThread>

namespace {
// Shared by every reader in polling mode; created by the first one that
// needs it and kept for the rest of the process.
QThread *serialPollingThread = nullptr;

// A waiting partial line this long can no longer become a sentence (82
// characters at most, line end included).
const int maximumWaitingBytes = 82;
const int maximumLeftover = 83;
} // namespace

SerialReader::SerialReader(const QString &portName, int portNumber, int direction, int baudRate)
    : name(portName), number(portNumber), portDirection(direction), rate(baudRate)
{ }

SerialReader::~SerialReader()
{
    if (queryMode == SerialDevice::Polling && serialPollingThread
        && serialPollingThread->isRunning())
        serialPollingThread->quit();
    if (port && port->isOpen())
        port->close();
    delete port;
}

bool SerialReader::openPort()
{
    logName = name;
    // Opening again (another device name) replaces the earlier device.
    delete port;
    port = new SerialDevice(name, SerialDevice::EventDriven);
    port->setBaudRate(rate);
    port->setFlowControlOff();
    port->setParityNone();
    port->setDataBits8();
    port->setStopBits1();
    port->setRs485(rs485);
    port->setQueryMode(static_cast<SerialDevice::QueryMode>(queryMode));

    qDebug().noquote() << "About to open port: " + logName;
    if (!openDevice()) {
        qDebug().noquote() << "Error opening port: " + logName;
        return false;
    }

    if (queryMode == SerialDevice::EventDriven) {
        connect(port, SIGNAL(readyRead()), this, SLOT(readAllLines()));
    } else {
        qDebug() << "Parrent: " << parent() << "Thread ID: " << QThread::currentThreadId();
        if (!serialPollingThread)
            serialPollingThread = new QThread;
        // The device goes with the reader so that both are used from the
        // polling thread only.
        moveToThread(serialPollingThread);
        port->moveToThread(serialPollingThread);
        if (!serialPollingThread->isRunning())
            serialPollingThread->start(QThread::InheritPriority);
        qDebug().noquote() << logName + " Query mode QueryMode::Polling.";
        qDebug() << "Thread ID: " << QThread::currentThreadId();
    }
    qDebug().noquote() << "Opened port for reading: " + logName;
    return true;
}

void SerialReader::closePort()
{
    if (!port)
        return;
    disconnect(port, SIGNAL(readyRead()), this, SLOT(readAllLines()));
    port->close();
    qDebug().noquote() << "Closed port " + logName;
}

bool SerialReader::openDevice()
{
    if (!port)
        return false;
    switch (portDirection) {
    case ReadOnly:
        return port->open(QIODevice::ReadOnly);
    case WriteOnly:
        return port->open(QIODevice::WriteOnly);
    default:
        return port->open(QIODevice::ReadWrite);
    }
}

void SerialReader::setBaudRate(int baud)
{
    if (!isValidBaudRate(baud))
        return;
    rate = baud;
    if (!port)
        return;
    if (port->isOpen())
        port->close();
    port->setBaudRate(baud);
    openDevice();
}

void SerialReader::setBaudRateIndex(int index)
{
    switch (index) {
    case 1:
        setBaudRate(38400);
        break;
    case 2:
        setBaudRate(115200);
        break;
    default:
        setBaudRate(4800);
        break;
    }
}

bool SerialReader::isValidBaudRate(int baud)
{
    return baud == 4800 || baud == 38400 || baud == 115200;
}

void SerialReader::setUseRs485(bool enabled)
{
    rs485 = enabled;
    if (port)
        port->setRs485(enabled);
}

int SerialReader::sendMessage(QString msg)
{
    if (!port || !port->isWritable())
        return -1;
    return int(port->write(msg.toLatin1()));
}

void SerialReader::readAllLines()
{
    if (!port)
        return;
    if (!port->canReadLine()) {
        // Without a line end this much text can no longer be a sentence.
        if (port->bytesAvailable() >= maximumWaitingBytes)
            port->readAll();
        return;
    }

    const QByteArray bytes = port->readAll();
    const int nul = bytes.indexOf('\0');
    lineBuffer += QString::fromLatin1(bytes.constData(), nul < 0 ? bytes.size() : nul);

    const int dollar = lineBuffer.indexOf(QLatin1Char('$'));
    const int bang = lineBuffer.indexOf(QLatin1Char('!'));
    int start;
    if (dollar >= 0 && (bang < 0 || bang > dollar))
        start = dollar;
    else
        start = bang;
    if (start < 0) {
        lineBuffer.clear();
        return;
    }
    if (start > 0)
        lineBuffer.remove(0, start);

    int end;
    while ((end = lineBuffer.indexOf(QLatin1Char('\n'))) >= 0) {
        QString line = lineBuffer.left(end + 1);
        lineBuffer.remove(0, end + 1);
        // A sentence cut short by the next one: only the last "$" counts.
        const int last = line.lastIndexOf(QLatin1Char('$'));
        if (last > 0)
            line.remove(0, last);
        if (lineEmission)
            emit lineReceived(line, number);
    }

    if (lineBuffer.size() >= maximumLeftover)
        lineBuffer.clear();
}
