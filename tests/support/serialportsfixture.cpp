/*
 * Puts the board's three serial readers on pseudo-terminal slaves so tests can write to the
 * masters. createBoardPorts builds the port table while expecting its failure logs, open then
 * repoints each reader, and writeChunk waits for the reader's readyRead after writing.
 */
#include "serialportsfixture.h"

#include "hardware/serialdevice.h"
#include "hardware/serialreader.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

bool SerialPortsFixture::open()
{
    createBoardPorts(ports);
    for (int port = 0; port < int(pty.size()); ++port) {
        SerialReader *reader = ports.reader(port);
        // Stops at the first bad port, leaving the later ones unopened.
        if (!pty[port].isValid() || !reader)
            return false;
        reader->setPortName(pty[port].slavePath());
        // Expected messages are registered before the call that logs them, and QTest fails the
        // test if one never appears.
        QTest::ignoreMessage(
            QtDebugMsg, qPrintable("About to open port: " + pty[port].slavePath()));
        QTest::ignoreMessage(
            QtDebugMsg, qPrintable("Opened port for reading: " + pty[port].slavePath()));
        if (!reader->openPort())
            return false;
    }
    return true;
}

bool SerialPortsFixture::createBoardPorts(NmeaPorts &ports)
{
    for (const char *name : { "ttyS3", "ttyS1", "ttyS2" }) {
        QTest::ignoreMessage(QtDebugMsg, qPrintable(QString("About to open port: ") + name));
        QTest::ignoreMessage(QtDebugMsg, qPrintable(QString("Error opening port: ") + name));
    }
    return ports.createPorts();
}

bool SerialPortsFixture::linkBoardDevices()
{
    const QString folder = SerialDevice::deviceFolder();
    if (!QDir().mkpath(folder))
        return false;
    const char *const names[] = { "ttyS3", "ttyS1", "ttyS2" };
    for (int port = 0; port < int(pty.size()); ++port) {
        const QString link = folder + QLatin1Char('/') + QLatin1String(names[port]);
        // An existing link would make QFile::link fail, so it is removed first.
        QFile::remove(link);
        if (!pty[port].isValid() || !QFile::link(pty[port].slavePath(), link))
            return false;
    }
    return true;
}

bool SerialPortsFixture::writeChunk(int port, const QByteArray &chunk)
{
    return writeChunk(pty[port], *ports.reader(port), chunk);
}

bool SerialPortsFixture::writeChunk(PtyPair &pty, SerialReader &reader, const QByteArray &chunk)
{
    // The spy exists before the write, so no readyRead after it can be missed. The && skips the
    // wait when the write fails.
    QSignalSpy taken(reader.device(), &SerialDevice::readyRead);
    return pty.write(chunk) && taken.wait(2000);
}
