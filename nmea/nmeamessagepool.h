#ifndef NMEAMESSAGEPOOL_H
#define NMEAMESSAGEPOOL_H

#include <QMultiHash>
#include <QString>
#include <QStringView>

class NmeaMessage;

// The messages of the sentence intake: one message per talker and sentence
// id, used again for every received sentence of that address instead of a
// new message per sentence. A message is handed out in exactly the state
// createMessage gives a new one and comes back when its lease ends, so a
// handler sees no difference, as long as it copies what it keeps (see
// NmeaHandler::handle). A sentence whose address is still being handled (a
// handler whose signals lead to another received sentence) gets a message of
// its own, deleted when its lease ends.
//
// Addresses come from outside, so the pool keeps at most `capacity`
// messages; beyond that the longest unused one makes room. Like the rest of
// the sentence path, a pool and its leases belong to one thread.
class NmeaMessagePool
{
    struct Entry;

public:
    static constexpr int capacity = 256;

    // One handed-out message; hands it back (or deletes it) when it ends.
    class Lease
    {
    public:
        Lease() = default;
        Lease(Lease &&other) noexcept;
        Lease &operator=(Lease &&other) noexcept;
        ~Lease();
        Lease(const Lease &) = delete;
        Lease &operator=(const Lease &) = delete;

        NmeaMessage *get() const { return message; }
        NmeaMessage *operator->() const { return message; }
        explicit operator bool() const { return message != nullptr; }
        // Ends the lease now.
        void release();

    private:
        friend class NmeaMessagePool;
        Lease(NmeaMessagePool *pool, Entry *entry, NmeaMessage *message);

        NmeaMessagePool *pool = nullptr;
        // Null for a message of its own.
        Entry *entry = nullptr;
        NmeaMessage *message = nullptr;
    };

    NmeaMessagePool() = default;
    // Messages still on lease are deleted when their leases end.
    ~NmeaMessagePool();
    NmeaMessagePool(const NmeaMessagePool &) = delete;
    NmeaMessagePool &operator=(const NmeaMessagePool &) = delete;

    // The message for a received sentence of this address, as createMessage
    // would make it; an empty lease when no message class has the id.
    Lease take(QStringView talker, QStringView sentenceId);
    // Messages kept for reuse, on lease or not.
    int size() const { return entries.size(); }

private:
    struct Entry
    {
        QString talker;
        QString sentenceId;
        NmeaMessage *message = nullptr;
        quint64 lastUse = 0;
        bool onLease = false;
        // The pool has gone; the lease deletes the entry.
        bool orphaned = false;
    };

    void handBack(Entry *entry);
    bool makeRoom();

    QMultiHash<uint, Entry *> entries;
    quint64 useClock = 0;
};

#endif // NMEAMESSAGEPOOL_H
