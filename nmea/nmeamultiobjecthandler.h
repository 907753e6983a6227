#ifndef NMEAMULTIOBJECTHANDLER_H
#define NMEAMULTIOBJECTHANDLER_H

#include "nmea/nmeahandler.h"

#include <QList>
#include <QObject>
#include <QStringList>

// A handler that sends one sentence of its type per data object, each filled
// from its own object (one depth sentence per transducer, for example).
class NmeaMultiObjectHandler : public NmeaHandler
{
    Q_OBJECT

public:
    // The list must not be empty; its first object is the data object.
    NmeaMultiObjectHandler(const QList<QObject *> &dataObjects, const QString &sentenceId,
        bool periodic, QObject *parent = nullptr, bool proprietary = false,
        bool relayToUdp = false);

    QStringList sentenceList() override;

protected:
    QList<QObject *> dataObjects;
};

#endif // NMEAMULTIOBJECTHANDLER_H
