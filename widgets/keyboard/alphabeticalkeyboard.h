#ifndef ALPHABETICALKEYBOARD_H
#define ALPHABETICALKEYBOARD_H

#include "widgets/keyboard/keyboardpad.h"

class QButtonGroup;
class QLabel;

// The letter pad: 26 letters in QWERTY order, Shift, Backspace, the layout
// key "123", "Space", "Cancel" and "Enter". Shift cycles off, one-shot
// shift (blue dot) and caps lock (red dot); a letter typed in the one-shot
// shift state returns the pad to lower case.
class AlphabeticalKeyboard : public KeyboardPad
{
    Q_OBJECT

public:
    explicit AlphabeticalKeyboard(QWidget *parent = nullptr);

protected:
    void rebuildDisplayStyles(int pixels) override;

private slots:
    void slotLetterKeyClicked(QAbstractButton *button);
    void slotFuncKeyClicked(QAbstractButton *button);
    void slotKeyPressed(QAbstractButton *button);

private:
    void createLetterKeys();
    void createFunctionKeys();
    void updateLetterCase();
    void arrangeKeys(QWidget *container);
    void setShiftIndicator(const char *color);

    QButtonGroup *letterKeys;
    QButtonGroup *functionKeys;
    bool shiftOn = false;
    bool capsLockOn = false;
    QLabel *shiftIndicator = nullptr;
};

#endif // ALPHABETICALKEYBOARD_H
