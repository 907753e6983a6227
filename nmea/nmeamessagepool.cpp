/*
 * Keeps one reusable message per talker and sentence id, so that receiving a sentence need not
 * allocate a new one. take lends a message through a move-only Lease. When the Lease is destroyed
 * or reassigned, the message goes back to the pool, marked idle so that reading it trips the
 * accessors' assertion, and the next take resets it. Entries are filed under a hash of their
 * address, and once capacity is reached the least recently used idle entry is deleted. A second
 * take of an address still on lease, or a take when there is no room, gets an unpooled message
 * that its Lease deletes.
 */
#include "nmea/nmeamessagepool.h"

#include "nmea/nmeamessage.h"

#include <QHashFunctions>
#include <limits>
#include <utility>

namespace {

uint addressHash(QStringView talker, QStringView sentenceId)
{
    // The talker hash seeds the id hash. Different addresses can still collide, so take compares
    // both strings for each candidate.
    return qHash(sentenceId, qHash(talker));
}

} // namespace

NmeaMessagePool::Lease::Lease(NmeaMessagePool *pool, Entry *entry, NmeaMessage *message)
    : pool(pool), entry(entry), message(message)
{ }

NmeaMessagePool::Lease::Lease(Lease &&other) noexcept
    : pool(other.pool), entry(other.entry), message(other.message)
{
    // Emptying the source leaves exactly one Lease responsible for handing the message back.
    other.pool = nullptr;
    other.entry = nullptr;
    other.message = nullptr;
}

NmeaMessagePool::Lease &NmeaMessagePool::Lease::operator=(Lease &&other) noexcept
{
    if (this != &other) {
        // Our own message is returned first; after the swap the source holds the nulls that
        // release left behind.
        release();
        std::swap(pool, other.pool);
        std::swap(entry, other.entry);
        std::swap(message, other.message);
    }
    return *this;
}

NmeaMessagePool::Lease::~Lease()
{
    release();
}

void NmeaMessagePool::Lease::release()
{
    if (!message)
        return;
    // Without an entry the message was only lent and belongs to this Lease alone.
    if (!entry) {
        delete message;
    } else if (entry->orphaned) {
        // The pool is already gone, so the last Lease of an orphaned entry deletes both the
        // message and the entry.
        delete entry->message;
        delete entry;
    } else {
        pool->handBack(entry);
    }
    pool = nullptr;
    entry = nullptr;
    message = nullptr;
}

NmeaMessagePool::~NmeaMessagePool()
{
    for (Entry *entry : qAsConst(entries)) {
        if (entry->onLease) {
            // A leased entry cannot be deleted under its Lease; it is marked so that release
            // deletes it later.
            entry->orphaned = true;
        } else {
            delete entry->message;
            delete entry;
        }
    }
}

NmeaMessagePool::Lease NmeaMessagePool::take(QStringView talker, QStringView sentenceId)
{
    const uint hash = addressHash(talker, sentenceId);
    bool addressOnLease = false;
    // Entries with equal hashes sit next to each other, so the scan stops at the first entry with
    // a different key.
    for (auto found = entries.constFind(hash); found != entries.constEnd() && found.key() == hash;
         ++found) {
        Entry *entry = found.value();
        if (QStringView(entry->sentenceId) != sentenceId || QStringView(entry->talker) != talker)
            continue;
        // An address holds only one pooled message; while it is out on lease, a concurrent take
        // falls through to a fresh message.
        if (entry->onLease) {
            addressOnLease = true;
            break;
        }
        entry->onLease = true;
        entry->lastUse = ++useClock;
        // Clears the fields and texts of the previous sentence and the idle mark before the
        // message is lent again.
        entry->message->resetToFresh();
        return Lease(this, entry, entry->message);
    }

    const QString talkerText = talker.toString();
    const QString idText = sentenceId.toString();
    NmeaMessage *message = createMessage(talkerText, idText);
    // No message class is registered for this address: the returned Lease holds nothing.
    if (!message)
        return Lease();
    // The address on lease keeps its one message; this one is only lent.
    if (addressOnLease || (entries.size() >= capacity && !makeRoom()))
        return Lease(this, nullptr, message);
    // Pooled only when the address had no entry and there was room, either from spare capacity or
    // because makeRoom freed an idle entry.
    auto *entry = new Entry;
    entry->talker = talkerText;
    entry->sentenceId = idText;
    entry->message = message;
    entry->onLease = true;
    entry->lastUse = ++useClock;
    entries.insert(hash, entry);
    return Lease(this, entry, message);
}

void NmeaMessagePool::handBack(Entry *entry)
{
    entry->onLease = false;
    // From now on any accessor call by a handler that kept the pointer trips the assertion.
    entry->message->idleInPool = true;
}

bool NmeaMessagePool::makeRoom()
{
    auto oldest = entries.end();
    quint64 oldestUse = std::numeric_limits<quint64>::max();
    for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
        // Leased entries are skipped. With idle entries last used at 3 and 7 and a leased one at
        // 9, the entry at 3 is evicted.
        if (!entry.value()->onLease && entry.value()->lastUse < oldestUse) {
            oldest = entry;
            oldestUse = entry.value()->lastUse;
        }
    }
    // Every entry is on lease, so nothing can be evicted and the pool is allowed to stay full.
    if (oldest == entries.end())
        return false;
    delete oldest.value()->message;
    delete oldest.value();
    entries.erase(oldest);
    return true;
}
