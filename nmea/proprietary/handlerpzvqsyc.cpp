/*
 * Turns a mute or unmute command into the two test screen sensor settings and serialises each one.
 * A command whose id is invalid, or is neither 0 nor 1, is dropped.
 */
#include "nmea/proprietary/handlerpzvqsyc.h"

#include "datamodel/esdataclass.h"
#include "datamodel/essetup.h"
#include "datamodel/estestscreensetup.h"
#include "nmea/proprietary/msgpzvqsyc.h"

namespace {
constexpr int unmuteCommand = 0;
constexpr int muteCommand = 1;
// The enumeration values of the sensor settings.
constexpr int useMutedAlertYes = 0;
constexpr int useMutedAlertNo = 1;
constexpr int sensorMuteOn = 0;
constexpr int sensorMuteOff = 1;
} // namespace

HandlerPzvqSyc::HandlerPzvqSyc(QObject *dataObject, const QString &sentenceId, bool periodic,
    QObject *parent, bool proprietary, bool relayToUdp, bool noTalker)
    : NmeaHandler(dataObject, sentenceId, periodic, parent, proprietary, relayToUdp, noTalker)
{ }

void HandlerPzvqSyc::handle(NmeaMessage *message)
{
    const auto *command = qobject_cast<const MsgPzvqSyc *>(message);
    // isValid is checked first so that an empty field is not read as command 0.
    if (!command || !command->CommandId()->isValid())
        return;
    const int id = command->CommandId()->getValue();
    if (id != unmuteCommand && id != muteCommand)
        return;
    const bool mute = id == muteCommand;
    ESTestScreenSetup *setup = ESDataClass::instance()->getSetup()->TestScreenSetup();
    // Mute sets UseSensorMutedAlert to No (1) and SensorMute to On (0). Unmute gives Yes (0) and
    // Off (1), so the two enumerations run in opposite directions.
    setup->setUseSensorMutedAlert(mute ? useMutedAlertNo : useMutedAlertYes);
    setup->serializeCurrentValue(QStringLiteral("UseSensorMutedAlert"));
    // Also re-emits the pinging states of both channels.
    setup->setSensorMute(mute ? sensorMuteOn : sensorMuteOff);
    setup->serializeCurrentValue(QStringLiteral("SensorMute"));
}
