#ifndef SIGNALEXTENDER_H
#define SIGNALEXTENDER_H

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

// One request to connect a signal of one named object to a slot of another.
// The signatures carry Qt's prefixes: "2" for a signal, "1" for a slot.
struct ConnectionRequest
{
    QString sourceName;
    QString signal;
    QString ownerName;
    QString slot;
    int connectionType = 0;
};

// The process-wide registry of named objects of the alert engine. Objects
// register under a name and others file connection requests by name, so the
// order in which the alert types, evaluators and sentence controllers are
// built does not matter; makeConnections wires what was filed since its last
// call. Main thread only.
class SignalExtender : public QObject
{
    Q_OBJECT

public:
    // Created without parent on first use and never deleted.
    static SignalExtender *instance();

    // A second object under a used name replaces the first.
    void registerObject(const QString &name, QObject *object);
    // None for an unknown name and for an object destroyed since it registered.
    QObject *objectByName(const QString &name) const;

    void addConnection(const QString &sourceName, const QString &signal, const QString &ownerName,
        const QString &slot, int connectionType);
    // Processes each request filed since the last call exactly once; a request
    // naming an object that is not registered is reported and dropped.
    void makeConnections();
    int connectionCount() const { return processedRequests; }

private:
    SignalExtender() = default;

    // Guarded, so that a destroyed object counts as not registered.
    QHash<QString, QPointer<QObject>> registry;
    QList<ConnectionRequest> requests;
    int processedRequests = 0;
};

#endif // SIGNALEXTENDER_H
