/*
 * Keeps the junction box's alerts in alertList, which the constructor fills with the eleven
 * children. deserialize updates them from records and signals listeners. alertCount sorts the list
 * before it returns the size, so alertAt positions follow priority order only after alertCount has
 * been called. The display error alert is driven locally: raise, acknowledge and rectify move it
 * between states, and each of them also emits dataReceivedFromCommunication.
 */
#include "datamodel/es_alerts.h"

#include <algorithm>

namespace {
// AlertState numbers this file compares against; 4 has no name here.
enum AlertStateNumber {
    ActiveUnacknowledged = 0,
    ActiveSilenced = 1,
    RectifiedUnacknowledged = 2,
    ActiveAcknowledged = 3,
    Normal = 5
};
// Priority numbers; mustGoBehind handles Caution in its own way.
const int priorityWarning = 1;
const int priorityCaution = 2;
} // namespace

ES_Alerts::ES_Alerts(QObject *parent, const QString &name) : RuntimeSerializableClass(parent, name)
{
    setRecordType(QStringLiteral("Type_Alert"));
    setObjectNumber(objectNumber() + 4000);
    initValidity(true);
    // A fixed list of the eleven children in declaration order. Sorting reorders only this list,
    // never the children themselves.
    alertList = { m_AlarmShallow, m_AlertDeep, m_AlertBottomLost, m_AlertSystemFailure,
        m_AlertSystemInternalFailure, m_AlertPowerFailure, m_AlertPowerReduction,
        m_AlertPowerFailureAC, m_AlertPowerReductionAC, m_AlertUnsynchronizedClock,
        m_AlertDisplayError };
}

bool ES_Alerts::deserialize(const QString &record)
{
    const bool result = RuntimeSerializableClass::deserialize(record);
    // Emits even when the base parse fails, so listeners refresh on every record.
    emit dataReceivedFromCommunication();
    return result;
}

SerializableAlertInfo *ES_Alerts::alertAt(int position) const
{
    // A position outside the list gives nullptr rather than failing.
    return alertList.value(position, nullptr);
}

int ES_Alerts::alertCount()
{
    sortAlertListByPriority();
    return alertList.size();
}

// Returns true when alert a must move behind alert b.
bool ES_Alerts::mustGoBehind(const SerializableAlertInfo *a, const SerializableAlertInfo *b)
{
    // A silenced alert in front is never moved behind anything.
    if (a->AlertState() == ActiveSilenced)
        return false;
    // Same state: the lower priority number goes first, then the later TimeOfActiveUnack goes
    // first.
    if (a->AlertState() == b->AlertState()) {
        if (a->AlertPriority() == b->AlertPriority())
            return a->TimeOfActiveUnack() < b->TimeOfActiveUnack();
        return a->AlertPriority() > b->AlertPriority();
    }
    // Across different states, neither alert moves if either one is a Caution.
    if (a->AlertPriority() == priorityCaution || b->AlertPriority() == priorityCaution)
        return false;
    // Otherwise the smaller state number goes first. For example, ActiveAcknowledged (3) goes
    // behind ActiveUnacknowledged (0).
    return b->AlertState() < a->AlertState();
}

void ES_Alerts::sortAlertListByPriority()
{
    // Only moves: every alert stays in the list exactly once, whatever
    // states, priorities and times the junction box sent.
    const int count = alertList.size();
    // move(i, j) shifts the items between them down, so a new alert reaches i and is compared with
    // each later j.
    for (int i = 0; i < count - 1; ++i) {
        for (int j = i + 1; j < count; ++j) {
            if (mustGoBehind(alertList.at(i), alertList.at(j)))
                alertList.move(i, j);
        }
    }
    // The pass never moves an alert across a Caution or a silenced one, so
    // Normal records could stay in front of active alerts; they go behind
    // them here, each group keeping the order the pass gave it.
    std::stable_partition(alertList.begin(), alertList.end(),
        [](const SerializableAlertInfo *alert) { return alert->AlertState() != Normal; });
}

// Moves ActiveUnacknowledged to ActiveAcknowledged and RectifiedUnacknowledged to Normal. Any
// other state stays as it is, but the signal is still emitted.
void ES_Alerts::acknowledgeDisplayErrorAlert()
{
    if (m_AlertDisplayError->AlertState() == ActiveUnacknowledged)
        m_AlertDisplayError->setAlertState(ActiveAcknowledged);
    else if (m_AlertDisplayError->AlertState() == RectifiedUnacknowledged)
        m_AlertDisplayError->setAlertState(Normal);
    emit dataReceivedFromCommunication();
}

// Moves ActiveUnacknowledged to RectifiedUnacknowledged and ActiveAcknowledged to Normal. Other
// states are left unchanged.
void ES_Alerts::rectifyDisplayErrorAlert()
{
    if (m_AlertDisplayError->AlertState() == ActiveUnacknowledged)
        m_AlertDisplayError->setAlertState(RectifiedUnacknowledged);
    else if (m_AlertDisplayError->AlertState() == ActiveAcknowledged)
        m_AlertDisplayError->setAlertState(Normal);
    emit dataReceivedFromCommunication();
}

void ES_Alerts::raiseDisplayErrorAlert()
{
    // Sets every alert to Normal first, this one included, so afterwards only the display error is
    // active.
    for (SerializableAlertInfo *alert : qAsConst(alertList))
        alert->setAlertState(Normal);
    // Text and Warning priority are written on every raise.
    m_AlertDisplayError->setAlertText(QStringLiteral("CX40 Comms Fail"));
    m_AlertDisplayError->setAlertPriority(priorityWarning);
    m_AlertDisplayError->setAlertState(ActiveUnacknowledged);
    emit dataReceivedFromCommunication();
}

// Unlike the display error methods, this emits no signal of its own.
void ES_Alerts::setAllAlertsNormal()
{
    for (SerializableAlertInfo *alert : qAsConst(alertList)) {
        // Skips alerts that are already Normal.
        if (alert->AlertState() != Normal)
            alert->setAlertState(Normal);
    }
}
