/*
 * Compares image pixels with colours. nearColour allows a tolerance per red, green and blue
 * channel and ignores alpha, pixelsOfColour counts exact matches, and lineStyle samples a
 * horizontal or vertical run and classifies it by how many pixels match.
 */
#include "pixelchecks.h"

#include <QImage>

namespace vgrtest {

bool nearColour(const QColor &a, const QColor &b, int tolerance)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
        && qAbs(a.blue() - b.blue()) <= tolerance;
}

int pixelsOfColour(const QImage &image, const QColor &colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == colour ? 1 : 0;
    return count;
}

QString lineStyle(const QImage &image, QPoint from, QPoint to, const QColor &colour, int tolerance)
{
    Q_ASSERT(from.x() == to.x() || from.y() == to.y());
    // Each step component is the sign of the difference (-1, 0 or 1), so the walk visits every
    // pixel from from to to, both ends included.
    const QPoint step(
        (to.x() > from.x()) - (to.x() < from.x()), (to.y() > from.y()) - (to.y() < from.y()));
    int matching = 0;
    int total = 0;
    for (QPoint point = from;; point += step) {
        ++total;
        matching += nearColour(image.pixelColor(point), colour, tolerance) ? 1 : 0;
        if (point == to)
            break;
    }
    if (matching == total)
        return QStringLiteral("solid");
    if (matching == 0)
        return QStringLiteral("none");
    // A run counts as dotted when at least a fifth of its pixels miss. With 10 pixels, 8 matching
    // gives 5*2 >= 10 and so dotted, while 9 matching gives 5 < 10 and so broken.
    if (5 * (total - matching) >= total)
        return QStringLiteral("dotted");
    return QStringLiteral("broken");
}

} // namespace vgrtest
