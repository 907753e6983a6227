// test-needs: netns
// test-constants: PLATFORM=LINUX
// On the board the serial NMEA ports take part in the sentence traffic, and
// switch between normal and standby with the network paths.
#include "connectioncount.h"
#include "core/nmeacontroller.h"
#include "datamodel/escx40setup.h"
#include "datamodel/esdataclass.h"
#include "datamodel/essetup.h"
#include "hardware/nmeaportscommunicationcontroller.h"
#include "quietsystem.h"
#include "vgrtestmain.h"

namespace {

// Makes the base's nmeaController and portsController reachable from the test through
// using-declarations; it adds no state or behaviour of its own.
class BoardSystem : public QuietSystem
{
public:
    using CentralBaseClass::nmeaController;
    using CentralBaseClass::portsController;
};

// Counts connections from the ports controller's serial-list signal to one NmeaController slot: 1
// means serial sentences reach that slot, 0 means they do not.
int serialInput(BoardSystem *system, void (NmeaController::*slot)(NmeaGroupInfo))
{
    return vgrtest::functionConnectionCount(system->portsController,
        SIGNAL(receivedNmeaListFromSerial(NmeaGroupInfo)),
        &NmeaPortsCommunicationController::receivedNmeaListFromSerial, system->nmeaController,
        slot);
}

} // namespace

class TstStartupLinux : public QObject
{
    Q_OBJECT

private slots:
    void serialPortsFollowTheMode();
};

void TstStartupLinux::serialPortsFollowTheMode()
{
    auto *system = new BoardSystem;
    // The system is started on the loopback interface, so the network paths it switches together
    // with the serial ports exist.
    vgrtest::startSystem(system, { "spec-net-interface", "lo" });

    // In normal mode serial input goes to the normal handler only, and groups to be sent reach the
    // serial port through one connection.
    QCOMPARE(serialInput(system, &NmeaController::handleReceivedNmeaList), 1);
    QCOMPARE(serialInput(system, &NmeaController::handleReceivedNmeaListInStandby), 0);
    QCOMPARE(vgrtest::functionConnectionCount(system->nmeaController,
                 SIGNAL(nmeaGroupReadyToBeSentOverSerialPort(NmeaGroupInfo)),
                 &NmeaController::nmeaGroupReadyToBeSentOverSerialPort, system->portsController,
                 &NmeaPortsCommunicationController::sendNmeaGroupOverSerialPort),
        1);

    ESCX40Setup *boxSetup = ESDataClass::instance()->getSetup()->CX40Setup();
    // Standby is set twice: the repeated setting must leave exactly one connection to the standby
    // handler, not add a second one.
    boxSetup->setSystemInNormalOrStandbyMode(1);
    boxSetup->setSystemInNormalOrStandbyMode(1);
    QCOMPARE(serialInput(system, &NmeaController::handleReceivedNmeaList), 0);
    QCOMPARE(serialInput(system, &NmeaController::handleReceivedNmeaListInStandby), 1);

    // Back in normal mode the connections swap back, again exactly one each.
    boxSetup->setSystemInNormalOrStandbyMode(0);
    QCOMPARE(serialInput(system, &NmeaController::handleReceivedNmeaList), 1);
    QCOMPARE(serialInput(system, &NmeaController::handleReceivedNmeaListInStandby), 0);
    delete system;
}

VGR_TEST_MAIN(TstStartupLinux)
#include "tst_startuplinux.moc"
