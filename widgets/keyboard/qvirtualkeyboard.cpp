/*
 * Stacks the letter pad and the number pad over a grey backdrop and forwards every key from either
 * pad as keyPressed(). A single-shot inactivity timer restarts on each key and each showing; its
 * timeout is handled as a Cancel key, which is forwarded and then hides the keyboard. Switching
 * pads carries the typed text across.
 */
#include "widgets/keyboard/qvirtualkeyboard.h"

#include "widgets/keyboard/alphabeticalkeyboard.h"
#include "widgets/keyboard/numericalkeyboard.h"

#include <QLabel>
#include <QStackedLayout>
#include <QTimer>

namespace {

constexpr int inactivityMs = 15000;
// These must match the order of the addWidget calls below: alphabetical first, numerical second.
constexpr int alphabeticalPage = 0;
constexpr int numericalPage = 1;

} // namespace

QVirtualKeyboard::QVirtualKeyboard(QWidget *parent) : QWidget(parent)
{
    resize(defaultSize());

    // The backdrop is not in the stacked layout; created before the pads, it lies beneath them and
    // is sized by hand on show and resize.
    backdrop = new QLabel(QString(), this);
    backdrop->setObjectName(QStringLiteral("backdrop"));
    backdrop->setStyleSheet(QStringLiteral("background-color:rgb(105, 105, 105);"));
    backdrop->setGeometry(0, 0, width(), height());
    backdrop->show();

    pages = new QStackedLayout(this);
    alphabeticalPad = new AlphabeticalKeyboard(this);
    numericalPad = new NumericalKeyboard(this);
    for (KeyboardPad *pad :
        { static_cast<KeyboardPad *>(alphabeticalPad), static_cast<KeyboardPad *>(numericalPad) }) {
        connect(pad, &KeyboardPad::sigKeyPressed, this, &QVirtualKeyboard::slotKeyPressed);
        connect(pad, &KeyboardPad::sigSwitchLayout, this, &QVirtualKeyboard::slotSwitchLayout);
    }
    pages->addWidget(alphabeticalPad);
    pages->addWidget(numericalPad);

    inactivityTimer = new QTimer(this);
    inactivityTimer->setObjectName(QStringLiteral("inactivityTimer"));
    inactivityTimer->setSingleShot(true);
    inactivityTimer->setInterval(inactivityMs);
    connect(inactivityTimer, &QTimer::timeout, this, [this] {
        // The timeout goes through slotKeyPressed, so the owner receives the Cancel before the
        // keyboard hides.
        slotKeyPressed(KeyEventInfo { QEvent::KeyPress, Qt::Key_Cancel, QString() });
    });
}

QSize QVirtualKeyboard::defaultSize() const
{
    return parentWidget() ? parentWidget()->size() : QSize(320, 160);
}

QString QVirtualKeyboard::currentLayout() const
{
    switch (pages->currentIndex()) {
    case alphabeticalPage:
        return QStringLiteral("Alphabetical");
    case numericalPage:
        return QStringLiteral("Numerical");
    default:
        // With no page (index -1) the result is an empty string.
        return QString();
    }
}

QString QVirtualKeyboard::text() const
{
    return pages->currentIndex() == alphabeticalPage ? alphabeticalPad->text()
                                                     : numericalPad->text();
}

void QVirtualKeyboard::setKeysEnabled(bool enabled)
{
    // findChildren searches recursively, so the pads, their keys and the backdrop are all
    // included.
    for (QWidget *child : findChildren<QWidget *>())
        child->setEnabled(enabled);
}

void QVirtualKeyboard::slotSetText(const QString &text)
{
    alphabeticalPad->setText(text);
    numericalPad->setText(text);
}

// The typed text goes along to the other pad.
void QVirtualKeyboard::slotSwitchLayout()
{
    const int shown = pages->currentIndex();
    auto *shownPad = static_cast<KeyboardPad *>(pages->widget(shown));
    // (shown + 1) % 2 flips page 0 to 1 and page 1 to 0.
    auto *otherPad = static_cast<KeyboardPad *>(pages->widget((shown + 1) % 2));
    otherPad->setText(shownPad->text());
    pages->setCurrentIndex((shown + 1) % 2);
}

void QVirtualKeyboard::setLayout(const QString &layoutType)
{
    // Only this entry point is blocked; a pad's ABC key still reaches slotSwitchLayout directly.
    if (!layoutSwitchEnabled)
        return;
    int page;
    if (layoutType == QLatin1String("Numerical"))
        page = numericalPage;
    else if (layoutType == QLatin1String("Alphabetical"))
        page = alphabeticalPage;
    else
        return;
    // Asking for the page already shown changes nothing.
    if (page != pages->currentIndex())
        slotSwitchLayout();
}

void QVirtualKeyboard::disableLayoutSwitch()
{
    layoutSwitchEnabled = false;
}

void QVirtualKeyboard::enableLayoutSwitch()
{
    layoutSwitchEnabled = true;
}

void QVirtualKeyboard::slotKeyPressed(KeyEventInfo event)
{
    emit keyPressed(event);
    // The key is emitted before hiding, so owners handle a Cancel while the keyboard is still
    // visible; any other key restarts the 15 s countdown.
    if (event.key == Qt::Key_Cancel)
        hide();
    else
        inactivityTimer->start();
}

void QVirtualKeyboard::showEvent(QShowEvent *event)
{
    backdrop->setGeometry(0, 0, width(), height());
    inactivityTimer->start();
    QWidget::showEvent(event);
}

void QVirtualKeyboard::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    backdrop->resize(size());
    // The pads are resized along with the widget itself.
    alphabeticalPad->resize(size());
    numericalPad->resize(size());
}
