#ifndef SERIALPORTSFIXTURE_H
#define SERIALPORTSFIXTURE_H

#include "hardware/nmeaports.h"
#include "ptypair.h"

#include <QByteArray>

#include <array>

class SerialReader;

// The board's port table with each of its three readers moved onto the
// slave of a pseudo-terminal pair, so that the test plays the equipment on
// the masters. No serial device of the machine is opened.
class SerialPortsFixture
{
public:
    // Creates the board's ports (whose devices do not exist here) and reopens
    // each reader on its pty; false when a pty or a reader failed.
    bool open();
    // The board's ports as created: every port is tried, in index order,
    // even after a failure, and each failure is logged (the test fails when
    // one of the log lines is missing).
    static bool createBoardPorts(NmeaPorts &ports);
    // Lays the three ptys into the board's device folder under the board's
    // port names, index order "ttyS3", "ttyS1", "ttyS2"; false when one
    // could not be laid.
    bool linkBoardDevices();
    // Writes one chunk to the master of the port and waits until the reader
    // has taken it in.
    bool writeChunk(int port, const QByteArray &chunk);
    static bool writeChunk(PtyPair &pty, SerialReader &reader, const QByteArray &chunk);

    NmeaPorts ports;
    std::array<PtyPair, 3> pty;
};

#endif // SERIALPORTSFIXTURE_H
