#ifndef NMEAPORTSCOMMUNICATIONCONTROLLER_H
#define NMEAPORTSCOMMUNICATIONCONTROLLER_H

#include "datamodel/nmeagroupinfo.h"

#include <QList>
#include <QObject>
#include <QString>

class CommunicationForwardingController;
class LoopTest;
class NmeaPorts;
class SerialReader;

// The bridge between the serial NMEA ports and the sentence traffic
// controller: each received line becomes a one-sentence group of its port,
// and each group for a serial port is written to it sentence by sentence.
// It also owns the serial loop test, during which received lines go to the
// test and outgoing groups are dropped. On the desktop platform it does
// nothing at all.
class NmeaPortsCommunicationController : public QObject
{
    Q_OBJECT

public:
    explicit NmeaPortsCommunicationController(NmeaPorts *ports, QObject *parent = nullptr);

    void setCommunicationForwardingController(CommunicationForwardingController *controller);
    LoopTest *loopTest() const { return test; }

signals:
    void receivedNmeaListFromSerial(NmeaGroupInfo group_info);

public slots:
    void sendNmeaGroupOverSerialPort(NmeaGroupInfo group_info);

private slots:
    void lineReceivedFromSerial(QString line, int port_number);
    void sendTestMessageOverSerialPort(QString msg, int sending_port);
    void preparePortsForLoopTest();
    void revertPortSettingsAfterLoopTest();

private:
    bool isTestRunning() const;
    // The reader of a loop-test port, null when the table has none; no log.
    SerialReader *testReader(int port) const;

    QList<int> savedBaudRates;
    NmeaPorts *ports;
    CommunicationForwardingController *forwardingController = nullptr;
    LoopTest *test = nullptr;
};

#endif // NMEAPORTSCOMMUNICATIONCONTROLLER_H
