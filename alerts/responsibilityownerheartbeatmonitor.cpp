/*
 * Each monitor hands the heartbeats of its talker, and of its SFI when one is set, from the
 * process-wide receiver to a time-out evaluator it owns; stopWatching cuts both the heartbeats and
 * the tick counting.
 */
#include "alerts/responsibilityownerheartbeatmonitor.h"

#include "alerts/heartbeatreceiver.h"
#include "alerts/signalextender.h"
#include "alerts/timeoutconditionevaluator.h"

namespace {
// Between 60 and 61 s after the last heartbeat.
const int heartbeatTimeoutTicks = 61;
} // namespace

ResponsibilityOwnerHeartbeatMonitor::ResponsibilityOwnerHeartbeatMonitor(const QString &alertName,
    const QString &sourceTalker, const QString &sourceSfi, QObject *parent)
    : QObject(parent)
    , alertName(alertName)
    , sourceTalker(sourceTalker)
    , sourceSfi(sourceSfi)
    , evaluator(
          new TimeoutConditionEvaluator(alertName, QStringLiteral("HeartbeatMissing"), nullptr))
{
    // A heartbeat after the time-out must not clear the alert raised again.
    evaluator->setSuppressClear(true);
    evaluator->setCountOnSharedTimer(true);
    evaluator->setTimeoutCountLimit(heartbeatTimeoutTicks);
    // Lets the extender make every connection request added since its last call.
    SignalExtender::instance()->makeConnections();
    connect(HeartbeatReceiver::instance(), &HeartbeatReceiver::signalHeartbeatReceived, this,
        &ResponsibilityOwnerHeartbeatMonitor::heartbeatReceived);
}

ResponsibilityOwnerHeartbeatMonitor::~ResponsibilityOwnerHeartbeatMonitor()
{
    delete evaluator;
}

void ResponsibilityOwnerHeartbeatMonitor::stopWatching()
{
    // Cuts every connection from the receiver to this monitor, so no later heartbeat reaches the
    // evaluator.
    disconnect(HeartbeatReceiver::instance(), nullptr, this, nullptr);
    evaluator->setCountOnSharedTimer(false);
}

void ResponsibilityOwnerHeartbeatMonitor::heartbeatReceived(
    QString source_talker, QString source_sfi)
{
    if (source_talker != sourceTalker)
        return;
    // evaluateCondition(true) resets the time-out; a heartbeat from another talker, or from
    // another SFI when one is set, leaves it running.
    if (sourceSfi.isEmpty() || source_sfi == sourceSfi)
        evaluator->evaluateCondition(true);
}
