/*
 * Keeps a registry of named objects and a queue of string-based connection requests between them;
 * makeConnections connects each request added since its last call whose two named objects are
 * registered by then.
 */
#include "alerts/signalextender.h"

#include <QDebug>

SignalExtender *SignalExtender::instance()
{
    static SignalExtender *const theExtender = new SignalExtender;
    return theExtender;
}

void SignalExtender::registerObject(const QString &name, QObject *object)
{
    // A name registered again now names the new object.
    registry.insert(name, object);
}

QObject *SignalExtender::objectByName(const QString &name) const
{
    if (registry.isEmpty())
        return nullptr;
    return registry.value(name).data();
}

void SignalExtender::addConnection(const QString &sourceName, const QString &signal,
    const QString &ownerName, const QString &slot, int connectionType)
{
    // Only queued: nothing connects until makeConnections runs.
    requests.append({ sourceName, signal, ownerName, slot, connectionType });
}

void SignalExtender::makeConnections()
{
    for (int i = processedRequests; i < requests.size(); ++i) {
        // The signal and slot strings must have the form the SIGNAL and SLOT macros produce, as
        // the string overload of QObject::connect expects.
        const ConnectionRequest &request = requests.at(i);
        QObject *source = objectByName(request.sourceName);
        QObject *owner = objectByName(request.ownerName);
        if (!source) {
            qDebug() << request.sourceName << " signal source"
                     << " has not been registerd within Signalextender.";
            continue;
        }
        if (!owner) {
            qDebug() << request.ownerName << " slot owner"
                     << " has not been registerd within Signalextender.";
            continue;
        }
        // A refused connection is reported by Qt's own warning.
        QObject::connect(source, request.signal.toLatin1().constData(), owner,
            request.slot.toLatin1().constData(),
            static_cast<Qt::ConnectionType>(request.connectionType));
    }
    // Every request up to here counts as done, skipped ones included, so a later call does not try
    // them again.
    processedRequests = requests.size();
}
