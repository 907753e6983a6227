/*
 * Scales absolutely placed screens to the window and keeps them in the colour theme.
 * collectChildren records, for each descendant not marked out, its design position, its size
 * (stored as its base size) and its font point size. On every resize the three file-wide scale
 * factors are recomputed, and applyScaling rebuilds fonts and geometry from those records,
 * applying the runtime-preview shrink where it is needed. The theme slots write the theme name
 * into each managed widget's ThemeColor property and repolish it so that property-keyed style
 * rules take effect.
 */
#include "screens/customlayout.h"

#include "widgets/themecolorsingleton.h"

#include <QAbstractScrollArea>
#include <QFontInfo>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScroller>
#include <QScrollerProperties>
#include <QStyle>

namespace {

// Shared by every layout and read through the static getters, so the last layout to resize sets
// them for the whole program.
double scaleX = 1.0;
double scaleY = 1.0;
double scaleMin = 1.0;

const QString excludeMarker = QStringLiteral("ExcludeFromCL");
const QString excludeGeometryMarker = QStringLiteral("ExcludeFromCL_G");
const QString previewMarker = QStringLiteral("Runtime Setup Screen");
const char themeProperty[] = "ThemeColor";

// A preview widget gets 62.5 % of the width scale and 75 % of the height scale; for example, an
// 800 x 480 area at scale 1 becomes 500 x 360.
constexpr double previewFactorX = 0.625;
constexpr double previewFactorY = 0.75;
// The parent and the next five ancestors.
constexpr int previewMarkerLevels = 6;

QString number(double value)
{
    return QString::number(value, 'g', 6);
}

// firstPass: the text of the collection, without the blank between the two
// rules; the layout pass that follows at once replaces it.
QString scrollBarStyleSheet(double h, bool firstPass)
{
    // Every length follows the horizontal scale: at h = 1.25 the bar is 20px wide, with 1.25px
    // borders and 6.25px corners.
    return QStringLiteral("QScrollBar:vertical {background:rgb(186, 186, 186); width:")
        + number(16 * h) + QStringLiteral("px; border:") + number(h)
        + QStringLiteral("px solid rgb(140, 140, 140); border-radius:") + number(5 * h)
        + QStringLiteral("px;}") + (firstPass ? QString() : QStringLiteral(" "))
        + QStringLiteral("QScrollBar::handle:vertical {background: rgb(84, 84, 84); min-height: "
                         "0px; border:")
        + number(h) + QStringLiteral("px solid rgb(121, 121, 121); border-radius:") + number(5 * h)
        + QStringLiteral("px;}");
}

void styleScrollArea(QScrollArea *area, const QString &sheet)
{
    area->setFrameShape(QFrame::NoFrame);
    area->setStyleSheet(sheet);
    QWidget *content = area->widget();
    // Content shorter than its area is widened to the area's width and keeps its height.
    if (content && content->height() < area->height())
        content->resize(area->width(), content->height());
}

bool insideRuntimePreview(const QWidget *widget)
{
    const QWidget *ancestor = widget->parentWidget();
    for (int level = 0; ancestor && level < previewMarkerLevels; ++level) {
        if (ancestor->accessibleDescription() == previewMarker)
            return true;
        ancestor = ancestor->parentWidget();
    }
    return false;
}

bool isTileContainer(const QObject *object)
{
    return object
        && (object->inherits("SystemMenuWidgetContainer")
            || object->inherits("SystemSetupWidgetContainer"));
}

// Tile containers place their tiles themselves.
bool placedByContainer(const QWidget *widget)
{
    const QObject *parent = widget->parent();
    if (isTileContainer(parent))
        return true;
    // Also skips a widget whose great-grandparent is a menu container, which places it two levels
    // inside one of its tiles.
    const QObject *grandparent = parent ? parent->parent() : nullptr;
    const QObject *greatGrandparent = grandparent ? grandparent->parent() : nullptr;
    return greatGrandparent && greatGrandparent->inherits("SystemMenuWidgetContainer");
}

void repolish(QWidget *widget)
{
    // Style sheets match property selectors only when a widget is polished, so a changed
    // ThemeColor takes effect only after this.
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

} // namespace

CustomLayout::CustomLayout(QWidget *parent, int baseWidth, int baseHeight) : QWidget(parent)
{
    setBaseSize(baseWidth, baseHeight);
    applyScaling();
    connect(ThemeColorSingleton::instance(), SIGNAL(colorChanged(enum_ColorPalette)), this,
        SLOT(setColorTheme(enum_ColorPalette)));
    connect(ThemeColorSingleton::instance(), SIGNAL(previewColorChanged(enum_ColorPalette)), this,
        SLOT(setPreviewColorTheme(enum_ColorPalette)));
}

double CustomLayout::getScaleX()
{
    return scaleX;
}

double CustomLayout::getScaleY()
{
    return scaleY;
}

double CustomLayout::getScaleMin()
{
    return scaleMin;
}

void CustomLayout::updateScaleFactors()
{
    // For example, 1024 x 600 on an 800 x 480 design gives 1.28, 1.25 and a minimum of 1.25.
    scaleX = double(width()) / baseSize().width();
    scaleY = double(height()) / baseSize().height();
    scaleMin = qMin(scaleX, scaleY);
}

void CustomLayout::collectChildren()
{
    const QString sheet = scrollBarStyleSheet(scaleX, true);
    const QList<QWidget *> descendants = findChildren<QWidget *>();
    managedWidgets.clear();
    designPositions.clear();
    designPointSizes.clear();
    for (QWidget *widget : descendants) {
        if (widget->accessibleDescription() == excludeMarker)
            continue;
        managedWidgets.append(widget);
        widget->setFocusPolicy(Qt::NoFocus);
        // The widget's own base size is overwritten with its design size, which applyScaling reads
        // back on every pass.
        widget->setBaseSize(widget->size());
        designPositions.append(widget->pos());
        designPointSizes.append(int(QFontInfo(widget->font()).pointSizeF()));
        if (auto *scrollArea = qobject_cast<QScrollArea *>(widget))
            styleScrollArea(scrollArea, sheet);
        if (auto *area = qobject_cast<QAbstractScrollArea *>(widget))
            enableKineticScrolling(area);
    }
}

void CustomLayout::enableKineticScrolling(QAbstractScrollArea *area)
{
    QScroller::grabGesture(area->viewport(), QScroller::LeftMouseButtonGesture);
    QScroller *scroller = QScroller::scroller(area->viewport());
    QScrollerProperties properties = scroller->scrollerProperties();
    properties.setScrollMetric(
        QScrollerProperties::VerticalOvershootPolicy, QScrollerProperties::OvershootAlwaysOff);
    properties.setScrollMetric(
        QScrollerProperties::HorizontalOvershootPolicy, QScrollerProperties::OvershootAlwaysOff);
    scroller->setScrollerProperties(properties);
}

void CustomLayout::applyScaling()
{
    // The constructor calls this before any subclass child exists, so collection repeats on later
    // passes until some widget has been recorded.
    if (designPositions.isEmpty())
        collectChildren();
    const double h = scaleX;
    const double v = scaleY;
    const double m = scaleMin;
    const QString sheet = scrollBarStyleSheet(h, false);
    for (int i = 0; i < managedWidgets.size(); ++i) {
        QWidget *widget = managedWidgets.at(i);
        if (!widget)
            continue;
        const bool preview = insideRuntimePreview(widget);
        const double px = preview ? previewFactorX : 1.0;
        const double py = preview ? previewFactorY : 1.0;
        if (!placedByContainer(widget)) {
            QFont font = widget->font();
            // Converts points to pixels at 4/3, times the smaller scale: a 9 pt font at scale 1.25
            // gives 15 px, or 9 px inside the preview.
            font.setPixelSize(int(designPointSizes.at(i) * m * px * 4 / 3));
            widget->setFont(font);
            if (widget->accessibleDescription() != excludeGeometryMarker) {
                const QPoint position = designPositions.at(i);
                const QSize size = widget->baseSize();
                // Each axis is scaled separately and truncated: (100, 40) with size 200 x 50 at
                // scales 1.28 x 1.25 becomes (128, 50) with size 256 x 62.
                widget->setGeometry(int(position.x() * h * px), int(position.y() * v * py),
                    int(size.width() * h * px), int(size.height() * v * py));
            }
            widget->setFocusPolicy(Qt::NoFocus);
        }
        // Scroll areas are restyled on every pass, including those a container places, so their
        // bars follow the new scale.
        if (auto *scrollArea = qobject_cast<QScrollArea *>(widget))
            styleScrollArea(scrollArea, sheet);
    }
}

void CustomLayout::setColorTheme(enum_ColorPalette color_enum)
{
    const QVariant name(CustomColorDefinitions::getColorName(color_enum));
    for (QWidget *widget : qAsConst(managedWidgets)) {
        if (!widget)
            continue;
        widget->setProperty(themeProperty, name);
        repolish(widget);
        widget->update();
    }
}

void CustomLayout::setPreviewColorTheme(enum_ColorPalette color_enum)
{
    const QVariant name(CustomColorDefinitions::getColorName(color_enum));
    for (QWidget *widget : qAsConst(managedWidgets)) {
        // Only visible widgets change, and no repaint is requested; hidden ones keep their theme
        // until setColorTheme runs.
        if (!widget || !widget->isVisible())
            continue;
        widget->setProperty(themeProperty, name);
        repolish(widget);
    }
}

void CustomLayout::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The factors must be updated first, because applyScaling reads them from the file-wide
    // values.
    updateScaleFactors();
    applyScaling();
}
