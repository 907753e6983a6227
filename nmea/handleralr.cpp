/*
 * Builds the ALR handler, switching on forwarding of received sentences before any arrive.
 */
#include "nmea/handleralr.h"

HandlerAlr::HandlerAlr(QObject *dataObject, const QString &sentenceId, bool periodic,
    QObject *parent, bool proprietary, bool relayToUdp, bool noTalker)
    : NmeaHandler(dataObject, sentenceId, periodic, parent, proprietary, relayToUdp, noTalker)
{
    setForwardsReceived(true);
}
