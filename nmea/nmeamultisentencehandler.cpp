/*
 * Collects copies of received sentences into the assembly list, one entry per key, and starts the
 * list afresh when the group id changes. When a group is complete, it copies the assembly into the
 * completed list. The periodic sender reads whichever list sendFromCompleted picks through
 * multiSentenceList. Both lists age on each tick of the shared validity timer.
 */
#include "nmea/nmeamultisentencehandler.h"

#include "nmea/validatedproperty.h"

#include <QTimer>
#include <algorithm>

NmeaMultiSentenceHandler::NmeaMultiSentenceHandler(QObject *dataObject, const QString &sentenceId,
    bool periodic, QObject *parent, bool proprietary, bool relayToUdp)
    : NmeaHandler(dataObject, sentenceId, periodic, parent, proprietary, relayToUdp, false)
{
    // This makes the periodic sender call multiSentenceList instead of sentenceList, so the whole
    // group goes out.
    multiSentence = true;
    // The base constructor made the handler's own message, whose field values
    // started the shared validity timer.
    if (QTimer *timer = ValidatedProperty::validityTimer())
        connect(
            timer, &QTimer::timeout, this, &NmeaMultiSentenceHandler::incrementValidityCounters);
}

NmeaMultiSentenceHandler::~NmeaMultiSentenceHandler() = default;

void NmeaMultiSentenceHandler::handle(NmeaMessage *received)
{
    // With no message class for the address there is no copy, and the sentence is dropped.
    if (NmeaMessage *copy = copyOf(received))
        addEntry(copy);
}

void NmeaMultiSentenceHandler::receiveIntoGroupAndStore(NmeaMessage *received)
{
    // Called by its qualified name so that a subclass's handle override is not entered again.
    NmeaMultiSentenceHandler::handle(received);
    messageValid = true;
    storeMessageFields(received);
}

NmeaMessage *NmeaMultiSentenceHandler::copyOf(const NmeaMessage *original)
{
    NmeaMessage *copy = createMessage(original->getTalker(), original->getSentenceId());
    if (copy)
        copy->assignFieldsFrom(original);
    return copy;
}

void NmeaMultiSentenceHandler::addEntry(NmeaMessage *added)
{
    auto entry = std::make_unique<GroupEntry>(added, entryKey(added), entryLimit);
    const QString group = groupId(added);
    // With the default groupId every group is the null string, which equals the start value, so
    // the assembly is never cleared here.
    if (group != currentGroup)
        clearAssembly();
    // A part received again takes the place of the earlier one.
    const auto sameKey = std::find_if(assemblyList.begin(), assemblyList.end(),
        [&entry](const std::unique_ptr<GroupEntry> &held) { return held->key == entry->key; });
    // A matching key can only exist when the group did not change, so currentGroup needs no update
    // on replacement.
    if (sameKey != assemblyList.end()) {
        *sameKey = std::move(entry);
    } else {
        assemblyList.push_back(std::move(entry));
        currentGroup = group;
    }
    if (isGroupComplete()) {
        emit sentenceComplete();
        if (sendFromCompleted)
            publishCompletedGroup();
    }
}

bool NmeaMultiSentenceHandler::isGroupComplete()
{
    return false;
}

QString NmeaMultiSentenceHandler::groupId(NmeaMessage *)
{
    return QString();
}

NmeaMessage *NmeaMultiSentenceHandler::findEntryMessage(const QString &key)
{
    for (const std::unique_ptr<GroupEntry> &entry : sendList()) {
        if (entry->key == key)
            return entry->message.get();
    }
    return nullptr;
}

QList<NmeaMessage *> NmeaMultiSentenceHandler::validAssemblyMessages() const
{
    QList<NmeaMessage *> messages;
    for (const std::unique_ptr<GroupEntry> &entry : assemblyList) {
        if (entry->age < entry->limit)
            messages.append(entry->message.get());
    }
    return messages;
}

void NmeaMultiSentenceHandler::clearAssembly()
{
    assemblyList.clear();
}

void NmeaMultiSentenceHandler::publishCompletedGroup()
{
    // The copies start with fresh ages and keep the completed group whole when a new group clears
    // the assembly.
    completedList.clear();
    for (const std::unique_ptr<GroupEntry> &entry : assemblyList) {
        NmeaMessage *copy = copyOf(entry->message.get());
        if (copy)
            completedList.push_back(std::make_unique<GroupEntry>(copy, entryKey(copy), entryLimit));
    }
}

QStringList NmeaMultiSentenceHandler::multiSentenceList()
{
    // Each sentence keeps the talker of the received sentence it copies.
    QStringList sentences;
    for (const std::unique_ptr<GroupEntry> &entry : sendList()) {
        if (entry->message)
            sentences.append(entry->message->buildSentence());
    }
    return sentences;
}

void NmeaMultiSentenceHandler::incrementValidityCounters()
{
    ageEntries(assemblyList);
    ageEntries(completedList);
}

void NmeaMultiSentenceHandler::ageEntries(EntryList &entries)
{
    for (std::unique_ptr<GroupEntry> &entry : entries) {
        // Example: with limit 10 an entry survives nine ticks; the tenth tick brings its age to 10
        // and deletes it.
        if (++entry->age >= entry->limit)
            entry.reset();
    }
    // Erases, in one pass, the null slots left by reset.
    entries.erase(std::remove(entries.begin(), entries.end(), nullptr), entries.end());
}
