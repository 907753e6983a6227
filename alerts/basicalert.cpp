#include "alerts/basicalert.h"

#include <QTimer>

#include <limits>

int BasicAlert::escalationTimeSeconds = 30;
int BasicAlert::nextInstanceNumber = 1;
int BasicAlert::silencePeriodMs = 30000;

namespace {
const int newRaiseDelayMs = 3000;
} // namespace

BasicAlert::BasicAlert(QObject *parent, int alertIdentifier, int priority, int category,
    int escalation, bool rectifiedNeedsAck, int escalationSeconds)
    : QObject(parent)
    , alertIdentifier(alertIdentifier)
    , instanceNumber(nextInstanceNumber++)
    , priority(priority)
    , definedPriority(priority)
    , category(category)
    , escalation(escalation)
    , rectifiedNeedsAck(rectifiedNeedsAck)
{
    static const int registered = qRegisterMetaType<AlertState>("AlertState");
    Q_UNUSED(registered)
    escalationTimeSeconds = escalationSeconds;
}

void BasicAlert::markRaisePending(bool conditionNormal)
{
    if (!conditionNormal && alertIdentifier == 0)
        pendingState = ActiveUnacknowledged;
}

void BasicAlert::renotify()
{
    previousState = state;
    notifyChange();
}

bool BasicAlert::isAlarmOrWarning() const
{
    return priority == Alarm || priority == Warning;
}

void BasicAlert::notifyChange()
{
    if (++revisionCounter > 99)
        revisionCounter = 1;
    newFlag = true;
    if (changeFlag && alertIdentifier != 0)
        emit alrStateChanged(alertIdentifier, instanceNumber, state);
    if (state == ActiveUnacknowledged && previousState == Normal) {
        // The late report carries what the alert is by then, not what it was.
        QTimer::singleShot(newRaiseDelayMs, this,
            [this] { emit stateChanged(alertIdentifier, instanceNumber, state); });
    } else {
        emit stateChanged(alertIdentifier, instanceNumber, state);
    }
}

void BasicAlert::enter(AlertState newState)
{
    if (state == ActiveSilenced && newState != ActiveSilenced)
        endSilence();
    previousState = state;
    state = newState;
    changeFlag = true;
    notifyChange();
}

void BasicAlert::activate()
{
    if (state == ActiveSilenced)
        endSilence();
    previousState = state;
    state = ActiveUnacknowledged;
    if (alertIdentifier == 0)
        return;
    if (!escalationTimer) {
        escalationTimer = new QTimer(this);
        escalationTimer->setSingleShot(true);
        connect(escalationTimer, &QTimer::timeout, this, &BasicAlert::escalationTimeout);
    }
    startEscalationTimer();
    changeFlag = true;
    notifyChange();
}

void BasicAlert::startEscalationTimer()
{
    if (escalationTimeSeconds == 0)
        return;
    // A time beyond what a timer holds waits as long as a timer can.
    const qint64 milliseconds = qint64(escalationTimeSeconds) * 1000;
    escalationTimer->start(int(qBound<qint64>(0, milliseconds, std::numeric_limits<int>::max())));
}

void BasicAlert::stopEscalationTimer()
{
    if (escalationTimer)
        escalationTimer->stop();
}

void BasicAlert::reactivate()
{
    switch (state) {
    case ActiveResponsibilityTransferred:
        activate();
        break;
    case RectifiedUnacknowledged:
        changeFlag = true;
        silenced = false;
        escalationPending = false;
        activate();
        break;
    case Normal:
        // The first notification of the new raise carries revision 1.
        escalationCounter = 0;
        revisionCounter = 0;
        changeFlag = true;
        silenced = false;
        escalationPending = false;
        priority = definedPriority;
        activate();
        break;
    default:
        break;
    }
}

void BasicAlert::enterNormal()
{
    enter(Normal);
    if (escalatedToAlarm)
        ++alertIdentifier;
    escalatedToAlarm = false;
}

void BasicAlert::enterSilenced()
{
    previousState = state;
    state = ActiveSilenced;
    changeFlag = true;
    // One silence period per alert, started anew by every silence: the
    // period of an earlier silence must not end this one early. A silence
    // given back at the end of a test keeps the period it had.
    if (stateBeforeTest != ActiveSilenced) {
        if (!silenceTimer) {
            silenceTimer = new QTimer(this);
            silenceTimer->setObjectName(QStringLiteral("silenceTimer"));
            silenceTimer->setSingleShot(true);
            connect(silenceTimer, &QTimer::timeout, this, &BasicAlert::silenceTimeout);
        }
        silenceTimer->start(silencePeriodMs);
    }
    notifyChange();
}

// The alert leaves ActiveSilenced by a command: the silence is over, and an
// escalation held back for it is dropped, as the operator has dealt with the
// alert. During a test the silence saved with the state before the test goes
// on.
void BasicAlert::endSilence()
{
    if (stateBeforeTest == ActiveSilenced)
        return;
    if (silenceTimer)
        silenceTimer->stop();
    silenced = false;
    escalationPending = false;
}

void BasicAlert::applyAcknowledge()
{
    switch (state) {
    case RectifiedUnacknowledged:
        enterNormal();
        break;
    case ActiveUnacknowledged:
    case ActiveSilenced:
    case ActiveResponsibilityTransferred:
        enter(ActiveAcknowledged);
        break;
    default:
        break;
    }
}

void BasicAlert::escalationTimeout()
{
    if (escalationTimer) {
        escalationTimer->stop();
        escalationTimer->deleteLater();
        escalationTimer = nullptr;
    }
    if (alertDeactivated || escalation == None || escalationPending
        || (state != ActiveUnacknowledged && state != ActiveSilenced))
        return;
    if (silenced) {
        escalationPending = true;
        return;
    }
    if (++escalationCounter > 9)
        escalationCounter = 1;
    if (escalation == WarningToWarning) {
        priority = Warning;
        activate();
    } else if (escalation == WarningToAlarm) {
        // The warning ends under its own identifier; the same instance stands
        // as the alarm one identifier below it until it returns to Normal.
        enterNormal();
        escalationCounter = 0;
        revisionCounter = 0;
        --alertIdentifier;
        escalatedToAlarm = true;
        priority = Alarm;
        activate();
        stopEscalationTimer();
    }
}

void BasicAlert::silenceTimeout()
{
    silenced = false;
    changeFlag = true;
    if (escalationPending) {
        escalationPending = false;
        // An escalation that fell due during the silence is carried out only
        // if the alert is still silenced: an alert acknowledged, rectified or
        // transferred meanwhile must not come back as unacknowledged.
        if (state != ActiveSilenced)
            return;
        state = ActiveUnacknowledged;
        escalationTimeout();
    } else if (state == ActiveSilenced) {
        state = ActiveUnacknowledged;
        notifyChange();
    }
}

void BasicAlert::setAlertIdentifier(int alertIdentifier)
{
    if (alertIdentifier != 0) {
        this->alertIdentifier = alertIdentifier;
        if (pendingState == ActiveUnacknowledged) {
            reactivate();
            pendingState = Normal;
        }
    } else {
        enterNormal();
        this->alertIdentifier = 0;
    }
}

void BasicAlert::setEscaltionTime(int escaltionTime)
{
    escalationTimeSeconds = escaltionTime;
}

void BasicAlert::setAlertDeactivated(bool alertDeactivated)
{
    if (alertDeactivated) {
        stopEscalationTimer();
        clearAlert();
        if (isAlarmOrWarning())
            applyAcknowledge();
    }
    this->alertDeactivated = alertDeactivated;
}

void BasicAlert::clearNewChangePresentFlags()
{
    changeFlag = false;
    newFlag = false;
}

void BasicAlert::setAlertCategory(AlertCategory category)
{
    this->category = category;
}

void BasicAlert::setAlertCategory(int category)
{
    this->category = category;
}

void BasicAlert::raiseAlert()
{
    if (alertDeactivated || alertIdentifier == 0)
        return;
    reactivate();
}

void BasicAlert::clearAlert()
{
    switch (state) {
    case ActiveUnacknowledged:
        if (isAlarmOrWarning() && rectifiedNeedsAck)
            enter(RectifiedUnacknowledged);
        else
            enterNormal();
        break;
    case ActiveSilenced:
        if (rectifiedNeedsAck)
            enter(RectifiedUnacknowledged);
        else
            enterNormal();
        break;
    case ActiveAcknowledged:
    case ActiveResponsibilityTransferred:
        enterNormal();
        break;
    default:
        break;
    }
}

void BasicAlert::acknowledgeAlert()
{
    if (isAlarmOrWarning())
        applyAcknowledge();
}

void BasicAlert::silenceAlert()
{
    if (!isAlarmOrWarning() || state != ActiveUnacknowledged)
        return;
    silenced = true;
    enterSilenced();
}

void BasicAlert::transferResponsibility()
{
    if (!isAlarmOrWarning())
        return;
    switch (state) {
    case ActiveUnacknowledged:
    case ActiveSilenced:
    case ActiveAcknowledged:
        enter(ActiveResponsibilityTransferred);
        break;
    case RectifiedUnacknowledged:
        enterNormal();
        break;
    default:
        break;
    }
}

void BasicAlert::testAlert()
{
    stateBeforeTest = state;
    escalationCounter = 0;
    revisionCounter = 0;
    state = Normal;
    changeFlag = true;
    silenced = false;
    escalationPending = false;
    priority = definedPriority;
    activate();
}

void BasicAlert::stopTestAlert()
{
    clearAlert();
    if (isAlarmOrWarning())
        applyAcknowledge();
    switch (stateBeforeTest) {
    case ActiveUnacknowledged:
        reactivate();
        break;
    case ActiveSilenced:
        // The silence goes on for the rest of its period; one that ran out
        // during the test ends as its expiry would have ended it.
        if (silenceTimer && silenceTimer->isActive())
            enterSilenced();
        else
            reactivate();
        break;
    case ActiveAcknowledged:
        enter(ActiveAcknowledged);
        break;
    case ActiveResponsibilityTransferred:
        enter(ActiveResponsibilityTransferred);
        break;
    default:
        break;
    }
    stateBeforeTest = Normal;
}
