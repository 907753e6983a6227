/*
 * Receives GLL sentences and stores one only when its status is not V and its mode is A or D;
 * replay is enabled from construction.
 */
#include "nmea/handlergll.h"

#include "nmea/msggll.h"

HandlerGll::HandlerGll(QObject *dataObject, const QString &sentenceId, bool periodic,
    QObject *parent, bool proprietary, bool relayToUdp, bool noTalker)
    : NmeaHandler(dataObject, sentenceId, periodic, parent, proprietary, relayToUdp, noTalker)
{
    enableReplay();
}

void HandlerGll::handle(NmeaMessage *received)
{
    // Only an autonomous or differential fix is a position.
    const auto *gll = qobject_cast<const MsgGll *>(received);
    // Without a parsed GLL the mode stays empty and the sentence is marked invalid.
    const QString mode = gll ? gll->ModeIndicator()->getValue() : QString();
    messageValid = gll && gll->Status()->getValue() != QLatin1String("V")
        && (mode == QLatin1String("A") || mode == QLatin1String("D"));
    if (messageValid)
        storeMessageFields(received);
}
