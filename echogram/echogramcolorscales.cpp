/*
 * Builds the four screen scales and the single print scale from fixed colour lists. The count
 * constructor spreads each list evenly over the gradient, and each scale then gets its own
 * inactive colour. The accessors copy a table or colour out of the chosen scale, with screenScale
 * mapping any invalid index to scale 0.
 */
#include "echogram/echogramcolorscales.h"

#include <iterator>

namespace {

const QColor printColors[] = { { 255, 255, 255 }, { 255, 255, 255 }, { 255, 255, 255 },
    { 0, 80, 64 }, { 0, 120, 40 }, { 40, 160, 0 }, { 120, 200, 0 }, { 200, 200, 0 },
    { 240, 240, 0 }, { 252, 200, 0 }, { 224, 120, 0 }, { 180, 80, 0 }, { 160, 0, 20 },
    { 120, 0, 40 }, { 80, 0, 20 }, { 40, 0, 0 } };

const QColor brownColors[] = { { 40, 120, 252 }, { 40, 120, 252 }, { 40, 120, 252 }, { 0, 80, 168 },
    { 0, 40, 160 }, { 0, 0, 128 }, { 0, 80, 64 }, { 0, 120, 40 }, { 40, 160, 0 }, { 120, 200, 0 },
    { 200, 200, 0 }, { 240, 240, 0 }, { 252, 200, 0 }, { 224, 120, 0 }, { 180, 80, 0 },
    { 160, 0, 20 }, { 120, 0, 40 }, { 80, 0, 20 }, { 40, 0, 0 } };

const QColor orangeColors[]
    = { { 0, 0, 0 }, { 0, 0, 0 }, { 100, 50, 0 }, { 125, 60, 0 }, { 153, 76, 0 }, { 255, 128, 0 } };

const QColor yellowColors[]
    = { { 0, 0, 0 }, { 0, 0, 0 }, { 0, 0, 0 }, { 47, 79, 2 }, { 79, 111, 4 }, { 103, 135, 8 },
          { 114, 146, 10 }, { 159, 191, 16 }, { 163, 195, 19 }, { 207, 239, 24 } };

const QColor greyColors[]
    = { { 0, 0, 0 }, { 0, 0, 0 }, { 0, 0, 0 }, { 45, 88, 94 }, { 60, 112, 122 }, { 85, 138, 150 },
          { 90, 162, 178 }, { 105, 188, 206 }, { 120, 214, 234 }, { 135, 240, 255 } };

// N is taken from the array type, so the count always matches the list. The inactive colour is set
// after the constructor has built the table, so it stays in entry 255.
template <int N> EchogramColorScale scaleOf(const QColor (&colors)[N], const QColor &inactiveColor)
{
    EchogramColorScale scale(colors, N);
    scale.setInactiveColor(inactiveColor);
    return scale;
}

} // namespace

EchogramColorScales::EchogramColorScales()
{
    // Three of the screen scales share this inactive colour.
    const QColor darkCanvas(25, 25, 25);
    printScales.append(scaleOf(printColors, QColor(255, 255, 255)));
    // The append order fixes the screen scale indices.
    screenScales.append(scaleOf(brownColors, QColor(41, 110, 253)));
    screenScales.append(scaleOf(orangeColors, darkCanvas));
    screenScales.append(scaleOf(yellowColors, darkCanvas));
    screenScales.append(scaleOf(greyColors, darkCanvas));
}

QVector<QRgb> EchogramColorScales::colorTable(int scaleIndex) const
{
    return screenScale(scaleIndex).colorTable();
}

QColor EchogramColorScales::inactiveColor(int scaleIndex) const
{
    return screenScale(scaleIndex).inactiveColor();
}

QVector<QRgb> EchogramColorScales::printColorTable() const
{
    // The constructor always appends exactly one print scale, so first() has an entry to return.
    return printScales.first().colorTable();
}

QColor EchogramColorScales::printInactiveColor() const
{
    return printScales.first().inactiveColor();
}

int EchogramColorScales::screenScaleCount() const
{
    return screenScales.size();
}

const EchogramColorScale &EchogramColorScales::screenScale(int scaleIndex) const
{
    // Negative indexes fall back to 0 as well. The constructor leaves four screen scales, so scale
    // 0 always exists.
    if (scaleIndex < 0 || scaleIndex >= screenScales.size())
        scaleIndex = 0;
    return screenScales.at(scaleIndex);
}
