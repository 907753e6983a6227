/*
 * Builds the CUR handler, pointing its inherited outputData at the shared NmeaOutputData instance.
 */
#include "nmea/handlercur.h"

#include "nmea/nmeaoutputdata.h"

HandlerCur::HandlerCur(QObject *dataObject, const QString &sentenceId, bool periodic,
    QObject *parent, bool proprietary, bool relayToUdp, bool noTalker)
    : NmeaHandler(dataObject, sentenceId, periodic, parent, proprietary, relayToUdp, noTalker)
{
    outputData = NmeaOutputData::instance();
}
