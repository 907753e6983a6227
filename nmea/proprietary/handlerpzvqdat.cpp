/*
 * Keeps a received raw-data sentence only on the two extra products, and only when its system id
 * is valid and equals 1. It then stores the fields, tells a raw-data store that an update is
 * available, and signals a valid message.
 */
#include "nmea/proprietary/handlerpzvqdat.h"

#include "core/systeminformation.h"
#include "nmea/proprietary/msgpzvqdat.h"
#include "nmea/proprietary/pzvqdatdata.h"

HandlerPzvqDat::HandlerPzvqDat(QObject *dataObject, const QString &sentenceId, bool periodic,
    QObject *parent, bool proprietary, bool relayToUdp, bool noTalker)
    : NmeaHandler(dataObject, sentenceId, periodic, parent, proprietary, relayToUdp, noTalker)
{ }

void HandlerPzvqDat::handle(NmeaMessage *received)
{
    const SystemInformation &system = SystemInformation::instance();
    if (!system.isExtraProduct1 && !system.isExtraProduct2)
        return;
    // Any other message type, an invalid id or an id other than 1 returns before anything is
    // stored or signalled.
    const auto *dat = qobject_cast<MsgPzvqDat *>(received);
    if (!dat || !dat->SystemId()->isValid() || dat->SystemId()->getValue() != 1)
        return;
    storeMessageFields(received);
    if (auto *store = qobject_cast<PzvqDatData *>(dataObject))
        emit store->updateAvailable();
    emit validMessageReceived();
}
