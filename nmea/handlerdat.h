#ifndef HANDLERDAT_H
#define HANDLERDAT_H

#include "nmea/nmeahandler.h"

// The runtime values of the product family in one sentence: each valid
// field becomes the runtime value of its name, marked valid; the sent DAT
// carries exactly the runtime values that are valid.
class HandlerDat : public NmeaHandler
{
    Q_OBJECT

public:
    using NmeaHandler::NmeaHandler;
};

#endif // HANDLERDAT_H
