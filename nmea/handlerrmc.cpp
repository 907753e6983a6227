/*
 * Checks a received RMC and, when it passes, stores it twice: first in the RMC store of its source
 * port, then in the navigation data. It then signals that an RMC came. The constructor turns on
 * replay.
 */
#include "nmea/handlerrmc.h"

#include "nmea/msgrmc.h"
#include "nmea/nmeadata.h"
#include "nmea/rmcdata.h"

#include <QDebug>

HandlerRmc::HandlerRmc(QObject *dataObject, const QString &sentenceId, bool periodic,
    QObject *parent, bool proprietary, bool relayToUdp, bool noTalker)
    : NmeaHandler(dataObject, sentenceId, periodic, parent, proprietary, relayToUdp, noTalker)
{
    enableReplay();
}

void HandlerRmc::handle(NmeaMessage *received)
{
    NmeaData *data = NmeaData::instance();
    dataObject = data->getRmcData(NmeaData::sourceOfPort(received->getSourcePort()));
    auto *rmc = qobject_cast<MsgRmc *>(received);
    const QString navigationalStatus = rmc ? rmc->NavigationalStatus()->getValue() : QString();
    static const QString goodModes = QStringLiteral("ADFPR");
    const QString mode = rmc ? rmc->ModeIndicator()->getValue() : QString();
    // The length test matters because every string contains the empty string, so an empty mode
    // would pass goodModes.contains. A mode of "N" or "AD" is refused.
    messageValid = rmc && rmc->Status()->getValue() != QLatin1String("V")
        && navigationalStatus != QLatin1String("V") && mode.length() == 1
        && goodModes.contains(mode);
    if (!messageValid) {
        // A refused sentence stores nothing and emits no signal, and dataObject keeps pointing at
        // the source store.
        received->setAllFieldsSafe(false);
        qDebug("RMC NOT valid!");
        return;
    }
    // The values are safe for navigation only when the sender says so.
    received->setAllFieldsSafe(navigationalStatus == QLatin1String("S"));
    storeMessageFields(received);
    // Switching dataObject after the first store puts the same fields into both stores; dataObject
    // keeps pointing at the navigation data afterwards.
    dataObject = data;
    storeMessageFields(received);
    emit data->rmcReceived(true);
}
