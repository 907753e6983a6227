/*
 * Wires the serial readers to the sentence traffic and to a loop test that shares the same ports.
 * The constructor connects each forwarding reader's lines and, where the build has enough ports,
 * creates the test and connects its signals. When the test starts, the baud rates of the three
 * test ports are saved and lowered; when it ends, they are restored. While it runs, received lines
 * go to the test and outgoing groups are dropped.
 */
#include "hardware/nmeaportscommunicationcontroller.h"

#include "core/systeminformation.h"
#include "hardware/looptest.h"
#include "hardware/nmeaports.h"
#include "hardware/serialreader.h"

#include <QDebug>

namespace {
// The port numbers of the loop test: all three are checked, and the test
// sentence goes out on the two that can write.
const int testPorts[] = { 0, 1, 2 };
const QList<int> loopSendingPorts = { 0, 2 };
} // namespace

NmeaPortsCommunicationController::NmeaPortsCommunicationController(
    NmeaPorts *nmeaPorts, QObject *parent)
    : QObject(parent), ports(nmeaPorts)
{
    const SystemInformation &info = SystemInformation::instance();
    // On the desktop platform nothing is connected and no test is made, so loopTest returns null.
    if (info.isWindows)
        return;

    const QList<SerialReader *> readers = ports->readers();
    for (SerialReader *reader : readers) {
        if (reader->isForwardedToController())
            connect(reader, SIGNAL(lineReceived(QString, int)), this,
                SLOT(lineReceivedFromSerial(QString, int)),
                static_cast<Qt::ConnectionType>(reader->connectionType()));
    }

    if (info.isSoftwareCU && info.hasSeparateInternalLink)
        return;
    // An isVgr100 build needs only two listed readers, although the test still checks ports 0, 1
    // and 2.
    const int needed = info.isVgr100 ? 2 : 3;
    if (readers.size() < needed) {
        qDebug().noquote() << "Something is wrong, not enough ports available! Loop test will "
                              "not work! Number of ports: "
                + QString::number(readers.size());
        return;
    }
    test = new LoopTest(testPorts[0], testPorts[1], testPorts[2], loopSendingPorts, this);
    connect(test, SIGNAL(sendMessage(QString, int)), this,
        SLOT(sendTestMessageOverSerialPort(QString, int)));
    connect(test, SIGNAL(aboutToStartTest()), this, SLOT(preparePortsForLoopTest()));
    connect(test, SIGNAL(finishedTesting()), this, SLOT(revertPortSettingsAfterLoopTest()));
}

void NmeaPortsCommunicationController::setCommunicationForwardingController(
    CommunicationForwardingController *controller)
{
    forwardingController = controller;
}

bool NmeaPortsCommunicationController::isTestRunning() const
{
    return test && test->isRunning();
}

void NmeaPortsCommunicationController::lineReceivedFromSerial(QString line, int port_number)
{
    if (SystemInformation::instance().isWindows)
        return;
    // During the test a received line is only counted and never reaches the traffic controller.
    if (isTestRunning()) {
        test->messageReceived(line, port_number);
        return;
    }
    emit receivedNmeaListFromSerial(NmeaGroupInfo(QString(), QStringList(), QStringList { line },
        static_cast<Port>(port_number), OrdinaryNmea));
}

void NmeaPortsCommunicationController::sendNmeaGroupOverSerialPort(NmeaGroupInfo group_info)
{
    if (SystemInformation::instance().isWindows)
        return;
    // The port value doubles as the reader index; reader logs an out-of-range index and the group
    // is dropped.
    SerialReader *reader = ports->reader(group_info.port());
    if (!reader || isTestRunning())
        return;
    const QStringList sentences = group_info.sentences();
    for (const QString &sentence : sentences)
        reader->sendMessage(sentence);
}

void NmeaPortsCommunicationController::sendTestMessageOverSerialPort(QString msg, int sending_port)
{
    if (SerialReader *reader = testReader(sending_port))
        reader->sendMessage(msg);
}

SerialReader *NmeaPortsCommunicationController::testReader(int port) const
{
    const QList<SerialReader *> readers = ports->readers();
    return port >= 0 && port < readers.size() ? readers.at(port) : nullptr;
}

void NmeaPortsCommunicationController::preparePortsForLoopTest()
{
    for (int port : testPorts) {
        if (SerialReader *reader = testReader(port))
            savedBaudRates.append(reader->baudRate());
    }
    // All rates are saved before any is changed. Setting a rate closes the device and reopens it
    // at 4800.
    for (int port : testPorts) {
        if (SerialReader *reader = testReader(port))
            reader->setBaudRate(4800);
    }
}

void NmeaPortsCommunicationController::revertPortSettingsAfterLoopTest()
{
    // Rates are restored only when all three were saved, because the list is indexed by port
    // number. A second start while the test is running appends three more, but indices 0 to 2
    // still hold the first ones.
    if (savedBaudRates.size() > 2) {
        for (int port : testPorts) {
            if (SerialReader *reader = testReader(port))
                reader->setBaudRate(savedBaudRates.at(port));
        }
    }
    savedBaudRates.clear();
}
