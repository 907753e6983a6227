#ifndef ECHOGRAMCOLORSCALE_H
#define ECHOGRAMCOLORSCALE_H

#include <QColor>
#include <QMap>
#include <QPair>
#include <QRgb>
#include <QVector>

// One echogram colour scale: gradient stops from 0 to 1 and the 256-entry
// table that turns an 8-bit sample into a colour. Entry 255 is not taken
// from the gradient but is the inactive colour, so that a sample of 255
// shows as the background of the canvas.
class EchogramColorScale
{
public:
    // One black stop at 0.0 and a table of 256 black entries.
    EchogramColorScale();
    // Stop k at k/count, so the last colour sits at (count - 1)/count.
    EchogramColorScale(const QColor *colors, int count);
    // A black stop at 0.0, then every pair within [0, 1]; the others are
    // skipped.
    explicit EchogramColorScale(const QVector<QPair<double, QColor>> &stops);

    QColor gradientColorAt(double x) const;
    // The gradient colour at (value & 0xFF) / 256.0.
    QColor colorAt(int value) const;
    // False, with nothing changed, for a position outside [0, 1].
    bool setColorAt(double position, const QColor &color);
    void setInactiveColor(const QColor &color);
    void rebuildColorTable();

    QVector<QRgb> colorTable() const { return table; }
    QColor inactiveColor() const { return inactive; }

private:
    QMap<double, QColor> stops;
    QVector<QRgb> table;
    QColor inactive = QColor(25, 25, 25);
};

#endif // ECHOGRAMCOLORSCALE_H
