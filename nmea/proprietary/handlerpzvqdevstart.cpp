/*
 * Fills an outgoing start announcement with the display's local SFI and adds the network port at
 * construction. When a received announcement carries the paired SFI, it re-emits PairedSFIChanged
 * with the unchanged paired value.
 */
#include "nmea/proprietary/handlerpzvqdevstart.h"

#include "datamodel/cu_r207_setup.h"
#include "datamodel/esdataclass.h"
#include "datamodel/eslocalsetup.h"
#include "nmea/proprietary/msgpzvqdevstart.h"

namespace {
CU_R207_Setup *displaySetup()
{
    return ESDataClass::instance()->getLocalSetup()->DisplaySetup();
}
} // namespace

HandlerPzvqDevStart::HandlerPzvqDevStart(QObject *dataObject, const QString &sentenceId,
    bool periodic, QObject *parent, bool proprietary, bool relayToUdp, bool noTalker)
    : NmeaHandler(dataObject, sentenceId, periodic, parent, proprietary, relayToUdp, noTalker)
{
    addOwnPort(UDP);
}

void HandlerPzvqDevStart::fillMessage(NmeaMessage *message)
{
    // A message of another type is left unfilled.
    if (auto *start = qobject_cast<MsgPzvqDevStart *>(message))
        start->LocalSfi()->setValue(displaySetup()->LocalSFI());
}

// The paired junction box has started: announcing the paired SFI again makes
// a display pair anew, with repetitions.
void HandlerPzvqDevStart::handle(NmeaMessage *message)
{
    const auto *start = qobject_cast<const MsgPzvqDevStart *>(message);
    CU_R207_Setup *setup = displaySetup();
    // A message of another type, or any SFI other than the paired one, emits nothing.
    if (start && start->LocalSfi()->getValue() == setup->PairedSFI())
        emit setup->PairedSFIChanged(setup->PairedSFI());
}
