/*
 * Judges a received ROT by its status and announces the result on every sentence before storing
 * only the good ones.
 */
#include "nmea/handlerrot.h"

#include "nmea/msgrot.h"
#include "nmea/nmeadata.h"
#include "nmea/nmeaoutputdata.h"

HandlerRot::HandlerRot(QObject *dataObject, const QString &sentenceId, bool periodic,
    QObject *parent, bool proprietary, bool relayToUdp, bool noTalker)
    : NmeaHandler(dataObject, sentenceId, periodic, parent, proprietary, relayToUdp, noTalker)
{
    outputData = NmeaOutputData::instance();
}

void HandlerRot::handle(NmeaMessage *received)
{
    const auto *rot = qobject_cast<const MsgRot *>(received);
    // Only a valid "V" fails: a status that is "A", empty or not valid passes. A message that is
    // not a MsgRot fails.
    messageValid
        = rot && !(rot->Status()->isValid() && rot->Status()->getValue() == QLatin1String("V"));
    emit NmeaData::instance()->rotReceived(messageValid);
    if (messageValid)
        storeMessageFields(received);
}
