/*
 * Builds a registry that files the eight navigation handlers while the base constructor runs. All
 * of them share the NmeaData instance, and ZDA gets only its ZDA part. Each typed accessor asks
 * the registry for talker "SD" and the sentence id, then static_casts the result, so the id passed
 * must belong to a handler of that type.
 */
#include "navigationregistry.h"

#include "nmea/handlerdtm.h"
#include "nmea/handlergga.h"
#include "nmea/handlergll.h"
#include "nmea/handlergsa.h"
#include "nmea/handlergst.h"
#include "nmea/handlergsv.h"
#include "nmea/handlerrmc.h"
#include "nmea/handlerzda.h"
#include "nmea/nmeadata.h"
#include "nmea/zdadata.h"

namespace {
template <typename Handler> Handler *found(const NmeaHandlerContainer *registry, const char *id)
{
    // static_cast does no type check. A null pointer from findHandler stays null, but a handler of
    // another class filed under that id would be cast without complaint.
    return static_cast<Handler *>(registry->findHandler(QStringLiteral("SD"), QLatin1String(id)));
}
} // namespace

NavigationRegistry::NavigationRegistry()
    : NmeaHandlerContainer(&NavigationRegistry::registerNavigationHandlers)
{ }

void NavigationRegistry::registerNavigationHandlers(NmeaHandlerContainer *registry)
{
    NmeaData *data = NmeaData::instance();
    const auto file = &NavigationRegistry::registerHandler;
    (registry->*file)(new HandlerGga(data, QStringLiteral("GGA"), true, registry));
    (registry->*file)(new HandlerGsa(data, QStringLiteral("GSA"), true, registry));
    (registry->*file)(new HandlerGll(data, QStringLiteral("GLL"), true, registry));
    (registry->*file)(new HandlerZda(data->getZdaData(), QStringLiteral("ZDA"), true, registry));
    (registry->*file)(new HandlerRmc(data, QStringLiteral("RMC"), false, registry));
    (registry->*file)(new HandlerDtm(data, QStringLiteral("DTM"), true, registry));
    (registry->*file)(new HandlerGst(data, QStringLiteral("GST"), true, registry));
    (registry->*file)(new HandlerGsv(data, QStringLiteral("GSV"), true, registry));
}

HandlerGga *NavigationRegistry::gga() const
{
    return found<HandlerGga>(this, "GGA");
}

HandlerGll *NavigationRegistry::gll() const
{
    return found<HandlerGll>(this, "GLL");
}

HandlerRmc *NavigationRegistry::rmc() const
{
    return found<HandlerRmc>(this, "RMC");
}

HandlerZda *NavigationRegistry::zda() const
{
    return found<HandlerZda>(this, "ZDA");
}

HandlerDtm *NavigationRegistry::dtm() const
{
    return found<HandlerDtm>(this, "DTM");
}

HandlerGsa *NavigationRegistry::gsa() const
{
    return found<HandlerGsa>(this, "GSA");
}

HandlerGsv *NavigationRegistry::gsv() const
{
    return found<HandlerGsv>(this, "GSV");
}

HandlerGst *NavigationRegistry::gst() const
{
    return found<HandlerGst>(this, "GST");
}
