#include "presentation/interfaces/modelinterfacecontainer.h"

#include "presentation/interfaces/setupenuminterface.h"
#include "presentation/interfaces/setupvalueinterface.h"
#include "widgets/dialogs/customdialog.h"

#include "widgets/dialogs/longpressmenuscreen.h"
#include "widgets/dialogs/setuplongpressscreen.h"
#include "widgets/keyboard/keyboardscreen.h"
#include "widgets/keyboard/passwordwidget.h"

ModelInterfaceContainer *ModelInterfaceContainer::instance()
{
    static ModelInterfaceContainer container;
    return &container;
}

void ModelInterfaceContainer::setKeyboardScreen(KeyBoardScreen *screen)
{
    m_keyboardScreen = screen;
    SetupValueInterface::instance()->setKeyboardScreen(screen);
}

void ModelInterfaceContainer::setPasswordWidget(PasswordWidget *widget)
{
    m_passwordWidget = widget;
    SetupEnumInterface::instance()->setPasswordWidget(widget);
    SetupValueInterface::instance()->setPasswordWidget(widget);
}

void ModelInterfaceContainer::setMainScreen(QWidget *dialog)
{
    m_mainScreen = dialog;
    auto *customDialog = qobject_cast<CustomDialog *>(dialog);
    SetupEnumInterface::instance()->setDialog(customDialog);
    SetupValueInterface::instance()->setDialog(customDialog);
}

void ModelInterfaceContainer::setLongPressMenuScreen(LongPressMenuScreen *screen)
{
    m_longPressMenuScreen = screen;
}

void ModelInterfaceContainer::setSetupLongPressScreen(SetupLongPressScreen *screen)
{
    m_setupLongPressScreen = screen;
    SetupEnumInterface::instance()->setSetupLongPressScreen(screen);
}

KeyBoardScreen *ModelInterfaceContainer::keyboardScreen() const
{
    return static_cast<KeyBoardScreen *>(m_keyboardScreen.data());
}

PasswordWidget *ModelInterfaceContainer::passwordWidget() const
{
    return static_cast<PasswordWidget *>(m_passwordWidget.data());
}

LongPressMenuScreen *ModelInterfaceContainer::longPressMenuScreen() const
{
    return static_cast<LongPressMenuScreen *>(m_longPressMenuScreen.data());
}

SetupLongPressScreen *ModelInterfaceContainer::setupLongPressScreen() const
{
    return static_cast<SetupLongPressScreen *>(m_setupLongPressScreen.data());
}
