#include "handlerlistregistry.h"

#include "nmea/nmeahandler.h"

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

} // namespace vgrtest
