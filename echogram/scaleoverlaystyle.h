#ifndef SCALEOVERLAYSTYLE_H
#define SCALEOVERLAYSTYLE_H

#include <QList>
#include <QPainter>
#include <QString>

class QLabel;
class QWidget;

// What the depth and time scale overlays share: their size rule, taken from
// a 628 x 500 echogram, and the number labels they place on the echogram.
namespace ScaleOverlayStyle {

constexpr double referenceWidth = 628.0;
constexpr double referenceHeight = 500.0;
constexpr int baseFontSize = 30;

// The render hint bit that asked older paint engines for smoother lines; the
// name is deprecated, the bit is still accepted.
constexpr QPainter::RenderHint highQualityAntialiasing = static_cast<QPainter::RenderHint>(0x08);

// sqrt(min(width / 628, height / 500) x multiplier); an empty or inverted
// area gives 0.
double scaleFor(double width, double height, double multiplier = 1.0);

// Whole pixels are taken toward zero; a value outside int (from a broken
// size, range or clock) is held at its limits, NaN gives 0.
int truncToInt(long double value);

// trunc(base x scale), never below 1.
int fontSizeFor(double scale, int baseSize = baseFontSize);

// A label on the echogram: left out of the screen layout's scaling, drawn in
// the theme colour by the style sheets, with a transparent background.
QLabel *createLabel(
    QWidget *parent, const QString &text, int fontSize, const QString &themeColorName);

// The colour name of the current theme, given to every label; the style is
// polished again so that the theme's rule applies.
QString recolorLabels(const QList<QLabel *> &labels);

} // namespace ScaleOverlayStyle

#endif // SCALEOVERLAYSTYLE_H
