#include "widgets/keyboard/keyboardscreen.h"

#include "widgets/keyboard/qvirtualkeyboard.h"

#include <QLabel>
#include <QResizeEvent>

namespace {

constexpr double captionDesignPoints = 14.0;

// The keyboard takes 59 % of the screen's width and 55 % of its height, each
// truncated.
QSize keyboardSizeIn(const QSize &screen)
{
    return QSize(static_cast<int>(0.59 * screen.width()), static_cast<int>(0.55 * screen.height()));
}

} // namespace

KeyBoardScreen::KeyBoardScreen(QWidget *parent)
    : QWidget(parent), caption(new QLabel(this)), m_keyboard(new QVirtualKeyboard(this))
{
    caption->setObjectName(QStringLiteral("caption"));
    m_keyboard->setObjectName(QStringLiteral("keyboard"));
    m_keyboard->resize(keyboardSizeIn(size()));
    m_keyboard->move(0, height() - m_keyboard->height());
    placeCaption();
    caption->setStyleSheet(QStringLiteral("QLabel{background-color:black; font: 14 pt;}"));
    caption->setFocusPolicy(Qt::NoFocus);
    caption->show();
    m_keyboard->show();

    setAutoFillBackground(true);
    QPalette whiteBackground = palette();
    whiteBackground.setBrush(QPalette::All, QPalette::Window, QBrush(Qt::white, Qt::SolidPattern));
    setPalette(whiteBackground);
}

void KeyBoardScreen::setValueName(const QString &name)
{
    caption->setText(QStringLiteral("Enter ") + name + QStringLiteral(":"));
}

// The caption, as wide as the keyboard, ends where the keyboard begins.
void KeyBoardScreen::placeCaption()
{
    caption->setGeometry(0, static_cast<int>(0.9 * height() - m_keyboard->height()),
        m_keyboard->width(), static_cast<int>(0.1 * height()));
}

// The keyboard fills the lower left part of the screen.
void KeyBoardScreen::resizeEvent(QResizeEvent *event)
{
    const QSize keyboardSize = keyboardSizeIn(size());
    m_keyboard->move(0, static_cast<int>(0.45 * height()));
    m_keyboard->resize(keyboardSize);
    m_keyboard->setFixedSize(keyboardSize);
    placeCaption();
    // Without a base size the caption keeps its design size instead of a
    // division by zero.
    const int baseWidth = baseSize().width();
    const double ratio = baseWidth > 0 ? static_cast<double>(width()) / baseWidth : 1.0;
    QFont captionFont;
    captionFont.setPointSizeF(ratio * captionDesignPoints);
    caption->setFont(captionFont);
    QWidget::resizeEvent(event);
}
