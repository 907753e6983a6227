#ifndef INSETRECT_H
#define INSETRECT_H

#include <QRect>

class QWidget;

// The rectangle of a widget shrunk on each side by a percentage of its width
// and height, the same for every inset rectangle (5 % at start).
class InsetRect : public QRect
{
public:
    explicit InsetRect(const QWidget *widget);

    static void setInsetPercent(float percent);
    static float insetPercent();
};

#endif // INSETRECT_H
