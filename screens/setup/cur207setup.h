#ifndef CUR207SETUP_H
#define CUR207SETUP_H

#include <QWidget>

class QStackedWidget;

// Stand-in: the display setup page, so far only its empty inner page stack;
// the display setup issue completes it with its navigation page and its
// screen, remote dimming and network pages.
class CuR207Setup : public QWidget
{
    Q_OBJECT

public:
    explicit CuR207Setup(QWidget *parent = nullptr);

    QStackedWidget *getStackedWidget() const;

private:
    QStackedWidget *stack = nullptr;
};

#endif // CUR207SETUP_H
