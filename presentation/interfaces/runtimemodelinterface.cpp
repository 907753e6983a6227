/*
 * Singleton for runtime information buttons: presses arrive through the signal emitter and go to
 * the shared press handling, with a 1000 ms long press. The long-press menu reports an action as
 * text to modifyPropertyFromLongPress, which picks reset, default or change. It reports a chosen
 * information to changeShownInformation, which rebinds the button of the last press. All actions
 * work on the property of the last press.
 */
#include "presentation/interfaces/runtimemodelinterface.h"

#include "datamodel/signalemitter.h"
#include "presentation/interfaces/buttoninfocontainer.h"
#include "presentation/interfaces/runtimebuttoninfo.h"
#include "presentation/interfaces/setupvalueinterface.h"
#include "presentation/propertyinfo/enumpropertyinfo.h"
#include "presentation/propertyinfo/runtimepropertyinfo.h"
#include "presentation/propertyinfo/valuepropertyinfo.h"
#include "presentation/registry/esdatainfoclass.h"
#include "widgets/dialogs/longpressmenuscreen.h"

#include <QDebug>
#include <QTimer>

namespace {

constexpr int longPressMs = 1000;
const QString resetToZero = QStringLiteral("0");

// Logs and then throws the text itself, so callers must catch a const char pointer.
[[noreturn]] void fail(const char *thrown)
{
    qDebug() << thrown;
    throw thrown;
}

} // namespace

RuntimeModelInterface *RuntimeModelInterface::instance()
{
    static RuntimeModelInterface *const interface = new RuntimeModelInterface;
    return interface;
}

RuntimeModelInterface::RuntimeModelInterface() : buttonInfos(new ButtonInfoContainer)
{
    longPressTimer->setInterval(longPressMs);
    SignalEmitter *relay = buttonInfoSignalEmitter();
    connect(relay, &SignalEmitter::signalRuntimeButtonPressed, this,
        &RuntimeModelInterface::buttonPressed);
    connect(relay, &SignalEmitter::signalRuntimeButtonReleased, this,
        &RuntimeModelInterface::buttonReleased);
}

void RuntimeModelInterface::setLongPressMenuScreen(LongPressMenuScreen *screen)
{
    // Removes every connection from the old menu to this interface before the new one is bound.
    if (longPressMenu)
        disconnect(longPressMenu, nullptr, this, nullptr);
    longPressMenu = screen;
    if (!screen)
        return;
    connect(screen, &LongPressMenuScreen::signalRemoteChange, this,
        &RuntimeModelInterface::modifyPropertyFromLongPress);
    connect(screen, &LongPressMenuScreen::informationChanged, this,
        &RuntimeModelInterface::changeShownInformation);
}

void RuntimeModelInterface::addRuntimeButtonInfo(RuntimeButtonInfo *info)
{
    buttonInfos->addButtonInfo(info);
}

void RuntimeModelInterface::buttonPressed(RuntimeButtonInfo *button_info)
{
    currentButtonInfo = button_info;
    pressShownProperty(button_info);
}

void RuntimeModelInterface::buttonReleased(RuntimeButtonInfo *)
{
    // Uses the info of the press; a deleted info gives single_btn, so an enumeration steps back.
    releaseShownProperty(currentButtonInfo ? currentButtonInfo->lastButtonType() : single_btn);
}

// The trip distance goes back to 0 when held; any other measured value
// does not change.
void RuntimeModelInterface::openLongPressDialog()
{
    // The reset runs before the list is opened; openValueListOfShownProperty acts only on
    // enumerations.
    if (currentPropertyInfo && currentPropertyInfo->name() == QLatin1String("Trip"))
        resetPropertyValue();
    openValueListOfShownProperty();
}

void RuntimeModelInterface::resetPropertyValue()
{
    // A runtime value is set in base units and a setting through its base value; an enumeration
    // throws the message below.
    if (auto *runtimeInfo = qobject_cast<RuntimePropertyInfo *>(currentPropertyInfo))
        runtimeInfo->setValueInBaseUnits(resetToZero);
    else if (auto *valueInfo = qobject_cast<ValuePropertyInfo *>(currentPropertyInfo))
        valueInfo->setBaseValue(resetToZero);
    else
        throw "no reset value defined for setup_enum properties "
              "(RuntimeModelInterface::resetPropertyValue())";
}

void RuntimeModelInterface::makeLongPressChange(const QString &option)
{
    // An enumeration goes to its first entry and ignores the option text.
    if (auto *enumInfo = qobject_cast<EnumPropertyInfo *>(currentPropertyInfo)) {
        enumInfo->setCurrentIndex(0);
        return;
    }
    const QStringList fields = option.split(QLatin1Char(':'));
    bool ok = false;
    // For "Default:12.5" the fields are "Default" and "12.5", so value is 12.5; text without a
    // colon, or with no number after it, leaves ok false and throws.
    const double value = fields.size() > 1 ? fields.at(1).toDouble(&ok) : 0.0;
    if (!ok) {
        fail("ModelInterface::makeLongPressChange -> Default value is not correct (can't be "
             "converted to a number)!");
    }
    // Six significant digits: 12.345678 becomes "12.3457".
    const QString text = QString::number(value, 'g', 6);
    if (auto *runtimeInfo = qobject_cast<RuntimePropertyInfo *>(currentPropertyInfo))
        runtimeInfo->setValueInBaseUnits(text);
    else if (auto *valueInfo = qobject_cast<ValuePropertyInfo *>(currentPropertyInfo))
        valueInfo->setBaseValue(text);
}

void RuntimeModelInterface::makeLongPressChange()
{
    // Runtime values go to changeRuntimeProperty, settings open the value editor, and enumerations
    // throw.
    if (qobject_cast<RuntimePropertyInfo *>(currentPropertyInfo)) {
        changeRuntimeProperty();
    } else if (qobject_cast<ValuePropertyInfo *>(currentPropertyInfo)) {
        SetupValueInterface::instance()->openEditor(currentPropertyInfo, currentPrefix);
    } else {
        fail("ModelInterface::makeLongPressChange -> Changing value on long press is not "
             "defined for EnumProperties!");
    }
}

void RuntimeModelInterface::changeRuntimeProperty()
{
    // Logs and throws its message on every call.
    fail("ModelInterface::changeRuntimeProperty -> implement this function to support long "
         "press Change of RuntimeProperties values");
}

void RuntimeModelInterface::showNextInformation()
{
    // The next value is found from the recorded name; a null result clears currentPropertyInfo and
    // leaves the button as it is.
    currentPropertyInfo = dataInfo->nextRuntimePropertyInfo(currentPropertyName);
    if (!currentPropertyInfo)
        return;
    currentPropertyName = currentPropertyInfo->name();
    if (currentButtonInfo)
        currentButtonInfo->setShownPropertyInfo(currentPropertyInfo);
}

void RuntimeModelInterface::changeShownInformation(QString information)
{
    // An unknown name is ignored and nothing changes.
    PropertyInfo *info = dataInfo->getRuntimePropertyInfo(information);
    if (!info)
        return;
    currentPropertyInfo = info;
    if (currentButtonInfo)
        currentButtonInfo->setShownPropertyInfo(info);
    if (longPressMenu)
        longPressMenu->showOptions(info->longPress(), info->displayedName());
}

void RuntimeModelInterface::modifyPropertyFromLongPress(QString details)
{
    // Case-insensitive and checked in this order, so a text containing both "Reset" and "Default"
    // resets; any other text goes to the change without an option.
    if (details.contains(QLatin1String("Reset"), Qt::CaseInsensitive))
        resetPropertyValue();
    else if (details.contains(QLatin1String("Default"), Qt::CaseInsensitive))
        makeLongPressChange(details);
    else
        makeLongPressChange();
    // Not reached when an action throws, so the menu then stays shown.
    if (longPressMenu)
        longPressMenu->hide();
}
