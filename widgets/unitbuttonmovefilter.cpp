/*
 * Puts a button back at its scaled designed place on each move event it catches, working from the
 * position recorded at construction so repeated moves never accumulate.
 */
#include "widgets/unitbuttonmovefilter.h"

#include "screens/customlayout.h"
#include "screens/runtimescreens.h"
#include "screens/runtimewidget.h"

#include <QEvent>
#include <QWidget>

// The design position is taken from the widget's place now; runtimeScreens is null unless the
// parent is a RuntimeScreens.
UnitButtonMoveFilter::UnitButtonMoveFilter(QWidget *widget, int offset, QObject *parent)
    : QObject(parent)
    , movedWidget(widget)
    , runtimeScreens(qobject_cast<RuntimeScreens *>(widget->parentWidget()))
    , offset(offset)
    , designX(widget->x())
    , designY(widget->y())
{ }

bool UnitButtonMoveFilter::eventFilter(QObject *, QEvent *event)
{
    if (event->type() != QEvent::Move)
        return false;
    const double scaleX = CustomLayout::getScaleX() * getRuntimePreviewScaleX();
    const double scaleY = CustomLayout::getScaleY() * getRuntimePreviewScaleY();
    // A button outside the runtime screens has no side information beside
    // it and keeps its designed place.
    const bool sideInfoShown = !runtimeScreens || runtimeScreens->isSideInfoShown();
    // E.g. designX 100, offset 40, side information hidden gives 140, and scaleX 1.5 places it at
    // 210.
    const int x = sideInfoShown ? designX : designX + offset;
    movedWidget->move(static_cast<int>(scaleX * x), static_cast<int>(scaleY * designY));
    // Returning true consumes the move event.
    return true;
}
