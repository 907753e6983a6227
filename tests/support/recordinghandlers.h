#ifndef RECORDINGHANDLERS_H
#define RECORDINGHANDLERS_H

#include "nmea/nmeahandler.h"
#include "nmea/nmeahandlercontainer.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace vgrtest {

// A handler that notes each message it is given, in one log shared by all
// handlers of its registry, and judges it valid unless told otherwise.
class RecordingHandler : public NmeaHandler
{
    Q_OBJECT

public:
    RecordingHandler(const QString &sentenceId, bool proprietary, bool relayToUdp,
        std::shared_ptr<QStringList> log, QObject *parent);

    void handle(NmeaMessage *received) override;
    void setJudgedInvalid(bool invalid) { judgedInvalid = invalid; }
    // The source port and source SFI of the last message handled.
    QString lastSource() const { return source; }
    // Each message handled, rebuilt as a sentence, and which object it was
    // (compared only, never used after its call).
    QStringList rebuilt() const { return sentences; }
    QList<const void *> messageObjects() const { return objects; }

private:
    std::shared_ptr<QStringList> log;
    bool judgedInvalid = false;
    QString source;
    QStringList sentences;
    QList<const void *> objects;
};

// A registry of recording handlers, for controllers under test while the
// unit's own registry holds no handler.
class RecordingRegistry : public NmeaHandlerContainer
{
public:
    // Each id is a standard one, or proprietary when it begins with "PZVQ";
    // the relayed ones are also relayed to the network.
    explicit RecordingRegistry(
        const QStringList &sentenceIds, const QStringList &relayedIds = QStringList());

    // "PZVQSLP", "HBT" and so on, in the order handled.
    QStringList handled() const { return *log; }
    void clear() { log->clear(); }
    RecordingHandler *recorder(const QString &sentenceId) const;

private:
    RecordingRegistry(const QStringList &sentenceIds, const QStringList &relayedIds,
        std::shared_ptr<QStringList> log);
    static void fill(NmeaHandlerContainer *registry, const QStringList &sentenceIds,
        const QStringList &relayedIds, const std::shared_ptr<QStringList> &log);

    std::shared_ptr<QStringList> log;
};

} // namespace vgrtest

#endif // RECORDINGHANDLERS_H
