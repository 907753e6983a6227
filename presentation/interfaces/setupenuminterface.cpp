/*
 * Singleton for the enumeration buttons of the settings pages. The signal emitter reports presses
 * and releases with their direction, and a release before 1000 ms steps the enumeration. The long
 * press, or a press on an only-long-press setting, opens the shared long-press screen. Its value
 * and auto connections are made on each opening and removed when it closes, while its closed
 * connection follows the screen given to setSetupLongPressScreen. currentEnum tracks the
 * enumeration of the last press or list opening.
 */
#include "presentation/interfaces/setupenuminterface.h"

#include "datamodel/signalemitter.h"
#include "presentation/propertyinfo/enumpropertyinfo.h"
#include "widgets/dialogs/setuplongpressscreen.h"

#include <QPushButton>
#include <QTimer>

namespace {
constexpr int longPressMs = 1000;
} // namespace

SetupEnumInterface *SetupEnumInterface::instance()
{
    static SetupEnumInterface *const interface = new SetupEnumInterface;
    return interface;
}

SetupEnumInterface::SetupEnumInterface()
{
    longPressTimer->setInterval(longPressMs);
    SignalEmitter *relay = propertyInfoSignalEmitter();
    connect(relay, &SignalEmitter::signalButtonOfEnumPropertyInfoPressed, this,
        &SetupEnumInterface::buttonOfEnumPropertyInfoPressed);
    connect(relay, &SignalEmitter::signalButtonOfEnumPropertyInfoReleased, this,
        &SetupEnumInterface::buttonOfEnumPropertyInfoReleased);
}

void SetupEnumInterface::setCurrentPropertyInfo(PropertyInfo *info, QString prefix)
{
    SetupModelInterface::setCurrentPropertyInfo(info, prefix);
    // Null when the info is not an enumeration.
    currentEnum = qobject_cast<EnumPropertyInfo *>(info);
}

void SetupEnumInterface::openEditor(PropertyInfo *, QString) { }

void SetupEnumInterface::setSetupLongPressScreen(SetupLongPressScreen *screen)
{
    // Only the closed connection moves to the new screen; the value connections are made when the
    // list opens.
    if (setupLongPressScreen)
        disconnect(setupLongPressScreen, &SetupLongPressScreen::closed, this,
            &SetupEnumInterface::destroyConnectionsToLongPressDialog);
    setupLongPressScreen = screen;
    if (screen) {
        connect(screen, &SetupLongPressScreen::closed, this,
            &SetupEnumInterface::destroyConnectionsToLongPressDialog);
    }
}

void SetupEnumInterface::openLongPressDialogFor(EnumPropertyInfo *info)
{
    // Entry point from the runtime and bottom-bar interfaces; it sets the enumeration the list
    // works on before opening it.
    currentEnum = info;
    openLongPressDialog();
}

void SetupEnumInterface::buttonOfEnumPropertyInfoPressed(
    EnumPropertyInfo *property_info, EnumButtonDir)
{
    // Recorded before any check, so the release works on this enumeration.
    currentEnum = property_info;
    pressedButton = property_info->button();
    currentPropertyInfo = property_info;
    if (!property_info->isSourceValid())
        return;
    if (isUnderAutoControl(property_info)) {
        askToTurnOffAutoFunctions();
        return;
    }
    // Opens the list at once without starting the timer, so the release finds it inactive and does
    // not step.
    if (property_info->isOnlyLongPress()) {
        openLongPressDialog();
        return;
    }
    longPressTimer->start();
    // For a protected setting without login, the timer is stopped again at once, so the release
    // steps nothing; the mouse grab is released so the password widget can take the input.
    if (property_info->isProtected() && !loggedIn) {
        showPasswordWidget();
        if (pressedButton)
            pressedButton->releaseMouse();
        longPressTimer->stop();
    }
}

// Works on the enumeration of the press: a release may come from another
// button of the same setting.
void SetupEnumInterface::buttonOfEnumPropertyInfoReleased(EnumPropertyInfo *, EnumButtonDir dir)
{
    if (!currentEnum || !currentEnum->isSourceValid())
        return;
    if (!longPressTimer->isActive())
        return;
    longPressTimer->stop();
    // EnumButtonPrevious steps back; any other direction steps forward.
    if (dir == EnumButtonPrevious)
        currentEnum->previous();
    else
        currentEnum->next();
}

void SetupEnumInterface::openLongPressDialog()
{
    if (!currentEnum || !currentEnum->isSourceValid() || !setupLongPressScreen)
        return;
    // UniqueConnection keeps a reopened list from applying one choice twice.
    connect(setupLongPressScreen, &SetupLongPressScreen::valueChanged, this,
        &SetupEnumInterface::changeEnumPropertyFromLongPress, Qt::UniqueConnection);
    connect(setupLongPressScreen, &SetupLongPressScreen::turnOnAutoFunctions, this,
        &SetupEnumInterface::turnAutoFunctionsOnFromLongPress, Qt::UniqueConnection);
    setupLongPressScreen->setValues(currentEnum->allowedShownTexts(), currentEnum->displayUnit());
    setupLongPressScreen->setPropertyName(currentEnum->displayedName());
    setupLongPressScreen->setAutoButtonVisible(currentEnum->hasAutoMode());
    setupLongPressScreen->show();
    setupLongPressScreen->raise();
    // Called after show and raise, so the dimming ends up above the list.
    raiseBrightnessAbove(setupLongPressScreen);
}

void SetupEnumInterface::changeEnumPropertyFromLongPress(QString value)
{
    // The value is the shown text the operator picked.
    if (currentEnum)
        currentEnum->selectShownText(value);
}

void SetupEnumInterface::turnAutoFunctionsOnFromLongPress()
{
    turnAutoFunctionsOn();
}

void SetupEnumInterface::destroyConnectionsToLongPressDialog()
{
    if (!setupLongPressScreen)
        return;
    // Called when the screen closes, so its choices no longer reach this interface until the next
    // opening.
    disconnect(setupLongPressScreen, &SetupLongPressScreen::valueChanged, this,
        &SetupEnumInterface::changeEnumPropertyFromLongPress);
    disconnect(setupLongPressScreen, &SetupLongPressScreen::turnOnAutoFunctions, this,
        &SetupEnumInterface::turnAutoFunctionsOnFromLongPress);
}
