// test-constants: HW=JB SW=JB
#include "core/communicationforwardingcontroller.h"
#include "core/externalnmeacontroller.h"
#include "datamodel/commsloggingsetup.h"
#include "datamodel/escommunicationinformation.h"
#include "datamodel/escommunicationssetup.h"
#include "datamodel/signalemitter.h"
#include "logging/comms/communicationslogging.h"
#include "logging/comms/messagelogger.h"
#include "nmea/nmeahandler.h"
#include "nmea/nmeamessage.h"

#include "commslogentries.h"
#include "forwardingfixture.h"
#include "recordinghandlers.h"
#include "teststoragedevicecontroller.h"
#include "vgrtestmain.h"

#include <QSignalSpy>

namespace {
using vgrtest::completeSentence;

const QString dpt = completeSentence("SDDPT,12.5,0.5,100");
const QString ddc = completeSentence("SDDDC,D,50,D,C");
const QString mtw = completeSentence("SDMTW,12.5,C");

// The intake in the junction-box role, watching its own port numbers.
struct Intake : vgrtest::ForwardingFixture
{
    // The channel given here is the port that the monitor watches.
    explicit Intake(int channel)
    {
        controller.setCommunicationForwardingController(&forwarding);
        controller.setHandlerContainer(&registry);
        watch(channel);
    }

    // DDC is listed a second time. Received on a serial port it is relayed to the network instead
    // of handled, and it is handled only when it comes over UDP.
    vgrtest::RecordingRegistry registry { { "DPT", "DDC" }, { "DDC" } };
    ExternalNmeaController controller;
};
} // namespace

// The steps of the intake and of the monitor that only the junction-box role
// takes.
class TstExternalNmeaControllerJb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void monitorWatchesTheOwnPortNumbers();
    void sentencesWithoutHandlerAreOnlyShown();
    void relayedSentencesGoToTheNetworkInstead();
    void ownPortsTextComesBackWithoutPort();
};

void TstExternalNmeaControllerJb::initTestCase()
{
    CommunicationsLogging::create(
        new CommsLoggingSetup(this), new TestStorageDeviceController(this), true);
}

void TstExternalNmeaControllerJb::monitorWatchesTheOwnPortNumbers()
{
    Intake intake(UDP);
    // Watching UDP covers both received and sent records.
    QVERIFY(intake.forwarding.isPortMonitored(UDP));
    QVERIFY(intake.forwarding.isPortMonitoredForSending(UDP));
    QVERIFY(!intake.forwarding.isPortMonitored(Serial_1));
    // Changing the channel number afterwards does not move the monitor to that port or to
    // Serial_1.
    intake.information.setChannelNumber(Add_Serial_1);
    QVERIFY(!intake.forwarding.isPortMonitored(Add_Serial_1));
    QVERIFY(!intake.forwarding.isPortMonitored(Serial_1));
    // The junction box sends its records in "CommsData"; with none
    // collected nothing is sent.
    QSignalSpy records(SerializableClass::signalEmitter(), &SignalEmitter::signalEmitString);
    // Flushing an empty buffer emits no record.
    intake.forwarding.flushInformationBuffer();
    QVERIFY(records.isEmpty());
}

void TstExternalNmeaControllerJb::sentencesWithoutHandlerAreOnlyShown()
{
    Intake intake(Serial_2);
    MessageLogger *input = CommunicationsLogging::instance()->inputMessagesLogger();
    const int before = commslog::messages(input->recorder(Serial_2)).size();
    QSignalSpy records(SerializableClass::signalEmitter(), &SignalEmitter::signalEmitString);
    intake.controller.handleReceivedNmeaList(NmeaGroupInfo({ mtw, dpt }, Serial_2));
    QCOMPARE(intake.registry.handled(), QStringList("DPT"));
    // MTW, which has no handler, is not handled, and only DPT reaches the input log.
    QCOMPARE(commslog::messages(input->recorder(Serial_2)).mid(before), QStringList(dpt));
    // Nothing collects the junction box's records in this system.
    QVERIFY(records.isEmpty());
}

void TstExternalNmeaControllerJb::relayedSentencesGoToTheNetworkInstead()
{
    Intake intake(Serial_1);
    QSignalSpy relayed(
        NmeaHandler::getSignalEmitter(), &SignalEmitter::signalTypeAndCompleteNmeaMessageAndPort);
    intake.controller.handleReceivedNmeaList(NmeaGroupInfo({ ddc, dpt }, Serial_1));
    QCOMPARE(intake.registry.handled(), QStringList("DPT"));
    QCOMPARE(relayed.count(), 1);
    // The relayed signal carries the type, the complete sentence, UDP as the port and the flag
    // true.
    QCOMPARE(relayed.at(0).at(0).toString(), QString("DDC"));
    QCOMPARE(relayed.at(0).at(1).toString(), ddc);
    QCOMPARE(relayed.at(0).at(2).value<Port>(), UDP);
    QCOMPARE(relayed.at(0).at(3).toBool(), true);

    // From the network it is handled here.
    intake.controller.handleReceivedNmeaList(NmeaGroupInfo({ ddc }, UDP));
    QCOMPARE(relayed.count(), 1);
    QCOMPARE(intake.registry.handled(), QStringList({ "DPT", "DDC" }));
}

void TstExternalNmeaControllerJb::ownPortsTextComesBackWithoutPort()
{
    Intake intake(Serial_1);
    QSignalSpy toPorts(
        &intake.forwarding, &CommunicationForwardingController::cuPortOutMessagesToSend);
    // Setting the outgoing field sends nothing to the ports.
    intake.information.setCuPort1Out("SDDPT<1<2<33A");
    QVERIFY(toPorts.isEmpty());
    intake.information.setCuPortsIn("SDDPT<1<2<33A");
    // Setting CuPortsIn turns '<' back into ',', puts the last two characters after a '*', and
    // adds '$' and "\r\n".
    QCOMPARE(toPorts.count(), 1);
    QCOMPARE(toPorts.at(0).at(0).toStringList(), QStringList("$SDDPT,1,2,3*3A\r\n"));
    // The text goes out with port -1, meaning it carries no port.
    QCOMPARE(toPorts.at(0).at(1).toInt(), -1);
}

VGR_TEST_MAIN(TstExternalNmeaControllerJb)
#include "tst_externalnmeacontrollerjb.moc"
