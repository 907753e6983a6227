#ifndef NAVIGATIONREGISTRY_H
#define NAVIGATIONREGISTRY_H

#include "nmea/nmeahandlercontainer.h"

class HandlerDtm;
class HandlerGga;
class HandlerGll;
class HandlerGsa;
class HandlerGst;
class HandlerGsv;
class HandlerRmc;
class HandlerZda;

// A registry holding the position, time and satellite handlers with the
// arguments the product's registration gives them, GSV and GST included.
class NavigationRegistry : public NmeaHandlerContainer
{
public:
    NavigationRegistry();

    HandlerGga *gga() const;
    HandlerGll *gll() const;
    HandlerRmc *rmc() const;
    HandlerZda *zda() const;
    HandlerDtm *dtm() const;
    HandlerGsa *gsa() const;
    HandlerGsv *gsv() const;
    HandlerGst *gst() const;

private:
    // Static: it runs inside the base constructor.
    static void registerNavigationHandlers(NmeaHandlerContainer *registry);
};

#endif // NAVIGATIONREGISTRY_H
