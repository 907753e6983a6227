/*
 * Acts on EPV commands addressed to this unit. A command with status C whose equipment type plus
 * unique identifier equals the local SFI, and whose property identifier is known and valid, is
 * forwarded through the signal emitter and answered with status R. Identifiers 2003 and 2004 are
 * refused instead with a NAK, reason 10, while the options setup's auto functions are on. Replies
 * and NAKs go only to the port the command came from, as mapped by replyPort.
 */
#include "nmea/handlerepv.h"

#include "core/systeminformation.h"
#include "datamodel/cu_r207_setup.h"
#include "datamodel/esdataclass.h"
#include "datamodel/eslocalsetup.h"
#include "datamodel/esoptionssetup.h"
#include "datamodel/essetup.h"
#include "datamodel/essetupsetup.h"
#include "datamodel/signalemitter.h"
#include "nmea/msgepv.h"
#include "nmea/msgnak.h"

#include <QDebug>

namespace {
// AutoFunctions value that means the automatic functions are on.
constexpr int autoFunctionsOn = 0;
constexpr int autoFunctionActiveCode = 10;
const char autoFunctionActiveText[] = "AUTO FUNCTION IS ACTIVE";

// What the command of a property identifier needs before it is carried out.
enum class CommandKind { Unknown, Always, OnlyWithoutAutoFunctions };

// 2, 2005, 2006 and 2007 are carried out in any case, 2003 and 2004 only with auto functions off;
// any other identifier is Unknown and ignored.
CommandKind commandKind(int property)
{
    switch (property) {
    case 2:
    case 2005:
    case 2006:
    case 2007:
        return CommandKind::Always;
    case 2003:
    case 2004:
        return CommandKind::OnlyWithoutAutoFunctions;
    default:
        return CommandKind::Unknown;
    }
}
} // namespace

HandlerEpv::HandlerEpv(QObject *dataObject, const QString &sentenceId, bool periodic,
    QObject *parent, bool proprietary, bool relayToUdp, bool noTalker)
    : NmeaHandler(dataObject, sentenceId, periodic, parent, proprietary, relayToUdp, noTalker)
{ }

Port HandlerEpv::replyPort(const QString &sourcePort)
{
    const Port port = portFromString(sourcePort);
    // Relies on the enum placing every additional serial port at or after Add_Serial_1; those are
    // mapped through fromAdditionalSerialPort, all other ports answer on themselves.
    return port >= Add_Serial_1 ? fromAdditionalSerialPort(port) : port;
}

void HandlerEpv::handle(NmeaMessage *received)
{
    const auto *command = qobject_cast<const MsgEpv *>(received);
    if (!command)
        return;
    // Every EPV is logged, even ones that are no command or not for this unit.
    qDebug().noquote() << QStringLiteral("EPV ::: ") + command->buildSentence();
    if (!command->SentenceStatus()->isValid()
        || command->SentenceStatus()->getValue() != QLatin1String("C"))
        return;
    // Joined as text, so type "AB" with identifier "0001" must match a local SFI of exactly
    // "AB0001".
    const QString addressed
        = command->EquipmentType()->getValue() + command->UniqueIdentifier()->getValue();
    if (addressed != ESDataClass::instance()->getLocalSetup()->DisplaySetup()->LocalSFI())
        return;
    const int property = command->PropertyIdentifier()->getValue();
    const CommandKind kind = commandKind(property);
    // An invalid identifier field is dropped here whatever kind its value would map to.
    if (kind == CommandKind::Unknown || !command->PropertyIdentifier()->isValid())
        return;
    if (kind == CommandKind::OnlyWithoutAutoFunctions
        && ESDataClass::instance()->getSetup()->SetupSetup()->OptionsSetup()->AutoFunctions()
            == autoFunctionsOn) {
        sendNak(autoFunctionActiveCode, QLatin1String(autoFunctionActiveText), command);
        return;
    }
    // Forwarded before the reply is built, and the reply is sent whatever the receiver of the
    // signal does.
    emit getSignalEmitter()->signalForwardEpvCommand(
        property, command->ValueOfProperty()->getValue());
    sendReply(command);
}

void HandlerEpv::sendReply(const MsgEpv *received)
{
    MsgEpv reply(talker);
    reply.assignFieldsFrom(received);
    reply.SentenceStatus()->setValue(QStringLiteral("R"));
    setOwnPorts({ replyPort(received->getSourcePort()) });
    sendCompleteMessageToPorts(reply.buildSentence());
}

void HandlerEpv::sendNak(int reasonCode, const QString &text, const MsgEpv *received)
{
    // Without a NAK handler for this talker the refusal is dropped and, since handle returns, no
    // reply is sent either.
    NmeaHandler *nakHandler = partnerHandler(talker, QStringLiteral("NAK"));
    if (!nakHandler)
        return;
    MsgNak nak(talker);
    nak.TalkerIdentifier()->setValue(received->getTalker());
    nak.AffectedSentenceFormatter()->setValue(getSentenceId());
    // The sender's SFI without its first two characters, so "AB0001" gives "0001".
    nak.UniqueIdentifier()->setValue(received->getSourceSfi().mid(2));
    nak.ReasonCode()->setValue(reasonCode);
    nak.DescriptiveText()->setValue(text);
    nakHandler->setOwnPorts({ replyPort(received->getSourcePort()) });
    nakHandler->sendCompleteMessageToPorts(nak.buildSentence());
}
