#ifndef HANDLERVBW_H
#define HANDLERVBW_H

#include "nmea/nmeahandler.h"

#include <initializer_list>

class MsgVbw;
class ValidatedFloatProperty;
class ValidatedStringProperty;

// Receives water and ground speeds: a speed whose status reads "V" is not
// taken, and any such status makes the whole sentence invalid.
class HandlerVbw : public NmeaHandler
{
    Q_OBJECT

public:
    HandlerVbw(QObject *dataObject, const QString &sentenceId, bool periodic,
        QObject *parent = nullptr, bool proprietary = false, bool relayToUdp = false,
        bool noTalker = false);

    void handle(NmeaMessage *message) override;

    // Marks each speed of the VBW fields whose status reads "V" invalid;
    // true when no status did.
    static bool invalidateUnconfirmedSpeeds(MsgVbw *message);
    // Marks the speeds invalid when the status reads "V"; true when it does
    // not.
    static bool invalidateUnlessConfirmed(const ValidatedStringProperty *status,
        std::initializer_list<ValidatedFloatProperty *> speeds);

protected:
    // The same speeds under an address of their own, into the navigation
    // data, periodic.
    HandlerVbw(const QString &sentenceId, bool noTalker, QObject *parent);
};

#endif // HANDLERVBW_H
