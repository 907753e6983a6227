#include "logging/comms/communicationslogging.h"

#include "logging/comms/inputerrorlogger.h"
#include "logging/comms/messagelogger.h"

namespace {
CommunicationsLogging *logging = nullptr;
const int entryLimit = 500;
} // namespace

void CommunicationsLogging::create(
    CommsLoggingSetup *settings, ESStorageDeviceController *storage, bool internalStorageOnly)
{
    Q_UNUSED(settings)
    Q_UNUSED(storage)
    Q_UNUSED(internalStorageOnly)
    if (!logging)
        logging = new CommunicationsLogging;
}

CommunicationsLogging *CommunicationsLogging::instance()
{
    return logging;
}

CommunicationsLogging::CommunicationsLogging()
    : QObject(nullptr)
    , inputLogger(new MessageLogger(QString(), entryLimit, this))
    , outputLogger(new MessageLogger(QString(), entryLimit, this))
    , errorLogger(new InputErrorLogger(QString(), entryLimit, this))
{ }
