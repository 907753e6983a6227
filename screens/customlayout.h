#ifndef CUSTOMLAYOUT_H
#define CUSTOMLAYOUT_H

#include <QWidget>

// Stand-in: the scaled screen area of the main window; the screen shell
// completes it with the scaling of its children and the colour-theme styles.
// For now a resize only sets the scale factors.
class CustomLayout : public QWidget
{
    Q_OBJECT

public:
    explicit CustomLayout(QWidget *parent = nullptr);

    // Size of the screen area over its design size of 800 x 480; 1 until
    // the area has been sized.
    static double getScaleX();
    static double getScaleY();
    static double getScaleMin();

protected:
    void resizeEvent(QResizeEvent *event) override;
};

#endif // CUSTOMLAYOUT_H
