#ifndef NMEAHANDLERCONTAINER_H
#define NMEAHANDLERCONTAINER_H

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class NmeaHandler;

// The one registry of sentence handlers: every handler the unit needs, filed
// by sentence id in the table of standard or of proprietary sentences. A
// received or requested sentence finds its handler with one hash lookup.
// The tables are filled in the constructor and never change afterwards; the
// registry owns its handlers and lives until the process ends.
class NmeaHandlerContainer : public QObject
{
    Q_OBJECT

public:
    static NmeaHandlerContainer *instance();

    // The proprietary table for the talker "PZVQ" exactly, the standard table
    // for any other talker; null when the table has no handler for the id.
    NmeaHandler *findHandler(const QString &talker, const QString &sentenceId) const;
    // Standard handlers first, then proprietary ones.
    QList<NmeaHandler *> handlers() const { return handlerList; }

protected:
    // Fills the tables with what the given registration creates instead of the
    // unit's own handler sets.
    explicit NmeaHandlerContainer(const std::function<void(NmeaHandlerContainer *)> &registration);

    // Takes the handler over and files it under its sentence id; a handler
    // already filed under that id in the same table is replaced (it stays a
    // child of the registry, but neither receives nor sends).
    void registerHandler(NmeaHandler *handler);

private:
    NmeaHandlerContainer();
    // The handler sets of the products: one product set, then the handlers
    // every unit has.
    void registerHandlers();
    void registerSpeedLogHandlers();
    void registerKv2Handlers();
    void registerEchoSounderHandlers();
    void registerFurtherProductHandlers();
    void registerAlwaysRegisteredHandlers();
    // The trip and total counter commands of the junction boxes.
    void registerCounterHandlers();
    // Creates a handler of the sentence id with the usual arguments and
    // files it.
    template <typename Handler> Handler *add(QObject *dataObject, const char *id, bool periodic);
    void listHandlers();

    QHash<QString, NmeaHandler *> standardHandlers;
    QHash<QString, NmeaHandler *> proprietaryHandlers;
    QList<NmeaHandler *> handlerList;
};

#endif // NMEAHANDLERCONTAINER_H
