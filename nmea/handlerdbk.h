#ifndef HANDLERDBK_H
#define HANDLERDBK_H

#include "nmea/nmeahandler.h"

// Depth below the keel of other equipment: the three depths are stored in
// the navigation data and sent from there, with their units.
class HandlerDbk : public NmeaHandler
{
    Q_OBJECT

public:
    using NmeaHandler::NmeaHandler;
};

#endif // HANDLERDBK_H
