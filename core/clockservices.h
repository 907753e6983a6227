#ifndef CLOCKSERVICES_H
#define CLOCKSERVICES_H

#include <QDateTime>
#include <QLocale>
#include <QString>

// The unit never sets the operating system's clock: it learns how far the
// received UTC time and the local time lie from the system clock, and every
// part of the program asks these functions for "now". Each value is an atomic
// of its own, so readers in worker threads need no lock.

bool isUtcTimeReceived();
bool isUtcToLocalOffsetValid();
bool isDateTimeSet();
int utcToLocalOffsetSecs();
qint64 utcOffsetSecs();

QDateTime currentUtcDateTime();
QDateTime currentCorrectedUtcDateTime();
QDateTime currentLocalDateTime();
QDateTime currentDisplayDateTime();
QString currentUtcDateTimeString(const QString &format);
// A UTC time in that format, with English month and day names.
QString utcDateTimeString(const QDateTime &dateTime, const QString &format);

// currentUtcDateTime in the fixed-offset zone of the local offset, whatever
// its validity.
QDateTime currentUtcDateTimeWithLocalOffset();
QDateTime currentCorrectedUtcDateTimeWithLocalOffset();
QString formatDateTimeWithUtcOffset(
    const QDateTime &dateTime, const QString &format, const QLocale &locale);

void setUtcTimeReceived(bool received);
bool setUtcDateTime(const QDateTime &dateTime, bool markSet);
bool setDateTimeWithLocalOffset(const QDateTime &dateTime);
bool setUtcToLocalOffsetSecs(int secs);
void setUtcToLocalOffsetValid(bool valid);

#endif // CLOCKSERVICES_H
