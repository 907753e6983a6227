#ifndef NMEAPERIODICALSENDER_H
#define NMEAPERIODICALSENDER_H

#include <QList>
#include <QObject>
#include <QString>

class ESAlertSetup;
class NmeaHandler;
class NmeaHandlerContainer;
class QTimer;
class SignalEmitter;
class TmpPortsSetupAdapter;

// Sends the sentences of the periodic handlers on their own ports: one pass
// per tick, each handler counting ticks up to its period. A pass collects the
// due sentences per port and hands them to the communication controller on
// the handlers' relay; heartbeats and depth sentences travel one per
// emission, everything else due on a port in one list.
//
// The timer is single shot and restarted at the end of each pass, so passes
// never overlap.
class NmeaPeriodicalSender : public QObject
{
    Q_OBJECT

public:
    // Visits the handlers the registry holds now (the unit's own registry
    // unless another is given); handlers filed later are not visited.
    explicit NmeaPeriodicalSender(
        QObject *parent = nullptr, const NmeaHandlerContainer *registry = nullptr);

    void start(TmpPortsSetupAdapter *portsSetup);
    // A running timer keeps its current expiry; the next start uses the new
    // interval.
    void setInterval(int milliseconds);
    int interval() const { return intervalMs; }
    // The settings whose AlertGroup decides whether a heartbeat also goes
    // out as an alert message; without them it never does.
    void setAlertSetup(ESAlertSetup *setup) { alertSetup = setup; }
    QTimer *getTimer() const { return timer; }

public slots:
    void sendPeriodicalFromTimeout();
    void sendPeriodicalMessages(int id);
    void restartTimer();

private:
    // Heartbeats and depth sentences, found anywhere in the sentence text.
    static bool travelsAlone(const QString &sentence);
    bool isAlertGroupSet() const;

    QTimer *timer;
    int intervalMs = 1000;
    QList<NmeaHandler *> handlers;
    SignalEmitter *relay;
    TmpPortsSetupAdapter *portsSetup = nullptr;
    ESAlertSetup *alertSetup = nullptr;
};

#endif // NMEAPERIODICALSENDER_H
