#ifndef SETUPVALUEINTERFACE_H
#define SETUPVALUEINTERFACE_H

#include "presentation/interfaces/setupmodelinterface.h"
#include "widgets/keyboard/keyeventinfo.h"

class KeyBoardScreen;
class Validator;
class ValuePropertyInfo;

// Presses on the buttons of value settings: the keyboard opens (the number
// pad for numbers and addresses, the letter pad otherwise), the typed text
// is checked by the setting's validator on Enter and then written and sent.
// A protected setting asks for the password first and a setting under
// automatic control whether the auto functions are to be switched off.
class SetupValueInterface : public SetupModelInterface
{
    Q_OBJECT

public:
    static SetupValueInterface *instance();

    void setCurrentPropertyInfo(PropertyInfo *info, QString prefix) override;
    // Edits a value at once, for the runtime buttons.
    void openEditor(PropertyInfo *info, QString prefix) override;
    void setKeyboardScreen(KeyBoardScreen *screen);
    void showKeyboard();

public slots:
    void buttonOfValuePropertyInfoReleased(ValuePropertyInfo *);
    void buttonOfValuePropertyInfoPressed(ValuePropertyInfo *property_info);

private slots:
    void openLongPressDialog() override;
    void slotKeyPressed(KeyEventInfo event);

private:
    SetupValueInterface();

    void showTypedText();
    void confirm();

    ValuePropertyInfo *currentValue = nullptr;
    QPointer<KeyBoardScreen> keyboardScreen;
    QString typedText;
    QString unitText;
    Validator *validator = nullptr;
};

#endif // SETUPVALUEINTERFACE_H
