#ifndef HANDLERIIVBW_H
#define HANDLERIIVBW_H

#include "nmea/handlervbw.h"

// The VBW speeds under the address "IIVBW" whatever talker the unit has.
// Received VBW sentences never reach it: they are found under "VBW".
class HandlerIivbw : public HandlerVbw
{
    Q_OBJECT

public:
    explicit HandlerIivbw(QObject *parent = nullptr);
};

#endif // HANDLERIIVBW_H
