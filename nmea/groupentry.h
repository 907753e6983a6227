#ifndef GROUPENTRY_H
#define GROUPENTRY_H

#include "nmea/nmeamessage.h"

#include <QString>

#include <memory>

// One received sentence of a group kept by a multi-sentence handler: a copy
// of the message, the key it is filed under and how many validity ticks it
// has lived of the ticks it may live.
struct GroupEntry
{
    GroupEntry(NmeaMessage *ownedMessage, const QString &entryKey, int ageLimit)
        : message(ownedMessage), key(entryKey), limit(ageLimit)
    { }

    std::unique_ptr<NmeaMessage> message;
    QString key;
    int age = 0;
    int limit;
};

#endif // GROUPENTRY_H
