/*
 * Accepts a received THS only for mode "A", signals the result when the data object is the
 * navigation data, and stores the accepted sentences.
 */
#include "nmea/handlerths.h"

#include "nmea/msgths.h"
#include "nmea/nmeadata.h"
#include "nmea/nmeaoutputdata.h"

HandlerThs::HandlerThs(QObject *dataObject, const QString &sentenceId, bool periodic,
    QObject *parent, bool proprietary, bool relayToUdp, bool noTalker)
    : NmeaHandler(dataObject, sentenceId, periodic, parent, proprietary, relayToUdp, noTalker)
{
    outputData = NmeaOutputData::instance();
}

void HandlerThs::handle(NmeaMessage *received)
{
    const auto *ths = qobject_cast<const MsgThs *>(received);
    // Estimated, manual, simulated and invalid headings are not the ship's.
    messageValid = ths && ths->ModeIndicator()->isValid()
        && ths->ModeIndicator()->getValue() == QLatin1String("A");
    // With any other data object nothing is emitted; the mode check and the storing still happen.
    if (auto *store = qobject_cast<NmeaData *>(dataObject))
        emit store->thsReceived(messageValid);
    if (messageValid)
        storeMessageFields(received);
}
