#ifndef ALERTVOCABULARY_H
#define ALERTVOCABULARY_H

#include <QString>

// The numbers that bridge alerts are described by, as the junction box's
// alert records and the alert definitions carry them. Each enumeration has
// one constant word list indexed by its numbers; a word converts back to its
// number by exact comparison.

// The state of one alert. Below ActiveAcknowledged an alert still asks for
// attention; Normal, the highest number, is an alert that is not shown.
enum AlertState : int {
    ActiveUnacknowledged = 0,
    ActiveSilenced = 1,
    RectifiedUnacknowledged = 2,
    ActiveAcknowledged = 3,
    ActiveResponsibilityTransferred = 4,
    Normal = 5
};

// Compared by number: EmergencyAlarm comes last, after Caution.
enum AlertPriority : int { Alarm = 0, Warning = 1, Caution = 2, EmergencyAlarm = 3 };

enum AlertCategory : int { CatA = 0, CatB = 1, CatC = 2 };

// How an unacknowledged alert of a definition escalates.
enum AlertEscalation : int { None = 0, WarningToWarning = 1, WarningToAlarm = 2, AlarmToAlarm = 3 };

// Word to number: the index of the word that equals the text exactly (case
// and blanks count); for any other text the length of the list, one past the
// last number. Number to word: the word, or an empty text for a number
// outside the list.
int alertPriorityFromString(const QString &word);
QString alertPriorityToString(int priority);
int alertCategoryFromString(const QString &word);
QString alertCategoryToString(int category);
int alertStateFromString(const QString &word);
QString alertStateToString(int state);
int alertEscalationFromString(const QString &word);
QString alertEscalationToString(int escalation);

#endif // ALERTVOCABULARY_H
