#ifndef UNITBUTTONMOVEFILTER_H
#define UNITBUTTONMOVEFILTER_H

#include <QObject>

class QWidget;
class RuntimeScreens;

// Keeps a button of the runtime screens at its designed place whenever it is
// moved: shifted sideways by the offset while the side information is hidden,
// and scaled with the screen and the runtime preview. The owner installs the
// filter where the move events are to be caught.
class UnitButtonMoveFilter : public QObject
{
    Q_OBJECT

public:
    UnitButtonMoveFilter(QWidget *widget, int offset, QObject *parent = nullptr);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *movedWidget;
    RuntimeScreens *runtimeScreens;
    int offset;
    int designX;
    int designY;
};

#endif // UNITBUTTONMOVEFILTER_H
