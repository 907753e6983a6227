/*
 * Builds the points, encoded values and whole history files that the history tests compare
 * against. Every stream goes through historystream::setFormat, so the bytes match what the reading
 * and writing code uses. The file also gives plain file helpers and a guard that silences debug
 * output. dataPoint gives a sample with every value set, markPoint gives a sample with only a time
 * and a mark, and dataPoints gives a run of samples ten seconds apart whose depth counts up from 0
 * and wraps at 500. The fileBytes overloads put a header before a point list in a single stream.
 */
#ifndef HISTORYFIXTURE_H
#define HISTORYFIXTURE_H

#include "logging/history/basichistorypoint.h"
#include "logging/history/historyfileheader.h"
#include "logging/history/historystream.h"

#include <QBuffer>
#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QList>
#include <QString>

// Points and history files as the junction box makes them.
namespace historyfixture {

// 5 March 2024 13:20:00 UTC and the seconds after it.
inline QDateTime utc(qint64 secondsAfter = 0)
{
    return QDateTime(QDate(2024, 3, 5), QTime(13, 20), Qt::UTC).addSecs(secondsAfter);
}

inline BasicHistoryPoint dataPoint(const QDateTime &time, float depth = 12.5f)
{
    SignalProperties signal;
    signal.values.fill(0.5f);
    // The two values after the depth follow it, one below and two above; depth keel reads back as
    // 11.5 for a depth of 12.5. The other arguments are fixed, and every signal value is 0.5, so a
    // read-back field can be compared against a known number.
    return BasicHistoryPoint(time, 0, depth, depth - 1.0f, depth + 2.0f, 30.25f, QString(), false,
        59.5f, 10.75f, 84.0f, -1.5f, 12.25f, 12.0f, 11.5f, signal);
}

inline BasicHistoryPoint markPoint(const QDateTime &time, const QString &text)
{
    BasicHistoryPoint point(time);
    point.markText = text;
    point.hasMark = true;
    return point;
}

inline QList<BasicHistoryPoint> dataPoints(int count, qint64 firstSecond = 0)
{
    QList<BasicHistoryPoint> points;
    for (int index = 0; index < count; ++index)
        points.append(dataPoint(utc(firstSecond + 10 * index), float(index % 500)));
    return points;
}

// A value as a history file holds it, and read back from such bytes.
template <typename T> QByteArray streamed(const T &value)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    historystream::setFormat(out);
    out << value;
    return bytes;
}

template <typename T> T readBack(const QByteArray &bytes)
{
    QDataStream in(bytes);
    historystream::setFormat(in);
    T value;
    in >> value;
    return value;
}

inline QByteArray fileBytes(const HistoryFileHeader &header, const QList<BasicHistoryPoint> &points)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    historystream::setFormat(out);
    out << header << points;
    return bytes;
}

inline QByteArray fileBytes(const QList<BasicHistoryPoint> &points)
{
    // Channel 1 and ordinal 0. The first and last times are those of the first and last points in
    // UTC, and they stay unset for an empty list.
    HistoryFileHeader header(1, 0);
    if (!points.isEmpty()) {
        header.setFirstTime(points.first().time.toUTC());
        header.setLastTime(points.last().time.toUTC());
    }
    return fileBytes(header, points);
}

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(bytes) == bytes.size();
}

inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    // A missing or unreadable file reads as the bytes "missing", so it never compares equal to an
    // empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing");
}

// A running-number file's content.
inline QByteArray runningNumber(qint32 value)
{
    QByteArray bytes;
    // Plain QDataStream without historystream::setFormat, so this is four bytes in the stream's
    // default big-endian order.
    QDataStream(&bytes, QIODevice::WriteOnly) << value;
    return bytes;
}

// Discards debug lines while it lives: loops of a day of points would flood
// the output with one line per point.
class QuietDebug
{
public:
    // Installs the discarding handler and keeps the one it replaced, which the destructor
    // restores. Copying is deleted so that the old handler is restored only once.
    QuietDebug() : previous(qInstallMessageHandler(discard)) { }
    ~QuietDebug() { qInstallMessageHandler(previous); }
    QuietDebug(const QuietDebug &) = delete;
    QuietDebug &operator=(const QuietDebug &) = delete;

private:
    static void discard(QtMsgType, const QMessageLogContext &, const QString &) { }
    QtMessageHandler previous;
};

} // namespace historyfixture

#endif // HISTORYFIXTURE_H
