/*
 * A single instance, made on first use, takes the value buttons' press signals from the
 * property-info signal emitter. A press records the value and then either asks about the auto
 * functions, asks for the password or opens the keyboard screen. Keys from the virtual keyboard
 * build typedText, which is shown together with the unit. On Enter the value's validator checks
 * the text before it is written. showKeyboard and the key slot do nothing until setKeyboardScreen
 * has given them a screen.
 */
#include "presentation/interfaces/setupvalueinterface.h"

#include "datamodel/ipvalidator.h"
#include "datamodel/signalemitter.h"
#include "presentation/propertyinfo/valuepropertyinfo.h"
#include "widgets/dialogs/customdialog.h"
#include "widgets/keyboard/keyboardscreen.h"
#include "widgets/keyboard/qvirtualkeyboard.h"

#include <QPushButton>

SetupValueInterface *SetupValueInterface::instance()
{
    // Function-local static: built once on the first call and never deleted.
    static SetupValueInterface *const interface = new SetupValueInterface;
    return interface;
}

SetupValueInterface::SetupValueInterface()
{
    SignalEmitter *relay = propertyInfoSignalEmitter();
    connect(relay, &SignalEmitter::signalButtonOfValuePropertyInfoPressed, this,
        &SetupValueInterface::buttonOfValuePropertyInfoPressed);
    connect(relay, &SignalEmitter::signalButtonOfValuePropertyInfoReleased, this,
        &SetupValueInterface::buttonOfValuePropertyInfoReleased);
}

void SetupValueInterface::setCurrentPropertyInfo(PropertyInfo *info, QString prefix)
{
    SetupModelInterface::setCurrentPropertyInfo(info, prefix);
    currentValue = qobject_cast<ValuePropertyInfo *>(info);
}

void SetupValueInterface::openEditor(PropertyInfo *info, QString prefix)
{
    setCurrentPropertyInfo(info, prefix);
    showKeyboard();
}

void SetupValueInterface::setKeyboardScreen(KeyBoardScreen *screen)
{
    if (keyboardScreen) {
        // Unhooks the old screen's keyboard, so keys typed on it stop reaching this interface.
        disconnect(keyboardScreen->keyboard(), &QVirtualKeyboard::keyPressed, this,
            &SetupValueInterface::slotKeyPressed);
    }
    keyboardScreen = screen;
    if (screen) {
        connect(screen->keyboard(), &QVirtualKeyboard::keyPressed, this,
            &SetupValueInterface::slotKeyPressed);
    }
}

// A release does nothing, because value editing starts on the press.
void SetupValueInterface::buttonOfValuePropertyInfoReleased(ValuePropertyInfo *) { }

void SetupValueInterface::buttonOfValuePropertyInfoPressed(ValuePropertyInfo *property_info)
{
    currentValue = property_info;
    pressedButton = property_info->button();
    currentPropertyInfo = property_info;
    // A value whose source is invalid still becomes the current value, but the press opens
    // nothing.
    if (!property_info->isSourceValid())
        return;
    // Auto control is checked before protection, so a protected value under auto control asks
    // about the auto functions and not for the password.
    if (isUnderAutoControl(property_info))
        askToTurnOffAutoFunctions();
    else if (property_info->isProtected() && !loggedIn)
        showPasswordWidget();
    else
        showKeyboard();
}

void SetupValueInterface::openLongPressDialog() { }

void SetupValueInterface::showKeyboard()
{
    if (!currentValue || !keyboardScreen)
        return;
    // Each opening starts from empty text. The present value is not filled in.
    typedText.clear();
    unitText = currentValue->displayUnit();
    validator = currentValue->validator();
    QVirtualKeyboard *keyboard = keyboardScreen->keyboard();
    // Numeric values and IP addresses get the numerical layout; every other value gets the
    // alphabetical one.
    keyboard->setLayout(currentValue->isNumeric() || currentValue->isIp()
            ? QStringLiteral("Numerical")
            : QStringLiteral("Alphabetical"));
    showTypedText();
    keyboardScreen->show();
    keyboardScreen->raise();
    const QString format = validator ? validator->format() : QString();
    keyboardScreen->setValueName(format.isEmpty()
            ? currentValue->displayedName()
            : currentValue->displayedName() + QStringLiteral("with format") + format);
    keyboard->show();
    keyboard->raise();
    raiseBrightnessAbove(keyboardScreen);
}

void SetupValueInterface::showTypedText()
{
    keyboardScreen->keyboard()->slotSetText(typedText + QStringLiteral(" ") + unitText);
}

void SetupValueInterface::slotKeyPressed(KeyEventInfo event)
{
    if (!keyboardScreen)
        return;
    switch (event.key) {
    case Qt::Key_Cancel:
        typedText.clear();
        keyboardScreen->hide();
        break;
    case Qt::Key_Backspace:
        typedText.chop(1);
        showTypedText();
        break;
    case Qt::Key_Enter:
        confirm();
        break;
    case Qt::Key_CapsLock:
        // Caps lock adds nothing to the typed text.
        break;
    // Any other key appends its text. For example, typing "1", then "2", then Backspace leaves
    // "1", shown as "1 " followed by the unit.
    default:
        typedText += event.text;
        showTypedText();
        break;
    }
}

void SetupValueInterface::confirm()
{
    // The keyboard is shown only for a current value, which brings its
    // validator along.
    if (currentValue && validator) {
        if (validator->validate(typedText)) {
            currentValue->setValue(typedText);
            const auto *ipValidator = dynamic_cast<const IpValidator *>(validator);
            // An address that passes the validator is written before this check, so an unapproved
            // address is still stored and only adds a warning dialog.
            if (ipValidator && !ipValidator->isApprovedAddress() && dialog)
                dialog->showDialog(ipValidator->unapprovedAddressMessage(), QStringLiteral("e"), 0);
        } else if (dialog) {
            dialog->showDialog(
                currentValue->displayedName() + QStringLiteral(" ") + validator->errorMessage(),
                QStringLiteral("x"), 0);
        }
    }
    keyboardScreen->hide();
}
