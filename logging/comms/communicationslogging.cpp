#include "logging/comms/communicationslogging.h"

CommunicationsLogging *CommunicationsLogging::instance()
{
    return nullptr;
}
