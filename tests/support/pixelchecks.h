#ifndef PIXELCHECKS_H
#define PIXELCHECKS_H

#include <QColor>
#include <QPoint>
#include <QString>

class QImage;

namespace vgrtest {

// How a line in one colour shows along a straight horizontal or vertical run
// of pixels, both ends included: "solid" when every pixel has the colour,
// "dotted" when some do and at least a fifth do not, "none" when none does,
// "broken" otherwise. A pixel matches when each channel is within the
// tolerance.
QString lineStyle(
    const QImage &image, QPoint from, QPoint to, const QColor &colour, int tolerance = 8);

bool nearColour(const QColor &a, const QColor &b, int tolerance);

// The number of pixels of exactly this colour.
int pixelsOfColour(const QImage &image, const QColor &colour);

} // namespace vgrtest

#endif // PIXELCHECKS_H
