#ifndef HANDLERLISTREGISTRY_H
#define HANDLERLISTREGISTRY_H

#include "nmea/nmeahandlercontainer.h"

#include <QList>
#include <QSet>
#include <QStringList>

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

// The keys of the handlers a registry lists, in its order; proprietary
// ones with "PZVQ" in front ("DDC", "PZVQPAIR").
QStringList listedKeys(const NmeaHandlerContainer &registry);
// The keys as a set, for comparing a table whose order is not kept.
QSet<QString> keySet(const QStringList &keys);

} // namespace vgrtest

#endif // HANDLERLISTREGISTRY_H
