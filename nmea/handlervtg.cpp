#include "nmea/handlervtg.h"

#include "nmea/msgvtg.h"
#include "nmea/nmeadata.h"

HandlerVtg::HandlerVtg(QObject *dataObject, const QString &sentenceId, bool periodic,
    QObject *parent, bool proprietary, bool relayToUdp, bool noTalker)
    : NmeaHandler(dataObject, sentenceId, periodic, parent, proprietary, relayToUdp, noTalker)
{
    enableReplay();
}

void HandlerVtg::handle(NmeaMessage *received)
{
    const auto *vtg = qobject_cast<const MsgVtg *>(received);
    const QString mode
        = vtg && vtg->ModeIndicator()->isValid() ? vtg->ModeIndicator()->getValue() : QString();
    // Autonomous, differential and precise fixes are real; estimated, manual,
    // simulated and invalid ones are neither stored nor sent on.
    messageValid
        = mode == QLatin1String("A") || mode == QLatin1String("D") || mode == QLatin1String("P");
    emit NmeaData::instance()->vtgReceived(messageValid);
    if (messageValid)
        storeMessageFields(received);
}
