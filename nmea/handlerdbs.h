#ifndef HANDLERDBS_H
#define HANDLERDBS_H

#include "nmea/nmeahandler.h"

// Depth below the surface of other equipment: the three depths are stored
// in the navigation data and sent from there, with their units.
class HandlerDbs : public NmeaHandler
{
    Q_OBJECT

public:
    using NmeaHandler::NmeaHandler;
};

#endif // HANDLERDBS_H
