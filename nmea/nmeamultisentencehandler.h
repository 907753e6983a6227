#ifndef NMEAMULTISENTENCEHANDLER_H
#define NMEAMULTISENTENCEHANDLER_H

#include "nmea/groupentry.h"
#include "nmea/nmeahandler.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// A handler that keeps the received sentences of its type as a group of
// entries, one per key, and sends the whole group back out: sentences split
// into numbered parts, or reported by several sources at once. A subclass
// says how an entry is keyed, which group a sentence belongs to and when a
// group is complete.
//
// Every entry holds a copy of its message, made during handle, so nothing
// here refers to the received message after the call. Entries age on the
// validity timer and are dropped when their limit is reached.
class NmeaMultiSentenceHandler : public NmeaHandler
{
    Q_OBJECT

public:
    NmeaMultiSentenceHandler(QObject *dataObject, const QString &sentenceId, bool periodic,
        QObject *parent = nullptr, bool proprietary = false, bool relayToUdp = false);
    ~NmeaMultiSentenceHandler() override;

    void handle(NmeaMessage *message) override;
    QStringList multiSentenceList() override;

    virtual bool isGroupComplete();
    virtual QString entryKey(NmeaMessage *message) = 0;
    virtual QString groupId(NmeaMessage *message);
    // The message of the first entry with the key in the list that is sent.
    virtual NmeaMessage *findEntryMessage(const QString &key);

    // Takes the message over and files it as an entry.
    void addEntry(NmeaMessage *message);
    int assemblySize() const { return int(assemblyList.size()); }
    QList<NmeaMessage *> validAssemblyMessages() const;
    void clearAssembly();
    // Replaces the completed group by copies of the assembled one.
    void publishCompletedGroup();

    QString getCurrentGroup() const { return currentGroup; }

signals:
    void sentenceComplete();

private slots:
    void incrementValidityCounters();

protected:
    using EntryList = std::vector<std::unique_ptr<GroupEntry>>;

    // A copy of the message's fields in a new message of its talker and id,
    // which sends its fields' texts rather than a received parameter text.
    static NmeaMessage *copyOf(const NmeaMessage *message);
    // The receive of the sentence handlers of this kind: the entry, then the
    // fields that have namesakes in the data object.
    void receiveIntoGroupAndStore(NmeaMessage *message);
    const EntryList &sendList() const { return sendFromCompleted ? completedList : assemblyList; }

    QString currentGroup;
    bool sendFromCompleted = false;
    EntryList assemblyList;
    EntryList completedList;
    int entryLimit = 10;

private:
    static void ageEntries(EntryList &entries);
};

#endif // NMEAMULTISENTENCEHANDLER_H
