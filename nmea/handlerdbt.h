#ifndef HANDLERDBT_H
#define HANDLERDBT_H

#include "nmea/nmeahandler.h"

// Depth below the transducer of other equipment: the three depths are
// stored in the navigation data and sent from there, with their units.
class HandlerDbt : public NmeaHandler
{
    Q_OBJECT

public:
    using NmeaHandler::NmeaHandler;
};

#endif // HANDLERDBT_H
