/*
 * Sends the due sentences of periodic handlers on a single-shot timer that each run restarts. A
 * run counts a tick for each handler that has a port in range, and collects the sentences of
 * handlers that have reached their period, port by port. For each port, sentences containing HBT
 * or DPT go out one list each, and the rest go out together.
 */
#include "nmea/nmeaperiodicalsender.h"

#include "datamodel/esalertsetup.h"
#include "datamodel/port.h"
#include "datamodel/signalemitter.h"
#include "datamodel/tmpportssetupadapter.h"
#include "nmea/nmeahandler.h"
#include "nmea/nmeahandlercontainer.h"
#include "nmea/nmeamessage.h"

#include <QTimer>
#include <QVector>

// With no registry given, the container's instance supplies the handlers.
NmeaPeriodicalSender::NmeaPeriodicalSender(QObject *parent, const NmeaHandlerContainer *registry)
    : QObject(parent)
    , timer(new QTimer(this))
    , handlers((registry ? registry : NmeaHandlerContainer::instance())->handlers())
    , relay(NmeaHandler::getSignalEmitter())
{
    // Single shot because every run ends by starting the timer again, so a long run pushes the
    // next one back instead of queuing timeouts.
    timer->setSingleShot(true);
    timer->setInterval(intervalMs);
    connect(timer, &QTimer::timeout, this, &NmeaPeriodicalSender::sendPeriodicalFromTimeout);
}

void NmeaPeriodicalSender::start(TmpPortsSetupAdapter *adapter)
{
    portsSetup = adapter;
    timer->start(intervalMs);
}

void NmeaPeriodicalSender::setInterval(int milliseconds)
{
    intervalMs = milliseconds;
    if (!timer->isActive())
        timer->setInterval(milliseconds);
}

void NmeaPeriodicalSender::sendPeriodicalFromTimeout()
{
    sendPeriodicalMessages(0);
}

void NmeaPeriodicalSender::restartTimer()
{
    timer->start(2 * intervalMs);
}

bool NmeaPeriodicalSender::travelsAlone(const QString &sentence)
{
    return sentence.contains(QLatin1String("HBT")) || sentence.contains(QLatin1String("DPT"));
}

bool NmeaPeriodicalSender::isAlertGroupSet() const
{
    return alertSetup && alertSetup->AlertGroup() != 0;
}

void NmeaPeriodicalSender::sendPeriodicalMessages(int id)
{
    // Stopping first keeps a pending timeout from firing right after a direct call; the timer is
    // started again at the end.
    timer->stop();
    const int portCount = TmpPortsSetupAdapter::numberOfPorts();
    QVector<QStringList> due(portCount);
    QVector<int> ports;
    ports.reserve(portCount);
    QString type;

    for (NmeaHandler *handler : qAsConst(handlers)) {
        type = handler->isProprietary()
            ? NmeaMessage::proprietaryTalker() + handler->getSentenceId()
            : handler->getSentenceId();
        ports.clear();
        if (handler->isPeriodic()) {
            const QList<int> ownPorts = handler->getOwnPorts();
            for (int port = 0; port < portCount; ++port) {
                if (ownPorts.contains(port))
                    ports.append(port);
            }
        }
        if (ports.isEmpty())
            continue;
        handler->incrementTickCounter();
        // A handler still under its period contributes nothing this run, and its count only moves
        // on runs where it has ports.
        if (handler->getTickCounter() < handler->getPeriod())
            continue;
        handler->resetTickCounter();
        const QStringList sentences
            = handler->isMultiSentence() ? handler->multiSentenceList() : handler->sentenceList();
        for (int port : qAsConst(ports))
            due[port] += sentences;
    }

    for (int port = 0; port < portCount; ++port) {
        QStringList together;
        for (const QString &sentence : qAsConst(due.at(port))) {
            if (!travelsAlone(sentence)) {
                together.append(sentence);
                continue;
            }
            const QStringList alone(sentence);
            // An HBT sentence on UDP also goes to the alert signal when an alert group is set,
            // then to the normal signal like any other lone sentence.
            if (port == UDP && sentence.contains(QLatin1String("HBT")) && isAlertGroupSet())
                emit relay->signalTypeAndCompleteAlertMessageListWithCustomDestinationSFI(
                    type, alone, UDP, QString(), QString());
            emit relay->signalTypeAndCompleteNmeaMessageListWithCustomDestinationSFI(
                type, alone, Port(port), QString(), QString());
        }
        if (!together.isEmpty())
            emit relay->signalTypeAndCompleteNmeaMessageListWithCustomDestinationSFI(
                type, together, Port(port), QString(), QString());
    }

    // Example: with intervalMs 1000, a run from the timer schedules the next run after 1000 ms,
    // and a call with a non-zero id after 2000 ms.
    timer->start(id != 0 ? 2 * intervalMs : intervalMs);
}
