#ifndef HANDLERDDC_H
#define HANDLERDDC_H

#include "nmea/nmeahandler.h"

#include <QTimer>

class RemoteDimmingSetup;

// Display dimming control with other bridge equipment. A received command is
// applied by the operation mode of the remote dimming settings, at most once
// in 3 s, and always answered with "R"; in the sending modes a change of the
// current brightness goes out as a command of this unit.
class HandlerDdc : public NmeaHandler
{
    Q_OBJECT

public:
    HandlerDdc(QObject *dataObject, const QString &sentenceId, bool periodic,
        QObject *parent = nullptr, bool proprietary = false, bool relayToUdp = false,
        bool noTalker = false);

    void handle(NmeaMessage *message) override;

    // A command of this unit with the given brightness, or the current one
    // for -1; starts the lock unless it runs.
    void sendDimmingCommand(int brightness);
    void sendReply(const NmeaMessage *received);

    bool isLocked() const { return lockTimer.isActive(); }

private:
    void currentBrightnessChanged(int brightness);
    RemoteDimmingSetup *dimmingSetup() const;

    QTimer lockTimer;
};

#endif // HANDLERDDC_H
