/*
 * Handles DDC dimming with other equipment. A received command with status C is copied, applied
 * according to the remote dimming setup's operation mode, and answered with a copy whose status is
 * R. A single-shot 3 s lock timer, started by a command taken and by each command sent, makes
 * commands arriving while it runs be answered but not applied. Changes of the setup's current
 * brightness arrive through its signal and go out as a command in the two sending modes. Nothing
 * is applied unless dataObject is a RemoteDimmingSetup.
 */
#include "nmea/handlerddc.h"

#include "datamodel/remotedimmingsetup.h"
#include "nmea/msgddc.h"

namespace {
// Length of the window in which further received commands are answered but not applied.
constexpr int lockIntervalMs = 3000;
const char brightnessName[] = "BrightnessPercentage";

// Values of the setup's OperationMode, compared as plain ints.
enum OperationMode { Receive = 0, ReceiveAndTransmit = 1, Transmit = 2, Off = 3 };
// IgnorePercentageInDdc value meaning a received percentage must not be applied.
constexpr int ignorePercentageYes = 0;
} // namespace

HandlerDdc::HandlerDdc(QObject *dataObject, const QString &sentenceId, bool periodic,
    QObject *parent, bool proprietary, bool relayToUdp, bool noTalker)
    : NmeaHandler(dataObject, sentenceId, periodic, parent, proprietary, relayToUdp, noTalker)
    , lockTimer(this)
{
    lockTimer.setObjectName(QStringLiteral("lockTimer"));
    lockTimer.setSingleShot(true);
    lockTimer.setInterval(lockIntervalMs);
    for (Port port : { UDP, Serial_1, Serial_3 })
        addOwnPort(port);
    // Connected only when the data object is a remote dimming setup; otherwise local brightness
    // changes are never sent from here.
    if (RemoteDimmingSetup *setup = dimmingSetup())
        connect(setup, &RemoteDimmingSetup::CurrentBrightnessPercentageChanged, this,
            &HandlerDdc::currentBrightnessChanged);
}

RemoteDimmingSetup *HandlerDdc::dimmingSetup() const
{
    return qobject_cast<RemoteDimmingSetup *>(dataObject);
}

void HandlerDdc::handle(NmeaMessage *received)
{
    const auto *command = qobject_cast<const MsgDdc *>(received);
    // Only commands are acted on; replies with R and anything else are dropped, so this unit never
    // answers an answer.
    if (!command || !command->Status()->isValid()
        || command->Status()->getValue() != QLatin1String("C"))
        return;
    RemoteDimmingSetup *setup = dimmingSetup();
    // The command as this unit takes it, in a copy of our own so that the
    // lent message stays as it came. The reply is built from it: a
    // percentage that was not applied goes back as an empty field, so the
    // commanding unit learns of it.
    MsgDdc taken(talker);
    taken.assignFieldsFrom(command);
    // A command during the lock, or without a setup, is answered as it came and not applied.
    if (setup && !lockTimer.isActive()) {
        lockTimer.start();
        if (setup->IgnorePercentageInDdc() == ignorePercentageYes)
            taken.BrightnessPercentage()->setValid(false);
        // The setup's brightness is marked valid only as far as the copy's percentage is, for the
        // storing below; it is set back to valid afterwards.
        setup->setPropertyValid(
            QLatin1String(brightnessName), taken.BrightnessPercentage()->isValid());
        switch (setup->OperationMode()) {
        case Receive:
        case ReceiveAndTransmit:
            storeMessageFields(&taken);
            break;
        case Transmit:
            // In transmit mode a command from a serial port is overruled by sending this unit's
            // current brightness; one that came over UDP is left unanswered by a command.
            if (command->getSourcePort() != QLatin1String("UDP"))
                sendDimmingCommand(-1);
            break;
        default:
            break;
        }
        setup->setPropertyValid(QLatin1String(brightnessName), true);
    }
    // Reached for every command with status C, locked or not.
    sendReply(&taken);
}

void HandlerDdc::sendReply(const NmeaMessage *received)
{
    MsgDdc reply(talker);
    reply.assignFieldsFrom(received);
    reply.Status()->setValue(QStringLiteral("R"));
    sendCompleteMessageToPorts(reply.buildSentence());
}

void HandlerDdc::sendDimmingCommand(int brightness)
{
    // Sending opens the lock window as well, so commands arriving in the next 3 s are answered but
    // not applied.
    if (!lockTimer.isActive())
        lockTimer.start();
    const RemoteDimmingSetup *setup = dimmingSetup();
    if (!setup)
        return;
    MsgDdc command(talker);
    command.DimmingPreset()->setValue(setup->DimmingPreset());
    command.ColorPalette()->setValue(setup->ColorPalette());
    // -1, as passed from handle in transmit mode, picks the setup's current brightness; any other
    // value is sent as given.
    command.BrightnessPercentage()->setValue(
        brightness == -1 ? setup->CurrentBrightnessPercentage() : brightness);
    command.Status()->setValue(QStringLiteral("C"));
    sendCompleteMessageToPorts(command.buildSentence());
}

void HandlerDdc::currentBrightnessChanged(int brightness)
{
    // Receive and Off only listen, so local brightness changes are not sent in those modes.
    const int mode = dimmingSetup()->OperationMode();
    if (mode == ReceiveAndTransmit || mode == Transmit)
        sendDimmingCommand(brightness);
}
