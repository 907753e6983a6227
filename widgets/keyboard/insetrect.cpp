/*
 * Builds inset rectangles from a widget's size and one file-wide percentage; the static setter
 * changes it for all later rectangles, while rectangles already made keep their corners.
 */
#include "widgets/keyboard/insetrect.h"

#include <QWidget>

namespace {

float percentage = 5.0f;

// Every product truncated toward zero.
QRect insetOf(const QWidget *widget)
{
    const float part = percentage / 100.0f;
    const int width = widget->width();
    const int height = widget->height();
    // For a 200 x 100 widget at 5 %, the corners are (10, 5) and (189, 94).
    return QRect(QPoint(static_cast<int>(part * width), static_cast<int>(part * height)),
        QPoint((width - 1) + static_cast<int>(-part * width),
            (height - 1) + static_cast<int>(-part * height)));
}

} // namespace

InsetRect::InsetRect(const QWidget *widget) : QRect(insetOf(widget)) { }

void InsetRect::setInsetPercent(float percent)
{
    percentage = percent;
}

float InsetRect::insetPercent()
{
    return percentage;
}
