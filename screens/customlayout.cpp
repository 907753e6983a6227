#include "screens/customlayout.h"

#include <QResizeEvent>

namespace {

constexpr double designWidth = 800.0;
constexpr double designHeight = 480.0;

double scaleX = 1.0;
double scaleY = 1.0;

} // namespace

CustomLayout::CustomLayout(QWidget *parent) : QWidget(parent) { }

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
    return qMin(scaleX, scaleY);
}

void CustomLayout::resizeEvent(QResizeEvent *event)
{
    scaleX = event->size().width() / designWidth;
    scaleY = event->size().height() / designHeight;
    QWidget::resizeEvent(event);
}
