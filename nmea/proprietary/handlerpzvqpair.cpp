/*
 * Runs the pairing between a display and its junction box. On a display unit, a change of paired
 * SFI sends an unpair request to the previous partner and a pair request to the new one. Each
 * request repeats every second until it is acknowledged through setPairAcknowledged or
 * setUnpairAcknowledged, or has gone out ten times. On a junction box, a received request
 * addressed to the box's own SFI connects or disconnects the source SFI and answers with an
 * SFIACK. After pairing, the box also serializes its setup for sending to the source.
 */
#include "nmea/proprietary/handlerpzvqpair.h"

#include "core/systeminformation.h"
#include "datamodel/cu_r207_setup.h"
#include "datamodel/esdataclass.h"
#include "datamodel/eslocalsetup.h"
#include "datamodel/essetup.h"
#include "network/listofsfisonnetwork.h"
#include "nmea/proprietary/msgpzvqpair.h"
#include "nmea/proprietary/msgpzvqsfiack.h"

#include <QDebug>

namespace {
constexpr int repeatIntervalMs = 1000;
constexpr int maxSends = 10;
const char pairValue[] = "P";
const char unpairValue[] = "U";

// One step of a repeated request: sends while it is neither acknowledged nor
// sent 10 times, else returns the request to idle. True when it sent.
bool repeatStep(bool &acknowledged, int &sendCount, QTimer &timer)
{
    // Counts 0 to 9 each send once, so a request goes out at most ten times, one second apart. The
    // call after the tenth send, or the first call after an acknowledgement, resets both values to
    // idle without sending.
    if (!acknowledged && sendCount < maxSends) {
        ++sendCount;
        // The timer is single shot, so each send schedules exactly one more step.
        timer.start();
        return true;
    }
    acknowledged = false;
    sendCount = 0;
    return false;
}
} // namespace

HandlerPzvqPair::HandlerPzvqPair(QObject *dataObject, const QString &sentenceId, bool periodic,
    QObject *parent, bool proprietary, bool relayToUdp, bool noTalker)
    : NmeaHandler(dataObject, sentenceId, periodic, parent, proprietary, relayToUdp, noTalker)
{
    addOwnPort(UDP);
    // Both timers are set up on every unit, but they are connected to the send slots only on a
    // display unit.
    for (QTimer *timer : { &pairTimer, &unpairTimer }) {
        timer->setInterval(repeatIntervalMs);
        timer->setSingleShot(true);
    }
    const SystemInformation &system = SystemInformation::instance();
    if (!system.isSoftwareCU)
        return;
    connect(&pairTimer, &QTimer::timeout, this, &HandlerPzvqPair::sendPairMessage);
    connect(&unpairTimer, &QTimer::timeout, this, &HandlerPzvqPair::sendUnpairMessage);
    // The paired-SFI trigger is skipped only on a non-Windows unit that has a separate internal
    // link.
    if (!(system.hasSeparateInternalLink && !system.isWindows))
        connect(displaySetup(), &CU_R207_Setup::PairedSFIChanged, this,
            &HandlerPzvqPair::pairedSfiChanged);
}

CU_R207_Setup *HandlerPzvqPair::displaySetup()
{
    return ESDataClass::instance()->getLocalSetup()->DisplaySetup();
}

QString HandlerPzvqPair::pairSentenceText(
    const QString &source, const QString &destination, const QString &pairDevices)
{
    MsgPzvqPair pair;
    pair.SourceSfi()->setValue(source);
    pair.DestinationSfi()->setValue(destination);
    pair.PairDevices()->setValue(pairDevices);
    return pair.buildSentence();
}

void HandlerPzvqPair::pairedSfiChanged()
{
    // Stopping and resetting both requests first makes a change during a running repetition start
    // with fresh counts.
    pairTimer.stop();
    unpairTimer.stop();
    pairAcknowledged = unpairAcknowledged = false;
    pairSendCount = unpairSendCount = 0;
    const CU_R207_Setup *setup = displaySetup();
    const QString local = setup->LocalSFI();
    const QString previous = setup->previousPairedSfi();
    const QString paired = setup->PairedSFI();
    // An unchanged paired SFI sends no unpair request; the pair request goes out in either case.
    if (paired != previous) {
        unpairSentence = pairSentenceText(local, previous, QLatin1String(unpairValue));
        sendUnpairMessage();
    }
    pairSentence = pairSentenceText(local, paired, QLatin1String(pairValue));
    // The settings the junction box sends next are all taken as new.
    ESDataClass::instance()->initReceivedTimestamps();
    sendPairMessage();
}

void HandlerPzvqPair::sendPairMessage()
{
    if (repeatStep(pairAcknowledged, pairSendCount, pairTimer)) {
        // Emitted before every send of the repeated request, repeats included.
        emit aboutToSendPairMsg();
        sendCompleteMessageToPorts(pairSentence);
    }
}

void HandlerPzvqPair::sendUnpairMessage()
{
    if (repeatStep(unpairAcknowledged, unpairSendCount, unpairTimer))
        sendCompleteMessageToPorts(unpairSentence);
}

void HandlerPzvqPair::setPairAcknowledged()
{
    pairAcknowledged = true;
    pairSendCount = 0;
}

void HandlerPzvqPair::setUnpairAcknowledged()
{
    unpairAcknowledged = true;
    unpairSendCount = 0;
}

void HandlerPzvqPair::sendSinglePairMessage()
{
    // Sends one pair request with no repetition and leaves the repeat state untouched.
    ESDataClass::instance()->initReceivedTimestamps();
    const CU_R207_Setup *setup = displaySetup();
    const QString sentence
        = pairSentenceText(setup->LocalSFI(), setup->PairedSFI(), QLatin1String(pairValue));
    emit aboutToSendPairMsg();
    sendCompleteMessageToPorts(sentence);
}

void HandlerPzvqPair::handle(NmeaMessage *message)
{
    // Only a junction box acts on a received pair request; any other unit ignores it.
    if (SystemInformation::instance().isSoftwareJB)
        receivePair(message);
}

void HandlerPzvqPair::receivePair(NmeaMessage *message)
{
    const auto *pair = qobject_cast<const MsgPzvqPair *>(message);
    if (!pair)
        return;
    const QString ownSfi = ListOfSfisOnNetwork::instance()->getLocalSfi();
    // A request addressed to another SFI is ignored, so only the addressed box changes its list.
    if (pair->DestinationSfi()->getValue() != ownSfi)
        return;
    const QString source = pair->SourceSfi()->getValue();
    const QString pairDevices = pair->PairDevices()->getValue();
    // The source goes into the lists of SFIs and into the tag blocks of the
    // replies; anything but an SFI would spoil both.
    if (!ListOfSfisOnNetwork::isWellFormedSfi(source))
        return;
    qDebug().noquote() << "PAIR: " + pairDevices + " ; SFI: " + source;
    // Any value other than the pair value disconnects, not only the unpair value.
    const bool pairs = pairDevices == QLatin1String(pairValue);
    if (pairs)
        ListOfSfisOnNetwork::instance()->connectSfi(source);
    else
        ListOfSfisOnNetwork::instance()->disconnectSfi(source);
    // The SFIACK is sent only when that handler is found; the connect or disconnect above has
    // already happened either way.
    if (NmeaHandler *acknowledge
        = partnerHandler(NmeaMessage::proprietaryTalker(), QStringLiteral("SFIACK"))) {
        MsgPzvqSfiAck reply;
        reply.SourceSfi()->setValue(ownSfi);
        reply.DestinationSfi()->setValue(source);
        // Acknowledges this handler's own sentence id, and the description echoes the received
        // pair value.
        reply.MessageTypeToAck()->setValue(getSentenceId());
        reply.OptionalDescription()->setValue(pairDevices);
        acknowledge->sendCompleteMessageToPorts(reply.buildSentence());
    }
    // The setup is sent only on pairing, and only after the acknowledgement.
    if (pairs)
        ESDataClass::instance()->getSetup()->serializeForSending(QStringList { source });
}
