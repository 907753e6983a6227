#ifndef HANDLERXDR_H
#define HANDLERXDR_H

#include "nmea/nmeahandler.h"

// Draft measurements of other equipment: each accepted measurement whose
// name tells a mounting position becomes the draft of every transducer
// mounted there; the new draft goes to the junction box and into the
// transducer's settings file. The sent XDR carries no measurement.
class HandlerXdr : public NmeaHandler
{
    Q_OBJECT

public:
    // The deepest draft a transducer setting takes, in metres.
    static constexpr float highestDraft = 50.0f;

    HandlerXdr(QObject *dataObject, const QString &sentenceId, bool periodic,
        QObject *parent = nullptr, bool proprietary = false, bool relayToUdp = false,
        bool noTalker = false);

    void handle(NmeaMessage *message) override;

    // The value of the transducers' Position enumeration that a measurement
    // name tells (0 Fwd, 1 Aft, 2 Port, 3 Strb), ignoring case; -1 when it
    // tells none.
    static int positionFromName(const QString &name);
};

#endif // HANDLERXDR_H
