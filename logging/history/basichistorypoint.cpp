/*
 * Registers the history point for queued signals and gives it its binary record form. A record
 * holds these fields in this order: the time in UTC or invalid, the offset, the gap, the four
 * depths, the mark text, the position, heading, rate of turn and the three speeds. The reader
 * takes them in the same order through the shared history stream helpers. A list goes out as a
 * 32-bit count followed by its records.
 */
#include "logging/history/basichistorypoint.h"

#include "logging/history/historystream.h"

namespace {
// Done once at load time, so both types can be carried by queued signals.
const int pointMetaTypeId = qRegisterMetaType<BasicHistoryPoint>("BasicHistoryPoint");
const int pointListMetaTypeId
    = qRegisterMetaType<QList<BasicHistoryPoint>>("QList<BasicHistoryPoint>");

int offsetOf(const QDateTime &time)
{
    // An invalid time has no offset to ask for, so it counts as 0.
    return time.isValid() ? time.offsetFromUtc() : 0;
}
} // namespace

BasicHistoryPoint::BasicHistoryPoint(const QDateTime &time)
    : time(time), utcOffsetSecs(offsetOf(time))
{ }

BasicHistoryPoint::BasicHistoryPoint(const QDateTime &time, int gapSteps, float depthTransducer,
    float depthKeel, float depthSurface, float logDepth, const QString &markText, bool hasMark,
    float latitude, float longitude, float heading, float rateOfTurn, float sogGps, float sogLog,
    float stwLog, const SignalProperties &signalProperties)
    : time(time)
    , utcOffsetSecs(offsetOf(time))
    , gapSteps(gapSteps)
    , depthTransducer(depthTransducer)
    , depthKeel(depthKeel)
    , depthSurface(depthSurface)
    , logDepth(logDepth)
    , markText(markText)
    , hasMark(hasMark)
    , latitude(latitude)
    , longitude(longitude)
    , heading(heading)
    , rateOfTurn(rateOfTurn)
    , sogGps(sogGps)
    , sogLog(sogLog)
    , stwLog(stwLog)
    , signalProperties(signalProperties)
{ }

QDataStream &operator<<(QDataStream &out, const BasicHistoryPoint &point)
{
    // An invalid time goes out the way a default date-time does, and an
    // empty text with length 0, never as a null text.
    out << (point.time.isValid() ? point.time.toUTC() : QDateTime());
    out << point.utcOffsetSecs << point.gapSteps;
    out << point.depthTransducer << point.depthKeel << point.depthSurface << point.logDepth;
    out << (point.markText.isNull() ? QString(QLatin1String("")) : point.markText);
    out << point.latitude << point.longitude << point.heading << point.rateOfTurn;
    out << point.sogGps << point.sogLog << point.stwLog;
    return out;
}

QDataStream &operator>>(QDataStream &in, BasicHistoryPoint &point)
{
    historystream::readDateTime(in, point.time);
    in >> point.utcOffsetSecs >> point.gapSteps;
    in >> point.depthTransducer >> point.depthKeel >> point.depthSurface >> point.logDepth;
    historystream::readText(in, point.markText);
    // A mark with an empty text is read back as a plain data point.
    point.hasMark = !point.markText.isEmpty();
    in >> point.latitude >> point.longitude >> point.heading >> point.rateOfTurn;
    in >> point.sogGps >> point.sogLog >> point.stwLog;
    return in;
}

QDataStream &operator<<(QDataStream &out, const QList<BasicHistoryPoint> &points)
{
    out << quint32(points.size());
    for (const BasicHistoryPoint &point : points)
        out << point;
    return out;
}

QDataStream &operator>>(QDataStream &in, QList<BasicHistoryPoint> &points)
{
    // Cleared first, so the result never mixes with the list's earlier contents.
    points.clear();
    quint32 count = 0;
    in >> count;
    // An unreadable count leaves the list empty.
    if (in.status() != QDataStream::Ok)
        return in;
    const qint64 left = historystream::bytesLeft(in);
    if (left > 0)
        points.reserve(int(qMin<qint64>(count, left / BasicHistoryPoint::minimumRecordBytes)));
    for (quint32 read = 0; read < count && !in.atEnd(); ++read) {
        BasicHistoryPoint point;
        in >> point;
        // A record cut short is dropped, not appended half-filled.
        if (in.status() != QDataStream::Ok)
            break;
        points.append(point);
    }
    return in;
}
