/*
 * Chooses one of three port tables from the layout flags, creates the three readers, and keeps the
 * listed ones for lookup by index. The three pointers own the readers, listed or not, and the
 * destructor deletes them. Port numbers 0, 1 and 2 use devices ttyS3, ttyS1 and ttyS2.
 */
#include "hardware/nmeaports.h"

#include "core/systeminformation.h"
#include "echogram/echosounderserialreader.h"
#include "hardware/serialreader.h"

#include <QDebug>

NmeaPorts::NmeaPorts(QObject *parent) : QObject(parent) { }

NmeaPorts::~NmeaPorts()
{
    delete port1;
    delete port2;
    delete port3;
}

NmeaPorts::Layout NmeaPorts::systemLayout()
{
    const SystemInformation &system = SystemInformation::instance();
    return { system.hasSeparateInternalLink, system.isSoftwareJB, system.isVgr100 };
}

bool NmeaPorts::createPorts()
{
    return createPorts(systemLayout());
}

bool NmeaPorts::createPorts(const Layout &layout)
{
    constexpr int nmeaBaudRate = 4800;
    constexpr int transceiverBaudRate = 115200;
    const QString port1Name = QStringLiteral("ttyS3");
    const QString port2Name = QStringLiteral("ttyS1");
    const QString port3Name = QStringLiteral("ttyS2");

    if (!layout.hasSeparateInternalLink) {
        port1 = new SerialReader(port1Name, 0, SerialReader::ReadWrite, nmeaBaudRate);
        // In this table the second port only receives.
        port2 = new SerialReader(port2Name, 1, SerialReader::ReadOnly, nmeaBaudRate);
        port3 = new SerialReader(port3Name, 2, SerialReader::ReadWrite, nmeaBaudRate);
    } else if (!layout.isSoftwareJB) {
        port1 = new SerialReader(QString(), 0, SerialReader::ReadWrite, nmeaBaudRate);
        port2 = new SerialReader(QString(), 1, SerialReader::ReadWrite, nmeaBaudRate);
        port3 = new SerialReader(QString(), 2, SerialReader::ReadWrite, nmeaBaudRate);
        // Returning here leaves the list empty, so reader answers null for every index.
        return true;
    } else {
        port1 = new SerialReader(port1Name, 0, SerialReader::ReadWrite, nmeaBaudRate);
        port2 = new SerialReader(port2Name, 1, SerialReader::ReadWrite, nmeaBaudRate);
        if (layout.isVgr100) {
            // The third line drives the transceiver.
            port3 = new EchosounderSerialReader(
                port3Name, 2, SerialReader::ReadWrite, transceiverBaudRate);
        } else {
            port3 = new SerialReader(port3Name, 2, SerialReader::ReadWrite, nmeaBaudRate);
            // The controller connects to this reader's lines with this connection type, so they
            // are handled in the emitting thread.
            port3->setConnectionType(Qt::DirectConnection);
        }
    }
    readerList = { port1, port2, port3 };

    bool opened = true;
    for (SerialReader *serialReader : qAsConst(readerList))
        opened = serialReader->openPort() && opened;
    return opened;
}

SerialReader *NmeaPorts::reader(int index) const
{
    if (index < 0 || index >= readerList.size()) {
        qDebug().noquote() << "Wrong index/name of NMEA port!!!";
        return nullptr;
    }
    return readerList.at(index);
}
