// test-needs: netns
// test-constants: PLATFORM=LINUX
// On the board the serial NMEA ports take part in the sentence traffic, and
// switch between normal and standby with the network paths.
#include "core/centralbaseclass.h"

#include "core/nmeacontroller.h"
#include "datamodel/escx40setup.h"
#include "datamodel/esdataclass.h"
#include "datamodel/essetup.h"
#include "hardware/nmeaportscommunicationcontroller.h"
#include "vgrtestmain.h"

namespace {

class BoardSystem : public CentralBaseClass
{
public:
    QList<int> getInvalidGroupIndexes() override { return {}; }
    int getBeepMode() override { return 2; }
    void reservedHook() override { }
    void connectAlertSignals() override { }
    bool getAlertBuzzerState(bool *, bool *, int *) override { return false; }
    void epvCommandReceived(int, QString) override { }

    // How often the serial ports reach the controller's slot and the
    // controller the ports.
    int serialConnections(void (NmeaController::*slot)(NmeaGroupInfo)) const
    {
        return countConnections(portsController, SIGNAL(receivedNmeaListFromSerial(NmeaGroupInfo)),
            [this, slot] {
                return disconnect(portsController,
                    &NmeaPortsCommunicationController::receivedNmeaListFromSerial, nmeaController,
                    slot);
            },
            [this, slot] {
                connect(portsController,
                    &NmeaPortsCommunicationController::receivedNmeaListFromSerial, nmeaController,
                    slot);
            });
    }
    int serialOutputConnections() const
    {
        return countConnections(nmeaController,
            SIGNAL(nmeaGroupReadyToBeSentOverSerialPort(NmeaGroupInfo)),
            [this] {
                return disconnect(nmeaController,
                    &NmeaController::nmeaGroupReadyToBeSentOverSerialPort, portsController,
                    &NmeaPortsCommunicationController::sendNmeaGroupOverSerialPort);
            },
            [this] {
                connect(nmeaController, &NmeaController::nmeaGroupReadyToBeSentOverSerialPort,
                    portsController, &NmeaPortsCommunicationController::sendNmeaGroupOverSerialPort);
            });
    }

private:
    template <typename Disconnect, typename Reconnect>
    static int countConnections(
        QObject *sender, const char *signal, Disconnect disconnectAll, Reconnect reconnect)
    {
        auto *peek = static_cast<BoardSystem *>(sender);
        const int before = peek->receivers(signal);
        disconnectAll();
        const int count = before - peek->receivers(signal);
        for (int i = 0; i < count; ++i)
            reconnect();
        return count;
    }
};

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
    QByteArrayList arguments { "vgr", "spec-net-interface", "lo" };
    QVector<char *> argv;
    for (QByteArray &argument : arguments)
        argv.append(argument.data());
    system->start(argv.size(), argv.data());

    QCOMPARE(system->serialConnections(&NmeaController::handleReceivedNmeaList), 1);
    QCOMPARE(system->serialConnections(&NmeaController::handleReceivedNmeaListInStandby), 0);
    QCOMPARE(system->serialOutputConnections(), 1);

    ESCX40Setup *boxSetup = ESDataClass::instance()->getSetup()->CX40Setup();
    boxSetup->setSystemInNormalOrStandbyMode(1);
    boxSetup->setSystemInNormalOrStandbyMode(1);
    QCOMPARE(system->serialConnections(&NmeaController::handleReceivedNmeaList), 0);
    QCOMPARE(system->serialConnections(&NmeaController::handleReceivedNmeaListInStandby), 1);

    boxSetup->setSystemInNormalOrStandbyMode(0);
    QCOMPARE(system->serialConnections(&NmeaController::handleReceivedNmeaList), 1);
    QCOMPARE(system->serialConnections(&NmeaController::handleReceivedNmeaListInStandby), 0);
    delete system;
}

VGR_TEST_MAIN(TstStartupLinux)
#include "tst_startuplinux.moc"
