#ifndef CUSTOMLAYOUT_H
#define CUSTOMLAYOUT_H

#include "widgets/customcolordefinitions.h"

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QWidget>

class QAbstractScrollArea;

// The scaled screen area of the main window. Every screen is designed for
// 800 x 480 with absolute positions; on each resize the area recomputes the
// program-wide scale factors and places, sizes and re-fonts every widget it
// collected at its first resize from the design values recorded then. It
// also applies the colour theme: the managed widgets carry the theme name in
// their dynamic property "ThemeColor", on which the style sheets' theme rules
// are keyed.
//
// Accessible descriptions steer it: "ExcludeFromCL" keeps a widget out
// entirely, "ExcludeFromCL_G" keeps its geometry (the font still follows),
// and a widget inside "Runtime Setup Screen" (its parent or the next five
// ancestors) is shrunk further to the runtime preview.
class CustomLayout : public QWidget
{
    Q_OBJECT

public:
    explicit CustomLayout(QWidget *parent = nullptr, int baseWidth = 800, int baseHeight = 480);

    // Screen size over design size, program-wide; 1 until the first resize
    // of a layout. GUI thread only.
    static double getScaleX();
    static double getScaleY();
    static double getScaleMin();

    void updateScaleFactors();
    // Places every managed widget; collects them first while none is known.
    void applyScaling();
    void collectChildren();

    // A finger drags the area's content; no overshoot at the ends.
    static void enableKineticScrolling(QAbstractScrollArea *area);

    int managedWidgetCount() const { return managedWidgets.size(); }

public slots:
    void setColorTheme(enum_ColorPalette color_enum);
    void setPreviewColorTheme(enum_ColorPalette color_enum);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QList<QPoint> designPositions;
    QList<int> designPointSizes;
    // A screen may delete a widget it owns while the window lives; the lists
    // are never rebuilt, so deleted widgets read as null and are skipped.
    QList<QPointer<QWidget>> managedWidgets;
};

#endif // CUSTOMLAYOUT_H
