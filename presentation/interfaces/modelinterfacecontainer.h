#ifndef MODELINTERFACECONTAINER_H
#define MODELINTERFACECONTAINER_H

#include <QPointer>
#include <QWidget>

class KeyBoardScreen;
class LongPressMenuScreen;
class PasswordWidget;
class SetupLongPressScreen;

// Stand-in: the holder of the overlays that the editing of settings opens,
// so far keeping them and handing them to the settings interfaces; the
// runtime model interfaces issue completes it with the runtime and
// bottom-bar interfaces and button infos.
class ModelInterfaceContainer
{
public:
    static ModelInterfaceContainer *instance();

    void setKeyboardScreen(KeyBoardScreen *screen);
    void setPasswordWidget(PasswordWidget *widget);
    void setMainScreen(QWidget *dialog);
    void setLongPressMenuScreen(LongPressMenuScreen *screen);
    void setSetupLongPressScreen(SetupLongPressScreen *screen);

    KeyBoardScreen *keyboardScreen() const;
    PasswordWidget *passwordWidget() const;
    QWidget *mainScreen() const { return m_mainScreen; }
    LongPressMenuScreen *longPressMenuScreen() const;
    SetupLongPressScreen *setupLongPressScreen() const;

private:
    ModelInterfaceContainer() = default;

    // The overlays belong to a main window that tests create and delete.
    QPointer<QWidget> m_keyboardScreen;
    QPointer<QWidget> m_passwordWidget;
    QPointer<QWidget> m_mainScreen;
    QPointer<QWidget> m_longPressMenuScreen;
    QPointer<QWidget> m_setupLongPressScreen;
};

#endif // MODELINTERFACECONTAINER_H
