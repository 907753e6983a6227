#ifndef HANDLERPZVQREBOOT_H
#define HANDLERPZVQREBOOT_H

#include "nmea/nmeahandler.h"

#include <QTimer>

#include <functional>

// The restart handshake of a display with its paired junction box. The
// display sends its command once a second, 11 times in all, and restarts 2 s
// after the junction box answered or at the eleventh second without an
// answer. Over the network only the paired junction box, by the sentence's
// field and by its tag block's source, can start a restart.
class HandlerPzvqReboot : public NmeaHandler
{
    Q_OBJECT

public:
    // What restarts the program on a network interface; it does not return.
    using RestartFunction = std::function<void(const QString &interfaceName)>;

    HandlerPzvqReboot(QObject *dataObject, const QString &sentenceId, bool periodic,
        QObject *parent = nullptr, bool proprietary = true, bool relayToUdp = false,
        bool noTalker = false);

    void handle(NmeaMessage *message) override;

    // Sends REBOOT with this display's SFI and the description ("C" command,
    // "R" reply) and (re)starts the timer.
    void sendReboot(const QString &description);

    // Replaces the program restart, so a test can count restarts.
    void setRestartFunction(const RestartFunction &function) { restart = function; }

private slots:
    void timerTimeout();

private:
    QTimer *rebootTimer;
    bool rebootAnswered = false;
    int rebootSendCount = 0;
    int rebootMaxSends = 10;
    RestartFunction restart;
};

#endif // HANDLERPZVQREBOOT_H
