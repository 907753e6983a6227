#ifndef MODELINTERFACECONTAINER_H
#define MODELINTERFACECONTAINER_H

#include <QList>
#include <QObject>

class BottomBarsModelInterface;
class CustomDialog;
class KeyBoardScreen;
class LongPressMenuScreen;
class PasswordWidget;
class RuntimeModelInterface;
class RuntimeScreenButton;
class SetupEnumInterface;
class SetupLongPressScreen;
class SetupValueInterface;

// Hands the main window's shared overlays to the four model interfaces
// (settings enumerations and values, runtime buttons, bottom bars) and
// binds the runtime buttons to their button infos. The main window calls
// the setters once at start-up, then the two creators. GUI thread only.
class ModelInterfaceContainer : public QObject
{
    Q_OBJECT

public:
    static ModelInterfaceContainer *instance();

    void setKeyboardScreen(KeyBoardScreen *screen);
    void setPasswordWidget(PasswordWidget *widget);
    // The main window's modal dialog.
    void setMainScreen(CustomDialog *dialog);
    void setLongPressMenuScreen(LongPressMenuScreen *screen);
    void setSetupLongPressScreen(SetupLongPressScreen *screen);

    // Binds each button whose object name leads to a choice setting of a
    // runtime page; any other button is skipped.
    void createRuntimeButtonInfos(const QList<RuntimeScreenButton *> &buttons);
    void createBottomBarInfos(const QList<RuntimeScreenButton *> &buttons);

private:
    ModelInterfaceContainer();

    SetupEnumInterface *setupEnumInterface;
    SetupValueInterface *setupValueInterface;
    RuntimeModelInterface *runtimeModelInterface;
    BottomBarsModelInterface *bottomBarsModelInterface;
};

#endif // MODELINTERFACECONTAINER_H
