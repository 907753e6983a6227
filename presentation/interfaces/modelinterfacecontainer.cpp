/*
 * Start-up wiring. The constructor creates the four model interface singletons, and the setters
 * pass each shared overlay to the interfaces that use it. The creators turn runtime buttons into
 * button infos kept by the runtime and bottom-bar interfaces. A button's object name decides which
 * choice setting it is bound to.
 */
#include "presentation/interfaces/modelinterfacecontainer.h"

#include "presentation/interfaces/bottombarinfo.h"
#include "presentation/interfaces/bottombarsmodelinterface.h"
#include "presentation/interfaces/runtimebuttoninfo.h"
#include "presentation/interfaces/runtimemodelinterface.h"
#include "presentation/interfaces/setupenuminterface.h"
#include "presentation/interfaces/setupvalueinterface.h"
#include "presentation/propertyinfo/runtimeenumpropertyinfo.h"
#include "presentation/registry/datainfosingleton.h"
#include "presentation/registry/esdatainfoclass.h"
#include "widgets/runtimescreenbutton.h"

namespace {

// The choice setting named by the button's object name: the property is
// part 2, the page's local settings object part 3.
RuntimeEnumPropertyInfo *choiceOf(const RuntimeScreenButton *button)
{
    // For a name like "x_y_Information1_RuntimeScreenSetupA", parts 2 and 3 are "Information1" and
    // "RuntimeScreenSetupA"; a name with fewer parts gives empty strings through
    // QStringList::value.
    const QStringList parts = button->objectName().split(QLatin1Char('_'));
    // Null when the setting is missing or is not a RuntimeEnumPropertyInfo, which makes the
    // creators skip the button.
    return qobject_cast<RuntimeEnumPropertyInfo *>(
        DataInfoSingleton::instance()->dataInfoClass()->getSetupPropertyInfo(
            QStringLiteral("ls"), parts.value(2), parts.value(3)));
}

} // namespace

ModelInterfaceContainer *ModelInterfaceContainer::instance()
{
    static ModelInterfaceContainer *const container = new ModelInterfaceContainer;
    return container;
}

// Calling each instance() here creates all four interfaces on the first use of the container.
ModelInterfaceContainer::ModelInterfaceContainer()
    : setupEnumInterface(SetupEnumInterface::instance())
    , setupValueInterface(SetupValueInterface::instance())
    , runtimeModelInterface(RuntimeModelInterface::instance())
    , bottomBarsModelInterface(BottomBarsModelInterface::instance())
{ }

void ModelInterfaceContainer::setKeyboardScreen(KeyBoardScreen *screen)
{
    setupValueInterface->setKeyboardScreen(screen);
}

void ModelInterfaceContainer::setPasswordWidget(PasswordWidget *widget)
{
    setupEnumInterface->setPasswordWidget(widget);
    setupValueInterface->setPasswordWidget(widget);
}

void ModelInterfaceContainer::setMainScreen(CustomDialog *dialog)
{
    // The same dialog goes to all four interfaces, which is why each removes its dialog
    // connections after an answer.
    setupEnumInterface->setDialog(dialog);
    setupValueInterface->setDialog(dialog);
    runtimeModelInterface->setDialog(dialog);
    bottomBarsModelInterface->setDialog(dialog);
}

void ModelInterfaceContainer::setLongPressMenuScreen(LongPressMenuScreen *screen)
{
    runtimeModelInterface->setLongPressMenuScreen(screen);
}

void ModelInterfaceContainer::setSetupLongPressScreen(SetupLongPressScreen *screen)
{
    setupEnumInterface->setSetupLongPressScreen(screen);
}

void ModelInterfaceContainer::createRuntimeButtonInfos(const QList<RuntimeScreenButton *> &buttons)
{
    for (RuntimeScreenButton *button : buttons) {
        // The info has no parent; the interface's container keeps it and deletes an info it
        // replaces under the same key. A throw from the info constructor ends the loop, leaving
        // the remaining buttons unbound.
        if (RuntimeEnumPropertyInfo *choice = choiceOf(button))
            runtimeModelInterface->addRuntimeButtonInfo(
                new RuntimeButtonInfo(button, choice, nullptr));
    }
}

void ModelInterfaceContainer::createBottomBarInfos(const QList<RuntimeScreenButton *> &buttons)
{
    for (RuntimeScreenButton *button : buttons) {
        if (RuntimeEnumPropertyInfo *choice = choiceOf(button))
            bottomBarsModelInterface->addBottomBarInfo(new BottomBarInfo(button, choice, nullptr));
    }
}
