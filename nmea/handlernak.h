#ifndef HANDLERNAK_H
#define HANDLERNAK_H

#include "nmea/nmeahandler.h"

// Negative acknowledgements: sent for refused commands, with the port the
// refused command came from as its own port; a received one changes nothing.
class HandlerNak : public NmeaHandler
{
    Q_OBJECT

public:
    using NmeaHandler::NmeaHandler;
};

#endif // HANDLERNAK_H
