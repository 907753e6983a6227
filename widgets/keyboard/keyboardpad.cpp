/*
 * Holds what every keyboard pad shares: the display line edit, the list of keys, style sheets that
 * scale with the layout's smallest scale factor, and the turning of taps and physical keys into
 * sigKeyPressed. A derived pad creates its display and keys through createDisplay and createKey,
 * then calls followFingerOnKeys. Each resize rebuilds every style with the new font size, and
 * while shown the pad holds the keyboard grab.
 */
#include "widgets/keyboard/keyboardpad.h"

#include "screens/customlayout.h"
#include "widgets/toolkitresources.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

namespace {

constexpr int designFontPixels = 24;
constexpr int designIconPixels = 24;
constexpr int styleRenewalMs = 150;

} // namespace

KeyboardPad::KeyboardPad(QWidget *parent) : QWidget(parent)
{
    initToolkitResources();
    // The key style is built before any key exists, because createKey applies it to each new key.
    keyStyle = keyStyleText(fontPixels());
}

QSize KeyboardPad::defaultSize() const
{
    // Without a parent, the pad falls back to 320 x 240.
    return parentWidget() ? parentWidget()->size() : QSize(320, 240);
}

QString KeyboardPad::text() const
{
    // display is set only by createDisplay, so text() and setText() need that to have run first.
    return display->text();
}

void KeyboardPad::setText(const QString &text)
{
    display->setText(text);
}

int KeyboardPad::fontPixels()
{
    // Truncated: a smallest scale factor of 1.5 gives 36 px, and 0.8 gives 19 px.
    return static_cast<int>(CustomLayout::getScaleMin() * designFontPixels);
}

QString KeyboardPad::enterText()
{
    // Two carriage-return characters make up the Enter text.
    return QString(2, QChar(13));
}

QString KeyboardPad::keyStyleText(int pixels)
{
    return QStringLiteral("QPushButton {color: black; font: %1px; background-color: rgb(240, 255, "
                          "255);}QPushButton:hover {background-color: rgb(210, 233, "
                          "245);}QPushButton:pressed {background-color: rgb(135, 206, 235);}")
        .arg(pixels);
}

void KeyboardPad::createDisplay()
{
    textChangeTimer = new QTimer(this);
    textChangeTimer->setObjectName(QStringLiteral("textChangeTimer"));
    connect(textChangeTimer, &QTimer::timeout, this, &KeyboardPad::slotTextChangeTimerTimeout);
    display = new QLineEdit(this);
    display->setObjectName(QStringLiteral("display"));
    display->setEchoMode(QLineEdit::Normal);
    display->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // normalDisplayStyle must already be set by the derived constructor, as AlphabeticalKeyboard
    // does, before this runs.
    display->setStyleSheet(normalDisplayStyle);
    connect(display, &QLineEdit::textChanged, this, &KeyboardPad::slotTextChanged);
}

QPushButton *KeyboardPad::createKey(const QString &label)
{
    auto *key = new QPushButton(label, this);
    // No focus, so a tap leaves keyboard focus where it is.
    key->setFocusPolicy(Qt::NoFocus);
    key->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    key->setStyleSheet(keyStyle);
    // Every key made here joins keys, the list that the event filter, the resize restyling and
    // followFingerOnKeys walk.
    keys.append(key);
    return key;
}

void KeyboardPad::setKeyIcon(QPushButton *key, const QString &picture)
{
    key->setText(QString());
    key->setIcon(QPixmap(picture).scaled(key->size(), Qt::KeepAspectRatio, Qt::FastTransformation));
    // Icon keys are remembered so that resizeEvent can rescale their icons.
    iconKeys.append(key);
}

void KeyboardPad::followFingerOnKeys()
{
    for (QPushButton *key : qAsConst(keys))
        key->installEventFilter(this);
}

void KeyboardPad::emitKey(int key, const QString &text)
{
    emit sigKeyPressed(KeyEventInfo { QEvent::KeyPress, key, text });
}

void KeyboardPad::backspaceDisplay()
{
    display->backspace();
}

void KeyboardPad::appendToDisplay(const QString &text)
{
    display->setText(display->text() + text);
}

// The key under the finger is drawn pressed while the finger slides; lifting
// the finger clicks the key under it, and nothing outside every key.
bool KeyboardPad::eventFilter(QObject *watched, QEvent *event)
{
    Q_UNUSED(watched)
    if (event->type() == QEvent::MouseMove) {
        const QPoint global = static_cast<QMouseEvent *>(event)->globalPos();
        for (QPushButton *key : qAsConst(keys))
            key->setDown(key->rect().contains(key->mapFromGlobal(global)));
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        const QPoint global = static_cast<QMouseEvent *>(event)->globalPos();
        // The release is swallowed too, so the key's own release handling never runs and the click
        // comes from here; every key under the point is clicked.
        for (QPushButton *key : qAsConst(keys)) {
            if (key->rect().contains(key->mapFromGlobal(global))) {
                key->setDown(false);
                key->click();
            }
        }
        return true;
    }
    return false;
}

// Physical keys reach the pad through its keyboard grab; they do not change
// the display.
void KeyboardPad::keyPressEvent(QKeyEvent *event)
{
    // Enter sends the pad's enterText, as the on-screen key does; every other key goes out with
    // its own type, code and text.
    if (event->key() == Qt::Key_Enter)
        emitKey(Qt::Key_Enter, enterText());
    else
        emit sigKeyPressed(KeyEventInfo { event->type(), event->key(), event->text() });
}

void KeyboardPad::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int pixels = fontPixels();
    rebuildDisplayStyles(pixels);
    keyStyle = keyStyleText(pixels);
    display->setStyleSheet(normalDisplayStyle);
    for (QPushButton *key : qAsConst(keys))
        key->setStyleSheet(keyStyle);
    const int iconPixels = static_cast<int>(designIconPixels * CustomLayout::getScaleMin());
    for (QPushButton *key : qAsConst(iconKeys))
        key->setIconSize(QSize(iconPixels, iconPixels));
    if (isVisible())
        grabKeyboard();
}

void KeyboardPad::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    grabKeyboard();
}

void KeyboardPad::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    releaseKeyboard();
}

void KeyboardPad::slotTextChanged(const QString &text)
{
    Q_UNUSED(text)
    display->setStyleSheet(changedDisplayStyle);
    textChangeTimer->start(styleRenewalMs);
}

void KeyboardPad::slotTextChangeTimerTimeout()
{
    display->setStyleSheet(normalDisplayStyle);
    // Stopped so that the style renewal does not repeat every 150 ms.
    textChangeTimer->stop();
}
