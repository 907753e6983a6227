/*
 * Builds a registry whose handlers are made in the base constructor through fill. Each handler
 * appends to one shared log and keeps its own records. Ids beginning with the proprietary talker
 * are split into that talker and the rest, and recorder makes the same split to find a handler
 * again.
 */
#include "recordinghandlers.h"

#include "nmea/nmeamessage.h"

namespace vgrtest {

namespace {
const QString proprietaryTalker = QStringLiteral("PZVQ");
}

RecordingHandler::RecordingHandler(const QString &sentenceId, bool proprietary, bool relayToUdp,
    std::shared_ptr<QStringList> log, QObject *parent)
    : NmeaHandler(nullptr, sentenceId, false, parent, proprietary, relayToUdp), log(std::move(log))
{ }

void RecordingHandler::handle(NmeaMessage *received)
{
    // Proprietary entries get the talker back, so a handler for "SLP" logs "PZVQSLP".
    log->append((proprietary ? proprietaryTalker : QString()) + received->getSentenceId());
    source = received->getSourcePort() + QLatin1Char(' ') + received->getSourceSfi();
    sentences.append(received->buildSentence());
    objects.append(received);
    // Stores the judgement chosen by setJudgedInvalid as this message's validity.
    messageValid = !judgedInvalid;
}

RecordingRegistry::RecordingRegistry(const QStringList &sentenceIds, const QStringList &relayedIds)
    : RecordingRegistry(sentenceIds, relayedIds, std::make_shared<QStringList>())
{ }

RecordingRegistry::RecordingRegistry(
    const QStringList &sentenceIds, const QStringList &relayedIds, std::shared_ptr<QStringList> log)
    : NmeaHandlerContainer([sentenceIds, relayedIds, log](NmeaHandlerContainer *registry) {
        // The log pointer is captured by value, so the handlers and this object share one list.
        fill(registry, sentenceIds, relayedIds, log);
    })
    , log(std::move(log))
{ }

void RecordingRegistry::fill(NmeaHandlerContainer *registry, const QStringList &sentenceIds,
    const QStringList &relayedIds, const std::shared_ptr<QStringList> &log)
{
    // Static: it runs inside the base constructor.
    const auto file = &RecordingRegistry::registerHandler;
    for (const QString &id : sentenceIds) {
        const bool proprietary = id.startsWith(proprietaryTalker);
        // For example "PZVQSLP" gives "SLP". Relaying is checked against the full id.
        const QString plainId = proprietary ? id.mid(proprietaryTalker.length()) : id;
        (registry->*file)(
            new RecordingHandler(plainId, proprietary, relayedIds.contains(id), log, registry));
    }
}

RecordingHandler *RecordingRegistry::recorder(const QString &sentenceId) const
{
    const bool proprietary = sentenceId.startsWith(proprietaryTalker);
    // Standard ids are looked up under talker "SD" only. The cast assumes every handler found here
    // is a RecordingHandler.
    return static_cast<RecordingHandler *>(proprietary
            ? findHandler(proprietaryTalker, sentenceId.mid(proprietaryTalker.length()))
            : findHandler(QStringLiteral("SD"), sentenceId));
}

} // namespace vgrtest
