#ifndef ECHOGRAMCOLORSCALES_H
#define ECHOGRAMCOLORSCALES_H

#include "echogram/echogramcolorscale.h"

#include <QColor>
#include <QRgb>
#include <QVector>

// The colour scales of the echograms: four screen scales, chosen per page by
// the echo colour setting (0 "Brown", 1 "Orange", 2 "Yellow", 3 "Grey"), and
// the print scale of the PDF echograms. Built once by the data hub; tables
// leave it as copies.
class EchogramColorScales
{
public:
    EchogramColorScales();

    // An index outside the screen scales selects scale 0.
    QVector<QRgb> colorTable(int scaleIndex) const;
    QColor inactiveColor(int scaleIndex) const;
    QVector<QRgb> printColorTable() const;
    QColor printInactiveColor() const;
    int screenScaleCount() const;

private:
    const EchogramColorScale &screenScale(int scaleIndex) const;

    QVector<EchogramColorScale> screenScales;
    QVector<EchogramColorScale> printScales;
};

#endif // ECHOGRAMCOLORSCALES_H
