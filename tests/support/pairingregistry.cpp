/*
 * Files the six proprietary pairing and SFI handlers, created with no data or container, in one
 * registry, then points each handler at that registry so they can find each other. The typed
 * accessors look handlers up under the proprietary talker, and receive feeds a checksummed body
 * through the UDP receive path. SentSentences spies on the shared signal emitter and filters the
 * recorded sentences by port.
 */
#include "pairingregistry.h"

#include "datamodel/signalemitter.h"
#include "nmea/nmeamessage.h"
#include "nmea/proprietary/handlerpzvqdevstart.h"
#include "nmea/proprietary/handlerpzvqpair.h"
#include "nmea/proprietary/handlerpzvqsfiack.h"
#include "nmea/proprietary/handlerpzvqsfichange.h"
#include "nmea/proprietary/handlerpzvqsfichk.h"
#include "nmea/proprietary/handlerpzvqsfitkn.h"
#include "sentencefeed.h"

namespace vgrtest {

namespace {
QList<NmeaHandler *> pairingHandlers()
{
    return { new HandlerPzvqPair(nullptr, QStringLiteral("PAIR"), false),
        new HandlerPzvqSfiAck(nullptr, QStringLiteral("SFIACK"), false),
        new HandlerPzvqSfiChange(nullptr, QStringLiteral("SFICHANGE"), false),
        new HandlerPzvqDevStart(nullptr, QStringLiteral("DEVSTART"), false),
        new HandlerPzvqSfiChk(nullptr, QStringLiteral("SFICHK"), false),
        new HandlerPzvqSfiTkn(nullptr, QStringLiteral("SFITKN"), false) };
}

template <typename Handler> Handler *filed(const NmeaHandlerContainer *registry, const char *id)
{
    // qobject_cast returns null when the id is not filed or names a handler of another class.
    return qobject_cast<Handler *>(
        registry->findHandler(NmeaMessage::proprietaryTalker(), QLatin1String(id)));
}
} // namespace

PairingRegistry::PairingRegistry() : HandlerListRegistry(pairingHandlers())
{
    // The container can only be set after the base constructor has filed the handlers, which is
    // why this runs in the body.
    for (NmeaHandler *handler : handlers())
        handler->setHandlerContainer(this);
}

HandlerPzvqPair *PairingRegistry::pair() const
{
    return filed<HandlerPzvqPair>(this, "PAIR");
}

HandlerPzvqSfiAck *PairingRegistry::sfiAck() const
{
    return filed<HandlerPzvqSfiAck>(this, "SFIACK");
}

HandlerPzvqSfiChange *PairingRegistry::sfiChange() const
{
    return filed<HandlerPzvqSfiChange>(this, "SFICHANGE");
}

HandlerPzvqDevStart *PairingRegistry::devStart() const
{
    return filed<HandlerPzvqDevStart>(this, "DEVSTART");
}

void PairingRegistry::receive(const QString &body) const
{
    feedSentence(*this, sentence(body), QStringLiteral("UDP"));
}

SentSentences::SentSentences()
    : spy(NmeaHandler::getSignalEmitter(), &SignalEmitter::signalTypeAndCompleteNmeaMessageAndPort)
{ }

QStringList SentSentences::onPort(Port port) const
{
    QStringList sentences;
    for (const QList<QVariant> &arguments : spy) {
        // Each recorded emission holds its arguments in this order: type, complete sentence, port.
        if (arguments.at(2).value<Port>() == port)
            sentences.append(arguments.at(1).toString());
    }
    return sentences;
}

} // namespace vgrtest
