/*
 * Takes a valid MAC address from the sentence and stores it in the setup of this unit's kind: the
 * junction-box setup on a junction box, the display setup otherwise. Either setup is then saved to
 * file.
 */
#include "nmea/proprietary/handlerpzvqmaca.h"

#include "core/systeminformation.h"
#include "datamodel/cu_r207_setup.h"
#include "datamodel/escx40setup.h"
#include "datamodel/esdataclass.h"
#include "datamodel/eslocalsetup.h"
#include "datamodel/essetup.h"
#include "nmea/proprietary/msgpzvqmaca.h"

HandlerPzvqMaca::HandlerPzvqMaca(QObject *dataObject, const QString &sentenceId, bool periodic,
    QObject *parent, bool proprietary, bool relayToUdp, bool noTalker)
    : NmeaHandler(dataObject, sentenceId, periodic, parent, proprietary, relayToUdp, noTalker)
{ }

void HandlerPzvqMaca::handle(NmeaMessage *message)
{
    const auto *maca = qobject_cast<const MsgPzvqMaca *>(message);
    // A message of another type or an invalid address changes nothing.
    if (!maca || !maca->MacAddress()->isValid())
        return;
    const QString address = maca->MacAddress()->getValue();
    const ESDataClass *hub = ESDataClass::instance();
    // Only the junction-box branch also serializes the value before saving; the display branch
    // only sets the value and saves.
    if (SystemInformation::instance().isSoftwareJB) {
        ESCX40Setup *boxSetup = hub->getSetup()->CX40Setup();
        boxSetup->setMacAddress(address);
        boxSetup->serializeCurrentValue(QStringLiteral("MacAddress"));
        boxSetup->saveToFile();
        return;
    }
    CU_R207_Setup *displaySetup = hub->getLocalSetup()->DisplaySetup();
    displaySetup->setMacAddress(address);
    displaySetup->saveToFile();
}
