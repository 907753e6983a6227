#include "logging/history/historystream.h"

#include <QIODevice>
#include <QTimeZone>
#include <QtEndian>

#include <limits>

namespace historystream {

namespace {

constexpr quint32 nullTextLength = 0xffffffff;
// Texts of a sequential device arrive in blocks of this many characters, so a
// wrong length costs at most one block before the end of the data shows.
constexpr quint32 textBlockChars = 64 * 1024;

constexpr qint64 julianDayOfEpoch = 2440588;
constexpr quint32 millisecondsPerDay = 86400000;
// Dates further away from 1970 than this are treated as invalid: two of them
// in milliseconds can still be subtracted without overflow.
constexpr qint64 maximumDaysFromEpoch = std::numeric_limits<qint64>::max() / 2 / millisecondsPerDay;

const QLatin1String customZoneMarker("OffsetFromUtc");

QDate readDate(QDataStream &in)
{
    qint64 julianDay = 0;
    in >> julianDay;
    const qint64 days = julianDay - julianDayOfEpoch;
    if (julianDay == std::numeric_limits<qint64>::min() || days > maximumDaysFromEpoch
        || days < -maximumDaysFromEpoch)
        return QDate();
    return QDate::fromJulianDay(julianDay);
}

QTime readTime(QDataStream &in)
{
    quint32 milliseconds = 0;
    in >> milliseconds;
    if (milliseconds >= millisecondsPerDay)
        return QTime();
    return QTime::fromMSecsSinceStartOfDay(int(milliseconds));
}

// Builds a zone only from a name in the system's list of zones: Qt's own
// reader hands any stored name to the zone back end, which opens it as a path
// below the zone folder.
QTimeZone systemZone(const QString &name)
{
    const QByteArray id = name.toUtf8();
    if (!QTimeZone::isTimeZoneIdAvailable(id))
        return QTimeZone();
    return QTimeZone(id);
}

QTimeZone readTimeZone(QDataStream &in)
{
    QString id;
    readText(in, id);
    if (id != customZoneMarker)
        return systemZone(id);
    qint32 offset = 0;
    qint32 country = 0;
    QString name;
    QString abbreviation;
    QString comment;
    readText(in, id);
    in >> offset;
    readText(in, name);
    readText(in, abbreviation);
    in >> country;
    readText(in, comment);
    if (in.status() != QDataStream::Ok)
        return QTimeZone();
    const QTimeZone zone = systemZone(id);
    if (zone.isValid())
        return zone;
    return QTimeZone(id.toUtf8(), offset, name, abbreviation, QLocale::Country(country), comment);
}

} // namespace

void setFormat(QDataStream &stream)
{
    stream.setVersion(QDataStream::Qt_5_6);
    stream.setByteOrder(QDataStream::BigEndian);
    stream.setFloatingPointPrecision(QDataStream::DoublePrecision);
}

qint64 bytesLeft(const QDataStream &stream)
{
    const QIODevice *device = stream.device();
    if (!device || device->isSequential())
        return -1;
    return device->bytesAvailable();
}

void readText(QDataStream &in, QString &text)
{
    text = QString();
    quint32 bytes = 0;
    in >> bytes;
    if (in.status() != QDataStream::Ok || bytes == nullTextLength)
        return;
    if (bytes == 0) {
        text = QLatin1String("");
        return;
    }
    if (bytes % 2 != 0) {
        in.setStatus(QDataStream::ReadCorruptData);
        return;
    }
    const qint64 left = bytesLeft(in);
    if (!in.device() || (left >= 0 && bytes > left)) {
        in.setStatus(QDataStream::ReadPastEnd);
        return;
    }
    const quint32 length = bytes / 2;
    quint32 done = 0;
    while (done < length) {
        const quint32 block = qMin(textBlockChars, length - done);
        text.resize(int(done + block));
        char *target = reinterpret_cast<char *>(text.data() + done);
        if (in.readRawData(target, int(block * 2)) != int(block * 2)) {
            text = QString();
            in.setStatus(QDataStream::ReadPastEnd);
            return;
        }
        done += block;
    }
    ushort *units = reinterpret_cast<ushort *>(text.data());
    if (in.byteOrder() == QDataStream::BigEndian)
        qFromBigEndian<ushort>(units, length, units);
    else
        qFromLittleEndian<ushort>(units, length, units);
}

void readDateTime(QDataStream &in, QDateTime &dateTime)
{
    dateTime = QDateTime();
    const QDate date = readDate(in);
    const QTime time = readTime(in);
    qint8 spec = 0;
    in >> spec;
    if (in.status() != QDataStream::Ok)
        return;
    switch (spec) {
    case Qt::LocalTime:
    case Qt::UTC:
        dateTime = QDateTime(date, time, Qt::TimeSpec(spec));
        break;
    case Qt::OffsetFromUTC: {
        qint32 offset = 0;
        in >> offset;
        if (in.status() == QDataStream::Ok)
            dateTime = QDateTime(date, time, Qt::OffsetFromUTC, offset);
        break;
    }
    case Qt::TimeZone: {
        const QTimeZone zone = readTimeZone(in);
        if (in.status() == QDataStream::Ok)
            dateTime = QDateTime(date, time, zone);
        break;
    }
    default:
        // What follows an unknown kind of time cannot be told apart.
        in.setStatus(QDataStream::ReadCorruptData);
        break;
    }
}

} // namespace historystream
