#ifndef PAIRINGREGISTRY_H
#define PAIRINGREGISTRY_H

#include "datamodel/port.h"
#include "handlerlistregistry.h"

#include <QSignalSpy>
#include <QStringList>

class HandlerPzvqDevStart;
class HandlerPzvqPair;
class HandlerPzvqSfiAck;
class HandlerPzvqSfiChange;

namespace vgrtest {

// The six pairing and SFI handlers filed in a registry of their own; each
// finds its partners in it.
class PairingRegistry : public HandlerListRegistry
{
public:
    PairingRegistry();

    HandlerPzvqPair *pair() const;
    HandlerPzvqSfiAck *sfiAck() const;
    HandlerPzvqSfiChange *sfiChange() const;
    HandlerPzvqDevStart *devStart() const;

    // A sentence body received on the network, checksummed and handed to
    // its handler the way the receive path does.
    void receive(const QString &body) const;
};

// The complete sentences handed to the handlers' relay (instance 1) since
// construction or the last clear.
class SentSentences
{
public:
    SentSentences();

    // The sentences sent on the port, in order.
    QStringList onPort(Port port) const;
    int count() const { return spy.count(); }
    void clear() { spy.clear(); }

private:
    QSignalSpy spy;
};

} // namespace vgrtest

#endif // PAIRINGREGISTRY_H
