/*
 * Builds one sentence per data object from a single message, which is refilled from each object in
 * turn and built into text before the next fill overwrites it.
 */
#include "nmea/nmeamultiobjecthandler.h"

#include "nmea/nmeamessage.h"

#include <memory>

// The base gets the first object; on an empty list value(0) gives null instead of failing.
NmeaMultiObjectHandler::NmeaMultiObjectHandler(const QList<QObject *> &dataObjects,
    const QString &sentenceId, bool periodic, QObject *parent, bool proprietary, bool relayToUdp)
    : NmeaHandler(
        dataObjects.value(0), sentenceId, periodic, parent, proprietary, relayToUdp, false)
    , dataObjects(dataObjects)
{
    Q_ASSERT(!dataObjects.isEmpty());
}

QStringList NmeaMultiObjectHandler::sentenceList()
{
    const std::unique_ptr<NmeaMessage> toSend(createMessage(talker, sentenceId));
    QStringList sentences;
    // With no message class for the id, the list comes back empty.
    if (!toSend)
        return sentences;
    // The data object stays on the last one afterwards.
    for (QObject *object : qAsConst(dataObjects)) {
        dataObject = outputData = object;
        fillMessage(toSend.get());
        sentences.append(toSend->buildSentence());
    }
    return sentences;
}
