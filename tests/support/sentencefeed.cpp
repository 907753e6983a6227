/*
 * Drives NMEA handlers directly in tests. feedSentence repeats the receive path and reports how
 * far a sentence got, and handleParameters skips the sentence check. sentence and
 * requestedSentence build texts, and validityTicks fires the shared validity timer. Messages are
 * owned by unique_ptr and deleted when each function returns.
 */
#include "sentencefeed.h"

#include "nmea/nmeahandler.h"
#include "nmea/nmeahandlercontainer.h"
#include "nmea/nmeamessage.h"
#include "nmea/validatedproperty.h"

#include <QTimer>

#include <memory>

namespace vgrtest {

FeedResult feedSentence(const NmeaHandlerContainer &registry, const QString &sentence,
    const QString &sourcePort, const QString &sourceSfi)
{
    FeedResult result;
    result.checkResult = validateSentence(sentence);
    // Each early return leaves handled false, and the results not yet reached keep their defaults.
    if (result.checkResult != SentenceValid)
        return result;
    const int comma = sentence.indexOf(QLatin1Char(','));
    // For "$SDDPT,..." the address is "SDDPT", giving talker "SD" and id "DPT".
    const QString address = sentence.mid(1, comma - 1);
    const bool proprietary = address.startsWith(NmeaMessage::proprietaryTalker());
    const QString talker = proprietary ? NmeaMessage::proprietaryTalker() : address.left(2);
    const QString id = proprietary ? address.mid(talker.length()) : address.mid(2);
    const std::unique_ptr<NmeaMessage> message(createMessage(talker, id));
    if (!message)
        return result;
    // Without "*", checksum and line end.
    const int star = sentence.lastIndexOf(QLatin1Char('*'));
    // The parameter text runs from after the first comma up to the last "*".
    result.parseResult = message->deserializeParamaters(sentence.mid(comma + 1, star - comma - 1));
    if (result.parseResult != NmeaMessage::ParseOk)
        return result;
    message->setSourcePort(sourcePort);
    message->setSourceSfi(sourceSfi);
    NmeaHandler *handler = registry.findHandler(talker, id);
    if (!handler)
        return result;
    handler->handle(message.get());
    result.handled = true;
    result.messageValid = handler->isMessageValid();
    return result;
}

int handleParameters(NmeaHandler *handler, const QString &talker, const QString &parameters)
{
    const std::unique_ptr<NmeaMessage> message(createMessage(talker, handler->getSentenceId()));
    const int result = message->deserializeParamaters(parameters);
    // A parse failure never reaches the handler, but its code is still returned.
    if (result == NmeaMessage::ParseOk)
        handler->handle(message.get());
    return result;
}

QString sentence(const QString &body)
{
    return QLatin1Char('$') + appendChecksum(body);
}

QString requestedSentence(NmeaHandler *handler)
{
    const std::unique_ptr<NmeaMessage> message(
        createMessage(handler->getTalker(), handler->getSentenceId()));
    handler->fillMessage(message.get());
    return message->buildSentence();
}

void validityTicks(int count)
{
    QTimer *timer = ValidatedProperty::validityTimer();
    // A null timer, or a count of zero or less, sends no tick.
    for (int tick = 0; tick < count && timer; ++tick)
        QMetaObject::invokeMethod(timer, "timeout");
}

} // namespace vgrtest
