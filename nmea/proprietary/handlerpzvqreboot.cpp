/*
 * Runs a display's restart handshake with its paired junction box. sendReboot sends a REBOOT
 * carrying the local SFI and a description, then restarts rebootTimer. Each timeout resends the
 * command "C" until an answer arrives or the send limit is passed; it then stops the timer and
 * calls the restart function with the current network interface. handle accepts a REBOOT only from
 * the paired SFI. It marks the handshake answered and replies "R" with a longer interval, so the
 * next timeout restarts.
 */
#include "nmea/proprietary/handlerpzvqreboot.h"

#include "core/programentry.h"
#include "datamodel/cu_r207_setup.h"
#include "datamodel/esdataclass.h"
#include "datamodel/eslocalsetup.h"
#include "nmea/proprietary/msgpzvqreboot.h"

#include <QDebug>

namespace {
constexpr int commandIntervalMs = 1000;
constexpr int restartDelayMs = 2000;

CU_R207_Setup *displaySetup()
{
    return ESDataClass::instance()->getLocalSetup()->DisplaySetup();
}
} // namespace

HandlerPzvqReboot::HandlerPzvqReboot(QObject *dataObject, const QString &sentenceId, bool periodic,
    QObject *parent, bool proprietary, bool relayToUdp, bool noTalker)
    : NmeaHandler(dataObject, sentenceId, periodic, parent, proprietary, relayToUdp, noTalker)
    , rebootTimer(new QTimer(this))
    , restart([](const QString &interfaceName) { restartApplication(interfaceName); })
{
    addOwnPort(UDP);
    rebootTimer->setObjectName(QStringLiteral("rebootTimer"));
    rebootTimer->setInterval(commandIntervalMs);
    connect(rebootTimer, &QTimer::timeout, this, &HandlerPzvqReboot::timerTimeout);
}

void HandlerPzvqReboot::sendReboot(const QString &description)
{
    MsgPzvqReboot reboot;
    reboot.SourceSfi()->setValue(displaySetup()->LocalSFI());
    reboot.Description()->setValue(description);
    sendCompleteMessageToPorts(reboot.buildSentence());
    rebootTimer->start();
}

void HandlerPzvqReboot::timerTimeout()
{
    // The counter advances only while unanswered. With a limit of 10, timeouts one to ten resend
    // and the eleventh restarts.
    if (!rebootAnswered && ++rebootSendCount <= rebootMaxSends) {
        sendReboot(QStringLiteral("C"));
        return;
    }
    rebootTimer->stop();
    restart(currentNetworkInterfaceName());
}

void HandlerPzvqReboot::handle(NmeaMessage *message)
{
    const auto *reboot = qobject_cast<const MsgPzvqReboot *>(message);
    if (!reboot)
        return;
    const QString paired = displaySetup()->PairedSFI();
    if (!reboot->SourceSfi()->isValid() || reboot->SourceSfi()->getValue() != paired)
        return;
    // Any unit on the network can write the paired SFI into the field; the
    // tag block's source is the sender's own.
    if (reboot->getSourcePort() == QLatin1String("UDP") && reboot->getSourceSfi() != paired) {
        qDebug().noquote() << QStringLiteral("REBOOT from ") + reboot->getSourceSfi()
                + QStringLiteral(" naming the paired SFI ignored");
        return;
    }
    rebootTimer->stop();
    // This is set before sendReboot restarts the timer, so the timeout after the reply comes 2 s
    // later and finds rebootAnswered true.
    rebootTimer->setInterval(restartDelayMs);
    rebootAnswered = true;
    sendReboot(QStringLiteral("R"));
}
