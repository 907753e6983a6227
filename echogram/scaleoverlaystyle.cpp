/*
 * Holds the shared size rule and label helpers of the scale overlays. A caller gets a factor for
 * its area from scaleFor and turns it into a font size with fontSizeFor; createLabel uses that
 * size. On a theme change, recolorLabels sets the theme's colour name on the labels already made
 * and returns that name.
 */
#include "echogram/scaleoverlaystyle.h"

#include "echogram/scalelabel.h"
#include "widgets/customcolordefinitions.h"
#include "widgets/themecolorsingleton.h"

#include <QApplication>
#include <QLabel>
#include <QStyle>

#include <cmath>
#include <limits>

namespace ScaleOverlayStyle {

double scaleFor(double width, double height, double multiplier)
{
    // Example: a 314 x 500 area gives min(0.5, 1.0) = 0.5, so the scale is sqrt(0.5), about 0.707.
    const double smaller = qMin(width / referenceWidth, height / referenceHeight) * multiplier;
    // An empty area (or NaN from a broken size) must not reach the square root.
    return smaller > 0.0 ? std::sqrt(smaller) : 0.0;
}

int truncToInt(long double value)
{
    // NaN fails every comparison below, so without this check it would reach the cast, which has
    // no defined result for NaN.
    if (std::isnan(value))
        return 0;
    if (value >= static_cast<long double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= static_cast<long double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

int fontSizeFor(double scale, int baseSize)
{
    // Example: a scale of 0.707 with base 30 gives 21.2, taken down to 21. A scale of 0 gives 0,
    // which is raised to 1.
    return qMax(1, truncToInt(static_cast<long double>(baseSize) * scale));
}

QLabel *createLabel(
    QWidget *parent, const QString &text, int fontSize, const QString &themeColorName)
{
    // A ScaleLabel, so each label keeps its drawn image until its look changes.
    auto *label = new ScaleLabel(parent);
    label->setAccessibleDescription(QStringLiteral("ExcludeFromCL"));
    label->setStyleSheet(QStringLiteral("QLabel{font-size:%1pt;}").arg(fontSize));
    // The style sheets' colour rule reads this property. Setting it causes a dynamic property
    // change, which makes ScaleLabel drop its image.
    label->setProperty("ThemeColor", themeColorName);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setText(text);
    return label;
}

QString recolorLabels(const QList<QLabel *> &labels)
{
    const QString name
        = CustomColorDefinitions::getColorName(ThemeColorSingleton::instance()->colorTheme());
    // Null when the application has no GUI; the labels still get the property and a repaint.
    auto *application = qobject_cast<QApplication *>(QCoreApplication::instance());
    for (QLabel *label : labels) {
        label->setProperty("ThemeColor", name);
        if (application) {
            // The application's style is unpolished and polished again so that the rules are
            // checked against the new property value. The loop repeats this for each label.
            label->style()->unpolish(application);
            label->style()->polish(application);
        }
        label->update();
    }
    return name;
}

} // namespace ScaleOverlayStyle
