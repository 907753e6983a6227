#include "nmea/nmeaoutputdata.h"

#include "nmea/nmeamessage.h"

NmeaOutputData *NmeaOutputData::instance()
{
    // Lives as long as the process; handlers send from it.
    static NmeaOutputData *const store = new NmeaOutputData;
    return store;
}

NmeaOutputData::NmeaOutputData() : QObject(nullptr)
{
    NmeaMessage::initializeProperties(this);
}
