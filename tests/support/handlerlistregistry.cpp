/*
 * Lets tests fill a handler registry from a ready-made list and read its keys back. The list is
 * captured by a lambda that the base constructor runs, so every handler is filed before the
 * derived constructor body starts. listedKeys puts the proprietary talker in front of proprietary
 * handlers, and keySet drops both order and duplicates.
 */
#include "handlerlistregistry.h"

#include "nmea/nmeahandler.h"
#include "nmea/nmeamessage.h"

namespace vgrtest {

HandlerListRegistry::HandlerListRegistry(const QList<NmeaHandler *> &handlers)
    : NmeaHandlerContainer(
        [handlers](NmeaHandlerContainer *registry) { fileAll(registry, handlers); })
{ }

void HandlerListRegistry::fileAll(
    NmeaHandlerContainer *registry, const QList<NmeaHandler *> &handlers)
{
    const auto file = &HandlerListRegistry::registerHandler;
    for (NmeaHandler *handler : handlers)
        (registry->*file)(handler);
}

QStringList listedKeys(const NmeaHandlerContainer &registry)
{
    QStringList keys;
    for (const NmeaHandler *handler : registry.handlers()) {
        const QString prefix
            = handler->isProprietary() ? NmeaMessage::proprietaryTalker() : QString();
        keys.append(prefix + handler->getSentenceId());
    }
    return keys;
}

QSet<QString> keySet(const QStringList &keys)
{
    return QSet<QString>(keys.begin(), keys.end());
}

} // namespace vgrtest
