/*
 * Builds the letter pad on top of KeyboardPad. The constructor creates the display, the 26 letter
 * keys and the six function keys in two button groups, lays them out in four key rows under the
 * display, and then hooks the finger-tracking filter onto every key. Clicks arrive through each
 * group's buttonClicked signal; each click appends to or edits the display and reports a key
 * through emitKey. The shift state lives in two flags that updateLetterCase reads to relabel all
 * letters, and a dot label on the Shift key shows that state.
 */
#include "widgets/keyboard/alphabeticalkeyboard.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Both label strings are indexed by letter id, so a key's id is its position in QWERTY order: id 0
// is Q, id 10 is A, id 19 is Z.
const QString upperLabels = QStringLiteral("QWERTYUIOPASDFGHJKLZXCVBNM");
const QString lowerLabels = QStringLiteral("qwertyuiopasdfghjklzxcvbnm");
// Letter ids at which the second and third key row begin.
constexpr int secondRowStart = 10;
constexpr int thirdRowStart = 19;
constexpr int letterCount = 26;

// Ids of the function keys in their button group; slotFuncKeyClicked switches on them for Shift
// and Backspace and tells the rest apart by their labels.
enum FunctionKey { Shift = 0, Backspace = 1, Numbers = 2, Space = 3, Cancel = 4, Enter = 5 };

const char offColor[] = "rgb(240, 240, 240)";
const char shiftColor[] = "rgb(0, 0, 240)";
const char capsLockColor[] = "rgb(240, 0, 0)";

QHBoxLayout *keyRow(int spacing)
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(spacing);
    return row;
}

} // namespace

AlphabeticalKeyboard::AlphabeticalKeyboard(QWidget *parent)
    : KeyboardPad(parent), letterKeys(new QButtonGroup(this)), functionKeys(new QButtonGroup(this))
{
    // Sized before any child is made, so the container and the key layout start from the parent's
    // size.
    resize(defaultSize());
    // The first display styles differ from those of every resize by their
    // blanks only; both draw the same.
    normalDisplayStyle = QStringLiteral(
        "QLineEdit {color: black; font: %1px; background-color: rgb(240, 255, 255)}")
                             .arg(fontPixels());
    changedDisplayStyle = QStringLiteral(
        "QLineEdit {color: black; font: %1px; background-color: rgb(240, 255, 255) }")
                              .arg(fontPixels());

    // The keys sit in a container with an ignored size policy, so the pad's layout stretches it to
    // the pad rather than to what the keys ask for.
    auto *padLayout = new QVBoxLayout(this);
    padLayout->setSpacing(0);
    padLayout->setContentsMargins(0, 0, 0, 0);
    auto *container = new QWidget(this);
    container->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    container->resize(defaultSize());
    container->show();
    padLayout->addWidget(container);

    // The order matters: the display and all keys must exist before arrangeKeys places them, and
    // followFingerOnKeys filters only the keys already in the list that createKey fills.
    createDisplay();
    createLetterKeys();
    createFunctionKeys();
    updateLetterCase();
    arrangeKeys(container);
    followFingerOnKeys();
}

void AlphabeticalKeyboard::rebuildDisplayStyles(int pixels)
{
    // Called from the base class's resizeEvent with the newly scaled font size, just before that
    // event reapplies the normal style to the display.
    normalDisplayStyle = QStringLiteral(
        "QLineEdit {color:black; font: %1px; background-color: rgb(240, 255, 255);}")
                             .arg(pixels);
    changedDisplayStyle = QStringLiteral(
        "QLineEdit {color:black; font: %1px; background-color: rgb(240, 255, 255); }")
                              .arg(pixels);
}

void AlphabeticalKeyboard::createLetterKeys()
{
    // Keys start without text; updateLetterCase gives them their letters from the current shift
    // state.
    for (int id = 0; id < letterCount; ++id)
        letterKeys->addButton(createKey(QString()), id);
    connect(letterKeys, QOverload<QAbstractButton *>::of(&QButtonGroup::buttonClicked), this,
        &AlphabeticalKeyboard::slotLetterKeyClicked);
    updateLetterCase();
}

void AlphabeticalKeyboard::createFunctionKeys()
{
    functionKeys->addButton(createKey(QString()), Shift);
    functionKeys->addButton(createKey(QString()), Backspace);
    functionKeys->addButton(createKey(QStringLiteral("123")), Numbers);
    functionKeys->addButton(createKey(QStringLiteral("Space")), Space);
    functionKeys->addButton(createKey(QStringLiteral("Cancel")), Cancel);
    functionKeys->addButton(createKey(QStringLiteral("Enter")), Enter);
    connect(functionKeys, QOverload<QAbstractButton *>::of(&QButtonGroup::buttonClicked), this,
        &AlphabeticalKeyboard::slotFuncKeyClicked);
}

void AlphabeticalKeyboard::updateLetterCase()
{
    // Either one-shot shift or caps lock selects upper case.
    const QString &labels = (shiftOn || capsLockOn) ? upperLabels : lowerLabels;
    for (int id = 0; id < letterCount; ++id)
        letterKeys->button(id)->setText(labels.at(id));
}

void AlphabeticalKeyboard::arrangeKeys(QWidget *container)
{
    auto *rows = new QVBoxLayout(container);
    rows->setSpacing(3);
    rows->setContentsMargins(5, 5, 5, 5);

    QHBoxLayout *displayRow = keyRow(0);
    displayRow->addWidget(display);
    // Stretch factors of 5 for the display and 6 for each of the four key rows share the
    // container's height: the display gets 5 of 29 parts of what the margins and spacing leave.
    rows->addLayout(displayRow, 5);

    QHBoxLayout *first = keyRow(3);
    for (int id = 0; id < secondRowStart; ++id)
        first->addWidget(letterKeys->button(id), 0);
    rows->addLayout(first, 6);

    QHBoxLayout *second = keyRow(3);
    // Nine keys with factor 2 sit between two stretches of 1: of the row's 20 parts, 18 go to
    // keys, and each side is set in by half a key width.
    second->addStretch(1);
    for (int id = secondRowStart; id < thirdRowStart; ++id)
        second->addWidget(letterKeys->button(id), 2);
    second->addStretch(1);
    rows->addLayout(second, 6);

    auto *shiftKey = static_cast<QPushButton *>(functionKeys->button(Shift));
    auto *backspaceKey = static_cast<QPushButton *>(functionKeys->button(Backspace));
    QHBoxLayout *third = keyRow(3);
    // Shift and Backspace take factor 3 against 2 for each of the seven letters, so each is one
    // and a half letter widths: 3 + 14 + 3 = 20 parts.
    third->addWidget(shiftKey, 3);
    for (int id = thirdRowStart; id < letterCount; ++id)
        third->addWidget(letterKeys->button(id), 2);
    third->addWidget(backspaceKey, 3);
    rows->addLayout(third, 6);

    QHBoxLayout *fourth = keyRow(3);
    // The bottom row splits into 3 + 4 + 7 + 4 = 18 parts, with Space taking the widest share.
    fourth->addWidget(functionKeys->button(Numbers), 3);
    fourth->addWidget(functionKeys->button(Cancel), 4);
    fourth->addWidget(functionKeys->button(Space), 7);
    fourth->addWidget(functionKeys->button(Enter), 4);
    rows->addLayout(fourth, 6);

    // Icons replace the text of Shift and Backspace; setKeyIcon scales each picture to the key's
    // size at this moment.
    setKeyIcon(shiftKey, QStringLiteral(":/Resources/arrow.png"));
    setKeyIcon(backspaceKey, QStringLiteral(":/Resources/delArrow.png"));

    // A dot in the upper left corner of the Shift key shows the shift state.
    const int height = shiftKey->height();
    shiftIndicator = new QLabel(shiftKey);
    shiftIndicator->setObjectName(QStringLiteral("shiftIndicator"));
    shiftIndicator->setFixedSize(height / 3, height / 3);
    shiftIndicator->move(height / 4, height / 4);
    setShiftIndicator(offColor);
}

void AlphabeticalKeyboard::setShiftIndicator(const char *color)
{
    // Half the width as the border radius makes the square label round: a 20 px dot gets a 10 px
    // radius.
    const int radius = shiftIndicator->width() / 2;
    shiftIndicator->setStyleSheet(
        QStringLiteral("QLabel{border: 1px solid gray;border-radius: %1px;background: %2;}")
            .arg(radius)
            .arg(QLatin1String(color)));
}

void AlphabeticalKeyboard::slotLetterKeyClicked(QAbstractButton *button)
{
    // The key's own text is the letter typed, so its case follows the last call to
    // updateLetterCase.
    const QString letter = button->text();
    appendToDisplay(letter);
    // The key code is the Unicode value of the letter in its current case: 'q' gives 113, 'Q'
    // gives 81.
    emitKey(letter.at(0).unicode(), letter);
    // One-shot shift ends after one letter; caps lock is left as it is, because shiftOn is false
    // whenever caps lock is on.
    if (shiftOn) {
        shiftOn = false;
        setShiftIndicator(offColor);
        updateLetterCase();
    }
}

void AlphabeticalKeyboard::slotFuncKeyClicked(QAbstractButton *button)
{
    switch (functionKeys->id(button)) {
    case Shift:
        // Three states in a cycle: off goes to shift, shift goes to caps lock, and caps lock goes
        // back to off. Each press reports Key_CapsLock, whichever state results.
        if (capsLockOn) {
            capsLockOn = false;
            shiftOn = false;
            setShiftIndicator(offColor);
        } else if (shiftOn) {
            capsLockOn = true;
            shiftOn = false;
            setShiftIndicator(capsLockColor);
        } else {
            shiftOn = true;
            setShiftIndicator(shiftColor);
        }
        emitKey(Qt::Key_CapsLock, QString());
        updateLetterCase();
        return;
    case Backspace:
        backspaceDisplay();
        emitKey(Qt::Key_Backspace, QString());
        return;
    default:
        break;
    }
    // The remaining keys are told apart by their labels, which must match the texts given in
    // createFunctionKeys.
    const QString label = button->text();
    if (label == QLatin1String("123")) {
        emitKey(Qt::Key_CapsLock, QString());
        emit sigSwitchLayout();
    } else if (label == QLatin1String("Space")) {
        appendToDisplay(QStringLiteral(" "));
        emitKey(Qt::Key_Space, QString());
    } else if (label == QLatin1String("Cancel")) {
        emitKey(Qt::Key_Cancel, QString());
    } else if (label == QLatin1String("Enter")) {
        // Enter carries enterText() as its text, not the display's content.
        emitKey(Qt::Key_Enter, enterText());
    }
}

void AlphabeticalKeyboard::slotKeyPressed(QAbstractButton *button)
{
    // Kept for its signature; nothing connects it.
    Q_UNUSED(button)
}
