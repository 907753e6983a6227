#ifndef HISTORYGRAPHFIXTURE_H
#define HISTORYGRAPHFIXTURE_H

#include "core/clockservices.h"
#include "logging/history/historylogger.h"
#include "screens/diagnostics/history/eshistorywidget.h"

#include "../../../logging/history/historyfixture.h"

#include <QDir>

#include <cmath>
#include <memory>

// History graphs over real loggers fed through their public intake.
namespace historygraph {

// One graph column per pixel, so a column of the graph image is a column of
// the shown picture.
const QSize graphSize(600, 380);

inline BasicHistoryPoint point(const QDateTime &time, float transducer, float keel, float surface)
{
    BasicHistoryPoint data = historyfixture::dataPoint(time, transducer);
    data.depthKeel = keel;
    data.depthSurface = surface;
    return data;
}

// Depths below the transducer 1, 2, 3, ... metres, 10 s apart.
inline QList<BasicHistoryPoint> steps(int count)
{
    QList<BasicHistoryPoint> points;
    for (int index = 0; index < count; ++index) {
        const float depth = 1.0f + index;
        points.append(point(historyfixture::utc(10 * index), depth, depth - 0.5f, depth + 2.0f));
    }
    return points;
}

// A day up to now of a ship crossing banks and trenches, the keel 2 m above
// the transducer's depth reading and the surface 8 m above the keel. Marks
// are placed by their age, so the day ends now.
inline QList<BasicHistoryPoint> day(int count = HistoryLogger::dayDataPoints)
{
    const QDateTime first = currentUtcDateTime().addSecs(-10 * count);
    QList<BasicHistoryPoint> points;
    for (int index = 0; index < count; ++index) {
        const double phase = 2.0 * M_PI * index / count;
        const float depth
            = float(180.0 + 120.0 * std::sin(3.0 * phase) + 40.0 * std::sin(17.0 * phase));
        points.append(point(first.addSecs(10 * index), depth, depth - 2.0f, depth + 6.0f));
    }
    return points;
}

inline void feed(HistoryLogger &logger, const QList<BasicHistoryPoint> &points)
{
    historyfixture::QuietDebug quiet;
    for (const BasicHistoryPoint &data : points)
        logger.addHistoryData(data);
}

// A recording logger whose files would lie in the working directory.
inline std::unique_ptr<HistoryLogger> logger(int channel = 0)
{
    return std::make_unique<HistoryLogger>(
        channel, true, QDir::current().absoluteFilePath(QStringLiteral("history.bin")));
}

// A shown graph of channel 0 on that logger.
inline std::unique_ptr<ESHistoryWidget> shownGraph(HistoryLogger *source, int channel = 0)
{
    auto graph = std::make_unique<ESHistoryWidget>();
    graph->resize(graphSize);
    graph->setChannel(channel);
    graph->setHistoryLogger(source);
    graph->show();
    return graph;
}

} // namespace historygraph

#endif // HISTORYGRAPHFIXTURE_H
