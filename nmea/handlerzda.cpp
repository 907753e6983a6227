/*
 * Stores a received ZDA in the time store of its source port and then in the main time store, and
 * signals that the main store was updated. Fills an outgoing ZDA from this unit's clock and the
 * zone offsets of the main store.
 */
#include "nmea/handlerzda.h"

#include "core/clockservices.h"
#include "nmea/msgzda.h"
#include "nmea/nmeadata.h"
#include "nmea/zdadata.h"

HandlerZda::HandlerZda(QObject *dataObject, const QString &sentenceId, bool periodic,
    QObject *parent, bool proprietary, bool relayToUdp, bool noTalker)
    : NmeaHandler(dataObject, sentenceId, periodic, parent, proprietary, relayToUdp, noTalker)
{ }

void HandlerZda::handle(NmeaMessage *received)
{
    if (auto *zda = qobject_cast<MsgZda *>(received)) {
        // Many receivers send a zone of 00,00 when they know none: the stores
        // keep the offsets they had (which run out unless refreshed).
        if (zda->LocalHoursOffset()->getValue() == 0
            && zda->LocalMinutesOffset()->getValue() == 0) {
            // Both offsets are marked invalid before either store is written, so a 00,00 zone
            // reaches neither store; a zone of 00,30 is stored as sent.
            zda->LocalHoursOffset()->setValid(false);
            zda->LocalMinutesOffset()->setValid(false);
        }
    }
    NmeaData *data = NmeaData::instance();
    // The source store is written first; dataObject is then switched to the main store and keeps
    // pointing there after the call.
    dataObject = data->getSourceZdaData(NmeaData::sourceOfPort(received->getSourcePort()));
    storeMessageFields(received);
    ZdaData *mainTime = data->getZdaData();
    dataObject = mainTime;
    storeMessageFields(received);
    emit mainTime->signalDateTimeUpdated();
}

void HandlerZda::fillMessage(NmeaMessage *toSend)
{
    auto *zda = qobject_cast<MsgZda *>(toSend);
    // This unit tells the time only while it has a time from outside.
    if (!zda || !isUtcTimeReceived())
        return;
    const QDateTime now = currentUtcDateTime();
    const QTime time = now.time();
    // UTC goes out as the integer hhmmss: 14:05:09 gives 140509.
    zda->Utc()->setValue(time.hour() * 10000 + time.minute() * 100 + time.second());
    // Without a set date only the time is filled; day, month and year stay as they were in the
    // message.
    if (isDateTimeSet()) {
        const QDate date = now.date();
        zda->Day()->setValue(date.day());
        zda->Month()->setValue(date.month());
        zda->Year()->setValue(date.year());
    }
    const ZdaData *mainTime = NmeaData::instance()->getZdaData();
    // The offsets come from the same main time store that handle writes.
    zda->LocalHoursOffset()->assignFrom(mainTime->LocalHoursOffset());
    zda->LocalMinutesOffset()->assignFrom(mainTime->LocalMinutesOffset());
}
