#ifndef PASSWORDWIDGET_H
#define PASSWORDWIDGET_H

#include <QWidget>

class QVirtualKeyboard;

// Stand-in: the password entry overlay, so far only its key pad; the password
// entry issue completes it.
class PasswordWidget : public QWidget
{
    Q_OBJECT

public:
    explicit PasswordWidget(QWidget *parent = nullptr);

    QVirtualKeyboard *keyboard() const { return m_keyboard; }

private:
    QVirtualKeyboard *m_keyboard;
};

#endif // PASSWORDWIDGET_H
