#ifndef LONGPRESSMENUSCREEN_H
#define LONGPRESSMENUSCREEN_H

#include <QWidget>

// Stand-in: the option menu of the runtime buttons, so far an empty overlay;
// the long-press menu issue completes it.
class LongPressMenuScreen : public QWidget
{
    Q_OBJECT

public:
    explicit LongPressMenuScreen(QWidget *parent = nullptr);
};

#endif // LONGPRESSMENUSCREEN_H
