/*
 * Handles a received MTW by writing its parameters to the debug output and storing nothing; the
 * constructor points outputData at the NmeaOutputData singleton.
 */
#include "nmea/handlermtw.h"

#include "nmea/nmeamessage.h"
#include "nmea/nmeaoutputdata.h"

#include <QDebug>

HandlerMtw::HandlerMtw(QObject *dataObject, const QString &sentenceId, bool periodic,
    QObject *parent, bool proprietary, bool relayToUdp, bool noTalker)
    : NmeaHandler(dataObject, sentenceId, periodic, parent, proprietary, relayToUdp, noTalker)
{
    outputData = NmeaOutputData::instance();
}

void HandlerMtw::handle(NmeaMessage *received)
{
    qDebug().noquote() << QLatin1String("MSG MTW : ") + received->getParameters();
}
