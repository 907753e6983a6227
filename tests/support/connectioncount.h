#ifndef CONNECTIONCOUNT_H
#define CONNECTIONCOUNT_H

#include <QObject>

#include <functional>

namespace vgrtest {

// Reads Qt's protected connection bookkeeping of any object. The member is
// reached through a member pointer of QObject itself, so no object is ever
// treated as a ConnectionPeek it is not.
class ConnectionPeek : public QObject
{
public:
    using QObject::receivers;
};

// The number of connections of the signal, given as SIGNAL() text.
inline int receiverCount(QObject *sender, const char *signal)
{
    int (QObject::*receivers)(const char *) const = &ConnectionPeek::receivers;
    return (sender->*receivers)(signal);
}

// How often a slot is connected to the signal: the connections are taken
// away, counted and put back.
inline int connectionCount(QObject *sender, const char *signal,
    const std::function<bool()> &disconnect, const std::function<void()> &reconnect)
{
    const int before = receiverCount(sender, signal);
    disconnect();
    const int count = before - receiverCount(sender, signal);
    for (int i = 0; i < count; ++i)
        reconnect();
    return count;
}

// For connections made with SIGNAL() and SLOT() texts.
inline int connectionCount(QObject *sender, const char *signal, QObject *receiver, const char *slot)
{
    return connectionCount(
        sender, signal, [=] { return QObject::disconnect(sender, signal, receiver, slot); },
        [=] { QObject::connect(sender, signal, receiver, slot); });
}

// For connections made with member function pointers; signalText names the
// same signal for the count.
template <typename Sender, typename Signal, typename Receiver, typename Slot>
int functionConnectionCount(
    Sender *sender, const char *signalText, Signal signal, Receiver *receiver, Slot slot)
{
    return connectionCount(
        sender, signalText, [=] { return QObject::disconnect(sender, signal, receiver, slot); },
        [=] { QObject::connect(sender, signal, receiver, slot); });
}

} // namespace vgrtest

#endif // CONNECTIONCOUNT_H
