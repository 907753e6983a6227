/*
 * Keeps how far the received UTC time and the local time lie from the system clock in separate
 * atomics, and answers each "now" query by adding those offsets to the system clock. The setters
 * learn a new offset only when it differs from the stored one by more than the hysteresis.
 * Separate flags record whether UTC was received, whether the local offset is valid and whether a
 * date or time was ever set, and the readers use these flags to choose between corrected and plain
 * system time.
 */
#include "core/clockservices.h"

#include <QTimeZone>

#include <atomic>
#include <cstdlib>

namespace {

// A learnt offset moves only when the new one is more than this far away, so
// jitter of a received time never shifts the clock.
constexpr qint64 hysteresisSecs = 30;

std::atomic<qint64> utcOffset { 0 };
std::atomic<int> utcToLocalOffset { 0 };
std::atomic<bool> utcTimeReceived { false };
std::atomic<bool> utcToLocalOffsetValid { false };
std::atomic<bool> dateTimeSet { false };

static_assert(std::atomic<qint64>::is_always_lock_free || sizeof(void *) < 8,
    "the UTC offset must be one indivisible access");

bool learnUtcOffset(const QDateTime &dateTime)
{
    // The time is turned to UTC first, so a received time carrying a zone is compared by its
    // instant; the result is positive when the received time lies ahead of the system clock.
    const qint64 difference = QDateTime::currentDateTimeUtc().secsTo(dateTime.toTimeSpec(Qt::UTC));
    // Example: system 12:00:00, received 12:00:40, stored 0 gives |0 - 40| = 40 > 30, so 40 is
    // stored and true returned; a later reading of 12:00:15 against the stored 40 differs by 25
    // and is ignored.
    if (std::llabs(utcOffset.load() - difference) > hysteresisSecs) {
        utcOffset.store(difference);
        return true;
    }
    return false;
}

bool learnLocalOffset(int secs)
{
    // Example: stored 7200, new 7215 differs by 15 and is kept out; new 10800 is stored.
    if (std::llabs(qint64(utcToLocalOffset.load()) - secs) > hysteresisSecs) {
        utcToLocalOffset.store(secs);
        return true;
    }
    return false;
}

QDateTime withLocalOffset(const QDateTime &utc)
{
    // A zone built from an offset in seconds is a fixed-offset zone, so no daylight-saving rules
    // apply.
    return utc.toTimeZone(QTimeZone(utcToLocalOffset.load()));
}

} // namespace

bool isUtcTimeReceived()
{
    return utcTimeReceived.load();
}

bool isUtcToLocalOffsetValid()
{
    return utcToLocalOffsetValid.load();
}

bool isDateTimeSet()
{
    return dateTimeSet.load();
}

int utcToLocalOffsetSecs()
{
    return utcToLocalOffset.load();
}

qint64 utcOffsetSecs()
{
    return utcOffset.load();
}

QDateTime currentUtcDateTime()
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // The learnt offset counts only after a received UTC time; currentCorrectedUtcDateTime below
    // applies it whatever the flag.
    return utcTimeReceived.load() ? now.addSecs(utcOffset.load()) : now;
}

QDateTime currentCorrectedUtcDateTime()
{
    return QDateTime::currentDateTimeUtc().addSecs(utcOffset.load());
}

QDateTime currentLocalDateTime()
{
    if (utcToLocalOffsetValid.load())
        return withLocalOffset(currentUtcDateTime());
    return QDateTime::currentDateTime();
}

// The order of preference is local time from the valid offset, then corrected UTC, then the
// system's own local time.
QDateTime currentDisplayDateTime()
{
    if (utcToLocalOffsetValid.load())
        return currentLocalDateTime();
    if (utcTimeReceived.load())
        return currentCorrectedUtcDateTime();
    return QDateTime::currentDateTime();
}

QString currentUtcDateTimeString(const QString &format)
{
    return utcDateTimeString(currentUtcDateTime(), format);
}

QString utcDateTimeString(const QDateTime &dateTime, const QString &format)
{
    // The English locale keeps month and day names the same whatever the system locale.
    return QLocale(QLocale::English, QLocale::AnyCountry).toString(dateTime, format);
}

QDateTime currentUtcDateTimeWithLocalOffset()
{
    return withLocalOffset(currentUtcDateTime());
}

QDateTime currentCorrectedUtcDateTimeWithLocalOffset()
{
    return withLocalOffset(currentCorrectedUtcDateTime());
}

QString formatDateTimeWithUtcOffset(
    const QDateTime &dateTime, const QString &format, const QLocale &locale)
{
    QString text = locale.toString(dateTime, format) + QLatin1String(" UTC");
    const int offset = dateTime.offsetFromUtc();
    if (offset != 0) {
        // Example: offset -9000 gives hours |-2| = 2 and minutes |(-1800)/60| = 30, so the suffix
        // is "UTC-02:30"; a zero offset leaves plain " UTC".
        const int hours = std::abs(offset / 3600);
        const int minutes = std::abs((offset % 3600) / 60);
        text += QLatin1String(offset < 0 ? "-" : "+")
            + QStringLiteral("%1:%2")
                  .arg(hours, 2, 10, QLatin1Char('0'))
                  .arg(minutes, 2, 10, QLatin1Char('0'));
    }
    return text;
}

void setUtcTimeReceived(bool received)
{
    utcTimeReceived.store(received);
}

bool setUtcDateTime(const QDateTime &dateTime, bool markSet)
{
    if (markSet)
        dateTimeSet.store(true);
    return learnUtcOffset(dateTime);
}

bool setDateTimeWithLocalOffset(const QDateTime &dateTime)
{
    dateTimeSet.store(true);
    // Both learners run before the results are combined, so the local offset is learnt even when
    // the UTC offset changed.
    const bool utcStored = learnUtcOffset(dateTime);
    const bool localStored = learnLocalOffset(dateTime.offsetFromUtc());
    return utcStored || localStored;
}

bool setUtcToLocalOffsetSecs(int secs)
{
    dateTimeSet.store(true);
    return learnLocalOffset(secs);
}

void setUtcToLocalOffsetValid(bool valid)
{
    utcToLocalOffsetValid.store(valid);
    // An invalid offset drops back to 0, so the next learnt offset is compared against zero;
    // dateTimeSet stays as it was.
    if (valid)
        dateTimeSet.store(true);
    else
        utcToLocalOffset.store(0);
}
