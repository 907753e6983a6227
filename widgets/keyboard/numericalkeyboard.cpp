/*
 * Builds the number pad on the shared pad base: the display above four rows of three number keys
 * on the left, and Backspace, Cancel, Enter and ABC in a column on the right. Two button groups
 * hold the keys, and their ids decide where each key is placed. Number keys write into the display
 * and report their character; function keys report Qt key codes.
 */
#include "widgets/keyboard/numericalkeyboard.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Each label's id is its index, so rows of three fill like a phone pad: ids 0 to 2 give the top
// row "1 2 3", and ids 9 to 11 give the bottom row "- 0 .".
const char *const numberLabels[] = { "1", "2", "3", "4", "5", "6", "7", "8", "9", "-", "0", "." };
enum FunctionKey { Backspace = 0, Cancel = 1, Enter = 2, Abc = 3 };

// The changed style differs from the normal one only by a space, so the two strings are unequal
// while styling the display alike.
QString displayStyle(int pixels, const char *end)
{
    return QStringLiteral(
               "QLineEdit {color:black; font: %1px; background-color: rgb(240, 255, 255)")
               .arg(pixels)
        + QLatin1String(end);
}

} // namespace

NumericalKeyboard::NumericalKeyboard(QWidget *parent)
    : KeyboardPad(parent), numberKeys(new QButtonGroup(this)), functionKeys(new QButtonGroup(this))
{
    // Order matters: the size comes first, the display styles must exist before createDisplay, and
    // followFingerOnKeys runs only after every key has been made.
    resize(defaultSize());
    rebuildDisplayStyles(fontPixels());

    auto *padLayout = new QHBoxLayout(this);
    padLayout->setSpacing(5);
    padLayout->setContentsMargins(5, 5, 5, 5);
    auto *leftArea = new QWidget(this);
    auto *rightColumn = new QWidget(this);
    padLayout->addWidget(leftArea, 3);
    padLayout->addWidget(rightColumn, 1);

    createDisplay();
    createNumberKeys();
    createFunctionKeys();
    arrangeKeys(leftArea);
    arrangeFunctionKeys(rightColumn);
    followFingerOnKeys();
}

void NumericalKeyboard::rebuildDisplayStyles(int pixels)
{
    normalDisplayStyle = displayStyle(pixels, "}");
    changedDisplayStyle = displayStyle(pixels, " }");
}

void NumericalKeyboard::createNumberKeys()
{
    int id = 0;
    for (const char *label : numberLabels)
        numberKeys->addButton(createKey(QLatin1String(label)), id++);
    connect(numberKeys, QOverload<QAbstractButton *>::of(&QButtonGroup::buttonClicked), this,
        &NumericalKeyboard::slotNumKeyClicked);
}

void NumericalKeyboard::createFunctionKeys()
{
    functionKeys->addButton(createKey(QString()), Backspace);
    functionKeys->addButton(createKey(QStringLiteral("Cancel")), Cancel);
    functionKeys->addButton(createKey(QStringLiteral("Enter")), Enter);
    functionKeys->addButton(createKey(QStringLiteral("ABC")), Abc);
    connect(functionKeys, QOverload<QAbstractButton *>::of(&QButtonGroup::buttonClicked), this,
        &NumericalKeyboard::slotFuncKeyClicked);
}

void NumericalKeyboard::arrangeKeys(QWidget *leftArea)
{
    auto *column = new QVBoxLayout(leftArea);
    column->setSpacing(3);
    column->setContentsMargins(0, 0, 0, 0);
    // The display's stretch of 5 and four rows of 6 total 29; the right column's 5 + 8 + 8 + 8
    // also totals 29, so Backspace lines up with the display.
    column->addWidget(display, 5);
    for (int row = 1; row <= 4; ++row) {
        auto *rowLayout = new QHBoxLayout;
        rowLayout->setSpacing(3);
        for (int id = 3 * row - 3; id <= 3 * row - 1; ++id)
            rowLayout->addWidget(numberKeys->button(id));
        column->addLayout(rowLayout, 6);
    }
}

void NumericalKeyboard::arrangeFunctionKeys(QWidget *rightColumn)
{
    auto *column = new QVBoxLayout(rightColumn);
    column->setSpacing(3);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(functionKeys->button(Backspace), 5);
    column->addWidget(functionKeys->button(Cancel), 8);
    column->addWidget(functionKeys->button(Enter), 8);
    column->addWidget(functionKeys->button(Abc), 8);
    setKeyIcon(static_cast<QPushButton *>(functionKeys->button(Backspace)),
        QStringLiteral(":/Resources/delArrow.png"));
}

void NumericalKeyboard::slotNumKeyClicked(QAbstractButton *button)
{
    const QString label = button->text();
    appendToDisplay(label);
    // The key code is the label's first character: "5" gives 0x35, which is also Qt::Key_5, and
    // "." gives Qt::Key_Period.
    emitKey(label.at(0).unicode(), label);
}

void NumericalKeyboard::slotFuncKeyClicked(QAbstractButton *button)
{
    // Backspace has an empty label, so only its group id tells it apart; the other keys are told
    // apart by their labels.
    if (functionKeys->id(button) == Backspace) {
        backspaceDisplay();
        emitKey(Qt::Key_Backspace, QString());
        return;
    }
    const QString label = button->text();
    if (label == QLatin1String("Cancel")) {
        emitKey(Qt::Key_Cancel, QString());
    } else if (label == QLatin1String("Enter")) {
        emitKey(Qt::Key_Enter, enterText());
    } else if (label == QLatin1String("ABC")) {
        emitKey(Qt::Key_CapsLock, QString());
        emit sigSwitchLayout();
    }
}
