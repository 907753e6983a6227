#include "nmea/nmeahandlercontainer.h"

#include "nmea/nmeahandler.h"
#include "nmea/nmeamessage.h"

NmeaHandlerContainer *NmeaHandlerContainer::instance()
{
    static NmeaHandlerContainer *const registry = new NmeaHandlerContainer;
    return registry;
}

NmeaHandlerContainer::NmeaHandlerContainer() : QObject(nullptr)
{
    registerHandlers();
    listHandlers();
}

NmeaHandlerContainer::NmeaHandlerContainer(
    const std::function<void(NmeaHandlerContainer *)> &registration)
    : QObject(nullptr)
{
    registration(this);
    listHandlers();
}

void NmeaHandlerContainer::registerHandlers()
{
    // The handler sets of the products register here with their sentences.
}

void NmeaHandlerContainer::registerHandler(NmeaHandler *handler)
{
    handler->setParent(this);
    QHash<QString, NmeaHandler *> &table
        = handler->isProprietary() ? proprietaryHandlers : standardHandlers;
    table.insert(handler->getSentenceId(), handler);
}

void NmeaHandlerContainer::listHandlers()
{
    handlerList = standardHandlers.values() + proprietaryHandlers.values();
}

NmeaHandler *NmeaHandlerContainer::findHandler(
    const QString &talker, const QString &sentenceId) const
{
    const QHash<QString, NmeaHandler *> &table
        = talker == NmeaMessage::proprietaryTalker() ? proprietaryHandlers : standardHandlers;
    return table.value(sentenceId, nullptr);
}
