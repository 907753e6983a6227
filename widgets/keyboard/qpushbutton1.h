#ifndef QPUSHBUTTON1_H
#define QPUSHBUTTON1_H

#include <QPushButton>

// A key button of the pads that adds nothing to the push button; kept for
// keyboards that want a class of their own for their keys.
class QPushButton1 : public QPushButton
{
    Q_OBJECT

public:
    QPushButton1(const QString &text, QWidget *parent);
};

#endif // QPUSHBUTTON1_H
