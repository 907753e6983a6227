#ifndef SETUPLONGPRESSSCREEN_H
#define SETUPLONGPRESSSCREEN_H

#include <QWidget>

// Stand-in: the value list of setup enumerations, so far an empty overlay;
// the value selection list issue completes it.
class SetupLongPressScreen : public QWidget
{
    Q_OBJECT

public:
    explicit SetupLongPressScreen(QWidget *parent = nullptr);
};

#endif // SETUPLONGPRESSSCREEN_H
