#include "widgets/keyboard/passwordwidget.h"

#include "widgets/keyboard/qvirtualkeyboard.h"

PasswordWidget::PasswordWidget(QWidget *parent)
    : QWidget(parent), m_keyboard(new QVirtualKeyboard(this))
{
    m_keyboard->setObjectName(QStringLiteral("password_keyboard"));
}
