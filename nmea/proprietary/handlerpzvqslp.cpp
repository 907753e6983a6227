/*
 * Applies a sleep sentence to the junction box setup when its target SFI is the one this unit
 * answers for. That is the junction box's own SFI, or the paired SFI on a display. A nonzero
 * SetToSleep selects standby (1) and zero selects normal (0); the mode is then serialised.
 */
#include "nmea/proprietary/handlerpzvqslp.h"

#include "core/systeminformation.h"
#include "datamodel/cu_r207_setup.h"
#include "datamodel/escx40setup.h"
#include "datamodel/esdataclass.h"
#include "datamodel/eslocalsetup.h"
#include "datamodel/essetup.h"
#include "nmea/proprietary/msgpzvqslp.h"

namespace {
constexpr int normalMode = 0;
constexpr int standbyMode = 1;
} // namespace

HandlerPzvqSlp::HandlerPzvqSlp(QObject *dataObject, const QString &sentenceId, bool periodic,
    QObject *parent, bool proprietary, bool relayToUdp, bool noTalker)
    : NmeaHandler(dataObject, sentenceId, periodic, parent, proprietary, relayToUdp, noTalker)
{ }

void HandlerPzvqSlp::handle(NmeaMessage *message)
{
    const auto *sleep = qobject_cast<const MsgPzvqSlp *>(message);
    if (!sleep)
        return;
    const ESDataClass *hub = ESDataClass::instance();
    ESCX40Setup *boxSetup = hub->getSetup()->CX40Setup();
    // A display takes only sentences that target its paired SFI, and it then writes the mode into
    // the junction box setup.
    const QString addressed = SystemInformation::instance().isSoftwareJB
        ? boxSetup->LocalSFI()
        : hub->getLocalSetup()->DisplaySetup()->PairedSFI();
    if (sleep->TargetSfi()->getValue() != addressed)
        return;
    // Stored and signalled only when it changes; sent in any case.
    boxSetup->setSystemInNormalOrStandbyMode(
        sleep->SetToSleep()->getValue() != 0 ? standbyMode : normalMode);
    boxSetup->serializeCurrentValue(QStringLiteral("SystemInNormalOrStandbyMode"));
}
