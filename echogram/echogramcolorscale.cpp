/*
 * Keeps gradient stops in a map ordered by position, mixes linearly between neighbouring stops,
 * and samples that gradient into a 256-entry table. setColorAt rebuilds the table after each
 * change. setInactiveColor writes only entry 255. Because a later rebuild overwrites entry 255
 * with the gradient, setInactiveColor has to follow the last rebuild.
 */
#include "echogram/echogramcolorscale.h"

namespace {

constexpr int tableSize = 256;

bool isStopPosition(double position)
{
    // Written so that a NaN position is refused too: it would break the
    // order of the stops.
    return position >= 0.0 && position <= 1.0;
}

} // namespace

EchogramColorScale::EchogramColorScale() : table(tableSize, QColor(Qt::black).rgb())
{
    stops.insert(0.0, QColor(Qt::black));
}

EchogramColorScale::EchogramColorScale(const QColor *colors, int count)
{
    // A count of zero or less adds no stops, leaving only the black stop at 0.0. A count of 4
    // places stops at 0, 0.25, 0.5 and 0.75.
    const double step = count > 0 ? 1.0 / count : 0.0;
    for (int k = 0; k < count; ++k)
        stops.insert(k * step, colors[k]);
    if (!stops.contains(0.0))
        stops.insert(0.0, QColor(Qt::black));
    rebuildColorTable();
}

EchogramColorScale::EchogramColorScale(const QVector<QPair<double, QColor>> &stopList)
{
    stops.insert(0.0, QColor(Qt::black));
    for (const auto &stop : stopList) {
        if (isStopPosition(stop.first))
            stops.insert(stop.first, stop.second);
    }
    rebuildColorTable();
}

QColor EchogramColorScale::gradientColorAt(double x) const
{
    if (!isStopPosition(x))
        return stops.value(0.0);
    // Every constructor puts a stop at 0.0, so a previous stop exists for any x within [0, 1].
    const auto next = stops.upperBound(x);
    if (next == stops.constEnd())
        return stops.last();
    const auto prev = std::prev(next);
    // With black at 0 and (200, 0, 0) at 0.5, x = 0.25 gives t = 0.5 and a red channel of 100.
    const double t = (x - prev.key()) / (next.key() - prev.key());
    // Channels are truncated toward zero, never rounded.
    const auto mix = [t](int to, int from) { return static_cast<int>(to * t + from * (1.0 - t)); };
    const QColor &from = prev.value();
    const QColor &to = next.value();
    return QColor(
        mix(to.red(), from.red()), mix(to.green(), from.green()), mix(to.blue(), from.blue()), 255);
}

QColor EchogramColorScale::colorAt(int value) const
{
    return gradientColorAt((value & 0xFF) / 256.0);
}

bool EchogramColorScale::setColorAt(double position, const QColor &color)
{
    if (!isStopPosition(position))
        return false;
    stops.insert(position, color);
    rebuildColorTable();
    return true;
}

void EchogramColorScale::setInactiveColor(const QColor &color)
{
    inactive = color;
    // The table is changed in place; no rebuild follows.
    table[tableSize - 1] = color.rgb();
}

void EchogramColorScale::rebuildColorTable()
{
    // The count and stop-list constructors start with an empty table, so it is sized here.
    table.resize(tableSize);
    // Dividing by 255 makes entry 255 sample position 1.0 exactly.
    for (int i = 0; i < tableSize; ++i)
        table[i] = gradientColorAt(i / 255.0).rgb();
}
