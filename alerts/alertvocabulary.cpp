/*
 * Converts the alert enumerations to and from words through four constant lists whose positions
 * are the numbers, so each list must keep the order of its enumeration.
 */
#include "alerts/alertvocabulary.h"

#include <QStringList>

namespace {

// Filled before the program entry runs, in this order, and never changed:
// any thread may read them.
const QStringList priorityWords = { QStringLiteral("Alarm"), QStringLiteral("Warning"),
    QStringLiteral("Caution"), QStringLiteral("EmergencyAlarm") };
const QStringList categoryWords
    = { QStringLiteral("CatA"), QStringLiteral("CatB"), QStringLiteral("CatC") };
const QStringList stateWords
    = { QStringLiteral("ActiveUnacknowledged"), QStringLiteral("ActiveSilenced"),
          QStringLiteral("RectifiedUnacknowledged"), QStringLiteral("ActiveAcknowledged"),
          QStringLiteral("ActiveResponsibilityTransferred"), QStringLiteral("Normal") };
const QStringList escalationWords = { QStringLiteral("None"), QStringLiteral("WarningToWarning"),
    QStringLiteral("WarningToAlarm"), QStringLiteral("AlarmToAlarm") };

// An unknown word maps to the list size, which the ToString functions turn back into an empty
// text; e.g. "CatD" gives 3, and alertCategoryToString(3) gives an empty text.
int numberOf(const QStringList &words, const QString &word)
{
    const int index = words.indexOf(word);
    return index < 0 ? words.size() : index;
}

} // namespace

int alertPriorityFromString(const QString &word)
{
    return numberOf(priorityWords, word);
}

QString alertPriorityToString(int priority)
{
    // QStringList::value returns an empty string for a negative or too large index instead of
    // failing.
    return priorityWords.value(priority);
}

int alertCategoryFromString(const QString &word)
{
    return numberOf(categoryWords, word);
}

QString alertCategoryToString(int category)
{
    return categoryWords.value(category);
}

int alertStateFromString(const QString &word)
{
    return numberOf(stateWords, word);
}

QString alertStateToString(int state)
{
    return stateWords.value(state);
}

int alertEscalationFromString(const QString &word)
{
    return numberOf(escalationWords, word);
}

QString alertEscalationToString(int escalation)
{
    return escalationWords.value(escalation);
}
