#ifndef BASICALERT_H
#define BASICALERT_H

#include "alerts/alertvocabulary.h"

#include <QMetaType>
#include <QObject>

class QTimer;

// One instance of one alert type of the bridge alert engine: its state,
// priority, category and escalation rule, the transitions of acknowledgement,
// silencing, rectification, responsibility transfer, escalation and test, and
// the revision and escalation counters. Every change is announced to the ALF
// and ALR sentence builders. A command that does not apply to the current
// state is ignored. Main thread only.
class BasicAlert : public QObject
{
    Q_OBJECT

public:
    // Every construction sets the escalation time of all alerts to
    // escalationSeconds and takes the next instance number.
    BasicAlert(QObject *parent, int alertIdentifier, int priority, int category, int escalation,
        bool rectifiedNeedsAck, int escalationSeconds);

    int getAlertIdentifier() const { return alertIdentifier; }
    int getInstanceNumber() const { return instanceNumber; }
    int getPriority() const { return priority; }
    void setPriority(int value) { priority = value; }
    int getDefinedPriority() const { return definedPriority; }
    void setDefinedPriority(int value) { definedPriority = value; }
    int getCategory() const { return category; }
    int getEscalation() const { return escalation; }
    void setEscalation(int value) { escalation = value; }
    bool getRectifiedNeedsAck() const { return rectifiedNeedsAck; }
    AlertState getState() const { return state; }
    AlertState getPreviousState() const { return previousState; }
    bool isNormal() const { return state == Normal; }
    int getEscalationCounter() const { return escalationCounter; }
    int getRevisionCounter() const { return revisionCounter; }
    bool getChangeFlag() const { return changeFlag; }
    bool getNewFlag() const { return newFlag; }
    bool getAlertDeactivated() const { return alertDeactivated; }
    static int getEscalationTimeSeconds() { return escalationTimeSeconds; }
    // How long a silence lasts, for all alerts: 30000 ms unless set.
    static void setSilencePeriodMs(int msecs) { silencePeriodMs = msecs; }

    // false (the condition is not normal) while the alert has no identifier:
    // the raise waits for setAlertIdentifier.
    void markRaisePending(bool state);
    // Announces the alert again, after a change of its text.
    void renotify();

signals:
    // At once, or 3000 ms after a new raise with the values current then.
    void stateChanged(int alert_identifier, int instance_number, AlertState state);
    // Only after a transition and only with an identifier.
    void alrStateChanged(int alert_identifier, int instance_number, AlertState state);
    // Declared for an alarm escalation; nothing emits it.
    void alarmEscalated(int alert_identifier, int instance_number);

private slots:
    void silenceTimeout();
    void escalationTimeout();

public slots:
    void setAlertIdentifier(int alertIdentifier);
    void setEscaltionTime(int escaltionTime);
    void setAlertDeactivated(bool alertDeactivated);
    void clearNewChangePresentFlags();
    void setAlertCategory(AlertCategory category);
    void setAlertCategory(int category);
    void raiseAlert();
    void clearAlert();
    void acknowledgeAlert();
    void silenceAlert();
    void transferResponsibility();
    void testAlert();
    void stopTestAlert();

private:
    bool isAlarmOrWarning() const;
    void notifyChange();
    void enter(AlertState newState);
    void activate();
    void reactivate();
    void enterNormal();
    void enterSilenced();
    void endSilence();
    void applyAcknowledge();
    void startEscalationTimer();
    void stopEscalationTimer();

    static int escalationTimeSeconds;
    static int nextInstanceNumber;
    static int silencePeriodMs;

    int alertIdentifier;
    const int instanceNumber;
    int priority;
    int definedPriority;
    int category;
    int escalation;
    const bool rectifiedNeedsAck;
    int escalationCounter = 0;
    int revisionCounter = 1;
    bool silenced = false;
    bool escalationPending = false;
    bool escalatedToAlarm = false;
    AlertState state = Normal;
    AlertState previousState = Normal;
    AlertState pendingState = Normal;
    bool changeFlag = false;
    bool newFlag = false;
    bool alertDeactivated = false;
    AlertState stateBeforeTest = Normal;
    QTimer *escalationTimer = nullptr;
    QTimer *silenceTimer = nullptr;
};

Q_DECLARE_METATYPE(AlertState)

#endif // BASICALERT_H
