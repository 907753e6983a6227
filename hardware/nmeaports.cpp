#include "hardware/nmeaports.h"

#include "core/systeminformation.h"
#include "hardware/serialreader.h"

#include <QDebug>

NmeaPorts::NmeaPorts(QObject *parent) : QObject(parent) { }

NmeaPorts::~NmeaPorts()
{
    delete port1;
    delete port2;
    delete port3;
}

bool NmeaPorts::createPorts()
{
    // Units with an internal link of their own would take other devices;
    // no product has one, so the display unit's table is the only one.
    Q_ASSERT(!SystemInformation::instance().hasSeparateInternalLink);
    port1 = new SerialReader(QStringLiteral("ttyS3"), 0, SerialReader::ReadWrite, 4800);
    port2 = new SerialReader(QStringLiteral("ttyS1"), 1, SerialReader::ReadOnly, 4800);
    port3 = new SerialReader(QStringLiteral("ttyS2"), 2, SerialReader::ReadWrite, 4800);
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
