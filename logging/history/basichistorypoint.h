#ifndef BASICHISTORYPOINT_H
#define BASICHISTORYPOINT_H

#include "logging/history/signalproperties.h"

#include <QDataStream>
#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QString>

#include <limits>

// One depth history sample of a channel, taken about every ten seconds, or an
// event mark. A value type, copied freely and passed by value in signals.
class BasicHistoryPoint
{
public:
    // Held by every depth, position, heading, rate-of-turn and speed field
    // that had no valid source value.
    static constexpr float missingValue = -std::numeric_limits<float>::max();
    // A record in a history file is never shorter than this: a UTC or local
    // time, an empty mark text.
    static constexpr int minimumRecordBytes = 113;

    // The point of the given time with every value missing and no mark; with
    // no time it is the default point of a file read.
    explicit BasicHistoryPoint(const QDateTime &time = QDateTime());
    BasicHistoryPoint(const QDateTime &time, int gapSteps, float depthTransducer, float depthKeel,
        float depthSurface, float logDepth, const QString &markText, bool hasMark, float latitude,
        float longitude, float heading, float rateOfTurn, float sogGps, float sogLog, float stwLog,
        const SignalProperties &signalProperties);

    QDateTime time;
    // Where the history graph places the point after a reload; never stored.
    QDateTime plotTime;
    qint32 utcOffsetSecs = 0;
    // Length of the gap before this point in 10-second steps.
    qint32 gapSteps = 0;
    float depthTransducer = missingValue;
    float depthKeel = missingValue;
    float depthSurface = missingValue;
    float logDepth = missingValue;
    QString markText;
    bool hasMark = false;
    float latitude = missingValue;
    float longitude = missingValue;
    float heading = missingValue;
    float rateOfTurn = missingValue;
    float sogGps = missingValue;
    float sogLog = missingValue;
    float stwLog = missingValue;
    SignalProperties signalProperties;
};

// One record of a history file. Reading keeps the stored kind of time, sets
// hasMark from the text and leaves plotTime and signalProperties alone.
QDataStream &operator<<(QDataStream &out, const BasicHistoryPoint &point);
QDataStream &operator>>(QDataStream &in, BasicHistoryPoint &point);

// The count and the records, oldest first. The reader keeps the records read
// before the data ends or turns bad, and never reserves more than the data
// can hold, whatever the count says.
QDataStream &operator<<(QDataStream &out, const QList<BasicHistoryPoint> &points);
QDataStream &operator>>(QDataStream &in, QList<BasicHistoryPoint> &points);

Q_DECLARE_METATYPE(BasicHistoryPoint)

#endif // BASICHISTORYPOINT_H
