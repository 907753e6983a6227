#ifndef NUMERICALKEYBOARD_H
#define NUMERICALKEYBOARD_H

#include "widgets/keyboard/keyboardpad.h"

class QButtonGroup;

// The number pad: digits, minus sign and decimal point, with Backspace,
// "Cancel", "Enter" and the layout key "ABC". The pad keeps its display up to
// date; what Enter and Cancel mean belongs to the keyboard's owner.
class NumericalKeyboard : public KeyboardPad
{
    Q_OBJECT

public:
    explicit NumericalKeyboard(QWidget *parent = nullptr);

protected:
    void rebuildDisplayStyles(int pixels) override;

private slots:
    void slotNumKeyClicked(QAbstractButton *button);
    void slotFuncKeyClicked(QAbstractButton *button);

private:
    void createNumberKeys();
    void createFunctionKeys();
    void arrangeKeys(QWidget *leftArea);
    void arrangeFunctionKeys(QWidget *rightColumn);

    QButtonGroup *numberKeys;
    QButtonGroup *functionKeys;
};

#endif // NUMERICALKEYBOARD_H
