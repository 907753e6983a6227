#ifndef HANDLERLISTREGISTRY_H
#define HANDLERLISTREGISTRY_H

#include "nmea/nmeahandlercontainer.h"

#include <QList>

class NmeaHandler;

namespace vgrtest {

// A registry filing the given handlers (it takes them over), for code that
// looks handlers up or walks them while the unit's own registry holds none.
class HandlerListRegistry : public NmeaHandlerContainer
{
public:
    explicit HandlerListRegistry(const QList<NmeaHandler *> &handlers);

private:
    // Static: it runs inside the base constructor.
    static void fileAll(NmeaHandlerContainer *registry, const QList<NmeaHandler *> &handlers);
};

} // namespace vgrtest

#endif // HANDLERLISTREGISTRY_H
