#ifndef HANDLERPZVQVMPCGTER_H
#define HANDLERPZVQVMPCGTER_H

#include "nmea/nmeahandler.h"

// The error counter command of a service tool on the network: 0 asks for the
// last network sentence error, 1 for the table of all network error counts,
// 9 for the table and then clears every counter. Any other value, or a
// command without a valid number, is ignored. The replies go out through the
// handlers of their own sentences, so their port lists decide where.
class HandlerPzvqVmpcgter : public NmeaHandler
{
    Q_OBJECT

public:
    HandlerPzvqVmpcgter(QObject *dataObject, const QString &sentenceId, bool periodic,
        QObject *parent = nullptr, bool proprietary = true, bool relayToUdp = false,
        bool noTalker = false);

    void handle(NmeaMessage *message) override;
    void sendErrorCode();
    void sendErrorTable();

private:
    NmeaHandler *replyHandler(const QString &sentenceId) const;
};

#endif // HANDLERPZVQVMPCGTER_H
