#ifndef EVIROMENTALTESTSCREEN_H
#define EVIROMENTALTESTSCREEN_H

#include <QWidget>

// Stand-in: the environmental test page of the echo-sounder setup pages, so
// far an empty page; the environmental test page issue completes it with
// its form and product rule.
class EviromentalTestScreen : public QWidget
{
    Q_OBJECT

public:
    explicit EviromentalTestScreen(QWidget *parent = nullptr);
};

#endif // EVIROMENTALTESTSCREEN_H
