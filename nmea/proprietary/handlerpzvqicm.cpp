/*
 * Acts on an installation command only when the version and command id are both valid, the version
 * is 0 and the command is 98. It then sets the junction-box setup to normal mode and serializes
 * that one value.
 */
#include "nmea/proprietary/handlerpzvqicm.h"

#include "datamodel/escx40setup.h"
#include "datamodel/esdataclass.h"
#include "datamodel/essetup.h"
#include "nmea/proprietary/msgpzvqicm.h"

namespace {
constexpr int knownVersion = 0;
constexpr int returnToNormalCommand = 98;
constexpr int normalMode = 0;
} // namespace

HandlerPzvqIcm::HandlerPzvqIcm(QObject *dataObject, const QString &sentenceId, bool periodic,
    QObject *parent, bool proprietary, bool relayToUdp, bool noTalker)
    : NmeaHandler(dataObject, sentenceId, periodic, parent, proprietary, relayToUdp, noTalker)
{ }

void HandlerPzvqIcm::handle(NmeaMessage *message)
{
    // A message of another type, an invalid field, or any other version or command returns with no
    // change.
    const auto *command = qobject_cast<const MsgPzvqIcm *>(message);
    if (!command || !command->MessageVersion()->isValid() || !command->CommandId()->isValid()
        || command->MessageVersion()->getValue() != knownVersion
        || command->CommandId()->getValue() != returnToNormalCommand)
        return;
    ESCX40Setup *boxSetup = ESDataClass::instance()->getSetup()->CX40Setup();
    // Stored and signalled only when it changes; sent in any case.
    boxSetup->setSystemInNormalOrStandbyMode(normalMode);
    boxSetup->serializeCurrentValue(QStringLiteral("SystemInNormalOrStandbyMode"));
}
